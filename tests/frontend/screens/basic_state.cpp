/*
 * Turns the state of a form into lines of text and compares two such sets of lines. basic_state
 * writes a fixed block for grids, inner tabs, menu and toolbar actions, then walks the controls()
 * table and lets control_line print the properties each entry asks for. read_state_file brings a
 * file on disk into the same shape, and state_diff compares both sides as whole strings. Spelling,
 * property order and spacing in the line builders are therefore part of the file format: changing
 * one means changing the state files too.
 */
#include "basic_state.h"

#include <QAction>

#include <fstream>
#include <set>
#include <sstream>

#include "Form_controls.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "Screens.h"
#include "frmMain.h"

namespace {

using tqr::forms::Control;
using tqr::forms::Form_controls;

// One bit per property, so a single number can ask for several: Shown | List is 1 + 2 + 32 = 35.
// inner_tab_line uses the same bits for its Tab... properties.
enum Prop : unsigned {
    Visible = 1,
    Enabled = 2,
    Value = 4,
    Caption = 8,
    Text = 16,
    List = 32,
    Left = 64,
    Top = 128,
};
constexpr unsigned Shown = Visible | Enabled;

// The array name and index find the control; props picks what is printed. Value is only valid on
// option buttons, and Text and List only on combo boxes, because control_line fetches those
// through the typed opt and cbo lookups.
struct Entry {
    const char* array;
    int16_t index;
    unsigned props;
};

// Every control the rules set, in the order the rules first set it.
const std::vector<Entry>& controls() {
    // Built on the first call and kept, so the returned reference stays valid. The order here
    // becomes the order of the lines. Each control has one entry; a further property belongs in
    // its props, not in a second entry.
    static const std::vector<Entry> list = {
        {"Img_gm1", 0, Visible},    {"Img_gm1", 1, Visible},    {"Img_gm1", 2, Visible},
        {"lbl_gm8", 30, Enabled},   {"lbl_gm8", 31, Enabled},   {"txt_gm8", 21, Enabled},
        {"txt_gm8", 22, Shown},     {"txt_gm8", 23, Enabled},   {"txt_gm8", 24, Shown},
        {"opt_gm1", 6, Value},      {"opt_gm1", 7, Value | Enabled}, {"opt_gm1", 8, Value | Enabled},
        {"opt_gm1", 9, Value | Enabled},
        {"lbl_gm1", 2, Enabled},    {"txt_gm1", 3, Enabled},    {"lbl_gm2", 11, Enabled},
        {"txt_gm2", 12, Enabled},   {"fra_gm2", 7, Enabled},    {"opt_gm2", 6, Enabled},
        {"opt_gm2", 7, Enabled},    {"opt_gm2", 9, Enabled},    {"opt_gm2", 10, Enabled},
        {"opt_gm2", 11, Enabled},   {"fra_gm1", 8, Enabled},
        {"opt_gm2", 8, Value},
        {"Cbo_gm11", 0, Text | Shown},
        {"lbl_gm2", 0, Shown},      {"lbl_gm2", 1, Shown},
        {"chk_gm13", 2, Enabled},   {"chk_gm13", 3, Enabled},   {"txt_gm13", 40, Enabled},
        {"txt_gm13", 41, Enabled},
        {"cbo_gm8", 12, Enabled},   {"lbl_gm8", 35, Enabled},
        {"lbl_gm8", 0, Caption},    {"lbl_gm8", 1, Caption},    {"lbl_gm8", 2, Caption},
        {"lbl_gm8", 32, Caption},   {"fra_gm8", 3, Caption},    {"fra_gm8", 6, Caption},
        {"cbo_gm8", 0, Shown | List}, {"cbo_gm8", 1, Shown | List}, {"cbo_gm8", 2, List},
        {"cbo_gm8", 3, Shown | List},
        {"fra_gm8", 1, Shown | Left | Top}, {"fra_gm8", 7, Shown | Left | Top}, {"fra_gm8", 0, Left | Top},
        {"cbo_gm8", 27, Shown},     {"cbo_gm8", 28, Shown},
        {"fra_gm8", 2, Enabled},    {"txt_gm8", 20, Enabled},   {"lbl_gm8", 29, Enabled},
        {"lbl_gm8", 5, Enabled},    {"lbl_gm8", 19, Enabled},   {"lbl_gm8", 26, Enabled},
        {"txt_gm8", 6, Enabled},    {"fra_gm8", 4, Enabled},    {"opt_gm8", 2, Enabled},
        {"opt_gm8", 3, Enabled},
        {"lbl_gm8", 11, Shown},     {"lbl_gm8", 12, Shown},     {"lbl_gm8", 54, Shown},
        {"lbl_gm8", 55, Shown},
        {"cbo_gm8", 7, Shown},      {"cbo_gm8", 9, Shown},      {"cbo_gm8", 11, Shown},
        {"cbo_gm8", 14, Shown},     {"cbo_gm8", 16, Shown},     {"cbo_gm8", 18, Shown},
        {"cbo_gm8", 20, Shown},     {"cbo_gm8", 22, Shown},     {"cbo_gm8", 24, Shown},
        {"cbo_gm8", 26, Shown},
        {"txt_gm8", 1, Shown},      {"txt_gm8", 3, Shown},      {"txt_gm8", 5, Shown},
        {"txt_gm8", 7, Shown},      {"txt_gm8", 9, Shown},      {"txt_gm8", 11, Shown},
        {"txt_gm8", 13, Shown},     {"txt_gm8", 15, Shown},     {"txt_gm8", 17, Shown},
        {"txt_gm8", 19, Shown},
        {"txt_gm8", 28, Shown},     {"txt_gm8", 30, Shown},     {"txt_gm8", 32, Shown},
        {"txt_gm8", 34, Shown},     {"txt_gm8", 36, Shown},     {"txt_gm8", 39, Shown},
        {"txt_gm8", 41, Shown},
        {"lbl_gm9", 14, Shown},     {"lbl_gm9", 15, Shown},     {"lbl_gm9", 16, Shown},
        {"lbl_gm9", 17, Shown},     {"lbl_gm9", 18, Shown},     {"lbl_gm9", 19, Shown},
        {"txt_gm9", 9, Shown},      {"txt_gm9", 10, Shown},     {"txt_gm9", 11, Shown},
        {"txt_gm9", 12, Shown},     {"txt_gm9", 13, Shown},     {"txt_gm9", 14, Shown},
        {"txt_gm9", 15, Shown},     {"txt_gm9", 16, Shown},     {"txt_gm9", 17, Shown},
        {"txt_gm9", 19, Shown},
        {"Img_gm11", 0, Visible},   {"Img_gm11", 1, Visible},   {"Img_gm11", 2, Visible},
        {"cmd_gm17", 0, Shown},
    };
    return list;
}

const char* truth(bool v) { return v ? "True" : "False"; }

std::string utf8(const QString& s) { return s.toStdString(); }

// Tries each type that has a caption in turn, since the caption is read from the concrete class
// and not through Control. For another type the result is empty, and the line would end in a bare
// "Caption=".
QString caption_of(const Control& c) {
    using namespace tqr::forms;
    if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
    if (auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption();
    if (auto* o = dynamic_cast<const Option_button*>(&c)) return o->Caption();
    if (auto* b = dynamic_cast<const Command_button*>(&c)) return b->Caption();
    return {};
}

// The order of the tests below fixes the order in the line, whatever the order in props:
// {"opt_gm1", 7, Value | Enabled} gives "opt_gm1(7) Value=True Enabled=False", with Value first
// although its bit is higher.
std::string control_line(const Form_controls& f, const Entry& e) {
    const Control& c = f.at(e.array, e.index);
    std::ostringstream out;
    out << e.array << "(" << e.index << ")";
    if (e.props & Value) out << " Value=" << truth(f.opt(e.array, e.index).Value());
    if (e.props & Visible) out << " Visible=" << truth(c.Visible());
    if (e.props & Enabled) out << " Enabled=" << truth(c.Enabled());
    if (e.props & Caption) out << " Caption=" << utf8(caption_of(c));
    if (e.props & Text) out << " Text=" << utf8(f.cbo(e.array, e.index).Text());
    // Items are joined by commas with none in front of the first; an empty list leaves " List="
    // with nothing after it.
    if (e.props & List) {
        const auto& box = f.cbo(e.array, e.index);
        out << " List=";
        for (int i = 0; i < box.ListCount(); ++i) out << (i ? "," : "") << utf8(box.List(i));
    }
    if (e.props & Left) out << " Left=" << c.Left();
    if (e.props & Top) out << " Top=" << c.Top();
    return out.str();
}

// isHidden tells whether the grid itself was hidden. isVisible would also be false while the
// window around it is not shown, so the line would depend on the window.
std::string grid_line(const screens::Screens& s, int i) {
    const tqr::grid::Input_grid& g = *s.screen1->OFLG_Fsk[i];
    return "OFLG_Fsk(" + std::to_string(i) + ") Visible=" + truth(!g.isHidden()) + " ShowGrid=" + truth(g.ShowGrid());
}

// The caller picks the properties by flag and must pass the index it used to fetch the action,
// because i is only printed. The action is used without a null test.
std::string action_line(const char* name, int i, QAction* a, bool enabled, bool caption) {
    std::string line = std::string(name) + "(" + std::to_string(i) + ")";
    // The std::string is needed: two plain character pointers cannot be added.
    if (enabled) line += std::string(" Enabled=") + truth(a->isEnabled());
    if (caption) line += " Caption=" + utf8(a->text());
    return line;
}

// tab_index only labels the line, while inner selects the tab that is read. Bits other than
// Visible, Enabled and Caption are ignored.
std::string inner_tab_line(const tqr::forms::SSTab& t, int16_t tab_index, int inner, unsigned props) {
    std::string line = "tab_gm(" + std::to_string(tab_index) + ") tab " + std::to_string(inner);
    if (props & Visible) line += std::string(" TabVisible=") + truth(t.TabVisible(inner));
    if (props & Enabled) line += std::string(" TabEnabled=") + truth(t.TabEnabled(inner));
    if (props & Caption) line += " TabCaption=" + utf8(t.TabCaption(inner));
    return line;
}

}  // namespace

std::vector<std::string> basic_state(const screens::Screens& s) {
    const Form_controls& f = s.form;
    std::vector<std::string> lines;
    // Grids, inner tabs and actions have their own accessors and property names, so they are
    // written one by one here instead of through the table.
    lines.push_back(grid_line(s, 0));
    lines.push_back(grid_line(s, 1));
    lines.push_back(inner_tab_line(s.tab_gm(0), 0, 2, Enabled));
    lines.push_back(inner_tab_line(s.tab_gm(3), 3, 2, Enabled));
    lines.push_back(action_line("mnuDataIn", 3, s.win.mnuDataIn.at(3), true, false));
    lines.push_back(action_line("Toolbar2", 4, s.win.Toolbar2_buttons.at(4), true, false));
    lines.push_back(action_line("mnuDataIn", 4, s.win.mnuDataIn.at(4), false, true));
    lines.push_back(action_line("Toolbar2", 5, s.win.Toolbar2_buttons.at(5), false, true));
    // This caption belongs to the tab control and takes no inner tab number, so inner_tab_line
    // does not fit.
    lines.push_back("tab_gm(4) Caption=" + utf8(s.tab_gm(4).Caption()));
    lines.push_back(inner_tab_line(s.tab_gm(6), 6, 0, Caption));
    lines.push_back(inner_tab_line(s.tab_gm(6), 6, 1, Visible | Enabled));
    for (const Entry& e : controls()) lines.push_back(control_line(f, e));
    return lines;
}

std::vector<std::string> read_state_file(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The carriage return goes first, so that a blank line in a file with Windows line ends is
        // still seen as empty by the next test.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a "#" in the first column makes a note; with a space before it the line is kept and
        // compared.
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

// An empty result means both sides hold the same lines; order and repeats do not count. One
// changed property gives two lines, such as "-opt_gm1(6) Value=True" and "+opt_gm1(6)
// Value=False". If expected is empty, every actual line comes out with "+".
std::string state_diff(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const std::set<std::string> want(expected.begin(), expected.end()), got(actual.begin(), actual.end());
    std::string out;
    // Walks the vector and not the sorted set, so the differences keep the order of the file.
    for (const std::string& l : expected)
        if (!got.count(l)) out += "-" + l + "\n";
    for (const std::string& l : actual)
        if (!want.count(l)) out += "+" + l + "\n";
    return out;
}
