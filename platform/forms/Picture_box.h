// A picture box: the drawing surface of the input figures. It draws into a
// backing image at the screen's device pixel ratio (crisp at HiDPI, XOR
// exact on a raster image) and shows that image, so what was drawn stays
// when the window is covered and uncovered. Every drawing call is also kept
// as a command (in picture units) so that figure tests compare command
// lists without looking at pixels.
//
// Coordinates are doubles in the picture's own units: ScaleLeft/ScaleTop at
// the top-left corner, ScaleWidth/ScaleHeight across and down (pixels or
// twips). Everything is clipped in double before it reaches the painter, so
// no coordinate of any size can overflow or draw outside the picture.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Form_controls.h"

namespace tqr::forms {

// QBColor's 16-colour table, 0 .. 15 (other numbers give black).
QColor QBColor(int n);

enum class Scale_mode { pixels, twips };

// Line styles and draw modes by their numbers.
inline constexpr int Style_solid = 0;
inline constexpr int Style_dot = 2;
inline constexpr int Style_dash_dot = 3;
inline constexpr int Mode_copy_pen = 13;
inline constexpr int Mode_xor_pen = 7;

// Mouse buttons of MouseDown.
inline constexpr int16_t Button_left = 1;
inline constexpr int16_t Button_right = 2;
inline constexpr int16_t Button_middle = 4;

// One drawing call as the figure made it.
struct Draw_command {
    enum class Op { cls, line, box, circle, print };
    Op op = Op::cls;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line/box ends; circle centre and radius in x2
    QColor color;
    int style = Style_solid;
    int mode = Mode_copy_pen;
    int width = 1;
    double font_size = 0;
    std::string text;  // print: the text as given (UTF-8)
};

class Picture_box : public Image {
public:
    Picture_box(Form_controls& form, std::string array, int16_t index, QWidget* parent, Kind kind = Kind::picture);
    ~Picture_box() override;

    // The scale of the picture. Setting the mode resets the scale to the
    // picture's size in that unit, with ScaleLeft = ScaleTop = 0.
    Scale_mode ScaleMode() const { return mode_; }
    void setScaleMode(Scale_mode m);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }
    void setScaleLeft(double v) { left_ = v; }
    void setScaleTop(double v) { top_ = v; }
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c) { fore_ = c; }
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    double FontSize() const { return font_size_; }
    void setFontSize(double pt) { font_size_ = pt; }
    int DrawWidth() const { return draw_width_; }
    void setDrawWidth(int w) { draw_width_ = w < 1 ? 1 : w; }
    int DrawStyle() const { return draw_style_; }
    void setDrawStyle(int s) { draw_style_ = s; }
    int DrawMode() const { return draw_mode_; }
    void setDrawMode(int m) { draw_mode_ = m; }
    double CurrentX() const { return cur_x_; }
    double CurrentY() const { return cur_y_; }
    void setCurrentX(double v) { cur_x_ = v; }
    void setCurrentY(double v) { cur_y_ = v; }

    // Clears to the back colour; the current point goes to the top left.
    void Cls();
    // A line from point to point, in the fore colour or the given one; the
    // current point moves to the end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& c);
    // The outline of the rectangle with the two corners.
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, const QColor& c);
    // A circle of the radius (in picture x units) in the fore colour.
    void Circle(double x, double y, double r);
    // Prints the text (UTF-8) with its top-left corner at the current point
    // in the fore colour; the current point moves down one line.
    void Print(const std::string& text);
    // Clears and raises Paint at once, inside the call.
    void Refresh();

    // What was drawn since the last Cls, and the image itself (made now if
    // nothing has been drawn yet).
    const std::vector<Draw_command>& commands() const { return commands_; }
    const QImage& image();
    // The font face of the figures ("ＭＳ ゴシック", substituted).
    static QString Figure_face();

    // The events, in picture units. The whole array's handlers in the
    // runtime's manner; set them on any element.
    std::function<void(int16_t)> Paint;
    std::function<void(int16_t, int16_t button, int16_t shift, double x, double y)> MouseDown;
    std::function<void(int16_t, int16_t button, int16_t shift, double x, double y)> MouseMove;

    // For tests and the runtime's mouse: pixel position (logical) -> event.
    void mouse_down(int16_t button, int16_t shift, double px, double py);
    void mouse_move(int16_t button, int16_t shift, double px, double py);

    // The size in logical pixels (kept in step with the widget).
    int pixel_width() const;
    int pixel_height() const;

private:
    class Filter;
    void follow_size();
    void resize_backing();
    void sync();
    void apply_scale();
    void show_image();
    double to_px_x(double x) const;
    double to_px_y(double y) const;
    double to_unit_x(double px) const;
    double to_unit_y(double py) const;
    void record(Draw_command c) { commands_.push_back(std::move(c)); }
    void paint_line(double x1, double y1, double x2, double y2, const QColor& c);

    Scale_mode mode_ = Scale_mode::pixels;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool custom_scale_ = false;
    QColor fore_ = QColor(255, 255, 255);
    QColor back_ = QColor(0, 0, 0);
    double font_size_ = 9;
    int draw_width_ = 1;
    int draw_style_ = Style_solid;
    int draw_mode_ = Mode_copy_pen;
    double cur_x_ = 0, cur_y_ = 0;
    QImage image_;
    std::vector<Draw_command> commands_;
    std::unique_ptr<Filter> filter_;
};

}  // namespace tqr::forms
