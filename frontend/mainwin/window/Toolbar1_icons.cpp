/*
 * Paints the tool bar pictures and the program icon with QPainter at run time. Toolbar1_icon
 * prepares a transparent 16-pixel pixmap with an antialiased, one-pixel dark pen, then the key
 * picks the helper that paints on it, so the helpers mostly set only brushes. Program_icon works
 * on its own, without outlines, in a 32-unit square scaled to the size asked for. In both, later
 * shapes cover earlier ones, so the order of the drawing calls matters.
 */
#include "Toolbar1_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Icon_px = 16;
const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Folder(232, 196, 86);
const QColor Disk(52, 92, 168);
const QColor Sea(64, 128, 200);
const QColor Concrete(170, 170, 170);

// The coordinates end in .5 so that a one-pixel pen centred on them fills whole pixels and
// straight lines stay sharp under antialiasing.
void page(QPainter& p) {
    QPainterPath path;
    path.moveTo(3.5, 1.5);
    path.lineTo(10.5, 1.5);
    path.lineTo(13.5, 4.5);
    path.lineTo(13.5, 14.5);
    path.lineTo(3.5, 14.5);
    path.closeSubpath();
    p.setBrush(Paper);
    p.drawPath(path);
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

void folder(QPainter& p) {
    // The darker tab goes first: it reaches down to 6.5 and the front, starting at 5.5, covers its
    // lower edge.
    p.setBrush(Folder.darker(115));
    p.drawRect(QRectF(1.5, 3.5, 6, 3));
    p.setBrush(Folder);
    p.drawRect(QRectF(1.5, 5.5, 13, 8));
}

void disk(QPainter& p) {
    p.setBrush(Disk);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(Concrete);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void calculator(QPainter& p) {
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(4.5, 3.5, 7, 3));
    p.setBrush(Paper);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(4.5 + c * 2.5, 8.5 + r * 2.5, 1.5, 1.5));
}

void printer(QPainter& p) {
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(Concrete);
    p.drawRect(QRectF(1.5, 6.5, 13, 6));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

void question(QPainter& p) {
    p.setBrush(QColor(60, 120, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // Changed only after the disc is drawn, so the disc keeps its dark outline and the sign comes
    // out white.
    p.setPen(Paper);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

// A key that matches none of the names gives a fully transparent icon, not a null one.
QIcon Toolbar1_icon(const QString& key) {
    QPixmap pm(Icon_px, Icon_px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1));
    if (key == QStringLiteral("newopen")) page(p);
    else if (key == QStringLiteral("open")) folder(p);
    else if (key == QStringLiteral("save")) disk(p);
    else if (key == QStringLiteral("keisan")) calculator(p);
    else if (key == QStringLiteral("print")) printer(p);
    else if (key == QStringLiteral("help")) question(p);
    return QIcon(pm);
}

QPixmap Program_icon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on all coordinates are in 32 units: at size 16 each unit is half a pixel, at 64
    // two pixels.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 228, 250));
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    p.setBrush(Sea);
    p.drawRect(QRectF(0, 14, 32, 18));
    // Deck, curtain wall and two rows of piles.
    p.setBrush(Concrete.darker(110));
    p.drawRect(QRectF(6, 9, 20, 4));
    p.drawRect(QRectF(6, 13, 3, 9));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(12, 13, 2, 17));
    p.drawRect(QRectF(21, 13, 2, 17));
    p.setBrush(QColor(150, 120, 80));
    // Painted last, over the piles: they reach down to 30 and this strip starts at 27, so their
    // lowest 3 units look buried.
    p.drawRect(QRectF(0, 27, 32, 5));
    return pm;
}
