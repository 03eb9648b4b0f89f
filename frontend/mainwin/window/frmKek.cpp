/*
 * Shows calculation results: one case at a time in the upper part, the list of all checks with an
 * overall verdict below. The constructor builds two label layouts, the buttons and the table; then
 * Form_Load reads the result file into st, shows the layout that st.Kek_kui asks for and fills
 * both parts. The paging buttons change st and call Kekka_show again, while the table is filled
 * only on loading. Both layouts put their labels into the same indexed arrays, so the layout
 * tables and the row tables in Kekka_show must agree on the indexes.
 */
#include "frmKek.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "Cp932_text.h"

namespace {

// Positions of this window are given in pixels at 96 dpi.
constexpr int px = tqr::forms::Production_twips_per_pixel;
constexpr int Label_height = 13;
// The case table of the design above, the check list below it.
constexpr int Client_width = 640;
constexpr int Client_height = 444;
// The table ends at 230 + 180 = 410, which leaves a gap of 6 before the verdict at 416. The
// verdict is 26 high and ends at 442, 2 above the bottom edge at 444. place_checks derives its gap
// and margin from these numbers.
constexpr int Checks_top = 230, Checks_height = 180, Verdict_top = 416;

const QColor Exceeded(255, 0, 0);
const QColor Within(0, 0, 255);

// Picks the label array an entry goes into: header is Lbl_Kek_L, value Lbl_Kek_V, unit Lbl_Kek_Tn.
enum class Kind { header, value, unit };
enum Align { left, centre, right };

// One label of a layout: its array, index, place and alignment.
struct Place {
    Kind array;
    // The key within that array. As both layouts fill the same arrays, an index may be used once
    // per kind over both tables together.
    int index;
    // In design pixels, relative to the layout's frame, not the window.
    int left, top, width;
    Align align;
    const char16_t* text;  // static text; nullptr: set by Kekka_show
};

// The two-row layout (frm_gm(0)).
const Place Two_rows[] = {
    {Kind::header, 0, 8, 50, 52, centre, u"応力度"},
    {Kind::header, 1, 68, 42, 44, centre, u"前  杭"},
    {Kind::header, 2, 68, 66, 44, centre, u"後  杭"},
    {Kind::header, 3, 8, 90, 52, centre, u"変位量"},
    {Kind::header, 4, 68, 90, 44, centre, u"杭  頭"},
    {Kind::header, 5, 8, 138, 52, centre, u"支持力"},
    {Kind::header, 6, 68, 118, 44, centre, u"前  杭"},
    {Kind::header, 7, 68, 154, 44, centre, u"後  杭"},
    {Kind::value, 0, 120, 42, 56, centre, nullptr},
    {Kind::value, 1, 196, 42, 40, left, nullptr},
    {Kind::value, 3, 236, 42, 20, left, nullptr},
    {Kind::value, 2, 260, 42, 40, left, nullptr},
    {Kind::unit, 3, 300, 42, 56, left, nullptr},
    {Kind::unit, 9, 338, 40, 5, left, nullptr},
    {Kind::value, 4, 120, 66, 56, centre, nullptr},
    {Kind::value, 5, 196, 66, 40, left, nullptr},
    {Kind::value, 7, 236, 66, 20, left, nullptr},
    {Kind::value, 6, 260, 66, 40, left, nullptr},
    {Kind::unit, 4, 300, 66, 56, left, nullptr},
    {Kind::unit, 10, 338, 64, 5, left, nullptr},
    {Kind::value, 8, 190, 90, 44, right, nullptr},
    {Kind::value, 19, 236, 90, 20, left, nullptr},
    {Kind::value, 24, 254, 90, 54, right, nullptr},
    {Kind::unit, 0, 312, 90, 44, left, nullptr},
    {Kind::value, 9, 120, 118, 56, centre, nullptr},
    {Kind::value, 10, 184, 110, 124, left, nullptr},
    {Kind::value, 12, 204, 126, 20, left, nullptr},
    {Kind::value, 11, 232, 126, 78, left, nullptr},
    {Kind::unit, 1, 312, 126, 44, left, nullptr},
    {Kind::value, 13, 120, 154, 56, centre, nullptr},
    {Kind::value, 14, 184, 146, 124, left, nullptr},
    {Kind::value, 16, 204, 162, 20, left, nullptr},
    {Kind::value, 15, 232, 162, 78, left, nullptr},
    {Kind::unit, 2, 312, 162, 44, left, nullptr},
};

// The one-row layout (frm_gm(1)).
const Place One_row[] = {
    {Kind::header, 8, 36, 54, 52, centre, u"応力度"},
    {Kind::header, 11, 36, 90, 52, centre, u"変位量"},
    {Kind::header, 12, 120, 90, 56, centre, u"杭  頭"},
    {Kind::header, 13, 36, 140, 52, centre, u"支持力"},
    {Kind::value, 17, 120, 54, 56, centre, nullptr},
    {Kind::value, 18, 186, 54, 40, left, nullptr},
    {Kind::value, 27, 226, 54, 20, left, nullptr},
    {Kind::value, 28, 250, 54, 40, left, nullptr},
    {Kind::unit, 8, 290, 54, 56, left, nullptr},
    {Kind::unit, 7, 328, 52, 5, left, nullptr},
    {Kind::value, 20, 180, 90, 44, right, nullptr},
    {Kind::value, 25, 224, 90, 20, centre, nullptr},
    {Kind::value, 26, 244, 90, 64, right, nullptr},
    {Kind::unit, 5, 312, 90, 44, left, nullptr},
    {Kind::value, 21, 120, 140, 56, centre, nullptr},
    {Kind::value, 22, 184, 130, 124, left, nullptr},
    {Kind::value, 32, 204, 146, 20, left, nullptr},
    {Kind::value, 23, 232, 146, 78, left, nullptr},
    {Kind::unit, 6, 312, 146, 44, left, nullptr},
};

// A rule: left, top, width (one pixel high).
struct Rule {
    int index, left, top, width;
};
// Each rule ends at 356, the right edge of the box drawn around this layout (4 + 352). Rules 0 and
// 3 start at 64, not 4, so they part the two pile rows without cutting through the heading to
// their left.
const Rule Two_row_rules[] = {
    {0, 64, 60, 292}, {1, 4, 84, 352}, {2, 4, 108, 352}, {3, 64, 142, 292},
};
const Rule One_row_rules[] = {
    {4, 4, 36, 352}, {5, 4, 78, 352}, {6, 4, 114, 352},
};

// The unit labels of each stress row and their raised "2"s.
struct Unit_pair {
    int unit, raised;
};
constexpr Unit_pair Two_row_units[] = {{3, 9}, {4, 10}};
constexpr Unit_pair One_row_unit = {8, 7};

// The square in the unit itself: a raised digit of its own label stood
// where the substituted font did not put the blank it was meant for.
const QString Stress_unit = QStringLiteral("（N/mm²）");
// A compression check gives the ratio of its combined stresses.
const QString Ratio_unit = QStringLiteral("（比）");

Qt::Alignment alignment(Align a) {
    switch (a) {
        case centre: return Qt::AlignHCenter | Qt::AlignVCenter;
        case right: return Qt::AlignRight | Qt::AlignVCenter;
        case left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// WindowText is the role a QLabel paints its text with. The rest of the label's palette is kept.
void set_colour(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

// The Kekka texts are CP932 bytes and must pass through here before a label, table cell or message
// shows them.
QString qs(const std::string& cp932) { return tqr::forms::to_qstring(cp932); }

// The stress unit runs wider in the substituted font than in the design: its
// size comes down (to 7 points at least) until the unit ends before
// `right`, the table's border, instead of being cut by it.
void fit_unit(QLabel* unit, int right) {
    QFont f = unit->font();
    // Starts at the label's present size and only goes down, so a caller that changes the text has
    // to reset the font first. From 9 points it tries 9, 8.75, 8.5 and so on to 7; if none fits, 7
    // stays. A font already below 7 points is left as it is.
    for (double pt = f.pointSizeF(); pt >= 7.0; pt -= 0.25) {
        f.setPointSizeF(pt);
        if (unit->x() + QFontMetrics(f).horizontalAdvance(unit->text()) < right) break;
    }
    unit->setFont(f);
    unit->resize(QFontMetrics(f).horizontalAdvance(unit->text()) + 1, unit->height());
}

// The label of the raised digit of the design stays empty and hidden.
void no_raised(QLabel* two) {
    two->clear();
    two->hide();
}

}  // namespace

// The file is read during construction, so a message about a failed read appears before the dialog
// itself is shown.
frmKek::frmKek(tqr::forms::Form_runtime& rt, const std::string& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      rt_(rt),
      folder_(folder) {
    setObjectName(QStringLiteral("frmKek"));
    setWindowTitle(QStringLiteral("計算結果"));
    // The design size is the least; a long list of checks may be read in
    // a larger window.
    setMinimumSize(rt.to_pixels_x(Client_width * px), rt.to_pixels_y(Client_height * px));
    resize(minimumSize());

    // Both layouts are built because the choice between them is known only once Form_Load has read
    // the file.
    for (int layout = 0; layout < 2; ++layout) build_layout(layout);

    Txt_Kek = new QLineEdit(this);
    Txt_Kek->setObjectName(QStringLiteral("Txt_Kek"));
    Txt_Kek->setAlignment(Qt::AlignCenter);
    rt.place_twips(Txt_Kek, 60 * px, 200 * px, 41 * px, 18 * px);
    auto* next = new QPushButton(QStringLiteral(">"), this);
    auto* prev = new QPushButton(QStringLiteral("<"), this);
    // The index is what Cmd_P_Click hands to Kekka_page: 0 for ">", 1 for "<". It does not follow
    // the order on screen, where "<" stands on the left.
    Cmd_P.add(0, next);
    Cmd_P.add(1, prev);
    rt.place_twips(prev, 104 * px, 200 * px, 21 * px, 21 * px);
    rt.place_twips(next, 124 * px, 200 * px, 21 * px, 21 * px);
    Cmd_Kek = new QPushButton(QStringLiteral("OK"), this);
    rt.place_twips(Cmd_Kek, 312 * px, 200 * px, 53 * px, 21 * px);
    // In a QDialog a focused auto-default button takes over Return; with this off, Return stays
    // with the default button, OK.
    for (QPushButton* b : {next, prev, Cmd_Kek}) b->setAutoDefault(false);
    // Return takes OK, the first of the tab order.
    Cmd_Kek->setDefault(true);
    setTabOrder(Cmd_Kek, next);
    setTabOrder(next, prev);
    setTabOrder(prev, Txt_Kek);
    Cmd_P.on(&QPushButton::clicked, [this](int i) { Cmd_P_Click(i); });
    connect(Cmd_Kek, &QPushButton::clicked, this, [this] { Cmd_Kek_Click(); });

    // Has to come before Form_Load, which fills the table and the verdict made here.
    build_checks();

    Form_Load();
    Cmd_Kek->setFocus();
}

void frmKek::build_checks() {
    // The seven columns are also counted out in show_checks, and Kekka_check_row must give a text
    // for each of them.
    Grd_Chk = new QTableWidget(0, 7, this);
    Grd_Chk->setObjectName(QStringLiteral("Grd_Chk"));
    Grd_Chk->setHorizontalHeaderLabels({QStringLiteral("検討項目"), QStringLiteral("検討ケース"), QStringLiteral("計算値"),
                                        QStringLiteral("許容値"), QStringLiteral("比"), QStringLiteral("判定"),
                                        QStringLiteral("記載頁")});
    Grd_Chk->verticalHeader()->hide();
    Grd_Chk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Chk->setSelectionMode(QAbstractItemView::NoSelection);
    // Together with the two settings above this makes the table display only, and the keyboard
    // focus stays among the buttons and the counter box.
    Grd_Chk->setFocusPolicy(Qt::NoFocus);
    // Only a first placing: place_checks sets the geometry of the table and the verdict anew on
    // each resize and after filling.
    rt_.place_twips(Grd_Chk, 8 * px, Checks_top * px, (Client_width - 16) * px, Checks_height * px);
    Lbl_Chk = new QLabel(this);
    Lbl_Chk->setObjectName(QStringLiteral("Lbl_Chk"));
    Lbl_Chk->setWordWrap(true);
    Lbl_Chk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rt_.place_twips(Lbl_Chk, 8 * px, Verdict_top * px, (Client_width - 16) * px, 26 * px);
}

void frmKek::show_checks() {
    Grd_Chk->setRowCount(static_cast<int>(st.checks.size()));
    for (int r = 0; r < Grd_Chk->rowCount(); ++r) {
        const Kekka::Kekka_check& c = st.checks[static_cast<size_t>(r)];
        const auto texts = Kekka::Kekka_check_row(c);
        for (int col = 0; col < 7; ++col) {
            auto* item = new QTableWidgetItem(qs(texts[static_cast<size_t>(col)]));
            // Columns 2 to 4 hold the calculated value, the allowable value and their ratio and
            // are set to the right; verdict and page are centred, item and case go left.
            const bool number = col >= 2 && col <= 4;
            item->setTextAlignment((number ? Qt::AlignRight : col >= 5 ? Qt::AlignHCenter : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
            // Only the verdict cell is coloured, by the check's own result.
            if (col == 5) item->setForeground(c.ok ? Within : Exceeded);
            // The table takes ownership of the item and deletes one that was in the cell before.
            Grd_Chk->setItem(r, col, item);
        }
    }
    Grd_Chk->resizeColumnsToContents();
    Grd_Chk->resizeRowsToContents();
    // all_of is true for an empty list, so without the first two conditions a list that was not
    // read, or has no checks, would show its verdict in the blue of a pass.
    const bool all_ok = st.checks_read && !st.checks.empty() && std::all_of(st.checks.begin(), st.checks.end(),
                                                      [](const Kekka::Kekka_check& c) { return c.ok; });
    Lbl_Chk->setText(qs(Kekka::Kekka_overall_text(st)));
    set_colour(Lbl_Chk, all_ok ? Within : Exceeded);
    // The new verdict may need more lines than the old one, so the places are worked out after its
    // text is set.
    place_checks();
}

void frmKek::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    place_checks();
}

void frmKek::place_checks() {
    // A resize event may arrive before build_checks has made both widgets.
    if (!Grd_Chk || !Lbl_Chk) return;
    const int left = rt_.to_pixels_x(8 * px);
    const int width = this->width() - 2 * left;
    const int top = rt_.to_pixels_y(Checks_top * px);
    const int bottom_margin = rt_.to_pixels_y((Client_height - Verdict_top - 26) * px);
    // Every line of the verdict shows, however many checks it names.
    const int verdict = std::max(rt_.to_pixels_y(26 * px), Lbl_Chk->heightForWidth(width));
    // Worked out from the bottom up: the verdict takes the height it needs and the table gets the
    // rest. At the design size and a scale of 1, a short verdict starts at 444 - 2 - 26 = 416 and
    // the table is 416 - 6 - 230 = 180 high; a verdict of 52 starts at 390 and leaves the table
    // 154.
    const int verdict_top = height() - bottom_margin - verdict;
    const int gap = rt_.to_pixels_y((Verdict_top - Checks_top - Checks_height) * px);
    // The table keeps at least 40 design pixels. When that floor applies, the verdict is pushed
    // down, since it is placed from the table's real bottom edge.
    Grd_Chk->setGeometry(left, top, width, std::max(rt_.to_pixels_y(40 * px), verdict_top - gap - top));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first row
    // below it.
    Lbl_Chk->setGeometry(left, Grd_Chk->geometry().bottom() + 1 + gap, width, verdict);
}

// Creates the frame, title, labels and rules of one layout: 0 is the two-row form, anything else
// the one-row form. The frame is the parent of them all, so showing or hiding it switches the
// whole layout.
void frmKek::build_layout(int layout) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frm_gm_%1").arg(layout));
    rt_.place_twips(frame, (layout == 0 ? 22 : 20) * px, 10 * px, 361 * px, 183 * px);
    frm_gm.add(layout, frame);

    auto* title = new QLabel(frame);
    title->setAlignment(alignment(centre));
    rt_.place_twips(title, 120 * px, 18 * px, 209 * px, Label_height * px);
    Lbl_Kek_T.add(layout, title);

    const QFont small = tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 3.75);
    // The two tables differ in length, so they are walked by pointers, whose type does not carry
    // the length.
    auto places = layout == 0 ? std::begin(Two_rows) : std::begin(One_row);
    auto end = layout == 0 ? std::end(Two_rows) : std::end(One_row);
    for (; places != end; ++places) {
        const Place& p = *places;
        auto* l = new QLabel(frame);
        l->setAlignment(alignment(p.align));
        if (p.text) l->setText(QString::fromUtf16(p.text));
        // A width of 5 marks the small raised digit. No other unit label may be given that width,
        // or it would get the tiny font and the lower height.
        const bool raised = p.array == Kind::unit && p.width == 5;
        if (raised) {
            l->setFont(small);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        rt_.place_twips(l, p.left * px, p.top * px, p.width * px, (raised ? 9 : Label_height) * px);
        // The substituted font is taller than the design's: a label gets its
        // font's full height, so no descender is cut.
        if (!raised) tqr::forms::widen_to_text(l, QString(), 0, frame->width());
        switch (p.array) {
            case Kind::header: Lbl_Kek_L.add(p.index, l); break;
            case Kind::value: Lbl_Kek_V.add(p.index, l); break;
            case Kind::unit: Lbl_Kek_Tn.add(p.index, l); break;
        }
    }

    const auto add_rule = [&](const Rule& r) {
        auto* line = new QFrame(frame);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        rt_.place_twips(line, r.left * px, r.top * px, r.width * px, 1 * px);
        Lin_Kek.add(r.index, line);
    };
    if (layout == 0) {
        for (const Rule& r : Two_row_rules) add_rule(r);
        Shp_Kek = new QFrame(frame);
        Shp_Kek->setFrameShape(QFrame::Box);
        Shp_Kek->setFrameShadow(QFrame::Plain);
        rt_.place_twips(Shp_Kek, 4 * px, 36 * px, 352 * px, 144 * px);
        // Made after the labels, the box would lie on top of them; lowering it puts it behind.
        Shp_Kek->lower();
        for (const Unit_pair u : Two_row_units) {
            Lbl_Kek_Tn.at(u.unit)->setText(Stress_unit);
            // The unit must end inside the box, so the box has to be placed before this is
            // measured.
            fit_unit(Lbl_Kek_Tn.at(u.unit), Shp_Kek->geometry().right() - 1);
            no_raised(Lbl_Kek_Tn.at(u.raised));
        }
    } else {
        for (const Rule& r : One_row_rules) add_rule(r);
        Lbl_Kek_Tn.at(One_row_unit.unit)->setText(Stress_unit);
        // This layout has no surrounding box, so the frame's own width is the limit.
        fit_unit(Lbl_Kek_Tn.at(One_row_unit.unit), frame->width() - 1);
        no_raised(Lbl_Kek_Tn.at(One_row_unit.raised));
    }
}

// Loading goes on after a failed read: the message gives the reason in st.refused, or says the
// file was not found if that is empty. Kekka_show and show_checks then work from what st holds,
// and with no cases the counter reads 0/0.
void frmKek::Form_Load() {
    for (QFrame* f : {frm_gm.at(0), frm_gm.at(1)}) f->setFrameShape(QFrame::NoFrame);
    if (!Kekka::Kekka_read(st, folder_ + "/" + Kekka::kKekkaFile))
        rt_.message_box(st.refused.empty() ? QStringLiteral("計算結果ファイルが見つかりません") : qs(st.refused),
                        QStringLiteral("Error"));
    // Any value other than 2 selects the one-row layout. Kekka_show makes the same test, and the
    // two must stay alike, or texts would go to the hidden frame.
    const bool two = st.Kek_kui == 2;
    frm_gm.at(0)->setVisible(two);
    frm_gm.at(0)->setEnabled(two);
    frm_gm.at(1)->setVisible(!two);
    frm_gm.at(1)->setEnabled(!two);
    st.Kek_no = 0;
    Kekka_show();
    show_checks();
}

// Empties titles, values and units of both layouts. The headers in Lbl_Kek_L stay, as nothing sets
// their text again after build_layout.
void frmKek::clear_case_labels() {
    for (auto* a : {&Lbl_Kek_T, &Lbl_Kek_V, &Lbl_Kek_Tn})
        for (int i : a->indexes()) a->at(i)->clear();
}

// The three numbers are indexes into Lbl_Kek_V. Only the calculated value takes the red or blue
// colour; sign and limit keep theirs.
void frmKek::set_check(int value, int sign, int limit, const Kekka::Check_text& t) {
    Lbl_Kek_V.at(value)->setText(qs(t.value));
    Lbl_Kek_V.at(sign)->setText(qs(t.sign));
    Lbl_Kek_V.at(limit)->setText(qs(t.limit));
    set_colour(Lbl_Kek_V.at(value), t.exceeded ? Exceeded : Within);
}

void frmKek::Kekka_show() {
    // With no cases there is nothing to build texts from, so this returns before Kekka_case_text
    // is called.
    if (st.Kek_cnt <= 0) {
        Txt_Kek->setText(QStringLiteral("0/0"));
        clear_case_labels();
        return;
    }
    const bool two = st.Kek_kui == 2;
    const Kekka::Case_text t = Kekka::Kekka_case_text(st, two ? 2 : 1);
    Txt_Kek->setText(qs(t.counter));
    Lbl_Kek_T.at(two ? 0 : 1)->setText(qs(t.title));

    // Stress rows: kind, value, sign, limit, unit, raised "2".
    struct Stress_row {
        int kind, value, sign, limit;
        Unit_pair unit;
    };
    // The indexes are those of the layout tables. For the front pile, kind 0, value 1, sign 3 and
    // limit 2 stand at 120, 196, 236 and 260, so the sign is between value and limit although its
    // index is higher.
    const Stress_row two_rows[] = {{0, 1, 3, 2, Two_row_units[0]}, {4, 5, 7, 6, Two_row_units[1]}};
    const Stress_row one_row[] = {{17, 18, 27, 28, One_row_unit}};
    // Bearing rows: kind, the "Ra = " line, sign, the "R = " line.
    struct Bearing_row {
        int kind, ra, sign, r;
    };
    const Bearing_row two_bearing[] = {{9, 10, 12, 11}, {13, 14, 16, 15}};
    const Bearing_row one_bearing[] = {{21, 22, 32, 23}};

    const int rows = two ? 2 : 1;
    for (int j = 0; j < rows; ++j) {
        // The one-row layout runs the loop once, with j = 0, and takes its only row.
        const Stress_row& s = two ? two_rows[j] : one_row[0];
        const Kekka::Stress_text& st_text = t.stress[j];
        Lbl_Kek_V.at(s.kind)->setText(qs(st_text.kind));
        set_check(s.value, s.sign, s.limit, st_text);
        QLabel* unit = Lbl_Kek_Tn.at(s.unit.unit);
        QLabel* raised = Lbl_Kek_Tn.at(s.unit.raised);
        // Tension is a stress; compression the ratio of the combined
        // stresses to their allowances (σc/σca + σb/σba), which says so.
        unit->setText(st_text.tension_unit ? Stress_unit : Ratio_unit);
        // fit_unit never enlarges, so the font goes back to the frame's before each fit. Otherwise
        // a unit shrunk for one case would stay small for the next.
        unit->setFont(unit->parentWidget()->font());
        fit_unit(unit, two ? Shp_Kek->geometry().right() - 1 : frm_gm.at(1)->width() - 1);
        unit->setVisible(true);
        no_raised(raised);

        const Bearing_row& b = two ? two_bearing[j] : one_bearing[0];
        Lbl_Kek_V.at(b.kind)->setText(qs(t.bearing[j].kind));
        // The "R = " line is the calculated value and the "Ra = " line the limit, so it is the
        // lower of the two lines that takes the colour.
        set_check(b.r, b.sign, b.ra, t.bearing[j]);
    }
    if (two) {
        // Value 8, sign 19 and limit 24 are the displacement row of this layout; 20, 25 and 26
        // below are the same row in the other.
        set_check(8, 19, 24, t.disp);
        // The layout tables give these unit labels no text, so they stay blank until a case is
        // shown.
        Lbl_Kek_Tn.at(0)->setText(QStringLiteral("（cm）"));
        Lbl_Kek_Tn.at(1)->setText(QStringLiteral("（kN）"));
        Lbl_Kek_Tn.at(2)->setText(QStringLiteral("（kN）"));
    } else {
        set_check(20, 25, 26, t.disp);
        Lbl_Kek_Tn.at(5)->setText(QStringLiteral("（cm）"));
        Lbl_Kek_Tn.at(6)->setText(QStringLiteral("（kN）"));
    }
}

// Does nothing without cases. Otherwise Kekka_page updates st for the button pressed and the upper
// part is redrawn; the check list covers the whole run and is left alone.
void frmKek::Cmd_P_Click(int index) {
    if (st.Kek_cnt <= 0) return;
    Kekka::Kekka_page(st, index);
    Kekka_show();
}

void frmKek::Cmd_Kek_Click() { accept(); }
