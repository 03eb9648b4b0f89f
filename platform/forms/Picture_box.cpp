/*
 * Draws figures into a backing QImage and paints the widget from it. Callers give coordinates in
 * scale units; the to_px and to_unit methods map these to logical pixels and back. Drawing calls
 * record a command in units, make sure through sync that the image exists and fits the widget, and
 * then draw clipped shapes with the current pen settings. The current position, moved by the
 * drawing calls, is where Print starts. An event filter on the widget connects painting, resizing
 * and the mouse to the box.
 */
#include "Picture_box.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "Form_runtime.h"

namespace tqr::forms {

QColor QBColor(int n) {
    static const QColor table[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128}, {128, 0, 0},     {128, 0, 128},
        {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},  {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
    // A number outside 0 to 15 gives black.
    return n >= 0 && n < 16 ? table[n] : QColor(0, 0, 0);
}

namespace {

// Beyond this many pixels outside the picture nothing can be seen; shapes
// are cut or dropped there so the painter only gets small numbers.
constexpr double Clip_margin = 8;
// A circle with a larger radius in pixels is not drawn, though it is still recorded.
constexpr double Largest_radius = 1e5;

bool finite(double v) { return std::isfinite(v); }

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of
// it lies inside or a coordinate is not a number.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, const QRectF& r) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return false;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left(), r.right() - x1, y1 - r.top(), r.bottom() - y1};
    // The part inside runs from t0 to t1 along the segment. Where p is negative the segment enters
    // past that edge and t0 rises; where it is positive the segment leaves and t1 falls. For x
    // from -108 to 92 and a left edge at -8, p is -200 and q is -100, so t0 becomes 0.5 and the
    // cut starts at -108 + 0.5 * 200 = -8.
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either wholly outside it or not limited by
        // it, and dividing by p must be avoided.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    // The far end is computed from the old x1 and y1, so these may be overwritten only afterwards.
    x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
    x1 = ax, y1 = ay;
    return true;
}

Qt::PenStyle pen_style(int style, int width) {
    // Broken styles exist only at width 1, as on the platform.
    if (width > 1) return Qt::SolidLine;
    if (style == Style_dot) return Qt::DotLine;
    if (style == Style_dash_dot) return Qt::DashDotLine;
    if (style == 1) return Qt::DashLine;
    if (style == 4) return Qt::DashDotDotLine;
    if (style == 5) return Qt::NoPen;
    return Qt::SolidLine;
}

}  // namespace

// Paints the backing image, passes the mouse on and follows the size.
class Picture_box::Filter : public QObject {
public:
    explicit Filter(Picture_box& box) : box_(box) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != box_.widget()) return false;
        switch (e->type()) {
            case QEvent::Paint: {
                QPainter p(box_.widget());
                if (box_.image_.isNull()) {
                    p.fillRect(box_.widget()->rect(), box_.back_);
                } else {
                    p.drawImage(QPoint(0, 0), box_.image_);
                }
                // True ends the event here, so neither the label's own painting nor the filter
                // installed earlier by Image runs.
                return true;
            }
            case QEvent::Resize: box_.follow_size(); return false;
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(e);
                box_.mouse_down(button_of(m->button()), shift_of(m), m->position().x(), m->position().y());
                return true;
            }
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(e);
                // A move reports the buttons held down, possibly several combined or none, while a
                // press reports just the button that went down.
                box_.mouse_move(button_of(m->buttons()), shift_of(m), m->position().x(), m->position().y());
                return true;
            }
            default: return false;
        }
    }

private:
    static int16_t button_of(Qt::MouseButtons b) {
        int16_t n = 0;
        if (b & Qt::LeftButton) n |= Button_left;
        if (b & Qt::RightButton) n |= Button_right;
        if (b & Qt::MiddleButton) n |= Button_middle;
        return n;
    }
    // The modifiers add up as bits: Shift with Ctrl gives 1 + 2 = 3.
    static int16_t shift_of(const QMouseEvent* m) {
        int16_t s = 0;
        if (m->modifiers() & Qt::ShiftModifier) s |= 1;
        if (m->modifiers() & Qt::ControlModifier) s |= 2;
        if (m->modifiers() & Qt::AltModifier) s |= 4;
        return s;
    }
    Picture_box& box_;
};

