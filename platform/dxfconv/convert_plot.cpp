#include <string>

#include "dxfconv.h"
#include "tqr_text.h"

namespace dxfconv {

void convert_plot(const std::string& param_name) {
    ConvParam p = read_conv_param(param_name);
    Plot plot = read_plot(p.plot_name);
    std::string dxf = write_dxf(plot, p.x_offset, p.y_offset);
    std::string error;
    if (!tqr::text::write_file_atomic(p.dxf_name, dxf, &error)) {
        throw ConvError("DXFファイル(" + p.dxf_name + ")を書き込めません。(" + error + ")");
    }
}

}  // namespace dxfconv
