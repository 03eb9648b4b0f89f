// The form-runtime controls: events raised by code, option groups, frames,
// lists, text boxes, the tab control, and the screen builder on a small table.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

#include "Dialog_sink.h"
#include "Form_controls.h"
#include "Form_driver.h"
#include "Form_runtime.h"
#include "Screen_table.h"

using namespace tqr::forms;

namespace {

struct Forms : ::testing::Test {
    Scripted_sink sink;
    Form_runtime rt{sink};
    QWidget host;
    Form_controls form{rt};
    Form_driver user{form};
    Event_recorder rec;

    Frame& frame(const std::string& a, int16_t i) { return form.add<Frame>(nullptr, &host, a, i, true); }
    Option_button& option(Frame& f, const std::string& a, int16_t i) { return form.add<Option_button>(&f, &host, a, i); }
};

std::vector<std::string> lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

TEST_F(Forms, OptionHandlersNestInTheOrderTheSettersRun) {
    Frame& fa = frame("fra_a", 0);
    Frame& fb = frame("fra_b", 0);
    for (int16_t i = 0; i < 3; ++i) option(fa, "opt_a", i), option(fb, "opt_b", i);
    // A(0) selects B(1), whose handler selects A(2).
    form.on("opt_a").Click = [&](int16_t i) {
        auto s = rec.enter("A(" + std::to_string(i) + ")");
        if (i == 0) form.opt("opt_b", 1).setValue(true);
    };
    form.on("opt_b").Click = [&](int16_t i) {
        auto s = rec.enter("B(" + std::to_string(i) + ")");
        form.opt("opt_a", 2).setValue(true);
    };
    form.opt("opt_a", 0).setValue(true);
    EXPECT_EQ(rec.log, lines({"A(0) begin", "B(1) begin", "A(2) begin", "A(2) end", "B(1) end", "A(0) end"}));
    // A(2) took the group from A(0) while A(0)'s handler ran.
    EXPECT_FALSE(form.opt("opt_a", 0).Value());
    EXPECT_TRUE(form.opt("opt_a", 2).Value());

    rec.log.clear();
    form.opt("opt_a", 2).setValue(true);  // already on
    form.opt("opt_b", 0).setValue(false);  // turning off
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(Forms, AGroupMayHaveNoOptionOnAndAUserClickSelectsExactlyOne) {
    Frame& f = frame("fra", 0);
    for (int16_t i = 0; i < 3; ++i) option(f, "opt", i);
    rec.watch(form, "opt");
    host.show();
    for (int16_t i = 0; i < 3; ++i) EXPECT_FALSE(form.opt("opt", i).Value());
    EXPECT_TRUE(f.Seen());
    ASSERT_TRUE(user.click(form.opt("opt", 1)));
    ASSERT_TRUE(user.click(form.opt("opt", 2)));
    ASSERT_TRUE(user.click(form.opt("opt", 2)));  // on already: nothing
    // The user's click moves the focus to the option first.
    EXPECT_EQ(rec.log, lines({"opt_GotFocus(1)", "opt_Click(1)", "opt_LostFocus(1)", "opt_GotFocus(2)",
                              "opt_Click(2)"}));
    EXPECT_FALSE(form.opt("opt", 1).Value());
    EXPECT_TRUE(form.opt("opt", 2).Value());
    // The widgets show the same.
    EXPECT_FALSE(static_cast<QAbstractButton*>(form.opt("opt", 1).widget())->isChecked());
    EXPECT_TRUE(static_cast<QAbstractButton*>(form.opt("opt", 2).widget())->isChecked());
}

TEST_F(Forms, OneArraySpanningTwoFramesIsTwoGroups) {
    Frame& f1 = frame("fra", 1);
    Frame& f2 = frame("fra", 2);
    option(f1, "opt", 0), option(f1, "opt", 1), option(f2, "opt", 2), option(f2, "opt", 3);
    form.opt("opt", 2).setValue(true);
    form.opt("opt", 0).setValue(true);
    form.opt("opt", 1).setValue(true);
    EXPECT_FALSE(form.opt("opt", 0).Value());
    EXPECT_TRUE(form.opt("opt", 1).Value());
    EXPECT_TRUE(form.opt("opt", 2).Value());
}

TEST_F(Forms, ADisabledFrameRefusesClicksAndGivesBackTheChildrensOwnState) {
    Frame& f = frame("fra", 0);
    auto& a = option(f, "opt", 0);
    auto& b = option(f, "opt", 1);
    b.setEnabled(false);
    host.show();
    f.setEnabled(false);
    EXPECT_TRUE(a.Enabled());
    EXPECT_FALSE(a.Usable());
    EXPECT_FALSE(user.click(a));
    EXPECT_FALSE(static_cast<QAbstractButton*>(a.widget())->isEnabled());
    // Qt's own click path refuses it too.
    static_cast<QAbstractButton*>(a.widget())->click();
    EXPECT_FALSE(a.Value());
    f.setEnabled(true);
    EXPECT_TRUE(a.widget()->isEnabled());
    EXPECT_FALSE(b.widget()->isEnabled());
    EXPECT_TRUE(user.click(a));
    EXPECT_TRUE(a.Value());
    // Hidden the same way.
    f.setVisible(false);
    EXPECT_TRUE(a.Visible());
    EXPECT_FALSE(a.Seen());
    f.Show_with(true);
    EXPECT_TRUE(a.Seen());
}

// Counts the pixels of a picture that differ from `back` inside `room`.
int marks(const QImage& picture, const QRect& room, QRgb back) {
    int n = 0;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x)
            if (picture.pixel(x, y) != back) ++n;
    return n;
}

TEST_F(Forms, ABorderlessFrameDrawsOnlyItsCaptionAndSoDoTheFramesInsideIt) {
    Frame& page = form.add<Frame>(nullptr, &host, "fra_page", 0, false);
    Frame& inner = form.add<Frame>(&page, page.inner(), "fra_in", 0, true);
    auto& box = form.add<Text_box>(&inner, inner.inner(), "txt_in", 0);
    Frame& apart = frame("fra_apart", 0);
    page.widget()->setGeometry(0, 0, 220, 120);
    inner.widget()->setGeometry(10, 10, 200, 100);
    box.widget()->setGeometry(20, 40, 80, 24);
    apart.widget()->setGeometry(0, 130, 220, 100);
    inner.setCaption(QStringLiteral("設計基準"));
    apart.setCaption(QStringLiteral("設計基準"));
    host.resize(240, 240);
    host.show();

    // Nothing is kept around the contents for a border.
    EXPECT_EQ(page.widget()->contentsMargins(), QMargins());
    EXPECT_EQ(inner.widget()->contentsMargins(), QMargins());
    // The controls inside are drawn by the application's style itself (a
    // style sheet would put each of them under a slower style of its own).
    EXPECT_EQ(box.widget()->style(), QApplication::style());
    EXPECT_EQ(inner.widget()->style(), QApplication::style());

    const QRgb back = host.palette().color(QPalette::Window).rgb();
    const int caption_rows = inner.widget()->fontMetrics().height() + 4;
    box.widget()->hide();
    const QImage drawn = page.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The inner frame's caption is drawn, at its top left...
    EXPECT_GT(marks(drawn, QRect(10, 10, 100, caption_rows), back), 0);
    // ...and no border anywhere: below the caption and along the right.
    EXPECT_EQ(marks(drawn, QRect(0, 10 + caption_rows, 220, 120 - 10 - caption_rows), back), 0);
    EXPECT_EQ(marks(drawn, QRect(120, 0, 100, 120), back), 0);
    // A frame with a border outside them draws it (the check above can fail).
    const QImage bordered = apart.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(marks(bordered, QRect(0, caption_rows, 220, 100 - caption_rows), back), 0);
}

TEST_F(Forms, ListClicksOnAChangeOfSelectionOnly) {
    auto& c = form.add<Combo_box>(nullptr, &host, "cbo", 0, false);
    for (const char* s : {"一", "二", "三"}) c.AddItem(QString::fromUtf8(s));
    rec.watch(form, "cbo");
    c.setListIndex(2);
    c.setListIndex(2);
    EXPECT_EQ(rec.log, lines({"cbo_Click(0)"}));
    c.setText(QString::fromUtf8("二"));
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(rec.log.size(), 2u);
    c.setText(QString::fromUtf8("四"));  // no entry
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(rec.log.size(), 2u);
    c.setListIndex(-1);
    EXPECT_EQ(c.Text(), QString());
    EXPECT_EQ(static_cast<QComboBox*>(c.widget())->currentIndex(), -1);
    EXPECT_THROW(c.setListIndex(3), std::out_of_range);
    // Clear raises nothing and leaves no selection.
    c.setListIndex(0);
    rec.log.clear();
    c.Clear();
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_TRUE(rec.log.empty());
}

// Each entry keeps the number given to it until the list is cleared;
// outside the list nothing is read or written.
TEST_F(Forms, ListEntriesKeepTheirItemData) {
    auto& c = form.add<Combo_box>(nullptr, &host, "cbo", 1, false);
    c.AddItem("a");
    c.AddItem("b");
    c.setItemData(1, 65538);
    c.setItemData(5, 9);
    EXPECT_EQ(c.ItemData(0), 0);
    EXPECT_EQ(c.ItemData(1), 65538);
    EXPECT_EQ(c.ItemData(-1), 0);
    EXPECT_EQ(c.ItemData(2), 0);
    c.Clear();
    c.AddItem("c");
    EXPECT_EQ(c.ItemData(0), 0);
    EXPECT_EQ(c.ItemData(1), 0);
}

TEST_F(Forms, EditableBoxKeepsATextThatIsNoEntry) {
    auto& c = form.add<Combo_box>(nullptr, &host, "cbo", 12, true);
    c.AddItem("L65x65x8");
    c.AddItem("P-T型");
    c.setText("12.5");
    EXPECT_EQ(c.Text(), "12.5");
    EXPECT_EQ(c.ListIndex(), -1);
    c.setText(QString::fromUtf8("P-T型"));
    EXPECT_EQ(c.ListIndex(), 1);
}

// A number box settles on a text that is a number whole: sign, digits with
// at most one point, blanks around; anything else (an exponent too) is
// refused and the box goes back to the number it held before the entry.
TEST_F(Forms, NumberBoxSettlesOnlyOnAWholeNumber) {
    auto& t = form.add<Text_box>(nullptr, &host, "txt", 0);
    t.setText("1");
    t.setNumber(QStringLiteral("基本条件：a"));
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"5", true},     {" -5.25 ", true}, {"5.", true},      {".5", true},    {"+0", true},
        {"", true},      {"  ", true},      {".", false},      {"e3", false},   {"1e3", false},
        {"1E-3", false}, {"2.5e+2", false}, {"1e", false},     {"5..", false},  {"1.2.3", false},
        {"abc", false},  {"6.00abc0", false}, {"- 5", false},  {"+-5", false},  {"５", false},
        {"1,5", false},  {"3-", false},
    };
    for (const auto& c : cases) {
        t.setText("1");
        t.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(!t.settle(), c.number) << c.text;
        EXPECT_EQ(t.Text(), c.number ? QString::fromUtf8(c.text) : QStringLiteral("1")) << c.text;
    }
}

