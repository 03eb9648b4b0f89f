/*
 * Turns the live window into lines of text, so that two windows, or one window at two moments, can
 * be compared line by line. A dump runs in a fixed order: the controls sorted by array and index,
 * the widgets that are not controls, the menus, bars and title, the saved record, then the flags.
 * The parts share a naming built afresh from the window and its screens, which gives an object a
 * path from the window down. Values pass through small formatting helpers that quote text and
 * print numbers exactly, so equal state gives equal lines. The comparison functions at the end
 * work on such dumps as plain lists of strings and need no window.
 */
#include "window_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <cxxabi.h>

#include <algorithm>
#include <set>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Cp932_text.h"
#include "File_io.h"
#include "Form_controls.h"
#include "Input_grid.h"
#include "Picture_box.h"
#include "Screens.h"
#include "frmMain.h"

namespace {

using tqr::forms::Control;
using tqr::forms::Kind;
using Lines = std::vector<std::string>;

// ---- Values as text ----

std::string hex_byte(unsigned char c) {
    // A backslash, the x, two digits and the closing zero take five bytes; an unsigned char cannot
    // need more than two hex digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    return buf;
}

// A text in quotes; quotes, backslashes and control characters escaped, so
// that a line reads one way only. With `raw_high`, bytes from 0x80 are
// escaped too (bytes that are no text).
std::string quoted_bytes(std::string_view bytes, bool raw_high = false) {
    std::string out = "'";
    for (const char ch : bytes) {
        // Plain char may be signed: without the cast a byte such as 0x82 would be negative, fall
        // below 0x20 and be escaped as a control character, even when raw_high is off.
        const auto c = static_cast<unsigned char>(ch);
        // The text a'b comes out as 'a\'b', so a quote inside a value cannot be mistaken for its
        // end.
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7f || (raw_high && c >= 0x80)) {
            out += hex_byte(c);
        } else {
            out += ch;
        }
    }
    return out + "'";
}

// The bytes are UTF-8 here, so those from 0x80 are parts of characters and stay as they are.
std::string quoted(const QString& s) { return quoted_bytes(s.toStdString()); }

// CP932 bytes as their text when they are text, else as escaped bytes.
std::string cp932_text(const std::string& bytes) {
    const QString text = tqr::forms::to_qstring(bytes);
    // The test is a round trip: the bytes count as text when the decoded string encodes back to
    // exactly the same bytes. If it does not, the decoded form would hide a difference, so the raw
    // bytes are printed instead, and the word in front keeps the two forms apart.
    const auto back = tqr::forms::to_cp932(text);
    if (back && *back == bytes) return quoted(text);
    return "bytes" + quoted_bytes(bytes, true);
}

