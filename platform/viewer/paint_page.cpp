#include "paint_page.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "report_font.h"
#include "vw_geometry.h"

namespace tqr::viewer {

namespace {

// The page's 64 lines fill the A4 height less 10 mm above and below: the
// title and the page number stay clear of the unprintable band of office
// printers (up to about 6 mm) with room to spare.
constexpr double PAPER_H_MM = 297.0;
constexpr double MARGIN_MM = 10.0;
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

// The box-drawing characters of CP932 (row 8 of JIS X 0208).
bool box_drawing(const std::string& s, size_t i, int n) {
    if (n != 2) return false;
    const auto lead = static_cast<unsigned char>(s[i]), trail = static_cast<unsigned char>(s[i + 1]);
    return lead == 0x84 && trail >= 0x9F && trail <= 0xBE;
}

// What a character of the report is drawn with, looked up once per
// character: its glyphs (a character without a CP932 form shows as several,
// "\xNN"), the faces that hold them (the font's fallback included) and its
// advance. A report of several hundred pages draws a few hundred distinct
// characters some million times.
struct Glyphs {
    bool known = false;
    bool box = false;
    double advance = 0;
    struct One {
        int face;
        quint32 index;
        QPointF at;
    };
    std::vector<One> glyphs;
};

class GlyphCache {
public:
    const Glyphs& get(const std::string& s, size_t i, int n) {
        const unsigned code = n == 2 ? (static_cast<unsigned char>(s[i]) << 8 | static_cast<unsigned char>(s[i + 1]))
                                     : static_cast<unsigned char>(s[i]);
        Glyphs& g = table_[code];
        if (!g.known) look_up(s.substr(i, n), &g);
        return g;
    }
    const QRawFont& face(int k) const { return faces_[k]; }

private:
    QFont font_ = report_font();
    std::vector<QRawFont> faces_;
    std::array<Glyphs, 65536> table_{};

    int face_of(const QRawFont& f) {
        for (size_t k = 0; k < faces_.size(); ++k)
            if (faces_[k] == f) return static_cast<int>(k);
        faces_.push_back(f);
        return static_cast<int>(faces_.size()) - 1;
    }

    void look_up(const std::string& ch, Glyphs* g) {
        g->known = true;
        g->box = box_drawing(ch, 0, static_cast<int>(ch.size()));
        QTextLayout layout(to_qstring(ch), font_);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        g->advance = line.isValid() ? line.horizontalAdvance() : 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const int face = face_of(run.rawFont());
            const auto idx = run.glyphIndexes();
            const auto pos = run.positions();
            for (int k = 0; k < idx.size(); ++k) g->glyphs.push_back({face, idx[k], pos[k] - QPointF(0, line.ascent())});
        }
    }
};

QList<qreal> dash_pattern(int type) {
    switch (type) {  // in sheet units
    case 1: return {60, 30};                         // hidden edge
    case 2: return {120, 25, 15, 25, 15, 25};        // soil boundary
    case 3: return {160, 30, 30, 30};                // centre line
    default: return {};
    }
}

// Draws the items of a page in their order. Consecutive texts of one size,
// angle, shift and colour share one transformation and are drawn as one
// glyph run, their places given in its coordinates: a PDF then holds a few
// text objects a page instead of one (with its whole graphics state) for
// every run of characters.
class Painter {
public:
    Painter(QPainter& p, GlyphCache& glyphs) : p_(p), glyphs_(glyphs), page_(p.transform()) {}

