// The three range figures of the wave-pressure range options: the section
// with the mound, the still-water level, the pressure diagram (Pb at the
// bottom of the range, P1 at the still-water level, P2 at the crest) and a
// caption naming the depth that the wave length and the formula use.
#include <QPainter>
#include <QPolygonF>

#include "Screen2.h"

namespace screens {
namespace {

constexpr int Width = 315;
constexpr int Height = 270;

struct Range {
    const char* caption1;
    const char* caption2;
    bool to_seabed;  // the pressure runs down to the virtual seabed
    const char* depth;
};

const Range Ranges[3] = {
    {"マウンドを無視、仮想海底面まで作用", "波長・波圧式とも水深ｈ（波高は水深ｈでの値）", true, "h"},
    {"マウンド天端上まで作用", "波長・波圧式とも水深ｄ（波高は水深ｄでの値）", false, "d"},
    {"マウンド天端上まで作用", "波長・波圧式とも水深ｈ（波高は水深ｈでの値）", false, "h"},
};

}  // namespace

QSize range_figure_size() { return {Width, Height}; }

QPixmap range_figure(int n) {
    if (n < 0 || n > 2) return QPixmap();
    const Range& r = Ranges[n];
    QPixmap pixmap(Width, Height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    const int swl = 70, mound_top = 170, seabed = 215, wall = 200;
    // Sea bed, mound and the wall of the breakwater.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 160, 96));
    p.drawPolygon(QPolygonF({{150, double(seabed)}, {175, double(mound_top)}, {290, double(mound_top)},
                             {310, double(seabed)}}));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(wall, 40, 40, mound_top - 40);
    p.setBrush(Qt::NoBrush);
    p.drawLine(0, seabed, Width, seabed);
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(0, swl, wall, swl);
    p.drawText(8, swl - 4, QStringLiteral("S.W.L."));
    // The virtual seabed under the mound.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(wall, seabed, 315, seabed);
    p.setPen(Qt::black);
    p.drawText(240, seabed + 14, QStringLiteral("仮想海底面"));
    // Pressure diagram on the sea face of the wall.
    const int bottom = r.to_seabed ? seabed : mound_top;
    p.setPen(QPen(Qt::red, 1));
    p.setBrush(QColor(255, 200, 200));
    p.drawPolygon(QPolygonF({{double(wall), 40}, {double(wall - 60), double(swl)}, {double(wall - 35), double(bottom)},
                             {double(wall), double(bottom)}}));
    p.setPen(Qt::red);
    p.drawText(wall - 30, 38, QStringLiteral("P2"));
    p.drawText(wall - 82, swl + 4, QStringLiteral("P1"));
    p.drawText(wall - 62, bottom - 2, QStringLiteral("Pb"));
    // The depths h (to the sea bed) and d (to the mound top).
    p.setPen(Qt::black);
    p.drawLine(60, swl, 60, seabed);
    p.drawText(64, (swl + seabed) / 2, QStringLiteral("h"));
    p.drawLine(110, swl, 110, mound_top);
    p.drawText(114, (swl + mound_top) / 2, QStringLiteral("d"));
    p.fillRect(0, Height - 38, Width, 38, QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(QRect(4, Height - 38, Width - 8, 19), Qt::AlignVCenter, QString::fromUtf8(r.caption1));
    p.drawText(QRect(4, Height - 19, Width - 8, 19), Qt::AlignVCenter, QString::fromUtf8(r.caption2));
    return pixmap;
}

}  // namespace screens
