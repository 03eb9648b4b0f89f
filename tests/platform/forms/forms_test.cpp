// The form runtime: the CP932 helper pair, twips, fonts, the dialog sink's
// filters and buttons, control arrays and the single-instance lock.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>

#include <string_view>

#include "Control_array.h"
#include "Cp932_text.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Single_instance.h"
#include "test_support.h"

namespace forms = tqr::forms;

namespace {

// to_cp932 yields an optional-like result, so the ASSERT must pass before the bytes are
// dereferenced. The text mixes half-width kana (one byte each), kanji (two bytes each) and a
// circled digit, and the way back must restore it exactly.
TEST(Cp932Pair, RoundTripsJapaneseAndHalfWidthKana) {
    const QString text = QStringLiteral("ﾊﾞｰｼﾞｮﾝ 防波堤 ①");
    const auto bytes = forms::to_cp932(text);
    ASSERT_TRUE(bytes);
    // CP932 by the published table: "防" is 0x96 0x68, half-width "ﾊ" is 0xCA,
    // the circled one (an NEC special character of CP932) is 0x87 0x40.
    EXPECT_EQ(bytes->substr(0, 1), "\xCA");
    EXPECT_NE(bytes->find("\x96\x68"), std::string::npos);
    // The circled digit ends the text and takes two bytes, so they are the last two of the result.
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\x87\x40");
    EXPECT_EQ(forms::to_qstring(*bytes), text);
}

// On failure the second argument receives the character that could not be converted, and
// refusal_text builds the user's message around it.
TEST(Cp932Pair, ACharacterWithoutCp932FormIsRefusedAndNamed) {
    struct Case {
        QString text, refused;
    };
    // The first and third refused characters lie outside the BMP, so a QString holds each as two
    // code units. Both units must come back together; half a pair would not equal the expected
    // string.
    const Case cases[] = {
        {QStringLiteral("杭😀"), QStringLiteral("😀")},    // outside the BMP
        {QStringLiteral("a한b"), QStringLiteral("한")},     // Hangul
        {QStringLiteral("𠮷野家"), QStringLiteral("𠮷")},  // a kanji variant beyond JIS X 0208
    };
    for (const auto& c : cases) {
        QString refused;
        EXPECT_FALSE(forms::to_cp932(c.text, &refused)) << c.text.toStdString();
        EXPECT_EQ(refused, c.refused);
        EXPECT_TRUE(forms::refusal_text(refused).contains(c.refused));
    }
}

// 0x81 is the lead byte of a two-byte character, and here no second byte follows. It is shown as
// the four characters \x81 instead of being dropped, while the "A" before it is kept.
TEST(Cp932Pair, InvalidBytesStayVisible) {
    EXPECT_EQ(forms::to_qstring("A\x81"), QStringLiteral("A\\x81"));
}

TEST(Cp932Pair, TextBoxRefusesTheCharacterAsItIsTyped) {
    forms::Scripted_sink sink;
    forms::Form_runtime rt(sink);
    QLineEdit box;
    rt.guard_cp932(&box);
    // setText emits textChanged but not textEdited, so the guard has to act on changes made by
    // code too. This first text is accepted without a message, which is why exactly one is
    // expected below.
    box.setText(QStringLiteral("防波堤"));
    box.setText(QStringLiteral("防波堤😀"));
    EXPECT_EQ(box.text(), QStringLiteral("防波堤"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("😀")));
}

TEST(Twips, PixelsAtFifteenAndTwelveTwipsPerPixel) {
    forms::Scripted_sink sink;
    forms::Form_runtime rt(sink);
    EXPECT_EQ(rt.Twips_per_pixel_x(), 15);
    // 1440 twips an inch, 96 logical pixels an inch: 15 twips a pixel.
    EXPECT_EQ(rt.to_pixels(QRect(60, 1140, 4800, 3000)), QRect(4, 76, 320, 200));
    // The new ratio applies to later conversions of the same runtime: 60 / 12 = 5, 1140 / 12 = 95,
    // 4800 / 12 = 400 and 3000 / 12 = 250.
    rt.set_twips_per_pixel(12, 12);
    EXPECT_EQ(rt.to_pixels(QRect(60, 1140, 4800, 3000)), QRect(5, 95, 400, 250));
    // 30 / 12 = 2.5 rounds to the even 2; 18 / 12 = 1.5 to 2.
    EXPECT_EQ(rt.to_pixels_x(30), 2);
    EXPECT_EQ(rt.to_pixels_x(18), 2);
}

TEST(Fonts, SubstitutionAndGlyphsForJapanese) {
    EXPECT_EQ(forms::substitute_family(QStringLiteral("ＭＳ Ｐゴシック")), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(forms::substitute_family(QStringLiteral("ＭＳ ゴシック")), QStringLiteral("Noto Sans Mono CJK JP"));
    const QFont impact = forms::form_font(QStringLiteral("Impact"), 11.25);
    EXPECT_EQ(impact.family(), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_TRUE(impact.bold());

    const QFont ui = forms::application_font();
    EXPECT_EQ(ui.pointSizeF(), 9.0);
    const QFontMetrics fm(ui);
    for (const char32_t c : std::u32string_view(U"基本条件")) EXPECT_TRUE(fm.inFontUcs4(c)) << static_cast<unsigned>(c);
    // QFontInfo reports the font really matched on this machine, while QFont::family only repeats
    // the name asked for. The test therefore needs the Noto CJK fonts installed.
    EXPECT_TRUE(QFontInfo(ui).family().contains(QStringLiteral("Noto Sans CJK")));

    // The fixed-pitch face: a half-width character is half a full-width one.
    const QFontMetricsF mono(forms::form_font(QStringLiteral("ＭＳ ゴシック"), 9.75));
    EXPECT_DOUBLE_EQ(2 * mono.horizontalAdvance(QStringLiteral("A")), mono.horizontalAdvance(QStringLiteral("杭")));
}

TEST(Filters, PairsBecomeCaselessQtFilters) {
    const QString f = forms::qt_filter(QStringLiteral("ネビラ (*.pxn)|*.pxn|ｿﾙｶ２ (*.hv2)|*.hv2"));
    // Each letter of an extension becomes a bracket pair of both cases and a digit stays as it is,
    // so hv2 turns into [hH][vV]2.
    EXPECT_EQ(f, QStringLiteral("ネビラ (*.pxn) (*.[pP][xX][nN]);;ｿﾙｶ２ (*.hv2) (*.[hH][vV]2)"));
    // Takes the first filter, keeps what follows its last opening parenthesis and drops the
    // closing one, leaving *.[pP][xX][nN].
    const QString pattern = f.section(QStringLiteral(";;"), 0, 0).section('(', -1).chopped(1);
    for (const char* name : {"A.PXN", "a.pxn", "b.Pxn"}) {
        const auto re = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern));
        EXPECT_TRUE(re.match(QString::fromLatin1(name)).hasMatch()) << name;
    }
}

TEST(Sink, ScriptedAnswersRecordAndUnscriptedNeverDiscard) {
    forms::Scripted_sink sink;
    forms::Form_runtime rt(sink);
    // One answer is scripted for three boxes, so the second and third calls get the fallback that
    // depends on their buttons.
    sink.answers = {forms::Answer::no};
    EXPECT_EQ(rt.message_box(QStringLiteral("保存しますか？"), QStringLiteral("保存確認"), forms::Icon::exclamation,
                             forms::Buttons::yes_no_cancel),
              forms::Answer::no);
    // Beyond the script: a question is cancelled, a plain box is OK'd.
    EXPECT_EQ(rt.message_box(QStringLiteral("?"), {}, forms::Icon::question, forms::Buttons::yes_no_cancel),
              forms::Answer::cancel);
    EXPECT_EQ(rt.message_box(QStringLiteral("!")), forms::Answer::ok);
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].caption, QStringLiteral("保存確認"));
    // The third box was given no caption, so the fallback title passed here is used.
    EXPECT_EQ(forms::caption_of(sink.messages[2], QStringLiteral("ネビラ")), QStringLiteral("ネビラ"));
    // An unscripted file request comes back empty, as if cancelled, but is still recorded.
    EXPECT_FALSE(sink.open_file({}));
    ASSERT_EQ(sink.requests.size(), 1u);
}

