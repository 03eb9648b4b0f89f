// The DXF converter: turns the plot file that the report generator leaves
// for a drawing program ("GSNPLT.PLT") into an ASCII DXF drawing. The
// front end names the two files and the offsets in the parameter file
// "DXF_CONV.TMP" and starts the converter without arguments.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace dxfconv {

// The parameter file read from the current folder.
inline constexpr const char* PARAM_FILE = "DXF_CONV.TMP";

// A conversion that cannot be done. The message is CP932 and names the file
// (and the line, where one is at fault).
struct ConvError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The four lines of the parameter file: the plot file, the DXF file, and the
// offsets in mm added to every X and Y.
struct ConvParam {
    std::string plot_name;
    std::string dxf_name;
    double x_offset = 0.0;
    double y_offset = 0.0;
};

// Line types of the drawing, one per style pair of the plot file.
enum class LineStyle { Continuous, Hidden, Centre, Soil };

// A "DL" command: a line in plot units (0.01 mm of paper, y upward).
struct PlotLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineStyle style = LineStyle::Continuous;
    int pen = 1;
};

// A "VJ" command: a text whose base point is (x, y), in plot units; the
// angle in degrees. The text keeps its CP932 bytes.
struct PlotText {
    double x = 0, y = 0, height = 0, width = 0, angle = 0;
    int pen = 1;
    std::string text;
};

using PlotItem = std::variant<PlotLine, PlotText>;

// The drawing commands of a plot file in file order.
struct Plot {
    std::vector<PlotItem> items;
};

// Reads the parameter file; ConvError when it is missing or malformed.
ConvParam read_conv_param(const std::string& name);

// Reads and checks a whole plot file; ConvError naming the file and line
// for a missing file or any line that is not a well-formed command.
Plot read_plot(const std::string& name);

// The style pair of a "DL" command as a line type; false for a pair the
// plot writer never produces.
bool line_style_of(double a, double b, LineStyle* style);

// The DXF drawing of a plot (CP932 bytes, CR LF line ends): mm of paper,
// one layer per pen, LINE and TEXT entities in plot order.
std::string write_dxf(const Plot& plot, double x_offset, double y_offset);

// The whole conversion as the program does it: parameter file, plot file,
// then the DXF written through a temporary file renamed over the target,
// so a failed conversion never leaves a partial drawing under its name.
void convert_plot(const std::string& param_name);

// Strict number fields: an optional sign, digits, optionally a point and
// more digits. False for anything else (blanks, exponents, "nan", ...).
bool parse_number(const std::string& field, double* value);
bool parse_int(const std::string& field, int* value);

}  // namespace dxfconv
