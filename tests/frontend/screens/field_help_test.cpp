// Field formatting when the user leaves a box, and the fields' one-line help
// in the status bar, on the real screens; the help set's field lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include <fstream>
#include <sstream>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Field_help.h"
#include "Screen7.h"
#include "field_list.h"
#include "real_screens.h"
#include "test_support.h"

// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using tqr::forms::Control;
using tqr::forms::Kind;
using tqr::forms::Text_box;

// Drives the boxes through the form's own focus calls and judges the outcome by two things: the
// text left in the box and the text in the status bar panel. The panel keeps its text from one
// step to the next, so a test that looks for a message or a sentence first puts a known text
// there.
struct Fields : Real_screens {
    QString panel() const { return window->StatusBar1_panel1->text(); }
    // Writes the label directly, past the code that shows help and refusals, so the text can serve
    // as a starting mark: whatever differs afterwards was written by the code under test.
    void set_panel(const QString& t) { window->StatusBar1_panel1->setText(t); }
    // What the user does: focus into the box, the text put in (typed or
    // pasted), focus out. False when the box refused the text.
    bool enter(Text_box& box, const QString& text) {
        // The focus goes in before the edit because leaving the box is half of what is tested, and
        // a box can only be left once it has been entered.
        s->form.move_focus(&box);
        const bool taken = box.user_edit(text);
        // Leaving the box runs the number check and the formatting. The result in taken was fixed
        // before that, so true means only that the edit itself was accepted: "1e400" returns true,
        // yet the box is back at "2.000" afterwards.
        s->form.move_focus(nullptr);
        return taken;
    }
    // Qt delivers moves without a pressed button only to widgets that track the mouse. An event
    // sent by hand skips that condition, so this helper works on a widget without tracking too;
    // SharedSentences therefore asks for the tracking separately.
    void mouse_over(QWidget* w) {
        // The event can live on the stack because sendEvent handles it before returning and takes
        // no ownership. For the same reason the panel can be read straight after the call.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
};

// ---- Formatting on focus loss ---------------------------------------------

struct Format_case {
    // Array name and index together pick the control, as in txt_gm1(1). The same box may appear in
    // several rows, so a test has to reset it for each row.
    const char* array;
    int16_t index;
    const char* typed;
    // In Format_cases this is the text in the box after it is left. In Finer_cases it is the
    // reason the status bar must give, and the box itself has to stay empty.
    const char* shown;
};

// The pattern's decimals are filled in; a value finer than the pattern is
// refused (below), never rounded to it.
const Format_case Format_cases[] = {
    {"txt_gm1", 1, "12.5", "12.500"},
    {"txt_gm1", 1, "-3", "-3.000"},
    {"txt_gm1", 1, "23.456", "23.456"},  // a level beyond ±99.999 m is refused (its range)
    {"txt_gm1", 1, "0.0010", "0.001"},
    {"txt_gm2", 3, "25.", "25"},          // "#0"; a fraction in these whole years is refused
    {"txt_gm8", 21, "0.0123", "0.0123000"},  // rebar ratio, seven decimals
    {"txt_gm1", 2, "", ""},
    {"txt_gm7", 8, "125.0", "125"},       // rebar pitch "0"
    {"txt_gm15", 9, "3", "3"},            // "##0"
    {"txt_gm13", 42, "1", "1.00"},
    {"txt_gm10", 2, "1.23", "1.23"},
    {"txt_gm16", 6, "-2.5", "-2.500"},
    {"txt_gm4", 5, "1", "1.000"},
    {"txt_gm11", 3, "10", "10.000"},
    // The names are never rewritten.
    {"txt_gm1", 0, "12.5", "12.5"},
    {"txt_gm1", 10, "3.0", "3.0"},
    {"txt_gm11", 0, "1.5", "1.5"},
    {"txt_gm11", 5, "2", "2"},
    // The unit weights as the superstructure screen's load shows them; the
    // curtain wall's correction factors with three decimals.
    {"txt_gm6", 2, "24", "24.000"},
    {"txt_gm6", 3, "10.1", "10.100"},
    {"txt_gm14", 7, "1", "1.000"},
    {"txt_gm14", 8, "0.123", "0.123"},
};

// Finer than the box shows: the shown value would be the stored one, so the
// entry is refused as typed, the box keeping its value, the place first.
const Format_case Finer_cases[] = {
    {"txt_gm1", 1, "23.4567", "小数第3位より細かい値です"},
    {"txt_gm1", 1, "0.0005", "小数第3位より細かい値です"},
    {"txt_gm7", 8, "125.5", "整数ではありません"},
    {"txt_gm15", 9, "2.5", "整数ではありません"},
    {"txt_gm10", 2, "1.234", "小数第2位より細かい値です"},
    {"txt_gm14", 8, "0.12345", "小数第3位より細かい値です"},
    {"txt_gm10", 6, "1.23456", "小数第3位より細かい値です"},  // the cohesion level
};

// Fineness is judged by the value and not by the count of typed digits: "0.0010" has four
// decimals, but 0.001 needs only three, so it is accepted and shown as "0.001". "0.0005" needs the
// fourth and stands among the refused entries.
TEST_F(Fields, LeavingABoxShowsItsNumberInTheBoxPattern) {
    for (const Format_case& c : Format_cases) {
        Text_box& box = txt(c.array, c.index);
        // txt_gm1(1) comes up several times in the table. Emptying the box keeps a result of the
        // previous row from passing as the result of this one.
        box.setText(QString());
        ASSERT_TRUE(enter(box, QString::fromUtf8(c.typed))) << c.array << "(" << c.index << ")";
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.shown)) << c.array << "(" << c.index << ") " << c.typed;
    }
}

// The entry goes through the same steps as an accepted one, but must leave two traces: the box at
// its earlier value, here empty, and a message made of field name, typed text and reason.
TEST_F(Fields, AValueFinerThanTheBoxShowsIsRefused) {
    for (const Format_case& c : Finer_cases) {
        Text_box& box = txt(c.array, c.index);
        box.setText(QString());
        // Cleared for each row, so the message checked below can only come from this entry and not
        // from the row before.
        set_panel(QString());
        // Either moment of refusal is accepted. The edit may be turned down at once, which makes
        // enter false, or it may be taken and then undone when the box is left, which leaves the
        // text empty. The line fails only when the entry was taken and something stayed in the
        // box.
        EXPECT_FALSE(enter(box, QString::fromUtf8(c.typed)) && !box.Text().isEmpty());
        EXPECT_EQ(box.Text(), QString()) << c.array << "(" << c.index << ") " << c.typed;
        // The message has to begin with the box's own field name, followed by ：「 and the entry
        // exactly as typed. For "23.4567" the typed digits must appear in full, not a rounded
        // form.
        EXPECT_TRUE(panel().startsWith(box.field_name() + QStringLiteral("：「") + QString::fromUtf8(c.typed)))
            << panel().toStdString();
        EXPECT_TRUE(panel().contains(QString::fromUtf8(c.shown))) << panel().toStdString();
    }
}