    void operator()(const LineItem& l) {
        pen(l.type, l.pen);
        p_.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    void operator()(const ArcItem& a) {
        pen(0, a.pen);
        brush(false);
        QPainterPath path;
        const QRectF box(a.cx - a.r, a.cy - a.r, 2 * a.r, 2 * a.r);
        path.arcMoveTo(box, a.start);
        path.arcTo(box, a.start, a.sweep);
        p_.drawPath(path);
    }
    void operator()(const CircleItem& c) {
        pen(0, c.pen);
        brush(false);
        p_.drawEllipse(QPointF(c.cx, c.cy), c.r, c.r);
    }
    void operator()(const ArrowItem& a) {
        pen(0, a.pen);
        p_.drawLine(QPointF(a.x1, a.y1), QPointF(a.x2, a.y2));
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
        if (len <= 0) return;
        const double ux = dx / len, uy = dy / len;
        const QPointF tip(a.x2, a.y2), base(a.x2 - ux * a.len, a.y2 - uy * a.len);
        const QPointF side(-uy * a.width / 2, ux * a.width / 2);
        brush(true);
        const QPointF head[3] = {tip, base + side, base - side};
        p_.drawPolygon(head, 3);
    }
    void operator()(const TextItem& t) {
        const QColor colour = t.style == TextStyle::Note ? QColor(200, 0, 0) : QColor(Qt::black);
        if (!text_pen_ || colour != text_colour_) {
            flush_glyphs();
            p_.setPen(QPen(colour));
            text_colour_ = colour;
            text_pen_ = true;
            line_pen_ = -1;
        }
        const double glyph_x = t.shift != 0 ? 0.6 : 1.0;
        // Glyphs keep the full width of their cells, so that a text reads as
        // one word when it is copied out of a PDF; only their height leaves
        // room between the lines, except that box-drawing characters fill
        // their boxes so that they join.
        double x = 0;
        for (size_t i = 0; i < t.text.size();) {
            const int n = char_len(t.text, i);
            const Glyphs& g = glyphs_.get(t.text, i, n);
            i += n;
            const double cell = n == 2 ? 100 : 50;
            const double fit = g.box ? 1.0 : t.fill;
            const QPointF origin = text_space(t, fit);
            const double left = (x + (cell - g.advance * glyph_x) / 2) / glyph_x;
            for (const Glyphs::One& one : g.glyphs) {
                if (one.face != face_) flush_glyphs();
                face_ = one.face;
                index_.push_back(one.index);
                // The em box of the Japanese faces reaches 12 % below the base line.
                at_.push_back(origin + QPointF(left + one.at.x(), -12 + one.at.y()));
            }
            x += cell;
        }
    }

    // Draws what is still gathered; the painter is left as it was given.
    void finish() {
        leave_text();
        p_.setTransform(page_);
    }

private:
    // The shape of a text space: everything of its transformation but the
    // place of the text.
    struct Space {
        double angle = 0, cw = 0, ch = 0, fit = 0;
        int shift = 0;
        bool operator==(const Space&) const = default;
    };

    QPainter& p_;
    GlyphCache& glyphs_;
    const QTransform page_;
    bool in_text_ = false;       // the painter holds a text space's transformation
    Space space_;
    QTransform from_page_;       // page vectors into the text space
    int line_pen_ = -1;          // type * 16 + pen of the pen set, -1 none
    bool text_pen_ = false;
    QColor text_colour_;
    int brush_ = -1;
    int face_ = -1;
    QList<quint32> index_;
    QList<QPointF> at_;

    // Sets the painter to the text space of `t` (with glyph height `fit`)
    // and returns the text's origin in it.
    QPointF text_space(const TextItem& t, double fit) {
        const Space want{t.angle, t.cw, t.ch, fit, t.shift};
        if (!in_text_ || !(want == space_)) {
            flush_glyphs();
            QTransform a;
            a.rotate(-t.angle);
            // The font has 100 pixels to the em: scale it to the character box.
            a.scale(t.cw / 100.0, t.ch / 100.0);
            if (t.shift != 0) {
                // Super- and subscripts: smaller glyphs, raised or kept low in the box.
                a.translate(0, -(t.shift > 0 ? SUPER_LIFT : SUB_LIFT));
                a.scale(1, SHIFT_SCALE);
            }
            a.translate(0, -(1 - fit) * 50);
            a.scale(t.shift != 0 ? 0.6 : 1.0, fit);
            p_.setTransform(a * page_);
            const QTransform inv = a.inverted();
            from_page_ = QTransform(inv.m11(), inv.m12(), inv.m21(), inv.m22(), 0, 0);
            space_ = want;
            in_text_ = true;
        }
        // The text's place on the page, as a vector of the text space.
        return from_page_.map(QPointF(t.x, t.y));
    }

    void leave_text() {
        flush_glyphs();
        if (!in_text_) return;
        p_.setTransform(page_);
        in_text_ = false;
    }

    void flush_glyphs() {
        if (index_.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(glyphs_.face(face_));
        run.setGlyphIndexes(index_);
        run.setPositions(at_);
        p_.drawGlyphRun(QPointF(0, 0), run);
        index_.clear();
        at_.clear();
    }

    void pen(int type, int pen) {
        leave_text();
        const int key = type * 16 + (pen & 15);
        if (key == line_pen_) return;
        QPen q(Qt::black);
        const double w = pen_width(pen);
        q.setWidthF(w);
        q.setCapStyle(Qt::FlatCap);
        QList<qreal> dashes = dash_pattern(type);
        if (!dashes.isEmpty()) {
            for (qreal& d : dashes) d /= w;
            q.setDashPattern(dashes);
        }
        p_.setPen(q);
        line_pen_ = key;
        text_pen_ = false;
    }
    void brush(bool solid) {
        if (brush_ == static_cast<int>(solid)) return;
        p_.setBrush(solid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        brush_ = solid;
    }
};

}  // namespace

struct PageGlyphs::Cache : GlyphCache {};

PageGlyphs::PageGlyphs() : cache_(std::make_unique<Cache>()) {}
PageGlyphs::~PageGlyphs() = default;

void paint_page(QPainter& p, const Page& page, const QRectF& paper, PageGlyphs& glyphs) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double k = paper.height() / PAPER_H_MM * MM_PER_UNIT;  // device units per sheet unit
    p.translate(paper.center().x() - k * PAGE_WIDTH / 2, paper.top() + paper.height() * MARGIN_MM / PAPER_H_MM);
    p.scale(k, k);
    p.setClipRect(QRectF(-PAGE_WIDTH, -MARGIN_MM / MM_PER_UNIT, 3 * PAGE_WIDTH, PAGE_HEIGHT + 2 * MARGIN_MM / MM_PER_UNIT));
    Painter draw(p, *glyphs.cache_);
    for (const Item& item : page.items) std::visit(draw, item);
    draw.finish();
    p.restore();
}

double paper_mm_from_top(double sheet_y) { return MARGIN_MM + sheet_y * MM_PER_UNIT; }

}  // namespace tqr::viewer