// The user's entry is judged whole when the box is left: a refused key
// never leaves the keys around it to make a number ("2,50" was 250, "3a5"
// 35); the box goes back to the value before the entry, and the message
// names the entry and the field.
TEST_F(Forms, ANumberEntryIsRefusedWholeNeverComposed) {
    auto& t = form.add<Text_box>(nullptr, &host, "txt", 0);
    t.setNumber(QStringLiteral("杭寸法：杭長"));
    QString status;
    rt.status_hook = [&](const QString& s) { status = s; };
    for (const char* typed : {"2,50", "1,5", "1.2.3", "3a5", "3-", "1e3"}) {
        t.setText("12.000");
        status.clear();
        user.type(t, QString::fromLatin1(typed));
        EXPECT_EQ(t.Text(), QStringLiteral("12.000")) << typed;
        EXPECT_EQ(status, QStringLiteral("杭寸法：杭長：「%1」は数値ではありません。数値を入力してください。")
                              .arg(QString::fromLatin1(typed)))
            << typed;
    }
    // A number typed over a refused entry is taken as typed.
    EXPECT_TRUE(user.type(t, QStringLiteral("2.5")));
    EXPECT_EQ(t.Text(), QStringLiteral("2.5"));
    // An entry once taken is the value a later refusal goes back to.
    user.type(t, QStringLiteral("7,"));
    EXPECT_EQ(t.Text(), QStringLiteral("2.5"));
}

