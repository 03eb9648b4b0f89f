#include <string>

#include "Run_set.h"
#include "dxfconv.h"
#include "tqr_text.h"

namespace dxfconv {

void convert_plot(const std::string& param_name) {
    // The parameter file is the run's: one changed since the run recorded
    // it (a moved origin) would give a drawing that is not the run's.
    if (const std::string problem = Run_set::Read_problem(".", param_name, "DXF変換パラメータファイル");
        !problem.empty())
        throw ConvError(problem + "\n計算をやり直してください。");
    ConvParam p = read_conv_param(param_name);
    // The plot is the report generator's output: one changed since it was
    // written, or left by a commit that never ended, is no drawing of the run.
    if (const std::string problem = Run_set::Read_problem(".", p.plot_name, "プロットファイル"); !problem.empty())
        throw ConvError(problem + "\n前の処理が途中で止まっています。計算をやり直してください。");
    Plot plot = read_plot(p.plot_name);
    std::string dxf = write_dxf(plot, p.x_offset, p.y_offset);
    std::string error;
    // The message names the file and why it could not be written. The
    // drawing is an output of the run: a link of its name in the program
    // folder is replaced, never written through.
    if (!tqr::text::write_output_atomic(p.dxf_name, dxf, &error)) throw ConvError(error);
}

}  // namespace dxfconv