// The shortest text that reads back as the same double.
std::string num(double v) {
    char buf[40];
    // Without a precision argument to_chars picks the shortest exact form: 0.1 gives 0.1 and 1e300
    // gives 1e+300. The longest double takes 24 characters, so the buffer cannot run out. No
    // closing zero is written, which is why the string is built up to r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string flag(bool b) { return b ? "1" : "0"; }

std::string geom(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + "," +
           std::to_string(r.height());
}

std::string size_text(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// The alpha part is printed too, so two colours that differ in opacity alone give different text.
std::string colour(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

// The class of the object as C++ names it (also for classes without
// their own Qt meta-object, such as the input grid).
std::string class_name(const QObject* o) {
    // The pointer is dereferenced so that typeid looks up the real class of the object; the type
    // of the pointer itself would say QObject each time.
    const char* mangled = typeid(*o).name();
    int status = 0;
    // The demangled name is allocated with malloc, so the pointer must release it with free, not
    // delete. If demangling fails, the mangled name is returned, which still tells classes apart.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

// A font given to the widget itself; "-" for the one it inherits.
std::string font_of(const QWidget* w) {
    // An inherited font is left out so that a change of a parent's font shows at the parent and
    // not again at its children. A font sized in pixels prints a point size of -1.
    if (!w->testAttribute(Qt::WA_SetFont)) return "-";
    const QFont f = w->font();
    return quoted(f.family()) + "," + num(f.pointSizeF()) + "," + flag(f.bold());
}

// ---- Names and paths ----

std::string control_id(const Control& c) { return c.array() + "(" + std::to_string(c.index()) + ")"; }

// The controls by their widgets, and the window the paths start from.
struct Naming {
    const QObject* root = nullptr;
    // Borrowed pointers: a naming must not outlive the window and screens it was made from, nor be
    // kept across the making or removal of controls.
    std::map<const QObject*, const Control*> controls;

    const Control* control_of(const QObject* o) const {
        // A miss gives null, which callers take to mean a plain object; the lookup adds no entry
        // to the map.
        const auto it = controls.find(o);
        return it == controls.end() ? nullptr : it->second;
    }
};

Naming naming_of(const frmMain& window, const screens::Screens& s) {
    Naming n;
    n.root = &window;
    for (const auto& c : s.form.all()) n.controls[c->widget()] = c.get();
    return n;
}

// One step of a path: a control by its array and index, another object by
// its name, a page of a stack by its place (the tab it stands for), and an
// unnamed one by its class. Never the order it was made in.
std::string path_element(const QObject* o, const Naming& n) {
    if (const Control* c = n.control_of(o)) return control_id(*c);
    if (!o->objectName().isEmpty()) return o->objectName().toStdString();
    // The stack also has its layout as a child object, and that is no widget; the isWidgetType
    // test keeps the cast below from being applied to it.
    if (const auto* stack = qobject_cast<const QStackedWidget*>(o->parent()); stack && o->isWidgetType())
        return "page" + std::to_string(stack->indexOf(const_cast<QWidget*>(static_cast<const QWidget*>(o))));
    // Unnamed siblings of one class get the same step here, so a path alone need not be unique;
    // widget_entry adds the geometry to tell them apart.
    return class_name(o);
}

std::string object_path(const QObject* o, const Naming& n) {
    if (!o) return "-";
    std::vector<std::string> parts;
    // Climbs from the object to the window, with the window itself as the last step taken. An
    // object that does not stand below the window is followed up to its topmost parent instead.
    for (; o; o = o->parent()) {
        parts.push_back(path_element(o, n));
        if (o == n.root) break;
    }
    std::string out;
    // The steps were gathered from the inside out, so they are joined backwards: the steps c, b, a
    // become a/b/c.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

// ---- Controls ----

std::string picture_digest(const std::vector<tqr::forms::Draw_command>& commands) {
    // FNV-1a over every field of every command: any change of what was
    // drawn changes it.
    std::uint64_t h = 1469598103934665603ull;
    // The extra 0xff after each part marks where it ends. Without it the parts 1 and 23 would hash
    // like 12 and 3, and a value moving from one field to its neighbour could go unnoticed.
    auto mix = [&h](const std::string& part) {
        for (const char ch : part) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    // The hash depends on the order as well, so the same commands drawn in another sequence give
    // another digest.
    for (const auto& c : commands) {
        mix(std::to_string(static_cast<int>(c.op)));
        for (const double v : {c.x1, c.y1, c.x2, c.y2, c.font_size}) mix(num(v));
        mix(colour(c.color));
        mix(std::to_string(c.style) + "," + std::to_string(c.mode) + "," + std::to_string(c.width));
        mix(c.text);
    }
    char buf[20];
    // The cast matches the %llx format on platforms where the 64-bit type is unsigned long.
    // Sixteen digits and the closing zero fit the buffer, and the leading zeros keep the length
    // fixed.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The number of commands stands beside the digest, so a failing comparison tells whether drawing
// steps were added or dropped, or merely altered.
std::string picture_box_detail(const tqr::forms::Picture_box& p) {
    return std::string(" scale_mode=") + (p.ScaleMode() == tqr::forms::Scale_mode::twips ? "twips" : "pixels") +
           " scale=" + num(p.ScaleLeft()) + "," + num(p.ScaleTop()) + "," + num(p.ScaleWidth()) + "," +
           num(p.ScaleHeight()) + " fore=" + colour(p.ForeColor()) + " back=" + colour(p.BackColor()) +
           " font_size=" + num(p.FontSize()) + " draw=" + std::to_string(p.DrawWidth()) + "," +
           std::to_string(p.DrawStyle()) + "," + std::to_string(p.DrawMode()) + " current=" + num(p.CurrentX()) +
           "," + num(p.CurrentY()) + " pixels=" + std::to_string(p.pixel_width()) + "x" +
           std::to_string(p.pixel_height()) + " commands=" + std::to_string(p.commands().size()) +
           " drawn=" + picture_digest(p.commands());
}

// An image's picture as its label shows it, without drawing a picture that
// waits to be drawn (that would change the state being read).
std::string image_detail(const tqr::forms::Image& img) {
    const auto* label = static_cast<const QLabel*>(img.widget());
    const QPixmap shown = label->pixmap();
    std::string out = " shown_picture=" + (shown.isNull() ? std::string("none") : size_text(shown.size())) +
                      " room=" + size_text(label->sizeHint());
    // A picture box gets the details of its label first and its own after them; kind_detail sends
    // it here through its test for an image.
    if (const auto* p = dynamic_cast<const tqr::forms::Picture_box*>(&img)) out += picture_box_detail(*p);
    return out;
}

// What the control of each kind holds, and the lines of its parts (inner
// tabs, list entries).
std::string kind_detail(const Control& c, Lines& parts) {
    using namespace tqr::forms;
    const std::string id = control_id(c);
    // The casts are tried from top to bottom and the first that fits decides. A new kind derived
    // from one listed here must therefore be tested before its base, or the base's branch would
    // take it.
    if (const auto* o = dynamic_cast<const Option_button*>(&c))
        return " value=" + flag(o->Value()) + " caption=" + quoted(o->Caption());
    if (const auto* k = dynamic_cast<const Check_box*>(&c))
        return " value=" + std::to_string(k->Value()) + " caption=" + quoted(k->Caption());
    // The selection is part of the dump, so a moved caret counts as a change even when the text is
    // the same. The letter after max_length tells whether the limit counts bytes or characters.
    if (const auto* t = dynamic_cast<const Text_box*>(&c))
        return " text=" + quoted(t->Text()) + " max_length=" + std::to_string(t->MaxLength()) +
               (t->length_unit() == Length_unit::bytes ? "b" : "c") +
               " number=" + (t->is_number() ? quoted(t->field_name()) : std::string("-")) +
               " sel=" + std::to_string(t->SelStart()) + "," + std::to_string(t->SelLength());
    if (const auto* b = dynamic_cast<const Combo_box*>(&c)) {
        // Entries go to lines of their own, so one changed entry shows as one differing line
        // rather than as the whole list.
        for (int i = 0; i < b->ListCount(); ++i)
            parts.push_back(id + " item " + std::to_string(i) + " " + quoted(b->List(i)) +
                            " data=" + std::to_string(b->ItemData(i)));
        return " editable=" + flag(b->editable()) + " count=" + std::to_string(b->ListCount()) +
               " index=" + std::to_string(b->ListIndex()) + " text=" + quoted(b->Text());
    }
    if (const auto* l = dynamic_cast<const Label*>(&c)) return " caption=" + quoted(l->Caption());
    if (const auto* f = dynamic_cast<const Frame*>(&c))
        return " caption=" + quoted(f->Caption()) + " border=" + flag(f->border());
    if (const auto* b = dynamic_cast<const Command_button*>(&c)) return " caption=" + quoted(b->Caption());
    if (const auto* img = dynamic_cast<const Image*>(&c)) return image_detail(*img);
    if (const auto* s = dynamic_cast<const Scroll_bar*>(&c))
        return " value=" + std::to_string(s->Value()) + " min=" + std::to_string(s->Min()) +
               " max=" + std::to_string(s->Max()) + " small=" + std::to_string(s->SmallChange()) +
               " large=" + std::to_string(s->LargeChange());
    if (const auto* t = dynamic_cast<const SSTab*>(&c)) {
        // The tab control's own idea of its tabs is printed next to what the Qt widget holds, so
        // the two drifting apart becomes visible. This relies on tab i having the same place in
        // both.
        const QTabWidget* w = t->tabs();
        for (int i = 0; i < t->Tabs(); ++i)
            parts.push_back(id + " tab " + std::to_string(i) + " caption=" + quoted(t->TabCaption(i)) +
                            " visible=" + flag(t->TabVisible(i)) + " enabled=" + flag(t->TabEnabled(i)) +
                            " qt_caption=" + quoted(w->tabText(i)) + " qt_visible=" + flag(w->isTabVisible(i)) +
                            " qt_enabled=" + flag(w->isTabEnabled(i)));
        return " tabs=" + std::to_string(t->Tabs()) + " tab=" + std::to_string(t->Tab()) +
               " qt_tab=" + std::to_string(w->currentIndex());
    }
    // A kind without a branch above adds nothing here; its common properties still appear in the
    // line that control_lines writes.
    return "";
}

Lines control_lines(const screens::Screens& s, const Naming& n) {
    std::vector<const Control*> controls;
    for (const auto& c : s.form.all()) controls.push_back(c.get());
    // Sorting makes the dump independent of the order the controls were made in. The index is
    // compared as a number, so index 2 comes before 10, which a comparison of the printed names
    // would reverse.
    std::sort(controls.begin(), controls.end(), [](const Control* a, const Control* b) {
        return a->array() != b->array() ? a->array() < b->array() : a->index() < b->index();
    });
    Lines out;
    for (const Control* c : controls) {
        const QWidget* w = c->widget();
        Lines parts;
        // Must run before the line is put together: it also fills the parts, which are added
        // straight after the control's own line.
        const std::string detail = kind_detail(*c, parts);
        // Three views of visibility and enabling stand side by side: the control's own property,
        // what seen and usable report, and Qt's state. Visibility is asked relative to the top
        // window, so the answer does not depend on whether that window is on the screen.
        out.push_back(control_id(*c) + " " + tqr::forms::kind_name(c->kind()) + " Visible=" + flag(c->Visible()) +
                      " Enabled=" + flag(c->Enabled()) + " seen=" + flag(c->Seen()) + " usable=" + flag(c->Usable()) +
                      " qt_enabled=" + flag(w->isEnabled()) + " qt_visible=" + flag(w->isVisibleTo(w->window())) +
                      " geom=" + geom(w->geometry()) + " twips=" + std::to_string(c->Left()) + "," +
                      std::to_string(c->Top()) + " parent=" + object_path(w->parentWidget(), n) +
                      " frame=" + (c->frame() ? control_id(*c->frame()) : std::string("-")) +
                      " tip=" + quoted(w->toolTip()) + " font=" + font_of(w) + detail);
        out.insert(out.end(), parts.begin(), parts.end());
    }
    const Control* focus = s.form.focused();
    out.push_back("focus " + (focus ? control_id(*focus) : std::string("-")));
    return out;
}

// ---- Other widgets ----

// The texts a plain widget shows.
std::string widget_text(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return " text=" + quoted(l->text()) + " picture=" + flag(!l->pixmap().isNull());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return " text=" + quoted(b->text()) + " checked=" + flag(b->isChecked());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return " text=" + quoted(e->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return " title=" + quoted(g->title());
    return "";
}

void grid_lines(const tqr::grid::Input_grid& g, const std::string& path, Lines& out) {
    // The const is cast away because the cell model is reached through a non-const call; the model
    // is then just asked whether it can undo and redo. Keep it to reading, since a dump must not
    // change what it describes.
    auto& model = const_cast<tqr::grid::Input_grid&>(g).cells();
    // With no current cell the index is invalid and prints as -1,-1.
    const QModelIndex current = g.currentIndex();
    out.push_back(path + " grid rows=" + std::to_string(g.Rows()) + " cols=" + std::to_string(g.Cols()) +
                  " fixed=" + std::to_string(g.FixedRows()) + "," + std::to_string(g.FixedCols()) +
                  " max_rows=" + std::to_string(g.MaxRows()) + " filled=" + std::to_string(g.FilledRows()) +
                  " row_list=" + flag(g.RowList()) + " show_help=" + flag(g.ShowHelp()) + " key=" + quoted(g.GridKey()) +
                  " redraw=" + flag(g.Redraw()) + " show_grid=" + flag(g.ShowGrid()) +
                  " control=" + std::to_string(g.ControlWidth()) + "x" + std::to_string(g.ControlHeight()) +
                  " editing=" + flag(g.editing()) + " current=" + std::to_string(current.row()) + "," +
                  std::to_string(current.column()) + " undo=" + flag(model.can_undo()) + " redo=" + flag(model.can_redo()));
    std::string widths, heights;
    for (int c = 0; c < g.Cols(); ++c) widths += (c ? "," : "") + std::to_string(g.ColWidth(c));
    for (int r = 0; r < g.Rows(); ++r) heights += (r ? "," : "") + std::to_string(g.RowHeight(r));
    out.push_back(path + " widths=" + widths);
    out.push_back(path + " heights=" + heights);
    for (int c = 0; c < g.Cols(); ++c)
        out.push_back(path + " col " + std::to_string(c) + " format=" + quoted(g.ColFormat(c)) +
                      " kind=" + std::to_string(g.ColKind(c)) + " list=" + quoted(g.ColList(c)) +
                      " align=" + std::to_string(g.ColAlign(c)) + " help=" + quoted(g.ColHelp(c)));
    for (int r = 0; r < g.Rows(); ++r) {
        std::string row = path + " row " + std::to_string(r) + ":";
        // The quotes make an empty cell appear as '', so the columns of a row can still be
        // counted.
        for (int c = 0; c < g.Cols(); ++c) row += " " + quoted(g.CellText(r, c));
        out.push_back(row);
    }
}

// One widget's lines, with the key it is sorted by.
struct Widget_entry {
    std::string key;
    Lines lines;
    // Widgets with the same path and geometry are ordered by their lines. Two entries that tie
    // here too are identical, so the sorted dump comes out the same whatever order they were made
    // in.
    bool operator<(const Widget_entry& o) const { return key != o.key ? key < o.key : lines < o.lines; }
};

Widget_entry widget_entry(const QWidget* w, const Naming& n) {
    const std::string path = object_path(w, n);
    Widget_entry e;
    e.key = path + " geom=" + geom(w->geometry());
    // The three flags differ: visible is whether the widget would show if its window did, hidden
    // is its own state, and shown also needs the window to be on the screen.
    e.lines.push_back("widget " + e.key + " class=" + class_name(w) + " visible=" + flag(w->isVisibleTo(w->window())) +
                      " hidden=" + flag(w->isHidden()) + " shown=" + flag(w->isVisible()) +
                      " enabled=" + flag(w->isEnabled()) + " tip=" + quoted(w->toolTip()) + " font=" + font_of(w) +
                      widget_text(w));
    // A qobject_cast needs a meta-object of the class itself, which the grid lacks, hence the
    // dynamic_cast. The grid's lines carry the path without the geometry, so moving a grid changes
    // its first line and leaves its cell lines equal.
    if (const auto* g = dynamic_cast<const tqr::grid::Input_grid*>(w)) grid_lines(*g, "widget " + path, e.lines);
    return e;
}

// Every widget below `o` that is not a control's own, in child order; the
// controls' widgets are gone through, since grids and plain widgets stand
// in frames and on pages.
void walk(const QObject* o, const Naming& n, std::vector<Widget_entry>& out) {
    for (const QObject* child : o->children()) {
        // The controls are skipped because control_lines already describes them; the descent below
        // still goes into them.
        if (child->isWidgetType() && !n.control_of(child))
            out.push_back(widget_entry(static_cast<const QWidget*>(child), n));
        walk(child, n, out);
    }
}

std::vector<Widget_entry> widget_entries(const frmMain& window, const screens::Screens& s) {
    const Naming n = naming_of(window, s);
    // The window is added by hand, as walk starts with its children.
    std::vector<Widget_entry> out{widget_entry(&window, n)};
    walk(&window, n, out);
    return out;
}

Lines flatten(const std::vector<Widget_entry>& entries) {
    Lines out;
    for (const auto& e : entries) out.insert(out.end(), e.lines.begin(), e.lines.end());
    return out;
}

// ---- Menus, tool bars, status bar, title ----

void action_lines(const std::string& where, const QList<QAction*>& actions, Lines& out) {
    // Places count from 0 afresh in each menu or bar, separators included. The first menu M of the
    // bar and its third entry E give menu/M#0/E#2, and an entry put in front renumbers those
    // behind it.
    int place = 0;
    for (const QAction* a : actions) {
        // A menu's entry in the bar is named by its menu.
        const QMenu* menu = a->menu();
        // An entry with neither a menu name nor a name of its own is known by its caption, so a
        // new caption changes its path as well.
        const QString name = menu && !menu->objectName().isEmpty() ? menu->objectName()
                             : !a->objectName().isEmpty()         ? a->objectName()
                                                                  : a->text();
        // Entries of one array share their name: their place tells them apart.
        const std::string path = where + "/" + name.toStdString() + "#" + std::to_string(place++);
        out.push_back("action " + path + " text=" + quoted(a->text()) + " enabled=" + flag(a->isEnabled()) +
                      " visible=" + flag(a->isVisible()) + " checked=" + flag(a->isChecked()) +
                      " checkable=" + flag(a->isCheckable()) + " separator=" + flag(a->isSeparator()) +
                      " icon=" + flag(!a->icon().isNull()) + " tip=" + quoted(a->toolTip()) +
                      " data=" + quoted(a->data().toString()));
        if (menu) action_lines(path, menu->actions(), out);
    }
}

Lines window_lines(frmMain& window) {
    Lines out;
    action_lines("menu", window.menuBar()->actions(), out);
    auto bars = window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    // The sort is stable so that bars sharing a name, such as several unnamed ones, keep their
    // child order instead of an arbitrary one.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const QToolBar* a, const QToolBar* b) { return a->objectName() < b->objectName(); });
    for (const QToolBar* bar : bars) action_lines("toolbar " + bar->objectName().toStdString(), bar->actions(), out);
    // These are the actions attached to the window itself; one that also stands in a menu is
    // listed in both places.
    action_lines("window", window.actions(), out);
    out.push_back("status panel1=" + quoted(window.StatusBar1_panel1->text()) +
                  " message=" + quoted(window.statusBar()->currentMessage()));
    out.push_back("title window=" + quoted(window.windowTitle()) + " document=" + cp932_text(window.title()));
    return out;
}

// ---- The record and the flags ----

Lines record_lines(const frmMain& window) {
    std::string bytes, error;
    // A refused record becomes a single line with its reason, so two windows refused for different
    // reasons still differ.
    if (!File_io::BuildCalcInput(window.prj, &bytes, &error)) return {"record refused " + cp932_text(error)};
    Lines out;
    std::size_t start = 0, line = 1;
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        const std::string text = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The number makes repeated lines distinct for new_lines. It also means that an inserted
        // line shifts the numbers, so the lines after it count as different too.
        out.push_back("record " + std::to_string(line++) + " " + cp932_text(text));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return out;
}

template <class Seq>
std::string joined(const Seq& values) {
    std::string out;
    for (const auto& v : values) {
        // The separator depends on the output so far being non-empty. That works for an empty
        // first string as well, since it is printed with its quotes.
        if (!out.empty()) out += ",";
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            out += cp932_text(v);
        else if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>)
            out += num(v);
        else
            out += std::to_string(v);
    }
    return out;
}

// The shared state of the project and the window beside the record. The
// folders of the run (program folder, settings file, document folder) are
// left out: two windows in two folders hold the same state.
Lines flag_lines(const frmMain& window) {
    const Project& prj = window.prj;
    auto i = [](int v) { return std::to_string(v); };
    // The name in front keeps equal values apart: new_lines compares whole lines, and without it a
    // 0 in one flag would hide a 0 newly set in another. A member not listed here does not take
    // part in the comparison, so new shared state needs its own line.
    return {
        "prj.Doc_name " + cp932_text(prj.Doc_name),
        "prj.Doc_version " + i(prj.Doc_version),
        "prj.Cur_screen " + i(prj.Cur_screen),
        "prj.Font " + i(prj.Font_pt) + "," + i(prj.Font_twip) + "," + i(prj.Font_pix),
        "prj.Changed_calc " + i(prj.Changed_calc),
        "prj.Changed_save " + i(prj.Changed_save),
        "prj.Sys_ver " + cp932_text(prj.Sys_ver),
        "prj.Ver_num " + num(prj.Ver_num),
        "prj.Hko_flag " + i(prj.Hko_flag),
        "prj.Old_corr_rate " + joined(prj.Old_corr_rate),
        "prj.Old_corr_depth " + num(prj.Old_corr_depth),
        "prj.Cat_save1 " + joined(prj.Cat_save1),
        "prj.Cat_save2 " + joined(prj.Cat_save2),
        "prj.Cat_save3 " + joined(prj.Cat_save3),
        "prj.Cat_save4 " + joined(prj.Cat_save4),
        "prj.Corr_ok " + i(prj.Corr_ok),
        "prj.Corr_msg " + cp932_text(prj.Corr_msg1) + "," + cp932_text(prj.Corr_msg2),
        "prj.GPow_tide " + joined(prj.GPow_tide),
        "prj.GPow_kind " + joined(prj.GPow_kind),
        "prj.GPow_cur " + i(prj.GPow_cur),
        "prj.GPow_aux " + i(prj.GPow_aux1) + "," + i(prj.GPow_aux2),
        "window.Format_sw " + i(window.Format_sw),
        "window.Mouse_sw " + i(window.Mouse_sw),
        "window.Mouse_a " + i(window.Mouse_xa) + "," + i(window.Mouse_ya),
        "window.Mouse_b " + i(window.Mouse_xb) + "," + i(window.Mouse_yb),
        "window.Mouse_k " + num(window.Mouse_kx) + "," + num(window.Mouse_ky),
        "window.Disp_mode " + i(window.Disp_mode),
        "window.size_twips " + i(window.Width_twips) + "," + i(window.Height_twips),
        "window.catalogues " + i(window.catalogues.Kt_n) + "," + i(window.catalogues.Hk_n),
        "window.Program_running " + flag(window.Program_running),
        "window.Close_after_program " + flag(window.Close_after_program),
    };
}

void append(Lines& out, const Lines& more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace

// Keeps the order of the child lists, so two windows that made the same widgets in a different
// order give different dumps here and equal ones in the sorted form.
std::vector<std::string> widget_state_in_child_order(frmMain& window, screens::Screens& s) {
    return flatten(widget_entries(window, s));
}

std::vector<std::string> widget_state_sorted(frmMain& window, screens::Screens& s) {
    auto entries = widget_entries(window, s);
    std::sort(entries.begin(), entries.end());
    return flatten(entries);
}

// The screens must belong to this window, since the paths of their controls are traced up to it.
std::vector<std::string> window_state(frmMain& window, screens::Screens& s) {
    Lines out = control_lines(s, naming_of(window, s));
    append(out, widget_state_sorted(window, s));
    append(out, window_lines(window));
    append(out, record_lines(window));
    append(out, flag_lines(window));
    return out;
}

// The lines of `after` that `before` does not have.
std::vector<std::string> new_lines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // A set forgets order and number: with x once before and twice after, nothing is reported. The
    // result keeps the order of the later dump.
    const std::set<std::string> old(before.begin(), before.end());
    std::vector<std::string> out;
    for (const auto& l : after)
        if (!old.count(l)) out.push_back(l);
    return out;
}

// Where two dumps part, for a readable failure: the lines found in one
// only (the first few of each); empty when they are equal.
std::string differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    static constexpr size_t Shown = 10;
    std::string out;
    auto list = [&out](const char* which, const std::vector<std::string>& lines) {
        for (size_t i = 0; i < std::min(lines.size(), Shown); ++i) out += std::string(which) + lines[i] + "\n";
    };
    // The arguments are swapped on purpose: new_lines returns what its second list has beyond its
    // first, so the lines found in a alone need b as the earlier one.
    list("only in the first: ", new_lines(b, a));
    list("only in the second: ", new_lines(a, b));
    // Catches what the sets cannot see. For x, x against x both lists above are empty although the
    // dumps differ, and an empty result would be read as equal.
    if (out.empty() && a != b) out = "the same lines in another order or number";
    return out;
}