TEST_F(Fields, FocusSelectsTheWholeText) {
    Text_box& full = txt("txt_gm1", 1);
    full.setText(QStringLiteral("12.500"));
    s->form.move_focus(&full);
    EXPECT_EQ(full.SelStart(), 0);
    // Six is the length of "12.500", so with the start at 0 the selection covers every character
    // and the next key typed replaces the whole number.
    EXPECT_EQ(full.SelLength(), 6);
    Text_box& empty = txt("txt_gm1", 2);
    empty.setText(QString());
    s->form.move_focus(&empty);
    // An empty box has nothing to select; the focus must cope with the zero length and leave no
    // selection behind.
    EXPECT_EQ(empty.SelLength(), 0);
    s->form.move_focus(nullptr);
}

// The rewrite of the cohesion level does not reach the working record: it
// keeps the value typed (a finer one is refused, above).
TEST_F(Fields, CohesionLevelKeepsItsTypedValueBehindTheShownOne) {
    // Two boxes feed two working records: txt_gm10(6) writes Wk_doso[0] and txt_gm16(6) writes
    // Wk_doso[1]. The test enters a number in each and compares the text shown with the number
    // kept.
    Text_box& level = txt("txt_gm10", 6);
    level.setText(QString());
    ASSERT_TRUE(enter(level, QStringLiteral("1.2")));
    EXPECT_EQ(level.Text(), QStringLiteral("1.200"));
    EXPECT_DOUBLE_EQ(s->screen7->Wk_doso[0].Doso_cref, 1.2);
    // Leaving the box has just rewritten "1.2" as "1.200". Format_sw must read 0 once that is
    // over.
    EXPECT_EQ(window->Format_sw, 0);
    Text_box& rear = txt("txt_gm16", 6);
    ASSERT_TRUE(enter(rear, QStringLiteral("-2.5")));
    EXPECT_EQ(rear.Text(), QStringLiteral("-2.500"));
    EXPECT_DOUBLE_EQ(s->screen7->Wk_doso[1].Doso_cref, -2.5);
    // Letters after the number: the entry is refused when the box is left,
    // and the working record keeps -2.5.
    enter(rear, QStringLiteral("-2.5m"));
    // What comes back is the text the box held before the edit, already formatted as "-2.500", and
    // not the "-2.5" first typed. The result of enter is ignored here because the state after
    // leaving is what counts.
    EXPECT_EQ(rear.Text(), QStringLiteral("-2.500"));
    EXPECT_DOUBLE_EQ(s->screen7->Wk_doso[1].Doso_cref, -2.5);
}

// A number box refuses, when it is left, an entry that is no number whole:
// it keeps its value and the status bar names the screen and the field.
// An unfinished number is put back the same way.
TEST_F(Fields, NumberBoxesRefuseLettersAndNameTheField) {
    // One entry that must be refused. The last member is the text the message has to start with,
    // which is the screen's name and not the name of the single box.
    struct Refused {
        const char* array;
        int16_t index;
        const char* typed;
        const char* field;  // in the message
    };
    // Some rows begin with a valid number, such as "12.5m" and "6.00abc0". A check that read only
    // the leading digits would accept 12.5 or 6.00, so these rows prove that the whole text has to
    // be a number.
    const Refused cases[] = {
        {"txt_gm1", 3, "abc", "基本条件"},
        {"txt_gm1", 4, "12.5m", "基本条件"},
        {"txt_gm1", 1, "6.00abc0", "基本条件"},
        {"txt_gm1", 1, "１２", "基本条件"},  // full-width digits are no number of the file
        {"txt_gm6", 2, "24.5kN", "上部工"},
        {"txt_gm8", 0, "x", "杭寸法"},
    };
    for (const Refused& c : cases) {
        Text_box& box = txt(c.array, c.index);
        // A known number goes in first. It is the value the box must fall back to, and it differs
        // from every typed text, so a refused entry cannot be mistaken for an accepted one.
        box.setText(QStringLiteral("1.000"));
        set_panel(QString());
        enter(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.Text(), QStringLiteral("1.000")) << c.array << "(" << c.index << ") " << c.typed;
        // The reason must speak of a number (数値), which tells this refusal apart from the one for
        // too many decimals, whose texts stand in Finer_cases.
        EXPECT_TRUE(panel().contains(QStringLiteral("数値"))) << panel().toStdString();
        // The place first: the status bar cuts a long text at its right end.
        EXPECT_TRUE(panel().startsWith(QString::fromUtf8(c.field))) << panel().toStdString();
        // The opening bracket introduces the quoted entry, so the message reads screen, field,
        // then the typed text.
        EXPECT_TRUE(panel().contains(QStringLiteral("：「"))) << panel().toStdString();
        EXPECT_TRUE(panel().contains(QStringLiteral("："))) << panel().toStdString();  // screen：field
    }
    // A text box takes any text.
    Text_box& name_box = txt("txt_gm1", 0);  // the job name takes any text
    // This property decides between the two behaviours: a box that is no number box skips the
    // check, so "abc" is taken.
    EXPECT_FALSE(name_box.is_number());
    EXPECT_TRUE(enter(name_box, QStringLiteral("abc")));

    // Typing a number goes through its unfinished forms; one left unfinished
    // goes back to the number the box held.
    Text_box& level = txt("txt_gm1", 1);
    // "1e3" would read as 1000 in C++, but the boxes do not accept the exponent form, so it is put
    // back like the four texts that are no complete number.
    for (const char* unfinished : {"-", ".", "1e", "+", "1e3"}) {
        level.setText(QStringLiteral("2.000"));
        set_panel(QString());
        s->form.move_focus(&level);
        // The edit itself must succeed. If "-" were refused while typing, "-3" could never be
        // typed key by key, so the judgement has to wait until the box is left.
        EXPECT_TRUE(level.user_edit(QString::fromUtf8(unfinished))) << unfinished;
        s->form.move_focus(nullptr);
        EXPECT_EQ(level.Text(), QStringLiteral("2.000")) << unfinished;
        EXPECT_TRUE(panel().contains(QStringLiteral("数値"))) << unfinished;
    }
    // The same when the screen is stored with the focus still in the box.
    level.setText(QStringLiteral("2.000"));
    // No focus change happens between the edit and the store, so the handler that runs on leaving
    // cannot have tidied the box before the screen is read.
    s->form.move_focus(&level);
    level.user_edit(QStringLiteral("-"));
    s->Screen_store_current();
    // Checked while the focus is still in the box. That shows the store itself put the number
    // back; after the next line it could also have been the focus loss.
    EXPECT_EQ(level.Text(), QStringLiteral("2.000"));
    s->form.move_focus(nullptr);
}

