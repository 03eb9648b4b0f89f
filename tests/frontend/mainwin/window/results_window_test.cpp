// The results window: layouts, texts, colours and signs of each check at
// its limit, paging, and the message of a missing or damaged file.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "frmKek.h"
#include "main_window_fixture.h"

namespace {

using tqr::test::TempFolder;
using tqr::test::write_bytes;

// Expected text colours: red for a check that fails or a verdict that is lacking, blue for one
// that holds.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// The values of one case as the report generator writes them.
struct Case {
    // The defaults describe a case that passes its checks, so a test changes just the fields it is
    // about.
    std::string nm = "H.W.L";
    // The two flags are read together for the title: kind 2 means the wave trough when jisin is 0,
    // but a load from the harbour side when jisin is 1.
    int jisin = 0, kind = 1;
    // Chooses the stress check: 0 is compression and compares hi with hi_a, 1 is tension and
    // compares t with ta. KEKKA_ST_PULLED_COMPRESSION also shows t, under a name of its own.
    int st_kind = 0;
    double hi = 0.5, hi_a = 1.0, t = 0.0, ta = 140.0;
    // Limit first, then value. The file holds the limit once per case and the value once per pile
    // row.
    double hen_a = 10.0, hen = 2.0;
    int sj_kind = 0;
    // The bearing check wants ra greater than r; equal values fail.
    double ra = 1500.0, r = 900.0;
};

// Writes one case with CRLF line ends: a rule, the name, a head line, one stress line per pile
// row, the displacement limit, then a displacement and a bearing line per pile row. That makes 4 +
// 3 * rows lines, ten for two rows, a count the damaged-file test relies on. The pile rows of a
// case get equal values.
std::string Lines(const Case& c, int rows) {
    char buf[256];
    std::string s = std::string(70, '=') + "\r\n" + c.nm + "\r\n";
    std::snprintf(buf, sizeof buf, "3.500000 %d %d\r\n", c.jisin, c.kind);
    s += buf;
    for (int j = 0; j < rows; ++j) {
        // %f keeps six decimals, so limit values such as 0.999995 and 0.999980 reach the file
        // undiminished and stay distinct.
        std::snprintf(buf, sizeof buf, "%d %f %f %f %f\r\n", c.st_kind, c.hi, c.hi_a, c.t, c.ta);
        s += buf;
    }
    std::snprintf(buf, sizeof buf, "%f\r\n", c.hen_a);
    s += buf;
    for (int j = 0; j < rows; ++j) {
        std::snprintf(buf, sizeof buf, "%f\r\n", c.hen);
        s += buf;
    }
    for (int j = 0; j < rows; ++j) {
        // The last four numbers are fixed text and don't follow ra and r when a test changes them.
        std::snprintf(buf, sizeof buf, "%d %f %f 2.500000 3750.000000 4.166667 120.000000\r\n", c.sj_kind, c.ra, c.r);
        s += buf;
    }
    return s;
}

// The first line carries the number of cases and of pile rows, and the cases follow. An empty list
// still gives a valid head, "0 2 ..." for two rows. The list of checks is not written here; tests
// that need it append it to the result.
std::string File(const std::vector<Case>& cases, int rows) {
    std::string s = std::to_string(cases.size()) + " " + std::to_string(rows) + " 10.000000 15.000000\r\n";
    for (const Case& c : cases) s += Lines(c, rows);
    return s;
}

// Gives each test its own folder, sink and runtime. The windows hold on to rt, and as locals of
// the test bodies they are destroyed before these members.
struct Results : ::testing::Test {
    TempFolder dir;
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    // Writes the file, marks the run as finished, and only then builds the window, which reads the
    // file in its constructor; texts can be checked without showing it. A further call in the same
    // test overwrites the file, while windows opened earlier keep what they read.
    std::unique_ptr<frmKek> open(const std::string& text) {
        write_bytes(dir.file("CW_KEKKA.DAT"), text);
        tqr::test::mark_finished_run(dir.path());
        return std::make_unique<frmKek>(rt, dir.path(), nullptr);
    }
};

// The colour is read from the label's palette, so no drawing is needed.
QColor colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
QString V(const frmKek& w, int i) { return w.Lbl_Kek_V.at(i)->text(); }

TEST_F(Results, WindowAndControlsAsDesigned) {
    auto w = open(File({Case{}}, 2));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("計算結果"));
    // The design's 404 x 233 above, the list of every check of the report below.
    EXPECT_EQ(w->size(), QSize(640, 444));
    EXPECT_EQ(w->frm_gm.at(0)->geometry(), QRect(22, 10, 361, 183));
    EXPECT_EQ(w->frm_gm.at(1)->geometry(), QRect(20, 10, 361, 183));
    EXPECT_EQ(w->frm_gm.at(0)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(w->Cmd_P.at(0)->text(), QStringLiteral(">"));
    EXPECT_EQ(w->Cmd_P.at(1)->text(), QStringLiteral("<"));
    EXPECT_EQ(w->Cmd_P.at(1)->geometry(), QRect(104, 200, 21, 21));
    EXPECT_EQ(w->Cmd_Kek->geometry(), QRect(312, 200, 53, 21));
    EXPECT_EQ(w->Txt_Kek->geometry().topLeft(), QPoint(60, 200));
    // Tab order: OK, ">", "<", the counter.
    std::vector<QWidget*> order;
    const std::vector<QWidget*> tab_stops = {w->Cmd_Kek, w->Cmd_P.at(0), w->Cmd_P.at(1), w->Txt_Kek};
    // The focus chain is a ring through the widgets of the window, labels included, so those
    // outside the four tab stops are passed over. The walk starts at OK and ends once four stops
    // are collected, in the order Tab would reach them.
    for (QWidget* x = w->Cmd_Kek; order.size() < tab_stops.size(); x = x->nextInFocusChain())
        if (std::find(tab_stops.begin(), tab_stops.end(), x) != tab_stops.end()) order.push_back(x);
    EXPECT_EQ(order, tab_stops);
    // Labels of the tables at their places, in the frame of their layout.
    EXPECT_EQ(w->Lbl_Kek_L.at(0)->text(), QStringLiteral("応力度"));
    EXPECT_EQ(w->Lbl_Kek_L.at(7)->pos(), QPoint(68, 154));
    // Label 12 belongs to the other layout, so its parent is the second frame even though this
    // file has two pile rows.
    EXPECT_EQ(w->Lbl_Kek_L.at(12)->parentWidget(), w->frm_gm.at(1));
    EXPECT_EQ(w->Lbl_Kek_V.at(10)->pos(), QPoint(184, 110));
    EXPECT_EQ(w->Lbl_Kek_V.at(32)->pos(), QPoint(204, 146));
    // Alignment also carries vertical flags; the mask leaves the horizontal part to compare.
    EXPECT_EQ(w->Lbl_Kek_V.at(8)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w->Lbl_Kek_V.at(25)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w->Lbl_Kek_T.at(0)->geometry().topLeft(), QPoint(120, 18));
    // The unit carries its square: the design's raised "2" stays hidden.
    EXPECT_TRUE(w->Lbl_Kek_Tn.at(9)->isHidden());
    EXPECT_TRUE(w->Lbl_Kek_Tn.at(9)->text().isEmpty());
    EXPECT_TRUE(sink.messages.empty());
}

// Return takes OK (the first of the tab order); the stress unit ends
// inside the table's border in both layouts.
// Every check of the report under the case table, its verdict red when
// OUT, and the overall verdict under the list; a file without the list
// passes nothing.
TEST_F(Results, ChecksOfTheReportAndTheOverallVerdict) {
    // The list starts with its count. Each check then takes three lines: its name, its load case,
    // and a line with the verdict, counts, value, limit, ratio and file names. In the first, 10.06
    // / 7.2 gives the ratio 1.397222, shown as 1.397, and 3 is the number of places that are OUT.
    const std::string checks = "2\r\n"
                               "\x8d\x59\r\nH.H.W.L\r\n0 0 16 3 10.060000 7.200000 1.397222 CW_19KFK CW_19KFK\r\n"
                               "B\r\n-\r\n1 1 1 0 30.554000 26.108000 0.854487 CW_16NIR\r\n";
    auto w = open(File({Case{}}, 2) + checks);
    ASSERT_EQ(w->Grd_Chk->rowCount(), 2);
    EXPECT_EQ(w->Grd_Chk->item(0, 2)->text(), QStringLiteral("10.060"));
    EXPECT_EQ(w->Grd_Chk->item(0, 4)->text(), QStringLiteral("1.397"));
    // One OUT among the checks is enough to turn the overall verdict, although the second check is
    // OK.
    EXPECT_EQ(w->Grd_Chk->item(0, 5)->text(), QStringLiteral("OUT"));
    EXPECT_EQ(w->Grd_Chk->item(0, 5)->foreground().color(), Red);
    EXPECT_EQ(w->Grd_Chk->item(1, 5)->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->Grd_Chk->item(1, 6)->text(), QStringLiteral("CW_16NIR"));
    EXPECT_TRUE(w->Lbl_Chk->text().startsWith(QStringLiteral("総合判定 : OUT  3 箇所")));
    EXPECT_EQ(colour(w->Lbl_Chk), Red);
    // 26.108 / 30.554 is 0.854487, below 1, so this single check holds and the verdict turns blue.
    w = open(File({Case{}}, 2) + "1\r\nB\r\n-\r\n1 1 1 0 30.554000 26.108000 0.854487 CW_16NIR\r\n");
    EXPECT_EQ(w->Lbl_Chk->text(), QStringLiteral("総合判定 : OK  1 項目 1 箇所の検討がすべて OK"));
    EXPECT_EQ(colour(w->Lbl_Chk), Blue);
    // A missing list is no damage, so no message appears, but the verdict is red: absence of
    // checks must not read as a pass.
    w = open(File({Case{}}, 2));
    EXPECT_EQ(w->Grd_Chk->rowCount(), 0);
    EXPECT_EQ(w->Lbl_Chk->text(), QStringLiteral("総合判定 : 検討項目の判定がありません"));
    EXPECT_EQ(colour(w->Lbl_Chk), Red);
    EXPECT_TRUE(sink.messages.empty());
}

// Many checks OUT: the overall verdict names every one of them and shows
// whole, below the list; the window can be made larger, the list growing
// with it, and never smaller than its design size.
TEST_F(Results, TheVerdictOfManyOutsShowsWholeAndTheWindowResizes) {
    // The verdict names each failed item, so fourteen of them make a text that needs several
    // lines.
    std::string checks = "14\r\n";
    for (int i = 0; i < 14; ++i)
        checks += "CHECK_ITEM_" + std::to_string(i) + "\r\nH.H.W.L\r\n0 0 16 3 10.060000 7.200000 1.397222 CW_19KFK CW_19KFK\r\n";
    auto w = open(File({Case{}}, 2) + checks);
    ASSERT_EQ(w->Grd_Chk->rowCount(), 14);
    ASSERT_TRUE(w->Lbl_Chk->text().contains(QStringLiteral("CHECK_ITEM_13")));
    const QSize design = w->size();
    w->show();
    // Measured at the design size, where room is shortest, and at a larger one, where the extra
    // height must go to the list.
    for (const QSize size : {design, design + QSize(200, 300)}) {
        w->resize(size);
        QApplication::processEvents();
        const QRect verdict = w->Lbl_Chk->geometry();
        // heightForWidth() is the height the wrapped text needs at the label's present width; a
        // smaller label would cut it. The next two checks keep the verdict inside the window and
        // clear of the list.
        EXPECT_GE(verdict.height(), w->Lbl_Chk->heightForWidth(verdict.width())) << size.height();
        EXPECT_LE(verdict.bottom(), w->height()) << size.height();
        EXPECT_LE(w->Grd_Chk->geometry().bottom(), verdict.top()) << size.height();
    }
    // The loop ends on the larger size, 300 above the design height, so this measures the grown
    // list.
    EXPECT_GT(w->Grd_Chk->height(), 300);
    // With TQR_SHOTS set to a folder, the window as the user sees it.
    if (const QString dir = qEnvironmentVariable("TQR_SHOTS"); !dir.isEmpty())
        w->grab().save(dir + QStringLiteral("/results-many-outs.png"));
    // The design size is the lower bound of resizing, while the maximum must leave room to grow.
    EXPECT_EQ(w->minimumSize(), design);
    EXPECT_GT(w->maximumWidth(), design.width());
}

TEST_F(Results, ReturnTakesOkAndTheUnitsStayInsideTheTable) {
    // Each layout gets a new window, so a result left by an earlier Return can't satisfy the
    // check.
    for (int rows : {2, 1}) {
        auto w = open(File({Case{}}, rows));
        EXPECT_TRUE(w->Cmd_Kek->isDefault());
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Cmd_Kek->setFocus();
        // The key goes to the dialog and not to the button, so it is the default button that has
        // to answer it.
        QTest::keyClick(w.get(), Qt::Key_Return);
        EXPECT_EQ(w->result(), QDialog::Accepted) << rows;
    }
    auto w = open(File({Case{}}, 2));
    const int border = w->Shp_Kek->geometry().right();
    for (int u : {3, 4}) {
        QLabel* unit = w->Lbl_Kek_Tn.at(u);
        // The end is taken from the width of the text itself, as a label's box can be wider or
        // narrower than what it shows.
        const int end = unit->x() + unit->fontMetrics().horizontalAdvance(unit->text());
        EXPECT_LT(end, border) << u;
    }
}

TEST_F(Results, ChecksAtTheirLimits) {
    struct Row {
        const char* what;
        Case c;
        // Indexes into Lbl_Kek_V: the calculated value, the comparison sign and the limit. The
        // colour is checked on the value label.
        int value, sign, limit;  // labels of the two-row layout, pile row 0
        QString value_text, sign_text, limit_text;
        QColor colour;
    };
    // A ratio exactly at its limit fails; the sign shown is "＞" although the numbers are equal.
    Case ratio_eq;
    ratio_eq.hi = 1.0;
    // Short of the limit by 0.000005 and still treated as having reached it, so the comparison has
    // a margin.
    Case ratio_margin;
    ratio_margin.hi = 0.999995;
    // Short by 0.00002, which passes. With the case above this places the margin between 0.000005
    // and 0.00002; both print as 1.000, so sign and colour alone tell them apart.
    Case ratio_below;
    ratio_below.hi = 0.99998;
    // Tension takes t and ta, printed with one decimal, and like the ratio it fails when equal.
    Case tension;
    tension.st_kind = 1, tension.t = 140.0, tension.ta = 140.0;
    // The sign of a displacement is dropped before it is compared and shown: -10 becomes 10.000.
    // Unlike the stress checks, reaching the limit passes here.
    Case disp;
    disp.hen = -10.0, disp.hen_a = 10.0;
    // Equal resistance and load fail. The two texts differ in decimals, "R = 900.000" against "Ra
    // = 900.0".
    Case bearing;
    bearing.ra = 900.0, bearing.r = 900.0;
    const std::vector<Row> rows = {
        {"ratio 1.0 against 1.0", ratio_eq, 1, 3, 2, "1.000", "＞", "1.000", Red},
        {"ratio 0.999995", ratio_margin, 1, 3, 2, "1.000", "＞", "1.000", Red},
        {"ratio 0.99998", ratio_below, 1, 3, 2, "1.000", "≦", "1.000", Blue},
        {"tension at its limit", tension, 1, 3, 2, "140.0", "＞", "140.0", Red},
        {"displacement -10 against 10", disp, 8, 19, 24, "10.000", "≦", "10.000", Blue},
        {"Ra equal to R", bearing, 11, 12, 10, "R = 900.000", "＜", "Ra = 900.0", Red},
    };
    for (const Row& r : rows) {
        auto w = open(File({r.c}, 2));
        EXPECT_EQ(V(*w, r.value), r.value_text) << r.what;
        EXPECT_EQ(V(*w, r.sign), r.sign_text) << r.what;
        EXPECT_EQ(V(*w, r.limit), r.limit_text) << r.what;
        EXPECT_EQ(colour(w->Lbl_Kek_V.at(r.value)), r.colour) << r.what;
    }

    // The N/mm² unit shows for a tensile stress, its square in it; a
    // compression row says its value is a ratio, inside the table, in both
    // layouts.
    auto w = open(File({tension}, 2));
    EXPECT_EQ(V(*w, 0), QStringLiteral("引張"));
    EXPECT_FALSE(w->Lbl_Kek_Tn.at(3)->isHidden());
    EXPECT_TRUE(w->Lbl_Kek_Tn.at(9)->isHidden());
    EXPECT_EQ(w->Lbl_Kek_Tn.at(3)->text(), QStringLiteral("（N/mm²）"));
    // A pulled pile whose compression side governs names that side, and the
    // name fits its cell.
    Case pulled_comp;
    // Here hi keeps its default 0.5, so the "2516.9" expected below shows that this kind displays
    // t and not the ratio.
    pulled_comp.st_kind = KEKKA_ST_PULLED_COMPRESSION, pulled_comp.t = 2516.9, pulled_comp.ta = 152.5;
    auto p = open(File({pulled_comp}, 2));
    EXPECT_EQ(V(*p, 0), QStringLiteral("引張(圧)"));
    EXPECT_EQ(V(*p, 1), QStringLiteral("2516.9"));
    const QLabel* kind = p->Lbl_Kek_V.at(0);
    // This name is longer than the plain ones, so its drawn width is measured against the label's.
    EXPECT_LE(kind->fontMetrics().horizontalAdvance(kind->text()), kind->width());
    auto c = open(File({Case{}}, 2));
    EXPECT_EQ(V(*c, 0), QStringLiteral("圧縮"));
    EXPECT_FALSE(c->Lbl_Kek_Tn.at(3)->isHidden());
    EXPECT_EQ(c->Lbl_Kek_Tn.at(3)->text(), QStringLiteral("（比）"));
    EXPECT_TRUE(c->Lbl_Kek_Tn.at(9)->isHidden());
    for (int rows : {2, 1}) {
        auto r = open(File({Case{}}, rows));
        QLabel* unit = r->Lbl_Kek_Tn.at(rows == 2 ? 3 : 8);
        EXPECT_EQ(unit->text(), QStringLiteral("（比）")) << rows;
        // The two layouts draw their edge differently: with two pile rows it is the right side of
        // Shp_Kek, with one row the width of the frame that holds the unit.
        const int border = rows == 2 ? r->Shp_Kek->geometry().right() : unit->parentWidget()->width();
        EXPECT_LT(unit->x() + unit->fontMetrics().horizontalAdvance(unit->text()), border) << rows;
        const QString dir = qEnvironmentVariable("TQR_SHOTS");
        if (!dir.isEmpty()) r->grab().save(dir + QStringLiteral("/results-ratio-%1.png").arg(rows));
    }
    EXPECT_EQ(V(*c, 9), QStringLiteral("押込み"));
    // The default case has 1500 against 900, so the bearing check holds: blue, with "≧".
    EXPECT_EQ(colour(c->Lbl_Kek_V.at(11)), Blue);
    EXPECT_EQ(V(*c, 12), QStringLiteral("≧"));
}

TEST_F(Results, TitlesOfWaveAndEarthquakeCases) {
    // Both cases use kind 2 and differ in jisin, so the two titles show that the meaning of kind
    // depends on it.
    Case trough;
    trough.kind = 2;
    Case quake;
    quake.nm = "L.W.L", quake.jisin = 1, quake.kind = 2;
    auto w = open(File({trough, quake}, 1));
    EXPECT_EQ(w->Lbl_Kek_T.at(1)->text(), QStringLiteral("H.W.L  波圧作用時  波の谷が作用"));
    // Button 0 moves on to the second case, which must replace the title in the same window.
    w->Cmd_P_Click(0);
    EXPECT_EQ(w->Lbl_Kek_T.at(1)->text(), QStringLiteral("L.W.L  地震時  港内側から作用"));
}

TEST_F(Results, LayoutFollowsThePileRows) {
    // Two pile rows have a layout of their own; one and three rows share the other frame.
    for (int rows : {1, 2, 3}) {
        auto w = open(File({Case{}}, rows));
        const bool two = rows == 2;
        // isHidden() reports the frame's own setting, so it works although the window is never
        // shown. The first frame must also be disabled when hidden.
        EXPECT_EQ(!w->frm_gm.at(0)->isHidden(), two) << rows;
        EXPECT_EQ(w->frm_gm.at(0)->isEnabled(), two) << rows;
        EXPECT_EQ(!w->frm_gm.at(1)->isHidden(), !two) << rows;
        // The one-row layout shows the first pile row.
        if (!two) {
            // Label 18 shows hi in this layout: the default 0.5 printed with three decimals.
            EXPECT_EQ(V(*w, 18), QStringLiteral("0.500")) << rows;
        }
    }
}

TEST_F(Results, PagingStopsAtTheEnds) {
    auto w = open(File(std::vector<Case>(8), 2));
    EXPECT_EQ(w->Txt_Kek->text(), QStringLiteral("1/8"));
    // "<" on the first case must stay there and not wrap to the last.
    w->Cmd_P.at(1)->click();
    EXPECT_EQ(w->Txt_Kek->text(), QStringLiteral("1/8"));
    w->Cmd_P.at(0)->click();
    w->Cmd_P.at(0)->click();
    EXPECT_EQ(w->Txt_Kek->text(), QStringLiteral("3/8"));
    // From 3/8, five of the ten calls reach the last case and the other five must do nothing.
    for (int i = 0; i < 10; ++i) w->Cmd_P_Click(0);
    EXPECT_EQ(w->Txt_Kek->text(), QStringLiteral("8/8"));
}

TEST_F(Results, NoCaseShowsNothingAndButtonsDoNothing) {
    // A file that says it holds no case is valid, so it gives no message, unlike the damaged files
    // below; the counter starts at 0 instead of 1.
    auto w = open(File({}, 2));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(w->Txt_Kek->text(), QStringLiteral("0/0"));
    w->Cmd_P_Click(0);
    w->Cmd_P_Click(1);
    EXPECT_EQ(w->Txt_Kek->text(), QStringLiteral("0/0"));
    // The label sets are walked by their own index lists, so a gap in the numbering does no harm.
    for (auto* a : {&w->Lbl_Kek_T, &w->Lbl_Kek_V, &w->Lbl_Kek_Tn})
        for (int i : a->indexes()) EXPECT_TRUE(a->at(i)->text().isEmpty()) << i;
    EXPECT_EQ(w->Lbl_Kek_L.at(0)->text(), QStringLiteral("応力度"));  // headers stay
}

// Damaged files: the message once, then only the cases read completely.
TEST_F(Results, BadFilesGiveTheMessageAndCompleteCasesOnly) {
    struct Row {
        const char* what;
        std::string text;
        bool write;  // false: no file at all
        QString counter;
    };
    // Five equal cases of ten lines after one head line; the "missing line" and "truncated" rows
    // are both cut from this text.
    const std::string five = File(std::vector<Case>(5), 2);
    // Case 3 loses its name line (head, then ten lines a case).
    std::string gap = five;
    {
        size_t at = 0;
        // Twenty-two line ends are passed: the head, twenty lines of cases 1 and 2, and the rule
        // of case 3. The offset then stands at the start of its name line.
        for (int i = 0; i < 22; ++i) at = gap.find('\n', at) + 1;
        // Erases up to and including the line end, so the following lines move up and case 3 is
        // one line short.
        gap.erase(at, gap.find('\n', at) + 1 - at);
    }
    // A case counts once it is complete. Half of the five-case text ends inside case 3, so two
    // remain, as with the missing line. Three pile rows are accepted elsewhere in these tests and
    // four are refused. With one case too many, the ones that fit the table are kept and the
    // message still appears.
    const std::vector<Row> rows = {
        {"missing file", "", false, "0/0"},
        {"empty file", "", true, "0/0"},
        {"line missing in case 3", gap, true, "1/2"},
        {"truncated", five.substr(0, five.size() / 2), true, "1/2"},
        {"a 4th pile row", File({Case{}}, 4), true, "0/0"},
        // One case beyond the calculation's table of load cases.
        {"a case beyond the table", File(std::vector<Case>(Kekka::kMaxCases + 1), 1), true,
         QString("1/%1").arg(Kekka::kMaxCases)},
        {"binary garbage", std::string("\x00\xff\x81\r\n\x01", 6), true, "0/0"},
        {"integer field of 40000", "40000 2 10.0 15.0\r\n", true, "0/0"},
    };
    for (const Row& r : rows) {
        // The sink is shared by the rows, so old messages go first or the count of exactly one
        // would fail from the second row on.
        sink.messages.clear();
        // Removes what an earlier row wrote, so each row sees its own file or none.
        std::filesystem::remove(dir.file("CW_KEKKA.DAT"));
        std::unique_ptr<frmKek> w;
        if (r.write) {
            w = open(r.text);
        } else {
            // Built directly, because open() would write a file.
            w = std::make_unique<frmKek>(rt, dir.path(), nullptr);
        }
        ASSERT_EQ(sink.messages.size(), 1u) << r.what;
        EXPECT_EQ(sink.messages[0].text, QStringLiteral("計算結果ファイルが見つかりません")) << r.what;
        EXPECT_EQ(sink.messages[0].caption, QStringLiteral("Error")) << r.what;
        EXPECT_EQ(sink.messages[0].buttons, tqr::forms::Buttons::ok) << r.what;
        EXPECT_EQ(w->Txt_Kek->text(), r.counter) << r.what;
        for (int i = 0; i < 20; ++i) w->Cmd_P_Click(0);
        // Takes the total behind the slash and expects the paging to end there: "1/2" becomes
        // "2/2". "0/0" has no page to move to and stays.
        const QString last = r.counter == "0/0" ? r.counter : r.counter.section('/', 1) + "/" + r.counter.section('/', 1);
        EXPECT_EQ(w->Txt_Kek->text(), last) << r.what;
    }
}

TEST(ResultsMenu, OpensModallyAndReadsTheFileAgain) {
    Main_window_fixture f;
    frmMain& w = f.start();
    write_bytes(f.folder.file("CW_KEKKA.DAT"), File(std::vector<Case>(3), 2));
    tqr::test::mark_finished_run(f.folder.path());
    std::vector<QString> counters;
    // Takes the place of the modal loop: it notes the counter the dialog opens with, pages on once
    // and returns at once, so no dialog waits for a user.
    f.rt.exec_modal = [&](QDialog& d) {
        auto& kek = static_cast<frmKek&>(d);
        counters.push_back(kek.Txt_Kek->text());
        kek.Cmd_P_Click(0);
        return 0;
    };
    // No run of this document wrote the file: the user shows it anyway.
    f.sink.answers = {tqr::forms::Answer::no, tqr::forms::Answer::no};
    w.mnuRunDisp_Click();
    // The file changes between the openings, from three cases to five.
    write_bytes(f.folder.file("CW_KEKKA.DAT"), File(std::vector<Case>(5), 2));
    tqr::test::mark_finished_run(f.folder.path());
    w.mnuRunDisp_Click();
    // "1/5" shows both that the file was read again and that the second window starts on its first
    // case, although the first one had been paged on.
    EXPECT_EQ(counters, (std::vector<QString>{"1/3", "1/5"}));
}

}  // namespace