Picture_box::Picture_box(Form_controls& form, std::string array, int16_t index, QWidget* parent, Kind kind)
    : Image(form, std::move(array), index, parent, kind), filter_(std::make_unique<Filter>(*this)) {
    // Without tracking, Qt would send moves only while a button is held.
    widget()->setMouseTracking(true);
    widget()->installEventFilter(filter_.get());
    follow_size();
}

Picture_box::~Picture_box() {
    // Unhooked before the members go, so that no event reaches a box that is being taken apart.
    if (widget()) widget()->removeEventFilter(filter_.get());
}

QString Picture_box::Figure_face() { return QStringLiteral("ＭＳ ゴシック"); }

// At least 1, because the size divides in to_unit_x and to_unit_y and an image needs at least one
// pixel.
int Picture_box::pixel_width() const { return std::max(1, widget()->width()); }
int Picture_box::pixel_height() const { return std::max(1, widget()->height()); }

// The widget may have been resized while hidden (no resize event yet).
void Picture_box::sync() {
    qreal dpr = widget()->devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != dpr ||
        image_.deviceIndependentSize().toSize() != QSize(pixel_width(), pixel_height()))
        resize_backing();
}

// The image is made when something is first drawn on it (or it is asked
// for): until then it would only hold the back colour, which the paint
// shows without it. Many boxes stand on screens not yet shown.
void Picture_box::follow_size() {
    if (!image_.isNull()) {
        resize_backing();
    } else if (!custom_scale_) {
        apply_scale();
    }
}

const QImage& Picture_box::image() {
    sync();
    return image_;
}

// A new size keeps what was drawn (the top-left part of it).
void Picture_box::resize_backing() {
    qreal dpr = widget()->devicePixelRatioF();
    if (dpr <= 0) dpr = 1;
    // The image is sized in device pixels: a width of 101 at ratio 1.5 is 151.5 and becomes 152.
    // Back in logical pixels that is 101.33, which sync rounds to 101 and so accepts as fitting.
    const QSize px(std::lround(pixel_width() * dpr), std::lround(pixel_height() * dpr));
    if (image_.size() != px || image_.devicePixelRatio() != dpr) {
        QImage next(px, QImage::Format_RGB32);
        next.setDevicePixelRatio(dpr);
        // Filled before the old image is copied in, so that the area gained by growing shows the
        // back colour.
        next.fill(back_);
        if (!image_.isNull()) {
            QPainter p(&next);
            p.drawImage(QPoint(0, 0), image_);
        }
        image_ = std::move(next);
    }
    // A custom scale survives a resize: the same units are then spread over the new number of
    // pixels.
    if (!custom_scale_) apply_scale();
}

void Picture_box::setScaleMode(Scale_mode m) {
    mode_ = m;
    // Choosing a mode discards a width or height set by the caller.
    custom_scale_ = false;
    sync();
    apply_scale();
}

void Picture_box::apply_scale() {
    const auto& rt = form_.runtime();
    left_ = top_ = 0;
    // In twips mode at 15 twips per pixel, a box 200 pixels wide is 3000 units wide; in the other
    // modes a unit is one pixel.
    width_ = pixel_width() * (mode_ == Scale_mode::twips ? rt.Twips_per_pixel_x() : 1);
    height_ = pixel_height() * (mode_ == Scale_mode::twips ? rt.Twips_per_pixel_y() : 1);
}

void Picture_box::setScaleWidth(double v) {
    // Zero is ignored because to_px_x divides by the width. A negative width is taken and reverses
    // the direction of the axis.
    if (v != 0 && finite(v)) width_ = v, custom_scale_ = true;
}
void Picture_box::setScaleHeight(double v) {
    if (v != 0 && finite(v)) height_ = v, custom_scale_ = true;
}

void Picture_box::setBackColor(const QColor& c) {
    back_ = c;
    // A new back colour also erases the picture and drops the recorded commands.
    Cls();
}

// With 3000 units over 200 pixels and left_ at 0, x = 1500 falls on pixel 100; to_unit_x is the
// inverse.
double Picture_box::to_px_x(double x) const { return (x - left_) * pixel_width() / width_; }
double Picture_box::to_px_y(double y) const { return (y - top_) * pixel_height() / height_; }
double Picture_box::to_unit_x(double px) const { return left_ + px * width_ / pixel_width(); }
double Picture_box::to_unit_y(double py) const { return top_ + py * height_ / pixel_height(); }

void Picture_box::show_image() { widget()->update(); }