// A pair of texts on either side of a box's limit. The longer one exceeds the shorter by a single
// half-width character, so a limit that is off by one in either direction fails.
struct Length_case {
    const char* array;
    int16_t index;
    QString fits, too_long;
};

TEST_F(Fields, BoxesRefuseTextBeyondTheirLength) {
    // Ten characters is the limit of the number boxes added by the three loops below; with one
    // more digit the text has eleven and must be refused.
    const QString digits10 = QStringLiteral("1234567890");
    // Both rows meet the same limit of 60. Sixty letters count 60, and thirty full-width
    // characters count 30 x 2 = 60. One more letter makes 61 in either case, although the second
    // text then has only 31 characters.
    std::vector<Length_case> cases = {
        // The job name counts half-width characters; a full-width one takes two.
        {"txt_gm1", 0, QString(60, QLatin1Char('a')), QString(61, QLatin1Char('a'))},
        {"txt_gm1", 0, QString(30, QChar(0x696D)), QString(30, QChar(0x696D)) + QLatin1Char('a')},
    };
    for (int16_t i : {5, 6}) cases.push_back({"txt_gm4", i, digits10, digits10 + QLatin1Char('1')});
    for (int16_t i : {7, 8, 9}) cases.push_back({"txt_gm14", i, digits10, digits10 + QLatin1Char('1')});
    for (int16_t i : {6, 7, 8, 9}) cases.push_back({"txt_gm15", i, digits10, digits10 + QLatin1Char('1')});
    for (const Length_case& c : cases) {
        Text_box& box = txt(c.array, c.index);
        box.setText(QString());
        // The focus stays in the box for both edits, so the second one is tried on a box that
        // already holds the longest text allowed.
        s->form.move_focus(&box);
        EXPECT_TRUE(box.user_edit(c.fits)) << c.array << "(" << c.index << ")";
        // Unlike an unfinished number, a text that is too long is turned down at the edit itself,
        // before the box is left.
        EXPECT_FALSE(box.user_edit(c.too_long)) << c.array << "(" << c.index << ")";
        // The refused text must not be cut to fit and stored in part. This is read before the
        // focus leaves, because leaving would rewrite a number in its pattern, as "1" becomes
        // "1.000" in txt_gm4(5).
        EXPECT_EQ(box.Text(), c.fits);
        s->form.move_focus(nullptr);
    }
    // Any other box takes a long text.
    EXPECT_TRUE(enter(txt("txt_gm1", 1), QString(200, QLatin1Char('9'))));
}

// Bad input keeps a valid text: a number too large to show stays as typed,
// a pasted text with line breaks is refused.
TEST_F(Fields, BadTextsKeepTheBoxValid) {
    // Covers two moments of refusal: numbers out of range are taken by the edit and undone on
    // leaving, while texts with a line break never get into the box.
    Text_box& box = txt("txt_gm1", 1);
    box.setText(QString());
    // A number beyond the range of a double (it would read as 0) goes
    // back to the box's number when the box is left.
    const QString huge = QString(400, QLatin1Char('9'));
    // Four hundred nines are close to 1e400, far beyond the largest double of about 1.8e308. The
    // edit succeeds, as this box has no length limit that would stop it, and the check on leaving
    // has to catch the value.
    ASSERT_TRUE(enter(box, huge));
    // The box was empty before the entry, so going back means being empty again. No zero and no
    // infinity may appear in its place.
    EXPECT_EQ(box.Text(), QString());
    box.setText(QStringLiteral("2.000"));
    // A similar size written in five characters, so the result cannot depend on the length of the
    // text. The box now holds a number beforehand, and that number must return.
    ASSERT_TRUE(enter(box, QStringLiteral("1e400")));
    EXPECT_EQ(box.Text(), QStringLiteral("2.000"));
    box.setText(QStringLiteral("12.500"));
    // The part before the break, 1.5, is a valid number, yet nothing of the pasted text may be
    // used. The next line shows that a single break at the very end is enough for a refusal.
    EXPECT_FALSE(enter(box, QStringLiteral("1.5\r\n2.5")));
    EXPECT_FALSE(enter(box, QStringLiteral("7\n")));
    EXPECT_EQ(box.Text(), QStringLiteral("12.500"));
}

// ---- Help sentences -------------------------------------------------------

struct Sentence {
    // Array and index are the key under which expected_sentences files the row, so a control can
    // have one sentence only.
    const char* array;
    int16_t index;
    // Compared with the panel as a whole, including the half-width kana and full-width signs, so a
    // changed width of one character already fails.
    const char* sentence;
};