TEST(ControlArray, OrderedIndexedOneHandler) {
    forms::Control_array<QAction> arr;
    QAction a5, a1, a3;
    arr.add(5, &a5);
    arr.add(1, &a1);
    arr.add(3, &a3);
    // The indexes come back in the order of adding, not sorted.
    EXPECT_EQ(arr.indexes(), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(arr(3), &a3);
    EXPECT_EQ(arr(2), nullptr);
    EXPECT_THROW(arr.add(1, &a1), std::logic_error);
    std::vector<int> fired;
    // One handler serves every control and receives the index given to add, so triggering a3 and
    // then a5 logs 3 and 5.
    arr.on(&QAction::triggered, [&](int i) { fired.push_back(i); });
    a3.trigger();
    a5.trigger();
    EXPECT_EQ(fired, (std::vector<int>{3, 5}));
}

TEST(SingleInstance, SecondHolderRefusedUntilTheFirstIsGone) {
    // Declared first, so the folder outlives every lock made in it.
    tqr::test::TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    ::chmod(runtime.path().c_str(), 0700);
    {
        forms::Single_instance first(QStringLiteral("forms_test.lock"));
        ASSERT_TRUE(first.acquire());
        // The same name is refused even within one process, while first is still in scope.
        forms::Single_instance second(QStringLiteral("forms_test.lock"));
        EXPECT_FALSE(second.acquire());
    }
    // Released with its holder (a killed holder: see the TQR_Win start test).
    forms::Single_instance again(QStringLiteral("forms_test.lock"));
    EXPECT_TRUE(again.acquire());
}

}  // namespace
