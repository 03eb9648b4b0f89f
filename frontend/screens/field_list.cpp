// The help set's list of fields, read from the screens' tables: a field
// is a text box, an option button, a check box or a drop-down box; its
// caption is its own (options, check boxes) or that of the label or option
// on its line in the same frame, nearest to its left (else the label just
// before it in the frame, as a caption above a box), after the caption of
// the nearest frame that has one.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Screens.h"
#include "field_list.h"

namespace screens {
namespace {

using tqr::forms::Kind;
using tqr::forms::Screen_row;
using tqr::forms::Screen_table;
using Name = std::pair<std::string, int16_t>;

// Twips within which a caption placed at given positions is on a box's line.
constexpr int Same_line_twips = 90;

bool is_field(Kind k) { return k == Kind::text || k == Kind::option || k == Kind::check || k == Kind::combo; }

struct Twips_at {
    int left = 0, top = 0;
};

struct Table_view {
    const Screen_table& table;
    std::map<Name, const Screen_row*> frames;

    explicit Table_view(const Screen_table& t) : table(t) {
        for (const Screen_row& r : t.rows)
            if (r.kind == Kind::frame) frames[{r.array, r.index}] = &r;
    }
    const Screen_row* frame_of(const Screen_row& r) const {
        if (r.parent.frame.empty()) return nullptr;
        auto it = frames.find({r.parent.frame, r.parent.index});
        return it == frames.end() ? nullptr : it->second;
    }
    int page_of(const Screen_row& r) const {
        const Screen_row* at = &r;
        for (const Screen_row* f = frame_of(r); f; f = frame_of(*f)) at = f;
        return at->parent.page;
    }
    QString frame_caption(const Screen_row& r) const {
        for (const Screen_row* f = frame_of(r); f; f = frame_of(*f))
            if (!f->caption.empty()) return QString::fromStdString(f->caption).trimmed();
        return {};
    }
    // The label or option on the box's line, nearest to its left.
    std::optional<QString> own_caption(const Screen_row& box) const {
        const Screen_row* best = nullptr;
        int best_at = -1;
        for (const Screen_row& r : table.rows) {
            if ((r.kind != Kind::label && r.kind != Kind::option) || r.caption.empty()) continue;
            if (r.parent.frame != box.parent.frame || r.parent.index != box.parent.index) continue;
            bool on_line = false;
            int at = 0;
            if (r.rect && box.rect) {
                // Placed rows: the leftmost caption is the row's name.
                on_line = std::abs(r.rect->top - box.rect->top) <= Same_line_twips && r.rect->left < box.rect->left;
                at = -r.rect->left;
            } else if (!r.rect && !box.rect) {
                on_line = r.cell.row == box.cell.row && r.cell.column < box.cell.column;
                at = r.cell.column;
            }
            if (!on_line || (best && at <= best_at)) continue;
            best = &r;
            best_at = at;
        }
        if (!best) best = label_before(box);
        if (!best) return std::nullopt;
        return QString::fromStdString(best->caption).simplified();
    }
    const Screen_row* label_before(const Screen_row& box) const {
        const Screen_row* found = nullptr;
        for (const Screen_row& r : table.rows) {
            if (&r == &box) return found;
            if (r.kind == Kind::label && !r.caption.empty() && r.parent.frame == box.parent.frame &&
                r.parent.index == box.parent.index)
                found = &r;
            else if (r.parent.frame == box.parent.frame && r.parent.index == box.parent.index && is_field(r.kind))
                found = nullptr;  // a caption already taken by the field before
        }
        return nullptr;
    }
    // The place of a placed row on its page: its frames' places added.
    std::optional<Twips_at> page_place(const Screen_row& r) const {
        if (!r.rect) return std::nullopt;
        Twips_at at{r.rect->left, r.rect->top};
        for (const Screen_row* f = frame_of(r); f; f = frame_of(*f)) {
            if (!f->rect) return std::nullopt;
            at.left += f->rect->left, at.top += f->rect->top;
        }
        return at;
    }
    // The heading over the box's column ("前　　杭" over the front pile's
    // boxes, in its frame or in a frame above it on the same page): a
    // caption of the box's width at its left, above it, the nearest one.
    QString column_heading(const Screen_row& box) const {
        const auto at = page_place(box);
        if (!at) return {};
        const int page = page_of(box);
        const Screen_row* best = nullptr;
        int best_top = 0;
        for (const Screen_row& r : table.rows) {
            if (r.kind != Kind::label || r.caption.empty() || !r.rect || page_of(r) != page) continue;
            const auto here = page_place(r);
            if (!here || here->top >= at->top || std::abs(here->left - at->left) > Same_line_twips) continue;
            if (std::abs(r.rect->width - box.rect->width) > box.rect->width / 4) continue;
            if (best && here->top <= best_top) continue;
            best = &r;
            best_top = here->top;
        }
        if (!best) return {};
        return QString::fromStdString(best->caption).simplified().remove(QLatin1Char(' '));
    }
    Field_entry entry(const Screen_row& r) const {
        Field_entry e;
        e.frame = frame_caption(r);
        if (r.kind == Kind::option || r.kind == Kind::check)
            e.own = QString::fromStdString(r.caption).simplified();
        else
            e.own = own_caption(r).value_or(QString());
        e.sentence = QString::fromStdString(r.help);
        return e;
    }
};

}  // namespace

QString Field_entry::caption() const {
    if (own.isEmpty()) return frame;
    if (frame.isEmpty()) return own;
    return frame + QStringLiteral("：") + own;
}

std::vector<std::vector<std::vector<Field_entry>>> field_list() {
    std::vector<std::vector<std::vector<Field_entry>>> out;
    for (const Screen_table& t : screen_tables()) {
        const Table_view view(t);
        std::vector<std::vector<Field_entry>> tabs;
        for (const Screen_row& r : t.rows) {
            if (!is_field(r.kind)) continue;
            const int page = view.page_of(r);
            if (page < 0) continue;
            if (static_cast<int>(tabs.size()) <= page) tabs.resize(static_cast<size_t>(page) + 1);
            tabs[static_cast<size_t>(page)].push_back(view.entry(r));
        }
        out.push_back(std::move(tabs));
    }
    return out;
}

QString field_caption(const Screen_table& table, const Screen_row& row) { return Table_view(table).entry(row).caption(); }

QString field_name(const Screen_table& table, const Screen_row& row) {
    const Table_view view(table);
    const QString caption = view.entry(row).caption();
    const QString heading = view.column_heading(row);
    if (heading.isEmpty() || caption.endsWith(heading)) return caption;
    return caption + QStringLiteral("（") + heading + QStringLiteral("）");
}

}  // namespace screens
