#include "Direct_loads.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

#include "Cp932_text.h"
#include "Form_runtime.h"
#include "GPow_order.h"
#include "Input_grid.h"
#include "Picture_box.h"
#include "Project_input.h"
#include "Screens.h"
#include "Strtool.h"
#include "frmMain.h"
#include "screen_numbers.h"

namespace screens {

const GPow_column GPow_columns[GPow_value_cols] = {
    {" 作用位置 上限 (標高 m)", "構造物上部方向に作用する荷重の位置を標高で入力します"},
    {"荷重上限(kN/m2)", "構造物上部方向に作用する荷重を入力します"},
    {" 作用位置 下限 (標高 m)", "構造物下部方向に作用する荷重の位置を標高で入力します"},
    {"荷重下限(kN/m2)", "構造物下部方向に作用する荷重を入力します"},
};
namespace {

using tqr::forms::to_qstring;

constexpr int Grid_rows = 9;
constexpr int Twips_per_pixel = 15;
constexpr int Value_cols = GPow_value_cols;
constexpr int Record_rows = 11;
constexpr const char* Cell_format = "#0.000";

const GPow_column* const Columns = GPow_columns;

double cell_value(const tqr::grid::Input_grid& g, int r, int c) {
    return val_of(g.CellText(r, c));
}

// Rows in use: complete rows from row 1 up to the first incomplete one.
int rows_in_use(const tqr::grid::Input_grid& g) {
    int n = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        bool complete = true;
        for (int c = 1; c <= Value_cols; ++c) complete = complete && !g.CellText(r, c).isEmpty();
        if (!complete) break;
        ++n;
    }
    return n;
}

QString formatted(double v) { return to_qstring(Strtool::FormatNumber(v, Cell_format)); }

// The header row as designed (420 twips) holds the two lines of each header
// in the original font; ours is taller, and a position's header says its
// origin (標高) on a third line, so the row grows to three of its lines and
// the cell's margins, and the headers are not cut.
constexpr int Header_twips = 420;
constexpr int Header_lines = 3;
constexpr int Cell_margins_px = 4;

int header_height(const tqr::grid::Input_grid& g, const tqr::forms::Form_runtime& rt) {
    const int px = Header_lines * QFontMetrics(g.font()).lineSpacing() + Cell_margins_px;
    return std::max(Header_twips, px * rt.Twips_per_pixel_y());
}

}  // namespace

Direct_loads::Direct_loads(Screens& screens) : s(screens) {
    tqr::forms::Form_controls& f = s.form;
    tqr::forms::Frame& tab = f.fra("fra_gm3", 3);
    auto* layout = qobject_cast<QGridLayout*>(tab.inner()->layout());
    if (!layout && !tab.inner()->layout()) layout = new QGridLayout(tab.inner());
    auto place = [layout](tqr::forms::Control& c, int r, int col, int rs = 1, int cs = 1) {
        if (layout) layout->addWidget(c.widget(), r, col, rs, cs);
    };
    auto& list = f.add<tqr::forms::Combo_box>(&tab, nullptr, "Cbo_gm18", 0, false);
    place(list, 0, 0);
    static const char* Arrows[4] = {"<<", "<", ">", ">>"};
    auto* nav = new QWidget(tab.inner());
    auto* nav_row = new QHBoxLayout(nav);
    nav_row->setContentsMargins(0, 0, 0, 0);
    for (int16_t i = 0; i < 4; ++i) {
        auto& b = f.add<tqr::forms::Command_button>(nullptr, nav, "Cmd_gm18", i);
        b.setCaption(QString::fromUtf8(Arrows[i]));
        nav_row->addWidget(b.widget());
    }
    if (layout) layout->addWidget(nav, 0, 1);
    auto& frame = f.add<tqr::forms::Frame>(&tab, nullptr, "fra_gm11", 8, true);
    frame.setCaption(QStringLiteral("上部工に作用する荷重"));
    place(frame, 1, 0, 1, 2);
    auto* inner = qobject_cast<QGridLayout*>(frame.inner()->layout());
    if (!inner) inner = new QGridLayout(frame.inner());
    // The tab's borderless frame takes the border and the caption's room
    // from the frames inside it: the table starts below the caption.
    QMargins room = inner->contentsMargins();
    room.setTop(room.top() + QFontMetrics(frame.widget()->font()).height());
    inner->setContentsMargins(room);
    GridofGPow = new tqr::grid::Input_grid(s.form.runtime(), frame.inner());
    inner->addWidget(GridofGPow, 0, 0, 1, 2);
    static const char* Notes[7] = {
        "", "作用する荷重がカーテン版のみ作用する場合には上部工には波条件で設定した波圧が作用されます",
        "作用する荷重が上部工のみ作用する場合には設定する事ができません", "※", "※", "作用位置は降順で入力して下さい", "※"};
    auto& hint = f.add<tqr::forms::Label>(&frame, nullptr, "Lbl_gm18", 0);
    inner->addWidget(hint.widget(), 1, 0, 1, 2);
    const int note_row[7] = {0, 3, 4, 3, 4, 2, 2};
    for (int16_t i = 1; i <= 6; ++i) {
        auto& l = f.add<tqr::forms::Label>(&frame, nullptr, "Lbl_gm18", i);
        l.setCaption(QString::fromUtf8(Notes[i]));
        const bool marker = i == 3 || i == 4 || i == 6;
        // A note longer than the frame is wide goes on in a second line, as
        // a label of the form does, instead of being cut at the frame.
        if (!marker) static_cast<QLabel*>(l.widget())->setWordWrap(true);
        inner->addWidget(l.widget(), note_row[i], marker ? 0 : 1);
    }
    auto& pic = f.add<tqr::forms::Picture_box>(&tab, nullptr, "pic_gm3", 0, tqr::forms::Kind::picture);
    pic.widget()->setFixedSize(4005 / Twips_per_pixel, 5610 / Twips_per_pixel);
    place(pic, 0, 2, 3, 1);
    auto& help = f.add<tqr::forms::Command_button>(&tab, nullptr, "Cmd_Help", 4);
    help.setCaption(QStringLiteral("ヘルプ"));
    place(help, 2, 1);

    f.on("Cbo_gm18").Click = [this](int16_t) { Cbo_gm18_Click(); };
    f.on("Cmd_gm18").Click = [this](int16_t i) { Cmd_gm18_Click(i); };
    GridofGPow->GridChanged = [this] { GridofGPow_Changed(0); };
    GPow_setup(*GridofGPow);
}

