#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "Screen1.h"

namespace screens {
namespace {

constexpr int Figure_width = 300;
constexpr int Figure_height = 380;

// Elevations of the drawing, in pixels from the top.
struct Levels {
    int a = 60;    // superstructure top
    int b = 120;   // superstructure bottom
    int c = 240;   // curtain-wall bottom
    int d = 290;   // mound top
    int e = 330;   // seabed
    int water = 95;
};

void leader(QPainter& p, const char* letter, int y, int to_x) {
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(22, y, to_x, y);
    p.drawText(QRect(4, y - 9, 16, 18), Qt::AlignCenter, QString::fromUtf8(letter));
}

void water_line(QPainter& p, int y) {
    p.setPen(QPen(QColor(128, 255, 255), 1));
    p.drawLine(30, y, 285, y);
    // The water-level mark: a small downward triangle over the line.
    QPolygonF mark;
    mark << QPointF(262, y - 10) << QPointF(276, y - 10) << QPointF(269, y);
    p.drawPolygon(mark);
}

}  // namespace

QSize structure_figure_size() { return {Figure_width, Figure_height}; }

QPixmap structure_figure(int i) {
    const bool curtain = i != 2;
    const bool two_piles = i == 0;
    const Levels lv;
    QPixmap pix(Figure_width, Figure_height);
    pix.fill(Qt::black);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));

    // Superstructure with its cut top-left corner.
    const int left = 110, right = two_piles ? 230 : 190;
    QPolygonF top;
    top << QPointF(left + 20, lv.a) << QPointF(right, lv.a) << QPointF(right, lv.b) << QPointF(left, lv.b)
        << QPointF(left, lv.a + 20);
    p.setPen(QPen(Qt::white, 2));
    p.drawPolygon(top);
    // Mound and seabed.
    p.drawLine(30, lv.e, 285, lv.e);
    QPolygonF mound;
    mound << QPointF(50, lv.e) << QPointF(90, lv.d) << QPointF(250, lv.d) << QPointF(285, lv.e);
    p.drawPolyline(mound);

    const int front_x = left + 15;
    if (curtain) {
        p.drawRect(left, lv.b, 10, lv.c - lv.b);  // the curtain wall
    }
    // The front pile, vertical, dashed inside the superstructure.
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawLine(front_x, lv.a + 10, front_x, lv.b);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(front_x, lv.b, front_x, Figure_height - 10);
    if (two_piles) {
        // The battered rear pile.
        const int head = right - 20;
        p.setPen(QPen(Qt::white, 2, Qt::DashLine));
        p.drawLine(head, lv.a + 10, head + 6, lv.b);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(head + 6, lv.b, head + 45, Figure_height - 10);
    }
    water_line(p, lv.water);

    leader(p, "a", lv.a, left);
    leader(p, "b", lv.b, left);
    if (curtain) leader(p, "c", lv.c, left);
    leader(p, "d", lv.d, 90);
    leader(p, "e", lv.e, 50);
    return pix;
}

}  // namespace screens