// Every control's sentence, one line per control, as the design lists them.
const Sentence Design_sentences[] = {
        {"txt_gm1", 0, "業務名称を入力します（半角60文字まで）"},
        {"txt_gm1", 1, "上部工天端高（標高 m）を入力します"},
        {"txt_gm1", 2, "上部工下面高（標高 m）を入力します"},
        {"txt_gm1", 3, "ｶｰﾃﾝ版の下端高（標高 m）を入力します"},
        {"txt_gm1", 4, "ﾏｳﾝﾄﾞ天端高（標高 m）を入力します。ﾏｳﾝﾄﾞがなければ地盤高の値を入力します"},
        {"txt_gm1", 5, "波圧計算で使用する地盤高(標高 m)を入力します。前杭側／後杭側で地盤高が違う場合は前杭側の値を入力します"},
        {"txt_gm1", 6, "H.H.W.Lでの潮位を入力します"},
        {"txt_gm1", 7, "H.W.Lでの潮位を入力します"},
        {"txt_gm1", 8, "L.W.Lでの潮位を入力します"},
        {"txt_gm1", 9, "任意潮位を入力します"},
        {"txt_gm1", 10, "任意潮位の名称を入力します（半角８文字まで）"},
        {"opt_gm1", 0, "設計基準を指定します。基準により設計震度の入力項目が切り替わります"},
        {"opt_gm1", 1, "設計基準を指定します。基準により設計震度の入力項目が切り替わります"},
        {"opt_gm1", 2, "杭頭部の結合計算／カーテン版の断面計算に使用する計算法を指定します"},
        {"opt_gm1", 3, "杭頭部の結合計算／カーテン版の断面計算に使用する計算法を指定します"},
        {"opt_gm1", 4, "設計・検討を行う構造物を選択します"},
        {"opt_gm1", 5, "設計・検討を行う構造物を選択します"},
        {"opt_gm1", 6, "構造物に使用する杭本数を設定します（カーテン式防波堤のみ）"},
        {"opt_gm1", 7, "構造物に使用する杭本数を設定します（カーテン式防波堤のみ）"},
        {"opt_gm1", 8, "構造物に使用する杭種類を設定します（カーテン式防波堤のみ）"},
        {"opt_gm1", 9, "構造物に使用する杭種類を設定します（カーテン式防波堤のみ）"},
        {"txt_gm2", 0, "地盤反力係数の推定に用いる係数α（N値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）"},
        {"txt_gm2", 1, "地盤反力係数の推定に用いる係数α（E0値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）"},
        {"txt_gm2", 2, "電気防食率を入力します"},
        {"txt_gm2", 3, "電気防食有効年数を入力します"},
        {"txt_gm2", 4, "根入れ長の検討で使用する値Xを入力します"},
        {"txt_gm2", 5, "根入れ長の検討で使用する値Xを入力します（継手位置以降）"},
        {"txt_gm2", 6, "耐用年数を入力します"},
        {"txt_gm2", 7, "設計震度を入力します（漁港基準）"},
        {"txt_gm2", 8, "設計震度を計算するための係数を入力します（港湾基準）"},
        {"txt_gm2", 9, "設計震度を計算するための係数を入力します（港湾基準）"},
        {"txt_gm2", 10, "設計震度を計算するための係数を入力します（港湾基準）"},
        {"txt_gm2", 11, "ｺﾝｸﾘｰﾄの基準強度(N/mm2)を入力します"},
        {"txt_gm2", 12, "ｺﾝｸﾘｰﾄの基準強度(N/mm2)を入力します"},
        {"txt_gm2", 13, "通常 40.0 ～ 80.0 の値を入力します"},
        {"opt_gm2", 0, "杭の軸方向バネ定数の算定方法を選択します"},
        {"opt_gm2", 1, "杭の軸方向バネ定数の算定方法を選択します"},
        {"opt_gm2", 2, "設計震度を入力します（漁港基準）"},
        {"opt_gm2", 3, "設計震度を計算するための係数を入力します（港湾基準）"},
        {"opt_gm2", 4, "｢杭頭固定のみ｣では杭頭ピンの計算なし、｢杭頭固定／ピン｣では杭頭ピンの計算あり"},
        {"opt_gm2", 5, "｢杭頭固定のみ｣では杭頭ピンの計算なし、｢杭頭固定／ピン｣では杭頭ピンの計算あり"},
        {"opt_gm2", 6, "杭の断面計算／支持力計算において、カーテン版の重量を考慮するかどうか指定します"},
        {"opt_gm2", 7, "杭の断面計算／支持力計算において、カーテン版の重量を考慮するかどうか指定します"},
        {"opt_gm2", 8, "構造物の計算方法を指定します"},
        {"opt_gm2", 9, "構造物の計算方法を指定します（自立鋼管矢板）"},
        {"opt_gm2", 10, "構造物の計算方法を指定します（自立鋼管矢板）"},
        {"opt_gm2", 11, "構造物の計算方法を指定します（自立鋼管矢板）"},
        {"opt_gm2", 12, "構造物の計算方法を指定します"},
        {"opt_gm2", 14, "根入れ長の検討方法を指定します"},
        {"opt_gm2", 15, "根入れ長の検討方法を指定します"},
        {"txt_gm13", 0, "各限界状態の材料係数を入力します"},
        {"txt_gm13", 1, "各限界状態の材料係数を入力します"},
        {"txt_gm13", 2, "各限界状態の材料係数を入力します"},
        {"txt_gm13", 3, "各限界状態の材料係数を入力します"},
        {"txt_gm13", 4, "各限界状態の材料係数を入力します"},
        {"txt_gm13", 5, "各限界状態の材料係数を入力します"},
        {"txt_gm13", 6, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 7, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 8, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 9, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 10, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 11, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 12, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 13, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 14, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 15, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 16, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 17, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 18, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 19, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 20, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 21, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 22, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 23, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 24, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 25, "各限界状態の荷重係数を入力します"},
        {"txt_gm13", 26, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 27, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 28, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 29, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 30, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 31, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 32, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 33, "各限界状態の部材係数を入力します"},
        {"txt_gm13", 34, "各限界状態の構造物係数を入力します"},
        {"txt_gm13", 35, "各限界状態の構造物係数を入力します"},
        {"txt_gm13", 36, "各限界状態の構造物係数を入力します"},
        {"txt_gm13", 37, "各限界状態の構造物係数を入力します"},
        {"txt_gm13", 38, "杭頭部の結合計算で使用する部材係数を入力します"},
        {"txt_gm13", 39, "杭頭部の結合計算で使用する部材係数を入力します"},
        {"txt_gm13", 40, "杭頭部の結合計算で使用する部材係数を入力します"},
        {"txt_gm13", 41, "杭頭部の結合計算で使用する部材係数を入力します"},
        {"chk_gm13", 0, "杭頭部の結合計算で検討する項目をチェックします"},
        {"chk_gm13", 1, "杭頭部の結合計算で検討する項目をチェックします"},
        {"chk_gm13", 2, "杭頭部の結合計算で検討する項目をチェックします"},
        {"chk_gm13", 3, "杭頭部の結合計算で検討する項目をチェックします"},
        {"opt_gm3", 0, "波圧算定式を指定します"},
        {"opt_gm3", 1, "波圧算定式を指定します"},
        {"opt_gm3", 2, "波圧作用範囲を指定します"},
        {"opt_gm3", 3, "波圧作用範囲を指定します"},
        {"opt_gm3", 4, "波圧作用範囲を指定します"},
        {"opt_gm3", 5, "波圧算定式を指定します"},
        {"txt_gm4", 5, "波圧の補正係数λを入力します（合田式で使用）"},
        {"txt_gm4", 6, "波圧の補正係数λを入力します（合田式で使用）"},
        {"txt_gm6", 2, "単位体積重量(kN/m3)を入力します"},
        {"txt_gm6", 3, "単位体積重量(kN/m3)を入力します"},
        {"txt_gm7", 0, "各部の寸法を入力します"},
        {"txt_gm7", 1, "各部の寸法を入力します"},
        {"txt_gm7", 2, "各部の寸法を入力します"},
        {"txt_gm7", 3, "各部の寸法を入力します"},
        {"txt_gm7", 4, "各部の寸法を入力します"},
        {"txt_gm7", 5, "各部の寸法を入力します"},
        {"txt_gm7", 6, "単位体積重量(kN/m3)を入力します"},
        {"txt_gm7", 7, "単位体積重量(kN/m3)を入力します"},
        {"txt_gm7", 8, "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します"},
        {"txt_gm7", 9, "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します"},
        {"txt_gm7", 10, "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します"},
        {"txt_gm7", 11, "使用鉄筋の引張降伏強度の特性値fyk(N/mm2)を入力します"},
        {"txt_gm7", 12, "使用鉄筋の引張強度の特性値fuk(N/mm2)を入力します"},
        {"txt_gm7", 14, "各部の寸法を入力します"},
        {"opt_gm7", 0, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します"},
        {"opt_gm7", 1, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します"},
        {"opt_gm7", 2, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します"},
        {"opt_gm7", 3, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します"},
        {"opt_gm7", 4, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します"},
        {"txt_gm14", 7, "波圧の補正係数λを入力します（合田式で使用）"},
        {"txt_gm14", 8, "波圧の補正係数λを入力します（合田式で使用）"},
        {"txt_gm14", 9, "疲労限界状態で検討する潮位を入力します"},
        {"txt_gm15", 6, "鋼材腐食発生限界濃度を入力します"},
        {"txt_gm15", 7, "コンクリート表面における塩化物イオン濃度を入力します"},
        {"txt_gm15", 8, "コンクリートの塩化物イオンに対する拡散係数の特性値を入力します"},
        {"txt_gm15", 9, "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数を入力します"},
        {"opt_gm15", 4, "曲げひび割れの計算方法を指定します"},
        {"opt_gm15", 5, "曲げひび割れの計算方法を指定します"},
        {"opt_gm15", 6, "塩化物イオン濃度の検討を行うかどうか指定します"},
        {"opt_gm15", 7, "塩化物イオン濃度の検討を行うかどうか指定します"},
        {"txt_gm8", 0, "杭間隔を入力します。 図中 a1,a2 参照"},
        {"txt_gm8", 1, "杭間隔を入力します。 図中 a1,a2 参照"},
        {"txt_gm8", 2, "埋込み長を含む杭長を入力します"},
        {"txt_gm8", 3, "埋込み長を含む杭長を入力します"},
        {"txt_gm8", 4, "埋込み長を入力します。 図中 b1,b2 参照"},
        {"txt_gm8", 5, "埋込み長を入力します。 図中 b1,b2 参照"},
        {"txt_gm8", 6, "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照"},
        {"txt_gm8", 7, "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照"},
        {"txt_gm8", 8, "杭頭から上部工天端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 d1,d2 参照"},
        {"txt_gm8", 9, "杭頭から上部工天端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 d1,d2 参照"},
        {"txt_gm8", 10, "最下のずれ止め位置から上部工下端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 e1,e2 参照"},
        {"txt_gm8", 11, "最下のずれ止め位置から上部工下端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 e1,e2 参照"},
        {"txt_gm8", 12, "杭径(mm)を入力します"},
        {"txt_gm8", 13, "杭径(mm)を入力します"},
        {"txt_gm8", 14, "杭厚さ(mm)を入力します"},
        {"txt_gm8", 15, "杭厚さ(mm)を入力します"},
        {"txt_gm8", 16, "継手位置以降の杭厚さを入力します（継手がなければ 0.0）"},
        {"txt_gm8", 17, "継手位置以降の杭厚さを入力します（継手がなければ 0.0）"},
        {"txt_gm8", 18, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
        {"txt_gm8", 19, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
        {"txt_gm8", 20, "杭の縦断方向の間隔を入力します"},
        {"txt_gm8", 25, "継手位置の応力計算で使用する許容応力度の低減率を入力します"},
        {"txt_gm8", 26, "スリップレイヤ工法時の τ:負の周面摩擦力(kN/m2) を入力します。支持力/負の周面摩擦力の検討で使用"},
        {"txt_gm8", 27, "Ｈ形鋼の高さ(mm)を入力します"},
        {"txt_gm8", 28, "Ｈ形鋼の高さ(mm)を入力します"},
        {"txt_gm8", 29, "Ｈ形鋼の幅(mm)を入力します"},
        {"txt_gm8", 30, "Ｈ形鋼の幅(mm)を入力します"},
        {"txt_gm8", 31, "Ｈ形鋼のウェブ厚(mm)を入力します"},
        {"txt_gm8", 32, "Ｈ形鋼のウェブ厚(mm)を入力します"},
        {"txt_gm8", 33, "Ｈ形鋼のフランジ厚(mm)を入力します"},
        {"txt_gm8", 34, "Ｈ形鋼のフランジ厚(mm)を入力します"},
        {"txt_gm8", 35, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
        {"txt_gm8", 36, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
        {"txt_gm8", 37, "継手位置の応力計算で使用する許容応力度の低減率を入力します"},
        {"txt_gm8", 38, "断面諸元の低減率を入力します"},
        {"txt_gm8", 39, "断面諸元の低減率を入力します"},
        {"txt_gm8", 40, "継手位置以降の断面諸元の低減率を入力します"},
        {"txt_gm8", 41, "継手位置以降の断面諸元の低減率を入力します"},
        {"opt_gm8", 0, "杭先端の支持条件（自由、ヒンジ）を指定します"},
        {"opt_gm8", 1, "杭先端の支持条件（自由、ヒンジ）を指定します"},
        {"opt_gm8", 2, "上部工内の杭頭部を水平にカットするかどうか指定します。結合計算で考慮します"},
        {"opt_gm8", 3, "上部工内の杭頭部を水平にカットするかどうか指定します。結合計算で考慮します"},
        {"opt_gm8", 4, "座屈長計算方法を指定します"},
        {"opt_gm8", 5, "座屈長計算方法を指定します"},
        {"opt_gm8", 6, "杭の応力照査の方法を指定します"},
        {"opt_gm8", 7, "杭の応力照査の方法を指定します"},
        {"cbo_gm8", 0, "杭の種類を指定します"},
        {"cbo_gm8", 1, "杭の種類を指定します"},
        {"cbo_gm8", 2, "継手位置以降の杭の種類を指定します"},
        {"cbo_gm8", 3, "継手位置以降の杭の種類を指定します"},
        {"cbo_gm8", 4, "ｽﾘｯﾌﾟﾚｲﾔ工法（Rnf,max= τ･Ｌ･ψ）による負の周面摩擦力/支持力の検討を行うかどうか指定します。従来の方法では Rnf,max=0.5･qu･Ｌ･ψを使用"},
        {"cbo_gm8", 5, "ｽﾘｯﾌﾟﾚｲﾔ工法（Rnf,max= τ･Ｌ･ψ）による負の周面摩擦力/支持力の検討を行うかどうか指定します。従来の方法では Rnf,max=0.5･qu･Ｌ･ψを使用"},
        {"cbo_gm8", 6, "杭径(mm)を指定します"},
        {"cbo_gm8", 7, "杭径(mm)を指定します"},
        {"cbo_gm8", 8, "杭厚さ(mm)を指定します"},
        {"cbo_gm8", 9, "杭厚さ(mm)を指定します"},
        {"cbo_gm8", 10, "継手位置以降の杭厚さ(mm)を指定します"},
        {"cbo_gm8", 11, "継手位置以降の杭厚さ(mm)を指定します"},
        {"cbo_gm8", 12, "鋼管矢板の継手有効間隔を指定もしくは入力します"},
        {"cbo_gm8", 13, "継手位置以降の杭の種類を指定します"},
        {"cbo_gm8", 14, "継手位置以降の杭の種類を指定します"},
        {"cbo_gm8", 15, "Ｈ形鋼の設置方向を指定します"},
        {"cbo_gm8", 16, "Ｈ形鋼の設置方向を指定します"},
        {"cbo_gm8", 17, "Ｈ形鋼の高さ(mm)を指定します"},
        {"cbo_gm8", 18, "Ｈ形鋼の高さ(mm)を指定します"},
        {"cbo_gm8", 19, "Ｈ形鋼の幅(mm)を指定します"},
        {"cbo_gm8", 20, "Ｈ形鋼の幅(mm)を指定します"},
        {"cbo_gm8", 21, "Ｈ形鋼のウェブ厚(mm)を指定します"},
        {"cbo_gm8", 22, "Ｈ形鋼のウェブ厚(mm)を指定します"},
        {"cbo_gm8", 23, "Ｈ形鋼のフランジ厚(mm)を指定します"},
        {"cbo_gm8", 24, "Ｈ形鋼のフランジ厚(mm)を指定します"},
        {"cbo_gm8", 25, "Ｈ形鋼の規格を指定します"},
        {"cbo_gm8", 26, "Ｈ形鋼の規格を指定します"},
        {"txt_gm9", 0, "杭先端位置でのN値を入力します"},
        {"txt_gm9", 1, "杭先端から上方へ杭径の４倍までの平均N値を入力します"},
        {"txt_gm9", 2, "開端杭の閉塞効力：ηを入力します（閉端杭ではη=１）"},
        {"txt_gm9", 3, "先端抵抗Ｎ値（杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均）を入力します"},
        {"txt_gm9", 4, "（支持層の換算根入れ）／（杭径）を入力します"},
        {"txt_gm9", 5, "先端地盤平均Ｎ値を入力します"},
        {"txt_gm9", 6, "杭先端位置のＮ値を入力します"},
        {"txt_gm9", 7, "杭先端位置のＮ値を入力します"},
        {"txt_gm9", 8, "一軸圧縮強度：quを入力します"},
        {"opt_gm9", 0, "鋼管杭の打設工法を指定します（指定した工法により支持層データの入力項目が変更）"},
        {"opt_gm9", 1, "鋼管杭の打設工法を指定します（指定した工法により支持層データの入力項目が変更）"},
        {"opt_gm9", 2, "鋼管杭の打設工法を指定します（指定した工法により支持層データの入力項目が変更）"},
        {"opt_gm9", 3, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
        {"opt_gm9", 4, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
        {"opt_gm9", 5, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
        {"opt_gm9", 6, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
        {"opt_gm9", 7, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
        {"opt_gm9", 12, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
        {"opt_gm9", 13, "杭の最大周面摩擦力度を推定します　（道路橋示方書H14改定）"},
        {"opt_gm9", 14, "杭の最大周面摩擦力度を推定します　（道路橋示方書H8）"},
        {"txt_gm10", 6, "粘土層の粘着力基準高（DL:m）を入力します"},
        {"txt_gm16", 6, "粘土層の粘着力基準高（DL:m）を入力します"},
        {"txt_gm11", 0, "外力の名称を入力します（半角12文字まで）"},
        {"txt_gm11", 5, "外力の名称を入力します（半角12文字まで）"},
        {"txt_gm11", 1, "鉛直力を入力します（↓方向：＋値　↑方向：－値）"},
        {"txt_gm11", 6, "鉛直力を入力します（↓方向：＋値　↑方向：－値）"},
        {"txt_gm11", 2, "鉛直力作用位置(X)を上部工の構成点と同じ座標（上部工下面からの相対座標）で入力します"},
        {"txt_gm11", 7, "鉛直力作用位置(X)を上部工の構成点と同じ座標（上部工下面からの相対座標）で入力します"},
        {"txt_gm11", 3, "水平力を入力します（→方向：＋値　←方向：－値）"},
        {"txt_gm11", 8, "水平力を入力します（→方向：＋値　←方向：－値）"},
        {"txt_gm11", 4, "水平力作用位置(Y)を標高で入力します（上部工下面からの値ではありません）"},
        {"txt_gm11", 9, "水平力作用位置(Y)を標高で入力します（上部工下面からの値ではありません）"},
};

// The C-type / S-type values, whose sentences the design mismatches, say
// what the captions of their frame and options say.
const Sentence Own_sentences[] = {
    {"txt_gm10", 0, "C型地盤のKc値、S型地盤のKs値を直接入力します"},
    {"txt_gm10", 1, "Kc値、Ks値を計算する平均N値を入力します"},
    {"txt_gm10", 2, "Kc値、Ks値を計算するN値の増加率を入力します"},
};

// Merges both tables into one lookup by control. Own_sentences goes in second, so its text would
// win if a control stood in both; the txt_gm10 boxes 0 to 2 appear there alone.
std::map<std::pair<std::string, int16_t>, QString> expected_sentences() {
    std::map<std::pair<std::string, int16_t>, QString> out;
    for (const Sentence& e : Design_sentences) out[{e.array, e.index}] = QString::fromUtf8(e.sentence);
    for (const Sentence& e : Own_sentences) out[{e.array, e.index}] = QString::fromUtf8(e.sentence);
    return out;
}

// Selects the kinds of control that take input. Controls of any other kind are left out of the
// sweep below and so are not required to have a sentence or to be without one.
bool is_field(Kind k) { return k == Kind::text || k == Kind::option || k == Kind::check || k == Kind::combo; }

// Every field of every screen: focus and the mouse over it write its
// sentence; a field without one leaves the panel as it was.
TEST_F(Fields, EveryFieldShowsExactlyItsSentence) {
    // Walks all controls of the form instead of the table, so it also catches a field that shows a
    // sentence although none is listed for it. The set of seen keys covers the opposite case, a
    // listed control that the form does not have.
    const auto expected = expected_sentences();
    // A text that is not empty is needed as the mark. With an empty panel, a field that wrongly
    // clears the help would look the same as one that leaves it alone.
    const QString before = QStringLiteral("前の表示");
    std::set<std::pair<std::string, int16_t>> seen;
    for (const auto& c : s->form.all()) {
        // The tide-pattern lists write a sentence of their own.
        if (!is_field(c->kind()) || c->array() == "cbo_gm1") continue;
        auto it = expected.find({c->array(), c->index()});
        // For a field without an entry the expected text is the mark itself, so a single
        // comparison serves both kinds of field.
        const QString want = it == expected.end() ? before : it->second;
        if (it != expected.end()) seen.insert(it->first);
        const std::string name = c->array() + "(" + std::to_string(c->index()) + ")";
        set_panel(before);
        s->form.move_focus(c.get());
        EXPECT_EQ(panel(), want) << name << " focus";
        // The focus is taken away again before the mouse is tried, so the second check starts with
        // no field in focus.
        s->form.move_focus(nullptr);
        // The focus has just written the sentence. Without this reset the mouse check would find
        // it still there and pass even if moving over the field did nothing.
        set_panel(before);
        mouse_over(c->widget());
        EXPECT_EQ(panel(), want) << name << " mouse";
    }
    // Only keys found in the table enter the set, so equal sizes mean that each of them was met. A
    // cbo_gm1 row in the tables would break this, since the loop skips that array.
    EXPECT_EQ(seen.size(), expected.size());  // every listed control exists on a screen
}

// Checks that controls which belong together say the same thing, such as the option opt_gm2(2) and
// the box txt_gm2(7) it stands for. The pairs are compared with each other, so most of the wording
// is left to the sweep above.
TEST_F(Fields, SharedSentences) {
    auto sentence_of = [this](const char* array, int16_t i) {
        // Cleared on each call, so a control that writes nothing gives an empty text and not the
        // sentence of the control asked before it.
        set_panel(QString());
        mouse_over(s->form.at(array, i).widget());
        return panel();
    };
    EXPECT_EQ(sentence_of("opt_gm3", 5), QStringLiteral("波圧算定式を指定します"));
    const std::pair<std::pair<const char*, int16_t>, std::pair<const char*, int16_t>> same[] = {
        {{"opt_gm2", 2}, {"txt_gm2", 7}},   {{"opt_gm2", 3}, {"txt_gm2", 8}},   {{"opt_gm2", 3}, {"txt_gm2", 10}},
        {{"cbo_gm8", 13}, {"cbo_gm8", 2}},  {{"txt_gm8", 35}, {"txt_gm8", 18}}, {{"txt_gm8", 37}, {"txt_gm8", 25}},
        {{"opt_gm7", 0}, {"opt_gm7", 4}},   {{"opt_gm7", 1}, {"opt_gm7", 3}},   {{"opt_gm7", 2}, {"opt_gm7", 0}},
        {{"txt_gm10", 6}, {"txt_gm16", 6}},
    };
    for (const auto& [a, b] : same) {
        const QString first = sentence_of(a.first, a.second);
        // Two silent controls would compare as equal, so the first sentence must have some text
        // before the comparison means anything.
        EXPECT_FALSE(first.isEmpty()) << a.first << "(" << a.second << ")";
        EXPECT_EQ(first, sentence_of(b.first, b.second)) << a.first << "(" << a.second << ")";
    }
    // The events sent by mouse_over arrive even without tracking. Real moves with no button
    // pressed reach the widget only when this is set.
    EXPECT_TRUE(s->form.at("opt_gm15", 4).widget()->hasMouseTracking());
}

// A list's own focus handler (the direction picture of the H-section lists)
// keeps running, after the help sentence is shown.
TEST_F(Fields, AnArraysOwnFocusHandlerRunsAfterTheHelp) {
    std::vector<QString> seen_by_own;
    // The handler records what the panel shows at the moment it runs. That makes the order
    // visible: had it run before the help, the recorded text would be empty.
    s->form.on("cbo_gm8").GotFocus = [this, &seen_by_own](int16_t) { seen_by_own.push_back(panel()); };
    // Runs after the assignment above, because the rule under test is that installing the help
    // events keeps a handler the array already has.
    screens::install_field_events(*s);
    set_panel(QString());
    s->form.move_focus(&s->form.at("cbo_gm8", 15));
    // Comparing the whole list also fixes the number of calls: one focus, one entry.
    EXPECT_EQ(seen_by_own, (std::vector<QString>{QStringLiteral("Ｈ形鋼の設置方向を指定します")}));
    EXPECT_EQ(panel(), QStringLiteral("Ｈ形鋼の設置方向を指定します"));
}

// The sentence outlives the field's focus, so it is still there after the focus has gone; it takes
// the move over the tab bar to remove it.
TEST_F(Fields, MovingOverTheTabsClearsTheSentence) {
    s->form.move_focus(&txt("txt_gm1", 1));
    s->form.move_focus(nullptr);
    // Makes sure there is something to clear. Otherwise the last check would pass on a panel that
    // never had a sentence.
    ASSERT_FALSE(panel().isEmpty());
    mouse_over(s->tab_gm(0).tabs()->tabBar());
    EXPECT_TRUE(panel().isEmpty());
}

// A refused entry's sentence stays until the user's next key or click:
// passing over the tabs or moving into a field leaves it (every writer of
// help goes through the one hold).
TEST_F(Fields, ARefusalStaysOverTheTabsAndTheNextField) {
    const QString refusal = QStringLiteral("数値を入力して下さい");
    // Raises the refusal through the runtime, without a box or a bad entry, so the test covers the
    // hold alone.
    s->form.runtime().status_refusal(refusal);
    ASSERT_EQ(panel(), refusal);
    // The same move clears an ordinary sentence in the test before this one. Here it must change
    // nothing, as no key or click has come since the refusal.
    mouse_over(s->tab_gm(0).tabs()->tabBar());
    EXPECT_EQ(panel(), refusal);
    // Entering this box normally writes its sentence about the top level of the superstructure.
    // The refusal must not be replaced by it.
    s->form.move_focus(&txt("txt_gm1", 1));
    EXPECT_EQ(panel(), refusal);
}

TEST_F(Fields, HelpButtonsOpenTheirContexts) {
    std::vector<int> opened;
    // The hook collects the context numbers, so the test can compare which help each button asks
    // for and in what order.
    rt.help_hook = [&opened](int c) { opened.push_back(c); };
    s->form.cmd("Cmd_Help", 3).press();
    s->form.cmd("Cmd_Help", 11).press();
    s->form.cmd("Cmd_Help2", 0).press();
    // For the two Cmd_Help buttons the context is the index plus 2: 3 gives 5 and 11 gives 13.
    // Cmd_Help2(0) has index 0 but leads to 13 as well, so it does not follow that sum.
    EXPECT_EQ(opened, (std::vector<int>{5, 13, 13}));
}

// ---- The help set's field lists -------------------------------------------

TEST(Field_list, EachTabListsItsFieldsWithCaptionsAndSentences) {
    // Uses plain TEST without the screens fixture, as field_list supplies the data itself. The
    // result is indexed by screen and then by inner tab, both from 0, so find(6, 1, ...) looks at
    // the second tab of the seventh screen.
    const auto list = screens::field_list();
    ASSERT_GE(list.size(), 8u);
    // Returns the caption of the first field on the tab with the given sentence. Where several
    // fields share one, as the four chk_gm13 boxes do, list order decides which caption is
    // compared. A tab out of range and a sentence not found give different texts, so a failure
    // shows which of the two happened.
    auto find = [&list](size_t screen, size_t tab, const QString& sentence) -> QString {
        if (screen >= list.size() || tab >= list[screen].size()) return QStringLiteral("(no tab)");
        for (const auto& f : list[screen][tab])
            if (f.sentence == sentence) return f.caption();
        return QStringLiteral("(missing)");
    };
    // The caption joins its parts with ：, here three of them. The design earthquake factor further
    // down has just two, so the number of parts varies with the field.
    EXPECT_EQ(find(0, 0, QStringLiteral("上部工天端高（標高 m）を入力します")), QStringLiteral("形状高さ (m)：ａ：上部工天端"));
    EXPECT_EQ(find(0, 0, QStringLiteral("ﾏｳﾝﾄﾞ天端高（標高 m）を入力します。ﾏｳﾝﾄﾞがなければ地盤高の値を入力します")),
              QStringLiteral("形状高さ (m)：ｄ：ﾏｳﾝﾄﾞ天端"));
    EXPECT_EQ(find(0, 1, QStringLiteral("設計震度を入力します（漁港基準）")), QStringLiteral("設計震度：直接入力"));
    EXPECT_EQ(find(0, 2, QStringLiteral("杭頭部の結合計算で検討する項目をチェックします")),
              QStringLiteral("杭頭部の結合計算：押し抜きせん断の検討"));
    // A caption above its box.
    EXPECT_EQ(find(6, 1, QStringLiteral("粘土層の粘着力基準高（DL:m）を入力します")), QStringLiteral("粘着力基準高(m)"));
    // Every sentence of the tables is on the page of its tab.
    std::set<QString> listed;
    for (const auto& screen : list)
        for (const auto& tab : screen)
            for (const auto& f : tab) listed.insert(f.sentence);
    // The set no longer knows screen or tab, so this asks whether each sentence occurs somewhere
    // in the list; the calls to find above tie chosen ones to their tab.
    for (const auto& [key, sentence] : expected_sentences()) EXPECT_TRUE(listed.count(sentence)) << key.first;
}

// A file that cannot be opened gives an empty text and no error, so callers notice a missing page
// by the empty result or by a search that finds nothing. Binary mode keeps the bytes as they are,
// and the UTF-8 sentences are searched for byte by byte.
std::string help_file(const std::string& name) {
    std::ifstream in(tqr::test::build_program_folder() + "/pxn_win.help/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The help set of the build: every context 2 to 15 has its page with the
// sentences of its tab; the contents page links the tabs' pages.
TEST(Help_set, ScreenPagesHoldTheSentencesOfTheirTabs) {
    // One sentence is enough to tell a page from the others. Contexts 6, 9 and 15 have no row
    // here; for them the loop below checks just the map entry and that the page has content.
    const struct {
        int context;
        const char* sentence;
    } pages[] = {
        {2, "上部工天端高（標高 m）を入力します"},         {3, "電気防食率を入力します"},
        {4, "各限界状態の材料係数を入力します"},           {5, "波圧算定式を指定します"},
        {7, "単位体積重量(kN/m3)を入力します"},            {8, "各部の寸法を入力します"},
        {10, "疲労限界状態で検討する潮位を入力します"},    {11, "杭径(mm)を入力します"},
        {12, "杭先端位置でのN値を入力します"},             {13, "粘土層の粘着力基準高（DL:m）を入力します"},
        {14, "鉛直力作用位置(X)を上部工の構成点と同じ座標（上部工下面からの相対座標）で入力します"},
    };
    const std::string map = help_file("map.txt");
    for (int c = 2; c <= 15; ++c) {
        // Pads the number to two digits: context 2 becomes screen02.html and 12 becomes
        // screen12.html.
        const std::string name = "screen" + std::string(c < 10 ? "0" : "") + std::to_string(c) + ".html";
        // The map line holds the plain number, a space and the page name, as in "2 screen02.html";
        // only the file name is padded.
        EXPECT_NE(map.find(std::to_string(c) + " " + name), std::string::npos) << c;
        EXPECT_FALSE(help_file(name).empty()) << name;
    }
    for (const auto& p : pages) {
        const std::string name = "screen" + std::string(p.context < 10 ? "0" : "") + std::to_string(p.context) + ".html";
        // A missing page reads as empty, so the sentence is not found and the check fails with the
        // page's name.
        EXPECT_NE(help_file(name).find(p.sentence), std::string::npos) << name;
    }
    // The contents page is searched for the bare file names of five pages, whatever markup
    // surrounds them.
    const std::string contents = help_file("index.html");
    for (const char* page : {"screen03.html", "screen04.html", "screen06.html", "screen09.html", "screen10.html"})
        EXPECT_NE(contents.find(page), std::string::npos) << page;
}

}  // namespace