void Direct_loads::choose_entry(int i) {
    tqr::forms::Combo_box& list = s.form.cbo("Cbo_gm18", 0);
    choosing_ = true;
    if (i >= -1 && i < list.ListCount()) list.setListIndex(i);
    choosing_ = false;
}

void Direct_loads::GPow_range() {
    const Project_input& d = s.prj.inp;
    const QString top = s.form.txt("txt_gm1", 1).Text();
    const QString bottom = d.Struct_type != 0
                               ? to_qstring(Strtool::FormatNumber(d.Doso_data[0].Doso_elev[0], "0.000"))
                               : s.form.txt("txt_gm1", 3).Text();
    s.form.lbl("Lbl_gm18", 0).setCaption(top + QStringLiteral(" m ～ ") + bottom + QStringLiteral(" m の範囲内で設定して下さい"));
    s.form.fra("fra_gm11", 8).setCaption(QStringLiteral("作用する荷重"));
}

void Direct_loads::GPow_setup(tqr::grid::Input_grid& g) {
    g.Redraw(false);
    g.ClearGrid();
    // Its rows are a numbered list: the user inserts and deletes rows.
    g.RowList(true);
    g.NumberRows(true);
    g.Rows(Grid_rows);
    g.Cols(Value_cols + 1);
    g.FixedCols(1);
    g.FixedRows(1);
    g.ColWidth(0, 400);
    for (int c = 1; c <= Value_cols; ++c) g.ColWidth(c, 1000);
    g.RowHeight(0, header_height(g, s.form.runtime()));
    g.CellText(0, 0, QStringLiteral("No"));
    for (int c = 1; c <= Value_cols; ++c) {
        g.CellText(0, c, QString::fromUtf8(Columns[c - 1].header));
        g.ColFormat(c, QString::fromUtf8(Cell_format));
        g.ColHelp(c, QString::fromUtf8(Columns[c - 1].help));
    }
    g.SetupValue(4);
    g.ColAlign(0, 4);
    g.SetupCall(true, 0);
    g.GridKey(QStringLiteral("GPow"));
    // The read takes the rows down to the first one not complete: a gap
    // there is asked about before the table is read.
    g.KeyColumns({1, 2, 3, 4}, Record_rows);
    int width = 0, height = 0;
    for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
    for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
    g.ControlWidth(width + 100);
    g.ControlHeight(height + 100);
    g.Redraw(true);
}