TEST_F(Forms, TextChangeFocusAndTheCp932LengthLimit) {
    auto& t = form.add<Text_box>(nullptr, &host, "txt", 0);
    auto& other = form.add<Text_box>(nullptr, &host, "txt", 1);
    t.setMaxLength(60, Length_unit::bytes);
    rec.watch(form, "txt");
    t.setText("abc");
    t.setText("abc");
    EXPECT_EQ(rec.log, lines({"txt_Change(0)"}));
    rec.log.clear();
    // Typing replaces the selection made on focus; the focus leaves after.
    EXPECT_TRUE(user.type(t, "x"));
    EXPECT_EQ(rec.log, lines({"txt_GotFocus(0)", "txt_Change(0)", "txt_LostFocus(0)"}));
    EXPECT_EQ(t.Text(), "x");
    // Focus moving from one box to another: the old one loses it first.
    rec.log.clear();
    user.focus(&t);
    user.focus(&other);
    EXPECT_EQ(rec.log, lines({"txt_GotFocus(0)", "txt_LostFocus(0)", "txt_GotFocus(1)"}));
    user.focus(nullptr);

    EXPECT_FALSE(user.type(t, QString(61, 'a')));
    EXPECT_EQ(t.Text(), QString(60, 'a'));
    EXPECT_FALSE(user.type(t, QString(31, QChar(0x6F22))));  // 漢: 2 bytes each
    EXPECT_EQ(t.Text(), QString(30, QChar(0x6F22)));
    // A character with no CP932 form is refused as typed, with the message.
    t.setText("ok");
    EXPECT_FALSE(t.user_edit(QString::fromUtf8("ok😀")));
    EXPECT_EQ(t.Text(), "ok");
    EXPECT_EQ(static_cast<QLineEdit*>(t.widget())->text(), "ok");
    EXPECT_FALSE(sink.messages.empty());
}

