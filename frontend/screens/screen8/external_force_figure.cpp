// The figures of the other external forces: the three structures of the
// first screen (curtain type with two piles, with one pile, free-standing),
// without levels, white on black, with the signs of the forces: the
// vertical force plus downward onto the superstructure and minus upward from
// below, the horizontal force plus from the sea side towards the harbour side
// and minus the other way.
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "Screen8.h"

namespace screens {
namespace {

constexpr int Width = 340;
constexpr int Height = 370;

// Elevations of the drawing, in pixels from the top.
constexpr int Top = 90, Bottom = 150, Wall_bottom = 260, Water = 185, Mound_top = 300, Seabed = 335;

void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 10 * d + 5 * n);
    head.lineTo(to - 10 * d - 5 * n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// One force with its sign: the arrow and, at `at`, the force's letter with
// the sign in brackets.
void force(QPainter& p, QPointF from, QPointF to, QPointF at, const QString& text) {
    p.setPen(QPen(Qt::yellow, 2));
    arrow(p, from, to);
    p.setPen(Qt::yellow);
    p.drawText(at, text);
}

// The structure as on the first screen: superstructure with its cut corner,
// the curtain wall, the vertical front pile and the battered rear pile (both
// dashed inside the superstructure), the mound and the water line.
void structure(QPainter& p, bool curtain, bool two_piles, double left, double right) {
    p.setPen(QPen(Qt::white, 2));
    QPolygonF top;
    top << QPointF(left + 20, Top) << QPointF(right, Top) << QPointF(right, Bottom) << QPointF(left, Bottom)
        << QPointF(left, Top + 20);
    p.drawPolygon(top);
    QPolygonF mound;
    mound << QPointF(40, Seabed) << QPointF(80, Mound_top) << QPointF(280, Mound_top) << QPointF(320, Seabed);
    p.drawPolyline(mound);
    if (curtain) p.drawRect(QRectF(left, Bottom, 10, Wall_bottom - Bottom));
    const double front_x = left + 15;
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawLine(QPointF(front_x, Top + 10), QPointF(front_x, Bottom));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(front_x, Bottom), QPointF(front_x, Height - 10));
    if (two_piles) {
        const double head = right - 20;
        p.setPen(QPen(Qt::white, 2, Qt::DashLine));
        p.drawLine(QPointF(head, Top + 10), QPointF(head + 6, Bottom));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(head + 6, Bottom), QPointF(head + 40, Height - 10));
    }
    p.setPen(QPen(QColor(128, 255, 255), 1));
    p.drawLine(QPointF(20, Water), QPointF(Width - 20, Water));
}

}  // namespace

QSize external_force_figure_size() { return {Width, Height}; }

QPixmap external_force_figure(int n) {
    if (n < 0 || n > 2) return QPixmap();
    const bool curtain = n != 2, two_piles = n == 0;
    const double left = 120, right = two_piles ? 250 : 220;
    QPixmap pm(Width, Height);
    pm.fill(Qt::black);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);

    structure(p, curtain, two_piles, left, right);
    p.setPen(Qt::white);
    p.drawText(QPointF(10, 22), QStringLiteral("港外側"));
    p.drawText(QPointF(Width - 50, 22), QStringLiteral("港内側"));

    // Vertical force: plus down onto the superstructure, minus up from below.
    const double v = (left + right) / 2 + 10;
    force(p, QPointF(v, Top - 55), QPointF(v, Top - 2), QPointF(v + 8, Top - 30), QStringLiteral("V (+)"));
    force(p, QPointF(v, Bottom + 55), QPointF(v, Bottom + 2), QPointF(v + 8, Bottom + 40), QStringLiteral("V (−)"));
    // Horizontal force: plus from the sea side, minus from the harbour side.
    const double h = (Top + Bottom) / 2.0;
    force(p, QPointF(left - 70, h), QPointF(left - 2, h), QPointF(left - 70, h - 8), QStringLiteral("H (+)"));
    force(p, QPointF(right + 70, h), QPointF(right + 2, h), QPointF(right + 24, h - 8), QStringLiteral("H (−)"));
    return pm;
}

}  // namespace screens