void Direct_loads::GPow_show(tqr::grid::Input_grid& g, int16_t c) {
    GPow_setup(g);
    // One grid shows every load case: each case's rows are a history of
    // their own, the steps of another case are not undone here.
    g.HistoryKey(QStringLiteral("GPow%1").arg(c));
    // Its messages (the gap question, refused cells) name the case shown.
    g.Subject(c >= 0 ? QStringLiteral("荷重ケース「%1」").arg(s.form.cbo("Cbo_gm18", 0).List(c)) : QString());
    // A value typed or pasted is held to its field's range.
    g.cells().check_value = [this, c](int row, int col, double value, const QString& typed) {
        const char* const fields[Value_cols] = {"GPow_x1", "GPow_q1", "GPow_x2", "GPow_q2"};
        if (c < 0 || col < 1 || col > Value_cols || row < 1) return QString();
        return field_refusal(s.prj, "GPow_load(" + std::to_string(c) + ")." + fields[col - 1] + "(" + std::to_string(row - 1) + ")",
                             value, typed);
    };
    Project_input& d = s.prj.inp;
    // The list shows the case whose table is filled in.
    choose_entry(c);
    s.prj.GPow_aux1 = 0;
    if (c < 0 || c >= static_cast<int>(d.GPow_load.size()) || c >= d.GPow_n) return;
    g.Redraw(false);
    GPow_rec& t = d.GPow_load[c];
    // A named table takes the name the list shows; an empty name the
    // document gave stays empty (showing a table changes nothing in it).
    if (!t.GPow_name.empty()) t.GPow_name = tqr::forms::to_cp932(s.form.cbo("Cbo_gm18", 0).Text()).value_or(t.GPow_name);
    const int n = std::clamp<int>(t.GPow_rows, 0, Record_rows);
    if (n + 1 > g.Rows()) g.Rows(n + 1);
    for (int r = 1; r <= n; ++r) {
        const QString tab = QStringLiteral("\t");
        g.RowText(r, QString::number(r) + tab + formatted(t.GPow_x1[r - 1]) + tab + formatted(t.GPow_q1[r - 1]) + tab +
                         formatted(t.GPow_x2[r - 1]) + tab + formatted(t.GPow_q2[r - 1]));
    }
    for (int r = n + 1; r < g.Rows(); ++r) g.RowText(r, QStringLiteral("\t\t\t\t"));
    g.Redraw(true);
}

void Direct_loads::GPow_read(tqr::grid::Input_grid& g, int16_t c) {
    g.CommitEdit();
    Project_input& d = s.prj.inp;
    if (c < 0 || c >= static_cast<int>(d.GPow_load.size()) || c >= d.GPow_n) return;
    GPow_rec& t = d.GPow_load[c];
    // The record holds 11 rows; the grid cannot hold more (its row maximum).
    const int n = std::min(rows_in_use(g), Record_rows);
    t.GPow_rows = static_cast<int16_t>(n);
    for (int r = 1; r <= n; ++r) {
        t.GPow_x1[r - 1] = cell_value(g, r, 1);
        t.GPow_q1[r - 1] = cell_value(g, r, 2);
        t.GPow_x2[r - 1] = cell_value(g, r, 3);
        t.GPow_q2[r - 1] = cell_value(g, r, 4);
    }
}

bool Direct_loads::GPow_differs(tqr::grid::Input_grid& g, int16_t c) const {
    g.CommitEdit();
    const Project_input& d = s.prj.inp;
    if (c < 0 || c >= static_cast<int>(d.GPow_load.size()) || c >= d.GPow_n) return false;
    const GPow_rec& t = d.GPow_load[c];
    const int n = std::min(rows_in_use(g), Record_rows);
    if (n != t.GPow_rows) return true;
    for (int r = 1; r <= n; ++r) {
        if (cell_value(g, r, 1) != t.GPow_x1[r - 1] || cell_value(g, r, 2) != t.GPow_q1[r - 1] ||
            cell_value(g, r, 3) != t.GPow_x2[r - 1] || cell_value(g, r, 4) != t.GPow_q2[r - 1])
            return true;
    }
    return false;
}

void Direct_loads::Cbo_gm18_Click() {
    if (choosing_) return;
    Project& prj = s.prj;
    // The entry chosen is identified by its index: equal names stay apart.
    const int16_t p = static_cast<int16_t>(s.form.cbo("Cbo_gm18", 0).ListIndex());
    prj.GPow_aux2 = p;
    if (p == prj.GPow_cur) return;
    // Rows below a row not complete would be lost by the read: the user
    // closes the gap or goes back to it, on the case shown.
    if (prj.GPow_cur >= 0 && prj.GPow_aux1 == 0 && !GridofGPow->KeepRows()) {
        choose_entry(prj.GPow_cur);
        prj.GPow_aux2 = prj.GPow_cur;
        return;
    }
    if (prj.GPow_cur >= 0 && prj.GPow_aux1 == 0) GPow_read(*GridofGPow, prj.GPow_cur);
    prj.GPow_aux1 = 0;
    prj.GPow_cur = p;
    GPow_show(*GridofGPow, p);
    if (!rebuilding_) follow_up(0);
}