void Picture_box::Cls() {
    // With no image yet there is nothing to fill, so only the scale is brought up to date.
    if (image_.isNull()) {
        follow_size();
    } else {
        sync();
        image_.fill(back_);
    }
    // The earlier commands go before the cls is recorded, since the fill has wiped out what they
    // drew.
    commands_.clear();
    Draw_command c;
    c.op = Draw_command::Op::cls;
    c.color = back_;
    record(c);
    // Read after the scale may have been refreshed above, so the position is the current top-left
    // corner.
    cur_x_ = left_, cur_y_ = top_;
    show_image();
}

void Picture_box::paint_line(double x1, double y1, double x2, double y2, const QColor& c) {
    sync();
    double ax = to_px_x(x1), ay = to_px_y(y1), bx = to_px_x(x2), by = to_px_y(y2);
    const QRectF room(-Clip_margin, -Clip_margin, pixel_width() + 2 * Clip_margin,
                      pixel_height() + 2 * Clip_margin);
    if (!clip_segment(ax, ay, bx, by, room)) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (draw_mode_ == Mode_xor_pen) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(c, draw_width_, pen_style(draw_style_, draw_width_));
    // A cosmetic pen stays one device pixel wide at any pixel ratio; wider pens grow with the
    // ratio.
    pen.setCosmetic(draw_width_ == 1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // Both ends move to pixel centres, 10.7 to 10.5 for example, so the line falls on whole
    // pixels.
    const QPointF a(std::floor(ax) + 0.5, std::floor(ay) + 0.5), b(std::floor(bx) + 0.5, std::floor(by) + 0.5);
    // A flat-capped line of no length has no extent, so a single pixel is drawn as a point.
    if (a == b) p.drawPoint(a);
    else p.drawLine(a, b);
    show_image();
}

void Picture_box::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, fore_); }

void Picture_box::Line(double x1, double y1, double x2, double y2, const QColor& c) {
    Draw_command d{Draw_command::Op::line, x1, y1, x2, y2, c, draw_style_, draw_mode_, draw_width_, font_size_, {}};
    record(d);
    paint_line(x1, y1, x2, y2, c);
    // The position moves to the end given by the caller, even when the line was clipped away.
    cur_x_ = x2, cur_y_ = y2;
}

void Picture_box::Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, fore_); }

void Picture_box::Box(double x1, double y1, double x2, double y2, const QColor& c) {
    sync();
    Draw_command d{Draw_command::Op::box, x1, y1, x2, y2, c, draw_style_, draw_mode_, draw_width_, font_size_, {}};
    record(d);
    cur_x_ = x2, cur_y_ = y2;
    double ax = to_px_x(x1), ay = to_px_y(y1), bx = to_px_x(x2), by = to_px_y(y2);
    if (!finite(ax) || !finite(ay) || !finite(bx) || !finite(by)) return;
    // The sides are cut one by one; each pixel of the outline is drawn
    // once, so an XOR box drawn twice leaves nothing behind.
    const double lim = 1e6;
    // Finite but huge values are pulled in to keep the rectangle arithmetic small; a side that far
    // out stays outside the room.
    ax = std::clamp(ax, -lim, lim), bx = std::clamp(bx, -lim, lim);
    ay = std::clamp(ay, -lim, lim), by = std::clamp(by, -lim, lim);
    const QRectF room(-Clip_margin, -Clip_margin, pixel_width() + 2 * Clip_margin,
                      pixel_height() + 2 * Clip_margin);
    // The corners may come in any order; the smaller coordinates become left and top.
    const QRectF r = QRectF(QPointF(std::floor(std::min(ax, bx)), std::floor(std::min(ay, by))),
                            QPointF(std::floor(std::max(ax, bx)), std::floor(std::max(ay, by))));
    const QRectF cut = r.intersected(room);
    // Qt gives a null intersection for a rectangle without width or height even when it lies
    // inside, so a flat box goes on and the tests below decide.
    if (cut.isNull() && !(r.width() == 0 || r.height() == 0)) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (draw_mode_ == Mode_xor_pen) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(c, 1, pen_style(draw_style_, draw_width_));
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Sides outside the room are not drawn; those inside keep their place.
    const double l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    const double cl = std::max(l, room.left()), ct = std::max(t, room.top());
    const double cr = std::min(rr, room.right()), cb = std::min(b, room.bottom());
    if (l >= room.left() && t >= room.top() && rr <= room.right() && b <= room.bottom()) {
        // The far sides stand on their own pixels: from 10 to 20 the outline covers columns 10
        // through 20.
        p.drawRect(QRectF(l + 0.5, t + 0.5, rr - l, b - t));
    } else {
        auto hline = [&](double y, double xa, double xb) {
            if (y >= room.top() && y <= room.bottom() && xa <= xb) p.drawLine(QPointF(xa + 0.5, y + 0.5), QPointF(xb + 0.5, y + 0.5));
        };
        auto vline = [&](double x, double ya, double yb) {
            if (x >= room.left() && x <= room.right() && ya <= yb) p.drawLine(QPointF(x + 0.5, ya + 0.5), QPointF(x + 0.5, yb + 0.5));
        };
        hline(t, cl, cr);
        // A flat box has one horizontal side; drawing it twice in XOR mode would erase it.
        if (b != t) hline(b, cl, cr);
        // The corners belong to the horizontal sides, so the vertical ones start a row later and
        // end a row earlier. With t = -50, b = 10 and the room starting at -8, rows -8 to 9 are
        // drawn.
        vline(l, std::max(t + 1, ct), std::min(b - 1, cb));
        if (rr != l) vline(rr, std::max(t + 1, ct), std::min(b - 1, cb));
    }
    show_image();
}

