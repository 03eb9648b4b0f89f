#include "paint_page.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "report_font.h"

namespace tqr::viewer {

namespace {

// The page's 64 lines fill the A4 height less 5 mm above and below.
constexpr double PAPER_H_MM = 297.0;
constexpr double MARGIN_MM = 5.0;
constexpr double MM_PER_UNIT = (PAPER_H_MM - 2 * MARGIN_MM) / PAGE_HEIGHT;

double pen_width(int pen) {
    double mm = 0.25;
    switch (pen) {
    case 1: mm = 0.13; break;
    case 2: mm = 0.25; break;
    case 3: mm = 0.5; break;
    case 4: mm = 0.35; break;
    case 5: mm = 0.35; break;
    case 6: mm = 0.6; break;
    default: break;
    }
    return mm / MM_PER_UNIT;
}

QPen line_pen(int type, int pen) {
    QPen q(Qt::black);
    const double w = pen_width(pen);
    q.setWidthF(w);
    q.setCapStyle(Qt::FlatCap);
    QList<qreal> dashes;  // in sheet units
    switch (type) {
    case 1: dashes = {60, 30}; break;                        // hidden edge
    case 2: dashes = {120, 25, 15, 25, 15, 25}; break;        // soil boundary
    case 3: dashes = {160, 30, 30, 30}; break;                // centre line
    default: break;
    }
    if (!dashes.isEmpty()) {
        for (qreal& d : dashes) d /= w;
        q.setDashPattern(dashes);
    }
    return q;
}

// The box-drawing characters of CP932 (row 8 of JIS X 0208).
bool box_drawing(const std::string& s, size_t i, int n) {
    if (n != 2) return false;
    const auto lead = static_cast<unsigned char>(s[i]), trail = static_cast<unsigned char>(s[i + 1]);
    return lead == 0x84 && trail >= 0x9F && trail <= 0xBE;
}

class Painter {
public:
    explicit Painter(QPainter& p) : p_(p) {}

    void operator()(const LineItem& l) {
        p_.setPen(line_pen(l.type, l.pen));
        p_.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    void operator()(const ArcItem& a) {
        p_.setPen(line_pen(0, a.pen));
        QPainterPath path;
        const QRectF box(a.cx - a.r, a.cy - a.r, 2 * a.r, 2 * a.r);
        path.arcMoveTo(box, a.start);
        path.arcTo(box, a.start, a.sweep);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    void operator()(const CircleItem& c) {
        p_.setPen(line_pen(0, c.pen));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPointF(c.cx, c.cy), c.r, c.r);
    }
    void operator()(const ArrowItem& a) {
        p_.setPen(line_pen(0, a.pen));
        p_.drawLine(QPointF(a.x1, a.y1), QPointF(a.x2, a.y2));
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
        if (len <= 0) return;
        const double ux = dx / len, uy = dy / len;
        const QPointF tip(a.x2, a.y2), base(a.x2 - ux * a.len, a.y2 - uy * a.len);
        const QPointF side(-uy * a.width / 2, ux * a.width / 2);
        p_.setBrush(Qt::black);
        p_.drawPolygon(QPolygonF({tip, base + side, base - side}));
        p_.setBrush(Qt::NoBrush);
    }
    void operator()(const TextItem& t) {
        const QFontMetricsF& fm = metrics_;
        p_.save();
        p_.setFont(font_);
        p_.setPen(t.style == TextStyle::Note ? QColor(200, 0, 0) : QColor(Qt::black));
        p_.translate(t.x, t.y);
        p_.rotate(-t.angle);
        // The font has 100 pixels to the em: scale it to the character box.
        p_.scale(t.cw / 100.0, t.ch / 100.0);
        if (t.shift != 0) {
            // Super- and subscripts: smaller glyphs, raised or kept low in the box.
            p_.translate(0, t.shift > 0 ? -42 : 4);
            p_.scale(1, 0.6);
        }
        const double glyph_x = t.shift != 0 ? 0.6 : 1.0;
        double x = 0;
        for (size_t i = 0; i < t.text.size();) {
            const int n = char_len(t.text, i);
            const QString ch = to_qstring(t.text.substr(i, n));
            i += n;
            const double cell = n == 2 ? 100 : 50;
            // Glyphs keep the full width of their cells, so that a text reads
            // as one word when it is copied out of a PDF; only their height
            // leaves room between the lines.
            const double fit = box_drawing(t.text, i - n, n) ? 1.0 : t.fill;
            const double adv = fm.horizontalAdvance(ch) * glyph_x;
            p_.save();
            p_.translate(x + (cell - adv) / 2, -(1 - fit) * 50);
            p_.scale(glyph_x, fit);
            // The em box of the Japanese faces reaches 12 % below the base line.
            p_.drawText(QPointF(0, -12), ch);
            p_.restore();
            x += cell;
        }
        p_.restore();
    }

private:
    QPainter& p_;
    QFont font_ = report_font();
    QFontMetricsF metrics_{font_};
};

}  // namespace

void paint_page(QPainter& p, const Page& page, const QRectF& paper) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double k = paper.height() / PAPER_H_MM * MM_PER_UNIT;  // device units per sheet unit
    p.translate(paper.center().x() - k * PAGE_WIDTH / 2, paper.top() + paper.height() * MARGIN_MM / PAPER_H_MM);
    p.scale(k, k);
    p.setClipRect(QRectF(-PAGE_WIDTH, -MARGIN_MM / MM_PER_UNIT, 3 * PAGE_WIDTH, PAGE_HEIGHT + 2 * MARGIN_MM / MM_PER_UNIT));
    Painter draw(p);
    for (const Item& item : page.items) std::visit(draw, item);
    p.restore();
}

}  // namespace tqr::viewer