void Direct_loads::Cmd_gm18_Click(int16_t index) {
    Project& prj = s.prj;
    tqr::forms::Combo_box& list = s.form.cbo("Cbo_gm18", 0);
    const int count = list.ListCount();
    if (count == 0) return;  // no case to step to
    switch (index % 4) {
        case 0: prj.GPow_aux2 = 0; break;
        case 1: prj.GPow_aux2 = static_cast<int16_t>(std::max(prj.GPow_aux2 - 1, 0)); break;
        case 2: prj.GPow_aux2 = static_cast<int16_t>(std::min(prj.GPow_aux2 + 1, count - 1)); break;
        default: prj.GPow_aux2 = static_cast<int16_t>(count - 1); break;
    }
    const int16_t target = prj.GPow_aux2;
    list.setListIndex(target);
    prj.GPow_aux2 = target;
}

void Direct_loads::GridofGPow_Changed(int16_t index) { follow_up(index); }

void Direct_loads::follow_up(int16_t index) {
    int16_t err = 0;
    GPow_check(index, err);
    // The diagram shows the table as it stands, the row out of order too:
    // the engineer sees where it lies.
    GPow_lock(err != 0 ? 1 : 0);
    s.procs.GPow_draw(index);
}

void Direct_loads::GPow_check(int16_t, int16_t& err) {
    err = 0;
    const Project_input& d = s.prj.inp;
    const tqr::grid::Input_grid& g = *GridofGPow;
    std::vector<Input_ranges::GPow_range_row> rows;
    for (int r = 1; r <= rows_in_use(g); ++r) rows.push_back({cell_value(g, r, 1), cell_value(g, r, 3)});
    int failing = -1;
    const std::string text = Input_ranges::GPow_order_error(rows, d.Level[0], d.Level[4], &failing);
    if (text.empty()) return;
    // The table stays locked until it is mended: the message says where,
    // and the row's upper position is marked.
    const auto range = [&rows](int r) {
        return QStringLiteral("%1行目 %2 ～ %3 m")
            .arg(r + 1)
            .arg(to_qstring(Strtool::FormatNumber(rows[static_cast<size_t>(r)].x1, "0.000")),
                 to_qstring(Strtool::FormatNumber(rows[static_cast<size_t>(r)].x2, "0.000")));
    };
    QString where = QStringLiteral("波条件－直接入力：荷重ケース「%1」：").arg(s.form.cbo("Cbo_gm18", 0).Text());
    if (failing >= 0 && failing < static_cast<int>(rows.size())) {
        where += QStringLiteral("%1行目\r\r").arg(failing + 1);
        // Of two rows out of order, the one above it is named too.
        for (int r = 0; r < failing; ++r) where += range(r) + QStringLiteral("\r");
        where += range(failing) + QStringLiteral("\r\r");
    }
    s.form.runtime().message_box(where + to_qstring(text), QStringLiteral("入力値エラー"), tqr::forms::Icon::critical);
    if (failing >= 0) GridofGPow->MarkCell(failing + 1, 1);
    err = 1;
}

// While a table is out of order the engineer stays on it: no other case,
// screen or run. The file commands (save, quit) and the help stay usable;
// they store the table as it stands, and the run's check refuses it again.
void Direct_loads::GPow_lock(int16_t flag) {
    const bool e = flag == 0;
    frmMain& w = s.win;
    constexpr int Run_button = 5;
    if (QAction* run = w.Toolbar1_buttons(Run_button)) run->setEnabled(e);
    if (w.Toolbar2) w.Toolbar2->setEnabled(e);
    s.form.cbo("Cbo_gm18", 0).setEnabled(e);
    s.tab_gm(1).setTabEnabled(0, e);
    for (QMenu* m : {w.mnuData, w.mnuRun}) {
        if (!m) continue;
        m->setEnabled(e);
        m->menuAction()->setEnabled(e);
    }
}

void install_direct_loads(Screens& s) {
    auto part = std::make_shared<Direct_loads>(s);
    Direct_loads* d = part.get();
    s.direct_loads = part;
    s.procs.GPow_range = [d] { d->GPow_range(); };
    s.procs.GPow_caselist = [d] { d->GPow_caselist(); };
    s.procs.GPow_show = [d](int16_t c) { d->GPow_show(*d->GridofGPow, c); };
    s.procs.GPow_read = [d](int16_t c) { d->GPow_read(*d->GridofGPow, c); };
    s.procs.GPow_check = [d](int16_t i, int16_t& err) { d->GPow_check(i, err); };
    s.procs.GPow_lock = [d](int16_t f) { d->GPow_lock(f); };
    s.procs.GPow_changed = [d] { return d->GPow_differs(*d->GridofGPow, d->s.prj.GPow_cur); };
}

}  // namespace screens
