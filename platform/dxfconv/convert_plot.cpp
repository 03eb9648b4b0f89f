#include <string>

#include "dxfconv.h"
#include "tqr_text.h"

namespace dxfconv {

void convert_plot(const std::string& param_name) {
    ConvParam p = read_conv_param(param_name);
    Plot plot = read_plot(p.plot_name);
    std::string dxf = write_dxf(plot, p.x_offset, p.y_offset);
    std::string error;
    // The message names the file and why it could not be written. The
    // drawing is an output of the run: a link of its name in the program
    // folder is replaced, never written through.
    if (!tqr::text::write_output_atomic(p.dxf_name, dxf, &error)) throw ConvError(error);
}

}  // namespace dxfconv
