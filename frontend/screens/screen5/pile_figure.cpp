// The explanatory pictures of screen 5, drawn once in white on black like
// the other fixed figures of the form: the pile heads in the superstructure
// with the letters of the dimension rows, and the H-section seen from above.
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

#include "screen5.h"

namespace screens::screen5 {
namespace {

constexpr int Width = 297, Height = 335;

struct Pen_set {
    QPainter& p;
    void line(double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void text(double x, double y, const char* t) { p.drawText(QPointF(x, y), QString::fromUtf8(t)); }
    // A dimension line with its letter, arrows as short ticks.
    void dimension(double x1, double y1, double x2, double y2, const char* letter, double tx, double ty) {
        p.setPen(QPen(QColor(0, 255, 255), 1));
        line(x1, y1, x2, y2);
        p.setPen(QPen(Qt::white, 1));
        text(tx, ty, letter);
    }
};

void superstructure(Pen_set& d) {
    d.p.setPen(QPen(Qt::white, 2));
    d.p.drawRect(QRectF(30, 40, 240, 110));
    d.text(110, 30, "上部工");
}

// A pile of width w from (x, top) downwards at `angle` degrees from the
// vertical (positive to the right at the foot), its part inside the
// superstructure dashed.
void pile(Pen_set& d, double x, double top, double angle, double w, bool cut_head) {
    const double a = angle * M_PI / 180.0, dx = std::sin(a), dy = std::cos(a);
    const double length = 280;
    const QPointF foot_l(x + dx * length, top + dy * length), foot_r(foot_l.x() + w / dy, foot_l.y());
    QPointF head_l(x, top), head_r(x + w / dy, top);
    if (!cut_head) head_r = QPointF(x + w * dy, top - w * dx);  // square to the axis
    d.p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    d.p.drawLine(head_l, QPointF(x + dx * 70, top + dy * 70));
    d.p.drawLine(head_r, QPointF(head_r.x() + dx * 70, head_r.y() + dy * 70));
    d.p.drawLine(head_l, head_r);
    if (cut_head) {
        d.p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        const QPointF tip(x + w * dy, top - w * dx);
        d.p.drawLine(head_l, tip);
        d.p.drawLine(tip, head_r);
    }
    d.p.setPen(QPen(Qt::white, 1));
    d.p.drawLine(QPointF(x + dx * 70, top + dy * 70), foot_l);
    d.p.drawLine(QPointF(head_r.x() + dx * 70, head_r.y() + dy * 70), foot_r);
}

QPixmap two_piles(bool cut_head) {
    QPixmap pm(Width, Height);
    pm.fill(Qt::black);
    QPainter p(&pm);
    Pen_set d{p};
    superstructure(d);
    pile(d, 80, 90, 0, 24, false);
    pile(d, 190, 90, 14, 24, cut_head);
    // a2 is counted from the front pile, as the dimension rows give it:
    // its line runs from the front pile to the rear pile, both marked.
    d.dimension(30, 175, 80, 175, "a1", 45, 190);
    d.dimension(80, 200, 190, 200, "a2", 128, 215);
    d.dimension(190, 155, 190, 205, "", 0, 0);
    d.dimension(60, 90, 60, 150, "b1", 40, 125);
    d.dimension(240, 90, 240, 150, "b2", 245, 125);
    d.dimension(20, 40, 20, 90, "d1", 2, 70);
    d.dimension(280, 40, 280, 90, "d2", 282, 70);
    d.dimension(110, 90, 110, 150, "e1", 114, 140);
    d.dimension(225, 120, 225, 150, "e2", 205, 140);
    p.setPen(QPen(Qt::white, 1));
    d.text(215, 260, "c");
    return pm;
}

QPixmap one_pile() {
    QPixmap pm(Width, Height);
    pm.fill(Qt::black);
    QPainter p(&pm);
    Pen_set d{p};
    superstructure(d);
    pile(d, 136, 90, 0, 24, false);
    d.dimension(30, 175, 136, 175, "a1", 75, 190);
    d.dimension(110, 90, 110, 150, "b1", 88, 125);
    d.dimension(20, 40, 20, 90, "d1", 2, 70);
    d.dimension(175, 90, 175, 150, "e1", 180, 125);
    return pm;
}

// Seen from above: flanges and web, the wave arrow from the left.
QPixmap h_section(bool across) {
    QPixmap pm(Width, Height);
    pm.fill(Qt::black);
    QPainter p(&pm);
    Pen_set d{p};
    p.setPen(QPen(Qt::white, 2));
    p.translate(170, 170);
    if (across) p.rotate(90);
    p.drawRect(QRectF(-60, -55, 120, 14));
    p.drawRect(QRectF(-60, 41, 120, 14));
    p.drawRect(QRectF(-6, -41, 12, 82));
    p.resetTransform();
    p.setPen(QPen(QColor(0, 255, 255), 2));
    d.line(20, 170, 80, 170);
    d.line(80, 170, 68, 162);
    d.line(80, 170, 68, 178);
    p.setPen(QPen(Qt::white, 1));
    d.text(20, 155, "波");
    d.text(90, 310, across ? "軸直角方向" : "軸方向");
    return pm;
}

}  // namespace

QSize pile_figure_size() { return {Width, Height}; }

QPixmap pile_figure(int16_t index) {
    switch (index) {
        case 0: return two_piles(false);
        case 1: return two_piles(true);
        case 2: return one_pile();
        case 3: return h_section(false);
        default: return h_section(true);
    }
}

}  // namespace screens::screen5
