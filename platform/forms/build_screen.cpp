/*
 * Turns a table of rows describing controls into the widgets of a tabbed screen. build_screen()
 * checks the table, makes the tab control and hands over to build_rows(), which also serves a tab
 * control that already exists and so checks again against its page count. Rows are worked in table
 * order, so a frame's row has to come before the rows inside it. expect_rows() gives the form a
 * factory for each row instead; both ways share make(), whose `made` argument decides who keeps
 * the new control.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "Picture_box.h"
#include "Screen_table.h"

namespace tqr::forms {
namespace {

std::string name_of(const std::string& array, int16_t index) {
    return array + "(" + std::to_string(index) + ")";
}

// The whole table is checked before any widget is made, so a faulty table
// leaves the form as it was.
void check_table(const Form_controls& form, const Screen_table& table, int pages, bool new_tabs) {
    using Key = std::pair<std::string, int16_t>;
    // `made` catches a row repeated within the table, form.has() one that is already on the form.
    std::set<Key> made;
    std::map<std::string, Kind> kinds;
    auto add = [&](const std::string& array, int16_t index, Kind kind) {
        if (made.count({array, index}) || form.has(array, index))
            throw std::logic_error("screen " + table.tabs_array + ": " + name_of(array, index) + " given twice");
        auto k = kinds.find(array);
        if (k != kinds.end() && k->second != kind)
            throw std::logic_error("screen " + table.tabs_array + ": array " + array + " mixes kinds");
        made.insert({array, index});
        kinds[array] = kind;
    };
    // The new tab control takes part too, so no row can reuse its array and index. An existing one
    // is left out, being on the form already.
    if (new_tabs) add(table.tabs_array, table.tabs_index, Kind::tabs);
    std::set<Key> frames;
    for (const Screen_row& r : table.rows) {
        // make() has no control for this kind and would throw midway, with part of the screen
        // built.
        if (r.kind == Kind::tabs) throw std::logic_error("screen " + table.tabs_array + ": a tab control as a row");
        if (r.parent.frame.empty()) {
            if (r.parent.page < 0 || r.parent.page >= pages)
                throw std::logic_error("screen " + table.tabs_array + ": " + name_of(r.array, r.index) +
                                       " on inner tab " + std::to_string(r.parent.page) + " that does not exist");
        } else if (!frames.count({r.parent.frame, r.parent.index})) {
            throw std::logic_error("screen " + table.tabs_array + ": " + name_of(r.array, r.index) +
                                   " in unknown frame " + name_of(r.parent.frame, r.parent.index));
        }
        add(r.array, r.index, r.kind);
        // Entered after the row's own parent was checked, so a frame cannot name itself or a later
        // frame as its parent. build_rows() depends on this when it looks the parent up on the
        // form.
        if (r.kind == Kind::frame) frames.insert({r.array, r.index});
    }
}

// Makes the control of row `r` through `made`, which either registers it in
// its form (`Registered`) or keeps it apart as a stand-in (`Apart`).
template <class Made>
Control& make(const Screen_row& r, Made made) {
    // A new kind needs its own case here; without one it ends at the throw below, as Kind::tabs
    // does.
    switch (r.kind) {
        case Kind::frame: {
            auto& f = made.template add<Frame>(r, r.border);
            f.setCaption(QString::fromStdString(r.caption));
            return f;
        }
        case Kind::option: {
            auto& o = made.template add<Option_button>(r);
            o.setCaption(QString::fromStdString(r.caption));
            return o;
        }
        case Kind::check: {
            auto& c = made.template add<Check_box>(r);
            c.setCaption(QString::fromStdString(r.caption));
            return c;
        }
        case Kind::text: {
            auto& t = made.template add<Text_box>(r);
            t.setMaxLength(r.max_length, r.length_unit);
            return t;
        }
        case Kind::combo: {
            auto& c = made.template add<Combo_box>(r, r.editable);
            for (const QString& item : r.list) c.AddItem(item);
            return c;
        }
        case Kind::label: {
            auto& l = made.template add<Label>(r);
            l.setCaption(QString::fromStdString(r.caption));
            if (r.wrap) static_cast<QLabel*>(l.widget())->setWordWrap(true);
            return l;
        }
        case Kind::button: {
            auto& b = made.template add<Command_button>(r);
            b.setCaption(QString::fromStdString(r.caption));
            return b;
        }
        case Kind::image:
            return made.template add<Image>(r, r.kind);
        case Kind::picture:
            return made.template add<Picture_box>(r, r.kind);
        case Kind::scroll:
            return made.template add<Scroll_bar>(r, r.horizontal);
        case Kind::tabs:
            break;
    }
    throw std::logic_error("screen row of an unknown kind");
}

// A control of the form, in its frame or on its page.
struct Registered {
    Form_controls& form;
    // Null when the row sits directly on a page. `page` is set either way: to the tab page, or to
    // the frame's inner widget.
    Frame* frame;
    QWidget* page;
    template <class T, class... Args>
    T& add(const Screen_row& r, Args&&... args) {
        return form.add<T>(frame, page, r.array, r.index, std::forward<Args>(args)...);
    }
};

// A stand-in: made like the control, in the holder, and kept by the caller.
struct Apart {
    Form_controls& form;
    QWidget* holder;
    std::unique_ptr<Control>* out;
    template <class T, class... Args>
    T& add(const Screen_row& r, Args&&... args) {
        auto c = std::make_unique<T>(form, r.array, r.index, holder, std::forward<Args>(args)...);
        T& ref = *c;
        *out = std::move(c);
        return ref;
    }
};

// The grid layout of a container, made when its first cell child arrives.
QGridLayout* grid_of(QWidget* container) {
    // A container without a layout gives null here. The new grid installs itself as the
    // container's layout, so the next cell child finds it.
    if (auto* g = qobject_cast<QGridLayout*>(container->layout())) return g;
    auto* g = new QGridLayout(container);
    g->setContentsMargins(6, 6, 6, 6);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    return g;
}

// The frames inside a borderless frame are drawn borderless too and keep no
// room for their caption: the rows of such a captioned frame start below
// its caption.
bool inside_borderless(const QWidget* w) {
    // The search starts at the parent, so a borderless `w` does not count as inside itself.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p); g && g->isFlat()) return true;
    return false;
}

// Has to run after the rows are built: a frame gets its grid from grid_of() with its first cell
// child, and a frame without a grid is skipped.
void caption_room(Form_controls& form, const Screen_table& table) {
    for (const Screen_row& r : table.rows) {
        if (r.kind != Kind::frame || !r.border || r.caption.empty()) continue;
        QWidget* w = form.fra(r.array, r.index).inner();
        auto* grid = qobject_cast<QGridLayout*>(w->layout());
        if (!grid || !inside_borderless(w)) continue;
        QMargins m = grid->contentsMargins();
        // A font 15 pixels high gives a top margin of 17 in place of the 6 set by grid_of(); the
        // other sides keep theirs.
        m.setTop(w->fontMetrics().height() + 2);
        grid->setContentsMargins(m);
    }
}

}  // namespace

SSTab& build_screen(Form_controls& form, const Screen_table& table, QWidget* host) {
    // The page count comes from the captions because the tab control does not exist yet.
    check_table(form, table, static_cast<int>(table.tab_captions.size()), true);
    SSTab& tabs = form.add<SSTab>(nullptr, host, table.tabs_array, table.tabs_index, table.tab_captions);
    build_rows(form, table, tabs);
    return tabs;
}

// `previous` starts out null, so the tab order is chained within this table and not joined to
// controls made earlier.
void build_rows(Form_controls& form, const Screen_table& table, SSTab& tabs) {
    check_table(form, table, tabs.Tabs(), false);
    QWidget* previous = nullptr;
    for (const Screen_row& r : table.rows) {
        Frame* frame = r.parent.frame.empty() ? nullptr : &form.fra(r.parent.frame, r.parent.index);
        QWidget* container = frame ? frame->inner() : tabs.page(r.parent.page);
        Control& c = make(r, Registered{form, frame, container});
        if (r.rect) {
            c.place(r.rect->left, r.rect->top, r.rect->width, r.rect->height);
        } else {
            grid_of(container)->addWidget(c.widget(), r.cell.row, r.cell.column, r.cell.row_span,
                                          r.cell.column_span);
        }
        QWidget* w = c.widget();
        // Controls that take no focus are passed over: in the order text box, plain label, text
        // box, the two text boxes are linked directly.
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    caption_room(form, table);
}

void expect_rows(Form_controls& form, const Screen_table& table) {
    for (const Screen_row& row : table.rows) {
        // The row is captured by value, so the factory does not depend on the table still existing
        // when it runs. check_table() is not run here.
        form.expect(row.array, row.index, [row](Form_controls& f, QWidget* holder) {
            std::unique_ptr<Control> c;
            make(row, Apart{f, holder, &c});
            return c;
        });
    }
}

}  // namespace tqr::forms