TEST_F(Forms, FocusSelectsTheWholeText) {
    auto& t = form.add<Text_box>(nullptr, &host, "txt", 0);
    t.setText("12.500");
    user.focus(&t);
    EXPECT_EQ(t.SelStart(), 0);
    EXPECT_EQ(t.SelLength(), 6);
}

TEST_F(Forms, CheckBoxAndScrollBarRaiseOnChange) {
    auto& c = form.add<Check_box>(nullptr, &host, "chk", 0);
    auto& s = form.add<Scroll_bar>(nullptr, &host, "scr", 0, true);
    s.setMin(-10), s.setMax(10);
    rec.watch(form, "chk");
    form.on("scr").Change = [&](int16_t i) {
        rec.add("scr_Change(" + std::to_string(i) + ") " + std::to_string(s.Value()));
        if (s.Value() != 0) s.setValue(0);  // the arrow strip resets itself
    };
    c.setValue(1);
    c.setValue(1);
    host.show();
    EXPECT_TRUE(user.click(c));
    EXPECT_EQ(c.Value(), 0);
    s.setValue(1);
    EXPECT_EQ(rec.log, lines({"chk_Click(0)", "chk_GotFocus(0)", "chk_Click(0)", "scr_Change(0) 1", "scr_Change(0) 0"}));
    EXPECT_EQ(s.Value(), 0);
}

TEST_F(Forms, TabControlKeepsACurrentTabThatIsDisabledAndRaisesOnlyForTheUser) {
    auto& tabs = form.add<SSTab>(nullptr, &host, "tab", 0, QStringList{"一", "二", "三"});
    rec.watch(form, "tab");
    host.show();
    tabs.setTab(1);
    EXPECT_TRUE(rec.log.empty());
    tabs.setTabEnabled(1, false);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(tabs.tabs()->currentIndex(), 1);
    EXPECT_EQ(tabs.tabs()->currentWidget(), tabs.page(1));  // the page turned too
    EXPECT_FALSE(tabs.TabEnabled(1));
    EXPECT_TRUE(user.choose_tab(tabs, 0));
    EXPECT_EQ(rec.log, lines({"tab_Click(0, 1)"}));
    EXPECT_FALSE(user.choose_tab(tabs, 1));  // disabled
    tabs.setTabVisible(2, false);
    EXPECT_FALSE(tabs.tabs()->isTabVisible(2));
    EXPECT_FALSE(user.choose_tab(tabs, 2));
    // A click on the Qt tab bar of a disabled tab leaves the state as it was.
    tabs.tabs()->setCurrentIndex(1);
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTabCaption(0, "土質条件");
    EXPECT_EQ(tabs.Caption(), "土質条件");
    EXPECT_EQ(rec.log.size(), 1u);
    EXPECT_THROW(tabs.setTab(3), std::out_of_range);
}

