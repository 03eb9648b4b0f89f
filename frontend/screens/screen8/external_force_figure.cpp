// The figures of the other external forces: the superstructure on its
// support (curtain wall, one pile row, several pile rows) with the origin,
// the vertical force V at distance x (downward positive) and the horizontal
// force H at height y (positive along the arrow).
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "Screen8.h"

namespace screens {
namespace {

constexpr int Width = 340;
constexpr int Height = 370;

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

void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF at) {
    QPen thin(Qt::darkGray, 1, Qt::DashLine);
    p.save();
    p.setPen(thin);
    p.drawLine(a, b);
    p.restore();
    p.drawText(at, text);
}

}  // namespace

QPixmap external_force_figure(int n) {
    if (n < 0 || n > 2) return QPixmap();
    QPixmap pm(Width, Height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);

    // Superstructure block and the water line.
    const QRectF block(80, 110, 180, 70);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(block);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(QPointF(10, 215), QPointF(330, 215));
    p.setPen(QPen(Qt::black, 2));
    if (n == 0) {
        // Curtain wall below the block.
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(80, 180, 16, 120));
        p.setBrush(Qt::NoBrush);
    }
    const int piles = n == 2 ? 3 : 1;
    for (int i = 0; i < piles; ++i) {
        const double x = piles == 1 ? 170 : 110 + i * 60;
        p.drawLine(QPointF(x - 5, 180), QPointF(x - 5, 350));
        p.drawLine(QPointF(x + 5, 180), QPointF(x + 5, 350));
    }
    p.setPen(QPen(QColor(150, 110, 60), 1));
    p.drawLine(QPointF(10, 320), QPointF(330, 320));

    // Origin: the sea-side top corner of the block.
    const QPointF o = block.topLeft();
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(o, 4, 4);
    p.drawText(o + QPointF(-22, -6), QStringLiteral("O"));

    // V at x from the origin, downward positive.
    p.setPen(QPen(Qt::red, 2));
    const QPointF v_at(o.x() + 120, o.y());
    arrow(p, v_at + QPointF(0, -70), v_at);
    p.setPen(Qt::red);
    p.drawText(v_at + QPointF(8, -50), QStringLiteral("V (+)"));
    p.setPen(Qt::black);
    dimension(p, QPointF(o.x(), 30), QPointF(v_at.x(), 30), QStringLiteral("x"), QPointF((o.x() + v_at.x()) / 2, 26));
    p.drawLine(QPointF(o.x(), 24), QPointF(o.x(), 36));
    p.drawLine(QPointF(v_at.x(), 24), QPointF(v_at.x(), 36));

    // H at y from the origin, positive along the arrow.
    p.setPen(QPen(Qt::red, 2));
    const QPointF h_at(o.x(), o.y() + 40);
    arrow(p, h_at + QPointF(-70, 0), h_at);
    p.setPen(Qt::red);
    // Below the arrow: above it the label would stand on the y dimension.
    p.drawText(h_at + QPointF(-70, 16), QStringLiteral("H (+)"));
    p.setPen(Qt::black);
    dimension(p, QPointF(30, o.y()), QPointF(30, h_at.y()), QStringLiteral("y"), QPointF(16, (o.y() + h_at.y()) / 2 + 4));
    p.drawText(QPointF(14, Height - 12), QStringLiteral("港外側"));
    p.drawText(QPointF(Width - 56, Height - 12), QStringLiteral("港内側"));
    return pm;
}

}  // namespace screens