void Picture_box::Circle(double x, double y, double r) {
    sync();
    Draw_command d{Draw_command::Op::circle, x, y, r, 0, fore_, draw_style_, draw_mode_, draw_width_, font_size_, {}};
    record(d);
    cur_x_ = x, cur_y_ = y;
    // The radius uses the horizontal scale alone, so the figure stays round when the axes are
    // scaled differently; the absolute value allows for a negative width.
    const double cx = to_px_x(x), cy = to_px_y(y), rp = std::abs(r * pixel_width() / width_);
    if (!finite(cx) || !finite(cy) || !finite(rp) || rp > Largest_radius) return;
    const QRectF bound(cx - rp, cy - rp, 2 * rp, 2 * rp);
    if (!bound.intersects(QRectF(-Clip_margin, -Clip_margin, pixel_width() + 2 * Clip_margin,
                                 pixel_height() + 2 * Clip_margin)))
        return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (draw_mode_ == Mode_xor_pen) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(fore_, draw_width_, pen_style(draw_style_, draw_width_));
    pen.setCosmetic(draw_width_ == 1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx + 0.5, cy + 0.5), rp, rp);
    show_image();
}

void Picture_box::Print(const std::string& text) {
    sync();
    Draw_command d{Draw_command::Op::print, cur_x_, cur_y_, 0, 0, fore_, draw_style_, draw_mode_, draw_width_, font_size_, text};
    record(d);
    // A font size that is not positive falls back to 9 points.
    const QFont font = form_font(Figure_face(), font_size_ > 0 ? font_size_ : 9);
    const double px = to_px_x(cur_x_), py = to_px_y(cur_y_);
    const QFontMetricsF fm(font, &image_);
    // Anchors outside the picture draw nothing; a half pixel goes to the
    // nearest whole pixel, halves upward.
    if (finite(px) && finite(py) && px >= -Clip_margin && px <= pixel_width() && py >= -fm.height() &&
        py <= pixel_height()) {
        QPainter p(&image_);
        p.setFont(font);
        p.setPen(fore_);
        // The current position is the top of the text, while drawText wants the baseline, hence
        // the added ascent.
        p.drawText(QPointF(std::floor(px + 0.5), std::floor(py + 0.5) + fm.ascent()), QString::fromStdString(text));
        show_image();
    }
    // The next Print starts at the left edge one line lower, even when this text was outside and
    // not drawn. A line height of 12 pixels at 15 units per pixel moves cur_y_ by 180.
    cur_x_ = left_;
    if (finite(py)) cur_y_ = to_unit_y(py + fm.height());
}

void Picture_box::Refresh() {
    // Clearing first means the Paint handler draws on an empty picture and does not add to the old
    // one.
    Cls();
    if (Paint) Paint(index());
}

void Picture_box::mouse_down(int16_t button, int16_t shift, double px, double py) {
    // The handler gets the position in scale units, so it can be compared with the coordinates
    // used for drawing.
    if (MouseDown) MouseDown(index(), button, shift, to_unit_x(px), to_unit_y(py));
}

void Picture_box::mouse_move(int16_t button, int16_t shift, double px, double py) {
    if (MouseMove) MouseMove(index(), button, shift, to_unit_x(px), to_unit_y(py));
}

}  // namespace tqr::forms