// A figure drawn only once it is needed: the image keeps the figure's room
// meanwhile, and what is seen or asked for is always the drawn figure.
TEST_F(Forms, APictureDrawnOnDemandIsDrawnOnceWhenFirstPaintedOrAskedFor) {
    const QSize size(30, 20);
    int drawn = 0;
    const auto draw = [&drawn, size] {
        ++drawn;
        QPixmap p(size);
        p.fill(Qt::red);
        return p;
    };
    QWidget page(&host);
    page.hide();
    auto& shown = form.add<Image>(nullptr, &page, "img", 0);
    auto& asked = form.add<Image>(nullptr, &page, "img", 1);
    shown.setPicture(size, draw);
    asked.setPicture(size, draw);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(shown.widget()->sizeHint(), size);  // the room of the drawn figure
    EXPECT_EQ(shown.widget()->minimumSizeHint(), size);
    // Nothing is painted into memory for a figure not yet seen.
    EXPECT_TRUE(static_cast<QLabel*>(shown.widget())->pixmap().isNull());
    // Asked for while hidden: drawn then, once.
    EXPECT_EQ(asked.Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(asked.Picture().size(), size);
    EXPECT_EQ(drawn, 1);
    // Shown with its page: drawn as it first paints (its window is on the
    // screen by then), and what it paints is the figure.
    host.show();
    page.show();
    EXPECT_EQ(drawn, 1);
    const QImage painted = shown.widget()->grab().toImage();
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(static_cast<QLabel*>(shown.widget())->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    page.hide();
    page.show();
    shown.widget()->grab();
    EXPECT_EQ(drawn, 2);
    // Set while visible: drawn at once. A plain picture set later replaces a pending one.
    auto& visible = form.add<Image>(nullptr, &page, "img", 2);
    visible.widget()->show();
    visible.setPicture(size, draw);
    EXPECT_EQ(drawn, 3);
    page.hide();
    auto& replaced = form.add<Image>(nullptr, &page, "img", 3);
    replaced.setPicture(size, draw);
    QPixmap blue(5, 5);
    blue.fill(Qt::blue);
    replaced.setPicture(blue);
    page.show();
    replaced.widget()->grab();
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(replaced.Picture().size(), QSize(5, 5));
    // The plain picture's own room, not the pending figure's.
    EXPECT_EQ(replaced.widget()->sizeHint(), QSize(5, 5));
}

TEST_F(Forms, UnknownIndexesAndDuplicatesAreProgrammingErrors) {
    Frame& f = frame("fra", 0);
    option(f, "txt_gm4", 5);
    EXPECT_THROW(form.opt("txt_gm4", 4), std::out_of_range);
    EXPECT_THROW(form.txt("txt_gm4", 5), std::out_of_range);  // another kind
    EXPECT_THROW(form.opt("nothing", 0), std::out_of_range);
    EXPECT_THROW(option(f, "txt_gm4", 5), std::logic_error);
    EXPECT_THROW(form.add<Text_box>(nullptr, &host, "txt_gm4", 6), std::logic_error);
}

Screen_table small_table() {
    Screen_table t;
    t.tabs_array = "tab_x";
    t.tabs_index = 0;
    t.tab_captions = {"条件その１", "条件その２"};
    auto row = [&](std::string a, int16_t i, Kind k, std::string cap, Parent p, Cell c = {}) {
        Screen_row r;
        r.array = std::move(a), r.index = i, r.kind = k, r.caption = std::move(cap), r.parent = std::move(p);
        r.cell = c;
        t.rows.push_back(r);
        return &t.rows.back();
    };
    row("fra_x", 0, Kind::frame, "設計基準", {"", 0, 0});
    row("opt_x", 0, Kind::option, "港湾基準", {"fra_x", 0}, {0, 0});
    row("opt_x", 1, Kind::option, "漁港基準", {"fra_x", 0}, {0, 1});
    row("txt_x", 0, Kind::text, "", {"", 0, 1}, {0, 1})->max_length = 60;
    t.rows.back().length_unit = Length_unit::bytes;
    Screen_row* placed = row("fra_x", 1, Kind::frame, "杭", {"", 0, 1});
    placed->rect = Twips_rect{4920, 600, 3000, 1500};
    row("lbl_x", 0, Kind::label, "位置", {"fra_x", 1}, {0, 0});
    return t;
}

TEST_F(Forms, BuilderMakesEveryRowOnceAndPlacesGivenPositions) {
    SSTab& tabs = build_screen(form, small_table(), &host);
    EXPECT_EQ(tabs.Tabs(), 2);
    EXPECT_EQ(form.opt("opt_x", 1).Caption(), "漁港基準");
    EXPECT_EQ(form.opt("opt_x", 1).frame(), &form.fra("fra_x", 0));
    EXPECT_EQ(form.txt("txt_x", 0).MaxLength(), 60);
    EXPECT_EQ(form.txt("txt_x", 0).length_unit(), Length_unit::bytes);
    EXPECT_EQ(form.txt("txt_x", 0).widget()->parentWidget(), tabs.page(1));
    EXPECT_EQ(form.fra("fra_x", 1).widget()->x(), 328);  // 4920 / 15
    EXPECT_EQ(form.fra("fra_x", 1).widget()->y(), 40);
    form.fra("fra_x", 1).setLeft(1500);
    EXPECT_EQ(form.fra("fra_x", 1).widget()->x(), 100);
    EXPECT_EQ(form.lbl("lbl_x", 0).Caption(), "位置");
    // The options of the built frame are one group.
    form.opt("opt_x", 0).setValue(true);
    form.opt("opt_x", 1).setValue(true);
    EXPECT_FALSE(form.opt("opt_x", 0).Value());
}

TEST_F(Forms, BuilderRefusesAFaultyTableAndMakesNothingOfIt) {
    Screen_table dup = small_table();
    dup.rows.push_back(dup.rows[1]);
    EXPECT_THROW(build_screen(form, dup, &host), std::logic_error);
    Screen_table orphan = small_table();
    orphan.rows[5].parent = {"fra_x", 7};
    EXPECT_THROW(build_screen(form, orphan, &host), std::logic_error);
    Screen_table no_page = small_table();
    no_page.rows[0].parent.page = 2;
    EXPECT_THROW(build_screen(form, no_page, &host), std::logic_error);
    EXPECT_TRUE(form.all().empty());
    EXPECT_NO_THROW(build_screen(form, small_table(), &host));
}

// A screen not built yet answers lookups with stand-ins of the right kind,
// which show nothing and never count as made; building it makes the real
// controls, which the lookups find from then on.
TEST_F(Forms, ExpectedRowsAnswerWithStandInsUntilTheyAreBuilt) {
    host.show();
    expect_rows(form, small_table());
    Option_button& stand_in = form.opt("opt_x", 1);
    EXPECT_EQ(stand_in.Caption(), "漁港基準");
    EXPECT_EQ(form.txt("txt_x", 0).MaxLength(), 60);
    EXPECT_THROW(form.txt("opt_x", 1), std::out_of_range);  // another kind
    EXPECT_THROW(form.opt("opt_x", 2), std::out_of_range);  // not in the table
    EXPECT_EQ(&form.opt("opt_x", 1), &stand_in);            // one stand-in per control
    EXPECT_FALSE(form.has("opt_x", 1));
    EXPECT_TRUE(form.all().empty());
    form.fra("fra_x", 1).Show_with(true);
    EXPECT_FALSE(form.fra("fra_x", 1).widget()->isVisible());
    EXPECT_FALSE(host.isAncestorOf(stand_in.widget()));

    SSTab& tabs = build_screen(form, small_table(), &host);
    form.drop_stand_ins();
    EXPECT_TRUE(form.has("opt_x", 1));
    EXPECT_TRUE(tabs.widget()->isAncestorOf(form.opt("opt_x", 1).widget()));
    EXPECT_EQ(form.opt("opt_x", 1).Caption(), "漁港基準");
    EXPECT_THROW(form.opt("opt_x", 2), std::out_of_range);
}

}  // namespace
