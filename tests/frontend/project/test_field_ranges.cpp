// Values a design cannot hold, refused by the input checks before a run
// with the screen, the field and the value named; the corrosion check with
// the protection the calculation takes; a value that fills its field; the
// arbitrary tide's name; the soil layers' order; and documents whose lines
// stand in the wrong place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CheckInputs.h"
#include "File_io.h"
#include "ReadPileTable.h"
#include "recording_hooks.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using tqr::test::TempFolder;

struct Check_box : Recording_hooks {
    int context = -1;
    void message_box_help(const std::string& text, const std::string& caption, Icon icon, const std::string&,
                          int help_context) override {
        message_box(text, caption, icon);
        context = help_context;
    }
};

Project open_sample(const std::string& name) {
    Project prj;
    prj.Doc_name = name;
    Recording_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui)) << name;
    prj.Ver_num = 10110;
    return prj;
}

// The message of the checks, or "" when they pass.
std::string checked(Project& prj, int* context = nullptr) {
    Check_box ui;
    const int16_t failed = File_io::CheckInputs(prj, ui);
    if (context) *context = ui.context;
    if (failed == 0) return {};
    EXPECT_EQ(ui.boxes.size(), 1u);
    return ui.boxes.empty() ? "?" : ui.boxes[0].text;
}

std::string utf8(const std::string& cp932) { return tqr::text::cp932_to_utf8_lossy(cp932); }

void expect_text(const std::string& got, const std::string& want) { EXPECT_EQ(got, want) << utf8(got); }

struct Refusal {
    const char* what;
    const char* sample;
    std::function<void(Project_input&)> change;
    const char* text;  // the whole message
    int context;
};

void expect_refusals(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        Project prj = open_sample(c.sample);
        c.change(prj.inp);
        int context = -1;
        expect_text(checked(prj, &context), c.text);
        EXPECT_EQ(context, c.context);
    }
}

}  // namespace

// KURODA's second corrosion zone (line 48 of the document, 0.100 mm/year,
// protected) and the protection rate of line 50.
TEST(FieldRanges, CorrosionAndProtectionRatesOutsideTheirRanges) {
    expect_refusals({
        {"protection rate -1 with zone 2 at 0.5 mm/year", "KURODA.pxn",
         [](Project_input& d) {
             d.Fsk_data[0].Fsk_rate[1] = 0.5;
             d.Cp_rate = -1.0;
         },
         "「電気防食率」の入力値 -1 は使えません。0 以上、1 以下の値を入力して下さい\r（電気防食率は割合：0～1（1 で防食期間中の腐食なし））"
         "\r\r基本条件－条件その２「電気防食率」",
         3},
        {"protection rate above 1", "KURODA.pxn", [](Project_input& d) { d.Cp_rate = 1.5; },
         "「電気防食率」の入力値 1.5 は使えません。0 以上、1 以下の値を入力して下さい\r（電気防食率は割合：0～1（1 で防食期間中の腐食なし））"
         "\r\r基本条件－条件その２「電気防食率」",
         3},
        {"negative corrosion rate", "KURODA.pxn", [](Project_input& d) { d.Fsk_data[0].Fsk_rate[1] = -1.0; },
         "「腐食速度(mm/年)」の入力値 -1 は使えません。0 以上の値を入力して下さい\r（腐食速度：負の腐食はない（上限は腐食後の杭の厚みの検討で決まる））"
         "\r\r基本条件－条件その２「腐食速度(mm/年)」(前杭・第2区間)",
         3},
    });
}

// The remaining wall with cathodic protection, by hand: a pipe of t1 9 mm in
// one protected zone of 0.3 mm/year, a service life of 50 years.
//   protection 0.9 over 30 years: (50 - 30) x 0.3 + (1 - 0.9) x 30 x 0.3 = 6.9 mm < 9, passes;
//   protection 0.5 over 30 years: 6 + 0.5 x 30 x 0.3 = 10.5 mm >= 9, fails;
//   protection 0.9 over 60 years counts 50 years: 0 + 0.1 x 50 x 0.3 = 1.5 mm, passes;
//   no protection: 50 x 0.3 = 15 mm, fails.
// The zone's top at +1.500 and the L.W.L. at +2.500: the protection acts
// from 1 m below the L.W.L. (port standard), the whole zone. With the
// L.W.L. at +2.000 the zone's top stands above that level: its loss there
// is the undivided 15 mm, and it fails as bare steel does.
TEST(FieldRanges, RemainingThicknessTakesTheProtectedLoss) {
    struct Case {
        double rate;
        int16_t years;
        int16_t prot;
        bool passes;
        double lwl = 2.5;
    };
    const Case cases[] = {{0.9, 30, 1, true},  {0.5, 30, 1, false}, {0.9, 60, 1, true},
                          {0.9, 30, 0, false}, {0.9, 30, 1, false, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Project prj;
        Project_input& p = prj.inp;
        p.Pile_rows = 1;
        p.Pile_kind = 0;
        p.Kui_t1[0] = 9;
        p.Service_life = 50;
        p.Cp_rate = c.rate;
        p.Cp_years = c.years;
        p.Level[1] = 1.5;
        p.Fsk_data[0].Fsk_n = 1;
        p.Fsk_data[0].Fsk_top[0] = 1.5;
        p.Fsk_data[0].Fsk_rate[0] = 0.3;
        p.Fsk_data[0].Fsk_prot[0] = c.prot;
        p.Tide_level[2] = c.lwl;
        File_io::CheckCorrosion(prj);
        EXPECT_EQ(prj.Corr_ok != 0, c.passes);
        // Above the level the message gives the rate undivided, without the protection.
        if (c.lwl == 2.0) expect_text(prj.Corr_msg1, "範囲上限 ： 1.500\r腐食速度 ： 0.3mm/年　　耐用年数 ： 50年");
        if (!c.passes && c.prot == 1 && c.lwl == 2.5) {
            expect_text(prj.Corr_msg1, "範囲上限 ： 1.500\r腐食速度 ： 0.3mm/年　　耐用年数 ： 50年　　電気防食率 ： "
                                           "0.5　　電気防食有効年数 ： 30年");
        }
    }
}

// SAMPLE's H.W.L. wave height (line 28) of 1000.000 fills its 8 columns and
// used to run into the value before it ("3.6001000.000" for the engines).
// A value that fits only without its blank is refused by the checks and by
// the writer, naming the field.
TEST(FieldRanges, AValueThatFillsItsFieldIsRefused) {
    Project prj = open_sample("SAMPLE.pxn");
    prj.inp.Wave_h[1] = 1000.0;
    expect_text(checked(prj),
              "「波高HD(m)」の入力値 1000 は使えません。0 以上、30 以下の値を入力して下さい\r（波高：負の波高はない。設計波高は 30 m "
              "以下（我が国の設計波の最大級を十分に超える））\r\r波条件「波高HD(m)」(Ｈ．Ｗ．Ｌ)");

    // The other force's V of 1 000 000 kN/m is "1000000.000", 11 characters
    // in 11 columns; the checks refuse it by its range first.
    prj = open_sample("SAMPLE.pxn");
    prj.inp.Gai_name[0] = "船舶";
    prj.inp.Gai_v[0] = 1000000.0;
    expect_text(checked(prj),
              "「鉛直力」の入力値 1000000 は使えません。-100000 以上、100000 以下の値を入力して下さい\r（その他外力：向きは符号で表す。"
              "絶対値 100000 kN/m 以下（設計波 30 m の波圧 2.5 ρ0gH が高さ 100 m に働く力 76000 kN/m を超える））"
              "\r\rその他外力「鉛直力」(波圧時)");
    std::string bytes, error;
    EXPECT_FALSE(File_io::BuildCalcInput(prj, &bytes, &error));
    expect_text(error, "その他外力「鉛直力」(波圧時) の値 1000000.000 が欄の幅 11 桁いっぱいで、前の値との区切りの空白が残りません");
    // One digit less leaves its blank and is written.
    prj.inp.Gai_v[0] = 100000.0;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << utf8(error);

    // A value without an upper bound of its own: the joint position's X of
    // 100 000 is "100000.00", 9 characters in 8 columns.
    prj = open_sample("SAMPLE.pxn");
    prj.inp.Embed_x[1] = 100000.0;
    expect_text(checked(prj),
              "「根入れ長の検討での分子Xの値」の入力値 100000 は大きすぎて計算データの欄（8 桁、前の値との区切りの空白を含む）に収まりません"
              "\r\r基本条件－条件その２「根入れ長の検討での分子Xの値」(継手位置計算)");
}

// Bounds that a typed slip would pass through to remove a check: each from
// the design rule it comes from, named in the message.
TEST(FieldRanges, SlipsThatWouldRemoveACheckAreRefused) {
    struct Case {
        const char* what;
        std::function<void(Project_input&)> change;
        const char* text;
    };
    const Case cases[] = {
        // SAMPLE's 5.0 cm typed as 99999.0: every displacement check passes.
        {"head displacement", [](Project_input& p) { p.Head_disp[0] = 99999.0; },
         "「鋼管頭部の許容変位量(cm)」の入力値 99999 は使えません。0 以上、10 以下の値を入力して下さい\r（許容変位量：負はない。"
         "10 cm 以下（既定値の波圧作用時 5 cm・異常時 10 cm の大きい方。これを超える許容変位量を定める基準はない））"
         "\r\r基本条件－条件その２「鋼管頭部の許容変位量(cm)」(波圧作用時)"},
        // 3.00 typed as 0.01: the required embedment 0.06 m instead of 15.68 m.
        {"embedment X", [](Project_input& p) { p.Embed_x[0] = 0.01; },
         "「根入れ長の検討での分子Xの値」の入力値 0.01 は使えません。0（既定値）または 3 以上の値を入力して下さい\r（根入れ長計算の X："
         "3.0 以上（根入れ長の規定は杭を半無限長として扱える βl ≒ 3 から導かれる。0 は既定値 3.0 として読む））"
         "\r\r基本条件－条件その２「根入れ長の検討での分子Xの値」(根入れ長計算)"},
        // SAMPLE studies the H.W.L. in an earthquake with kh the product of
        // its factors: a factor of 0 would remove the earthquake cases.
        {"regional factor", [](Project_input& p) { p.Kh_switch = 1; p.Kh_factor[0] = 0.0; },
         "「設計震度」の入力値 0 は使えません。0 より大きく、2 以下の値を入力して下さい\r（地域別震度・地盤種別係数・重要度係数："
         "地震時を検討するとき 0 より大きい（0 は設計震度を 0 にして地震時のケースを消す。地震時の検討は検討ケースで選ぶ））"
         "\r\r基本条件－条件その２「設計震度」(地域別震度)"},
        {"importance factor", [](Project_input& p) { p.Kh_switch = 1; p.Kh_factor[2] = 0.0; },
         "「設計震度」の入力値 0 は使えません。0 より大きく、2 以下の値を入力して下さい\r（地域別震度・地盤種別係数・重要度係数："
         "地震時を検討するとき 0 より大きい（0 は設計震度を 0 にして地震時のケースを消す。地震時の検討は検討ケースで選ぶ））"
         "\r\r基本条件－条件その２「設計震度」(重要度係数)"},
    };
    for (const Case& c : cases) {
        Project prj = open_sample("SAMPLE.pxn");
        c.change(prj.inp);
        SCOPED_TRACE(c.what);
        expect_text(checked(prj), c.text);
    }
    // The defaults pass: X 0 reads as 3.0; no earthquake studied, a factor 0
    // removes nothing.
    Project prj = open_sample("SAMPLE.pxn");
    prj.inp.Embed_x[0] = 0.0;
    EXPECT_EQ(checked(prj), "");
    prj.inp.Kh_switch = 1;
    prj.inp.Kh_factor[0] = 0.0;
    for (auto& t : prj.inp.Tide_case)
        if (t == 2) t = 1;
    EXPECT_EQ(utf8(checked(prj)), "");
}

// The summary tells the tides apart by their names: SAMPLE's arbitrary tide
// named like a fixed one is refused.
TEST(FieldRanges, ArbitraryTideNamedLikeAFixedOne) {
    for (const char* name : {"H.W.L", "H.W.L.", " h.h.w.l ", "L.W.L"}) {
        Project prj = open_sample("SAMPLE.pxn");
        prj.inp.Tide_name = name;
        int context = -1;
        expect_text(checked(prj, &context), std::string("任意潮位名称には H.H.W.L.、H.W.L.、L.W.L. 以外の名称を入力して下さい\r\r"
                                                        "基本条件－条件その１「任意潮位名称」 ： ") + name);
        EXPECT_EQ(context, 2);
    }
    for (const char* name : {"H.W.L.2", "HWL", "朔望平均満潮位"}) {
        Project prj = open_sample("SAMPLE.pxn");
        prj.inp.Tide_name = name;
        EXPECT_EQ(checked(prj), "") << name;
    }
}

// SAMPLE's front-pile layer 2 top moved from -16.000 to -11.000, above
// layer 1 at -12.000; the same on the rear pile.
TEST(FieldRanges, SoilLayersOutOfOrder) {
    expect_refusals({
        {"front pile", "SAMPLE.pxn", [](Project_input& d) { d.Doso_data[0].Doso_elev[1] = -11.0; },
         "土層の層上限の標高が上の層の層上限より高い位置に入力されています\r第2層 ： -11.000m　第1層 ： -12.000m\r\r"
         "土質条件(前杭側)\r土質条件「層上限の標高(m)」(前杭・第2層) ： -11.000\r"
         "土質条件「層上限の標高(m)」(前杭・第1層) ： -12.000",
         13},
        {"rear pile, last layer", "SAMPLE.pxn", [](Project_input& d) { d.Doso_data[1].Doso_elev[3] = -22.0; },
         "土層の層上限の標高が上の層の層上限より高い位置に入力されています\r第4層 ： -22.000m　第3層 ： -22.500m\r\r"
         "土質条件(後杭側)\r土質条件「層上限の標高(m)」(後杭・第4層) ： -22.000\r"
         "土質条件「層上限の標高(m)」(後杭・第3層) ： -22.500",
         13},
    });
    // Layers that touch without a gap pass.
    Project prj = open_sample("SAMPLE.pxn");
    prj.inp.Doso_data[0].Doso_elev[1] = -12.0 - 0.001;
    EXPECT_EQ(checked(prj), "");
}

// The checks' own texts are followed by the screen and the fields they
// are about, each with its value.
TEST(FieldRanges, CheckMessagesNameScreenAndField) {
    expect_refusals({
        {"corrosion start", "SAMPLE.pxn", [](Project_input& d) { d.Fsk_data[1].Fsk_top[0] = 1.0; },
         "腐食速度の開始位置(後杭側)が上部工下面高と一致しません\r\r基本条件－条件その２「腐食速度の範囲上限 (標高)」"
         "(後杭・第1区間) ： 1.000\r基本条件－条件その１「形状高さ (m)」(ｂ：上部工下面) ： 3.000",
         27},
        {"soil above the mound", "KURODA.pxn", [](Project_input& d) { d.Doso_data[0].Doso_elev[0] = d.Level[3] + 1; },
         "杭の土層最上限の標高はマウンド高よりも高い位置に入力されています\r\r土質条件「層上限の標高(m)」(前杭・第1層) ： "
         "-3.500\r基本条件－条件その１「形状高さ (m)」(ｄ：ﾏｳﾝﾄﾞ天端) ： -4.500",
         24},
    });
}

// STYPE's lines 85 (the pile length) and 156 (an unlabelled chloride value)
// swapped used to run a 400 m pile: every label must stand in its place.
TEST(FieldRanges, DocumentLinesOutOfPlaceAreRefusedNamingTheLine) {
    const std::string bytes = tqr::test::read_bytes(tqr::test::document_path("STYPE.pxn"));
    std::vector<std::string> lines;
    for (size_t p = 0, e; (e = bytes.find("\r\n", p)) != std::string::npos; p = e + 2) lines.push_back(bytes.substr(p, e - p));
    std::swap(lines.at(84), lines.at(155));
    std::string swapped;
    for (const auto& l : lines) swapped += l + "\r\n";
    TempFolder folder;
    tqr::test::write_bytes(folder.file("STYPE.pxn"), swapped);
    Project prj;
    Recording_hooks ui;
    EXPECT_FALSE(File_io::ReadDocument(prj, folder.file("STYPE.pxn"), ui));
    ASSERT_EQ(ui.boxes.size(), 1u);
    expect_text(ui.boxes[0].text,
              folder.file("STYPE.pxn") +
                  " ﾌｧｲﾙが壊れています (85 行目は 「$杭　長 （埋込長含む）               (m)」 であるべき位置です。"
                  "行が入れ替わっているか、抜けているか、余分です)");
}

// Values the calculation stops on, refused first by the checks with the
// screen and field named (each was an engine stop on a sample edited so).
TEST(FieldRanges, ValuesTheCalculationStopsOnAreRefusedFirst) {
    expect_refusals({
        // SAMPLE's rear-pile layer 3 (N-value method) without N or cohesion.
        {"a layer without N or cohesion", "SAMPLE.pxn", [](Project_input& d) { d.Doso_data[1].Doso_nval[2] = 0; },
         "この層にはＮ値または粘着力Coを入力して下さい\r\r土質条件(後杭側)\r土質条件「N値(回)」(後杭・第3層) ： 0\r"
         "土質条件「粘着力Co」(後杭・第3層) ： 0.000",
         13},
        {"the bearing layer without N or cohesion", "SAMPLE.pxn", [](Project_input& d) { d.Doso_data[0].Doso_nval[3] = 0; },
         "最下層（支持層）にはＮ値または粘着力Coを入力して下さい\r\r土質条件(前杭側)\r土質条件「N値(回)」(前杭・第4層) ： 0\r"
         "土質条件「粘着力Co」(前杭・第4層) ： 0.000",
         13},
        // LIMIT2's superstructure top at 0, below its bottom.
        {"superstructure top below its bottom", "LIMIT2.pxn", [](Project_input& d) { d.Level[0] = d.Level[1] - 1; },
         "上部工天端高は上部工下面高より高い値を入力して下さい\r\r基本条件－条件その１「形状高さ (m)」(ａ：上部工天端) ： "
         "1.500\r基本条件－条件その１「形状高さ (m)」(ｂ：上部工下面) ： 2.500",
         2},
        // FRAME's rear pile at the front pile's place: a frame member of no length.
        {"rear pile at the front pile", "FRAME.pxn", [](Project_input& d) { d.Kui_pos[1] = 0; },
         "後杭は前杭より後ろ（杭間隔が 0 より大きい位置）に入力して下さい\r\r杭寸法「杭間隔 (m)」(後杭) ： 0.000", 11},
        // SAMPLE's H.H.W.L. ground at hb raised to -1.0, above the mound:
        // Goda's alpha2 would be negative.
        {"design wave with its ground at hb above the mound", "SAMPLE.pxn",
         [](Project_input& d) { d.Wave_hb_ground[0] = -1.0; },
         "設計波のhbでの水深がマウンド上の水深より小さくなっています\r潮位 ： 2.800m　hbでの地盤高 ： -1.000m　"
         "マウンド天端高 ： -12.000m\rhbでの地盤高はマウンド天端高以下の値を入力して下さい\r\r"
         "波条件「hbでの地盤高(m)」(Ｈ．Ｈ．Ｗ．Ｌ) ： -1.000",
         5},
        // LIMIT2's front pile at the superstructure's front end: the half
        // width of its H-section's 603 mm flange, 0.3015 m, to the mm.
        {"front pile head outside the superstructure", "LIMIT2.pxn", [](Project_input& d) { d.Kui_pos[0] = 0; },
         "前杭の杭頭が上部工の前面からはみ出しています\r杭中心の位置 ： 0.000m　杭の半幅 ： 0.302m\r"
         "杭間隔は杭の半幅より大きい値を入力して下さい\r\r杭寸法「杭間隔 (m)」(前杭) ： 0.000",
         11},
        // SAMPLE's rear pile 3.800 m behind the front one (at 1.600 m): its
        // centre at 5.400 m and its half width 0.800 m reach 0.200 m past the
        // underside's rear end at 6.000 m (the engine stops on a negative
        // edge distance).
        {"rear pile head outside the superstructure", "SAMPLE.pxn", [](Project_input& d) { d.Kui_pos[1] = 3.8; },
         "後杭の杭頭が上部工の後面からはみ出しています\r杭中心の位置 ： 5.400m　杭の半幅 ： 0.800m　上部工下面の幅 ： 6.000m\r"
         "杭間隔か上部工の形状（上部工）を確かめて下さい\r\r杭寸法「杭間隔 (m)」(後杭) ： 3.800",
         11},
        // SAMPLE's two 1600 mm upright piles 1.5 m apart: the rear one
        // stands 0.1 m inside the front one (0.8 + 0.8 = 1.6 m apart at least).
        {"rear pile inside the front pile", "SAMPLE.pxn", [](Project_input& d) { d.Kui_pos[1] = 1.5; },
         "前杭と後杭が重なっています（杭間隔が２本の杭の外形の離れより小さい）\r杭間隔 ： 1.500m　前杭の幅 ： 1.600m　"
         "後杭の幅 ： 1.600m　傾斜角 ： 0.000度、0.000度\r杭間隔は 1.600m 以上の値を入力して下さい\r\r"
         "杭寸法「杭間隔 (m)」(後杭) ： 1.500",
         11},
        // LIMIT2's rear pile (603 mm, 15 degrees with its tip to the rear)
        // 0.8 m behind the front one: its head, 1 cos 15 = 0.966 m above the
        // underside, comes 0.966 tan 15 = 0.259 m closer, and the half widths
        // are 0.3015 + 0.3015 / cos 15 = 0.6136: 0.8725 m at least.
        {"battered rear pile into the front one in the concrete", "LIMIT2.pxn",
         [](Project_input& d) { d.Kui_pos[1] = 0.8; },
         "前杭と後杭が重なっています（杭間隔が２本の杭の外形の離れより小さい）\r杭間隔 ： 0.800m　前杭の幅 ： 0.603m　"
         "後杭の幅 ： 0.603m　傾斜角 ： 0.000度、-15.000度\r杭間隔は 0.873m 以上の値を入力して下さい\r\r"
         "杭寸法「杭間隔 (m)」(後杭) ： 0.800",
         11},
        // LIMIT2's seismic coefficient typed directly as 0.004 prints 0.00:
        // refused as the factors' product 0.004 is.
        {"seismic coefficient typed as 0.004", "LIMIT2.pxn", [](Project_input& d) { d.Kh_switch = 0; d.Kh_value = 0.004; },
         "設計震度（直接入力）が小数 2 桁で 0.00 になります。0.005 以上の値を入力して下さい\r設計震度 0.004 → kh = 0.00\r\r"
         "基本条件－条件その２「設計震度（直接入力）」 ： 0.004",
         3},
        // STYPE (fishing-port inner excavation): no tip resistance.
        {"no plugging", "STYPE.pxn", [](Project_input& d) { d.Drv_eta[0] = 0; },
         "「η：開端くいの閉塞効力」の入力値 0 は使えません。0 より大きく、1 以下の値を入力して下さい\r"
         "（漁港の中堀り鋼管の極限支持力は閉塞効力と先端抵抗Ｎ値に比例する：0 より大きい）\r\r打設条件「η：開端くいの閉塞効力」(前杭)",
         12},
        // SAMPLE (driven piles): a closure ratio of 0 leaves the rear pile no tip area.
        {"no closure of the driven tip", "SAMPLE.pxn", [](Project_input& d) { d.Drv_alpha[1] = 0; },
         "「α：閉塞率」の入力値 0 は使えません。0 より大きく、1 以下の値を入力して下さい\r"
         "（打込み鋼管杭の先端の極限支持力は閉塞率αを掛けた先端面積で受ける：0 より大きい（0 は先端支持力を消す））\r\r"
         "打設条件「α：閉塞率」(後杭)",
         12},
        // KURODA (road-bridge inner excavation, final impact): no mean N at the tip.
        {"no mean N at the tip", "KURODA.pxn", [](Project_input& d) { d.Drv_nmean[0] = 0; },
         "「N：先端地盤平均N値」の入力値 0 は使えません。0 より大きく、300 以下の値を入力して下さい\r"
         "（道路橋示方書の中堀り鋼管の極限支持力は先端処理の値（換算根入れ・Ｎ値・qu）に比例する：0 より大きい）\r\r"
         "打設条件「N：先端地盤平均N値」(前杭)",
         12},
        // LIMIT2 (limit state, punching checked): its capacity grows with the rebar ratio.
        {"no rebar in the punching cone", "LIMIT2.pxn", [](Project_input& d) { d.Kui_push_rebar[0] = 0; },
         "「押込み時鉄筋比」の入力値 0 は使えません。0 より大きく、1 以下の値を入力して下さい\r"
         "（限界状態設計の押抜きせん断耐力は鉄筋比に比例する：照査するとき 0 より大きい）\r\r杭寸法「押込み時鉄筋比」(前杭)",
         11},
    });
}

// Values that let a plainly unsafe design pass: each refused naming the
// screen, the field and the value.
TEST(FieldRanges, ValuesThatMakeAnUnsafeDesignPassAreRefused) {
    expect_refusals({
        // SAMPLE's rear-pile soil from 0.000 (line 153), 12 m above the mound
        // top at -12.000: ground springs over the rear pile's free length.
        {"rear soil above the mound", "SAMPLE.pxn", [](Project_input& d) { d.Doso_data[1].Doso_elev[0] = 0.0; },
         "後杭の土層最上限の標高はマウンド高よりも高い位置に入力されています\r\r土質条件「層上限の標高(m)」(後杭・第1層) ： "
         "0.000\r基本条件－条件その１「形状高さ (m)」(ｄ：ﾏｳﾝﾄﾞ天端) ： -12.000",
         24},
        // LIMIT2 (limit state): a structure factor below the standards' 1.0
        // and load factors of 0 would scale every response to nothing.
        {"structure factor 0", "LIMIT2.pxn",
         [](Project_input& d) {
             for (auto& row : d.Gi_struct) row.fill(0.0);
         },
         "「構造物係数 γi」の入力値 0 は使えません。1 以上、10 以下の値を入力して下さい\r（構造物係数 γi：限界状態設計では 1.0 以上"
         "（構造物の重要度に応じて 1.0～1.2 とする。1.0 未満は応答値を小さくする））\r\r基本条件－条件その３「構造物係数 γi」(終局限界・波圧作用時)",
         4},
        {"structure factor 0.9 in the fatigue state", "LIMIT2.pxn", [](Project_input& d) { d.Gi_struct[2][0] = 0.9; },
         "「構造物係数 γi」の入力値 0.9 は使えません。1 以上、10 以下の値を入力して下さい\r（構造物係数 γi：限界状態設計では 1.0 以上"
         "（構造物の重要度に応じて 1.0～1.2 とする。1.0 未満は応答値を小さくする））\r\r基本条件－条件その３「構造物係数 γi」(疲労限界)",
         4},
        {"self-weight load factor 0", "LIMIT2.pxn", [](Project_input& d) { d.Gf_self[0][0] = 0.0; },
         "「荷重係数 γf（自重）」の入力値 0 は使えません。0 より大きく、10 以下の値を入力して下さい\r（荷重係数 γf：限界状態設計では "
         "0 より大きい（0 は荷重を消し、照査を通してしまう））\r\r基本条件－条件その３「荷重係数 γf（自重）」(終局限界・波圧作用時)",
         4},
        {"wave load factor 0", "LIMIT2.pxn", [](Project_input& d) { d.Gf_wave[1][0] = 0.0; },
         "「荷重係数 γf（波圧）」の入力値 0 は使えません。0 より大きく、10 以下の値を入力して下さい\r（荷重係数 γf：限界状態設計では "
         "0 より大きい（0 は荷重を消し、照査を通してしまう））\r\r基本条件－条件その３「荷重係数 γf（波圧）」(使用限界)",
         4},
        // CSTYPE's mean N of the C-type coefficient (line 113) 1000000.
        {"mean N of the ground coefficient", "CSTYPE.pxn", [](Project_input& d) { d.Cs_value2 = 1000000.0; },
         "「C型地盤 ・Ｓ型地盤（平均N値より計算）」の入力値 1000000 は使えません。0 以上、300 以下の値を入力して下さい\r"
         "（Ｃ型・Ｓ型地盤の係数を求めるＮ値とその増加率：負はない。300 以下（標準貫入試験のＮ値の範囲））\r\r"
         "土質条件「C型地盤 ・Ｓ型地盤（平均N値より計算）」",
         13},
        // kc given directly above what N 300 gives: 520 x 300^(log(8400/520)
        // / log 100) = 520 x 300^0.60414 = 16312.7 kN/m2.5.
        {"C-type coefficient above N 300's", "CSTYPE.pxn",
         [](Project_input& d) {
             d.Cs_method = 0;
             d.Cs_value1 = 16312.8;
         },
         "「C型地盤 ・Ｓ型地盤（直接入力）」の入力値 16312.8 は使えません。0 以上、16312.7 以下の値を入力して下さい\r"
         "（Ｃ型地盤の係数 kc：Ｎ値 300 の kc（16312.7 kN/m2.5）以下。kc は Ｎ値 1 で 520、Ｎ値 100 で 8400 を通る両対数の直線）\r\r"
         "土質条件「C型地盤 ・Ｓ型地盤（直接入力）」",
         13},
        // LIMIT2's rebar tensile strength (line 171) 0, and 1 below fyk 345.
        {"rebar tensile strength 0", "LIMIT2.pxn", [](Project_input& d) { d.CW_rebar_fuk = 0.0; },
         "「鉄筋の引張強度(N/mm2)」の入力値 0 は使えません。0 より大きい値を入力して下さい\r（鉄筋の引張強度 fuk：限界状態設計の"
         "カーテン版では 0 より大きい（疲労強度は fuk に比例する））\r\rカーテン版「鉄筋の引張強度(N/mm2)」",
         8},
        {"rebar tensile strength below its yield strength", "LIMIT2.pxn", [](Project_input& d) { d.CW_rebar_fuk = 1.0; },
         "鉄筋の引張強度 fuk は引張降伏強度 fyk 以上の値を入力して下さい\r\rカーテン版「鉄筋の引張強度(N/mm2)」 ： 1.000\r"
         "カーテン版「鉄筋の引張降伏強度(N/mm2)」 ： 345.000",
         8},
        // SAMPLE's joint reduction (line 84) 0 %, its piles with joints.
        {"joint reduction 0 %", "SAMPLE.pxn", [](Project_input& d) { d.Joint_reduce = 0.0; },
         "「継手位置許容応力度低減率(%)」の入力値 0 は使えません。0 より大きく、100 以下の値を入力して下さい\r（継手位置の許容応力度の"
         "低減率（%）：継手のある杭では 0 より大きく 100 以下（0 % は継手位置の許容応力度を 0 にする））\r\r杭寸法「継手位置許容応力度低減率(%)」",
         11},
    });
}

// The same factors in allowable-stress design, where no limit-state check
// takes them, and a strength equal to the yield strength, pass.
TEST(FieldRanges, LimitStateValuesPassWhereTheyAreNotUsed) {
    const std::vector<std::pair<const char*, std::function<void(Project_input&)>>> cases = {
        {"SAMPLE.pxn", [](Project_input& d) { d.Gi_struct[0][0] = 0.0; }},
        {"SAMPLE.pxn", [](Project_input& d) { d.Gf_wave[0][0] = 0.0; }},
        {"SAMPLE.pxn", [](Project_input& d) { d.CW_rebar_fuk = 1.0; }},
        {"LIMIT2.pxn", [](Project_input& d) { d.CW_rebar_fuk = d.CW_rebar_fyk; }},
        {"CSTYPE.pxn", [](Project_input& d) { d.Cs_value2 = 300.0; }},
    };
    for (const auto& [sample, change] : cases) {
        Project prj = open_sample(sample);
        change(prj.inp);
        expect_text(checked(prj), "");
    }
}

// The pile on its supporting layer. LIMIT2's front pile: superstructure
// bottom 2.500, embedment 1.000, vertical; soil from -9.000, its supporting
// layer (the last) from -20.000. A length of 6.000 puts the tip at 2.500 -
// (6.000 - 1.000) = -2.500, above the ground; 20.000 at -16.500, in the soil
// but above the supporting layer.
TEST(FieldRanges, PileTipAboveTheGroundOrTheSupportingLayer) {
    expect_refusals({
        {"tip above the ground", "LIMIT2.pxn", [](Project_input& d) { d.Kui_len[0] = 6.0; },
         "杭(前杭側)の先端が地盤（土層最上限）より上にあります\r杭先端の標高 ： -2.500m　土層最上限の標高 ： -9.000m\r"
         "杭長は杭先端が支持地盤に届く値を入力して下さい\r\r杭寸法「杭長 (m)」(前杭) ： 6.000\r土質条件「層上限の標高(m)」(前杭・第1層) ： -9.000",
         11},
        {"tip 0.5 m above the ground", "LIMIT2.pxn", [](Project_input& d) { d.Kui_len[0] = 12.0; },
         "杭(前杭側)の先端が地盤（土層最上限）より上にあります\r杭先端の標高 ： -8.500m　土層最上限の標高 ： -9.000m\r"
         "杭長は杭先端が支持地盤に届く値を入力して下さい\r\r杭寸法「杭長 (m)」(前杭) ： 12.000\r土質条件「層上限の標高(m)」(前杭・第1層) ： -9.000",
         11},
        {"tip above the supporting layer", "LIMIT2.pxn", [](Project_input& d) { d.Kui_len[0] = 20.0; },
         "杭(前杭側)の先端が支持地盤（最下層）に届いていません\r杭先端の標高 ： -16.500m　支持地盤上面の標高 ： -20.000m\r"
         "杭長は杭先端が支持地盤に届く値を入力して下さい\r\r杭寸法「杭長 (m)」(前杭) ： 20.000\r土質条件「層上限の標高(m)」(前杭・第3層) ： -20.000",
         11},
        // The last layer 支○負× (code 1): no layer to take the bearing from.
        {"no supporting last layer", "LIMIT2.pxn", [](Project_input& d) { d.Doso_data[0].Doso_fric[2] = 1; },
         "最下層の周面摩擦には「支持地盤」を指定して下さい（杭の支持力は最下層の支持地盤で計算します）\r\r土質条件(前杭側)\r"
         "土質条件「周面摩擦」(前杭・第3層)",
         13},
    });
    // The tip exactly on the supporting layer's top reaches it: 2.500 - (23.500 - 1.000) = -20.000.
    Project prj = open_sample("LIMIT2.pxn");
    prj.inp.Kui_len[0] = 23.5;
    expect_text(checked(prj), "");
}

// The sections the calculation looks up in the installed catalogues: every
// sample's are there; HSECTION switched to steel pipes with the catalogue
// on keeps its diameter and wall of 428 and 20 mm, which the pipe catalogue
// does not hold.
TEST(FieldRanges, CatalogueSectionsAreInTheCatalogue) {
    for (const char* sample : {"SAMPLE.pxn", "KURODA.pxn", "SOIHA.pxn", "HSECTION.pxn", "LIMIT2.pxn", "CHANG.pxn",
                               "CSTYPE.pxn", "STYPE.pxn", "FRAME.pxn"}) {
        SCOPED_TRACE(sample);
        Project prj = open_sample(sample);
        prj.Prog_path = tqr::test::build_program_folder();
        expect_text(checked(prj), "");
    }
    Project prj = open_sample("HSECTION.pxn");
    prj.Prog_path = tqr::test::build_program_folder();
    prj.inp.Pile_kind = 0;
    prj.inp.Kui_catalog = {1, 1};
    int context = -1;
    expect_text(checked(prj, &context),
                "鋼管杭の規格表[Kt_s_jpn.kui]に 外径 428.0 mm・板厚 20.000 mm の鋼管がありません\r規格表にある外径と厚さを選ぶか、"
                "「カタログ値を用いる」を外して下さい\r\r基本条件－条件その１「鋼管種類」 ： 鋼管杭\r杭寸法「外径 (mm)」(前杭) ： 428.0\r"
                "杭寸法「厚さ １ (mm)」(前杭) ： 20.000");
    EXPECT_EQ(context, 11);
}

// With the tables the window read at start-up the check reads no file: a
// program folder without catalogues still finds HSECTION on the rolled
// H-428 x 407 x 20 x 35 in them, and a pipe of 428 x 20 mm is refused by the
// pipe table alone.
TEST(FieldRanges, CatalogueSectionsAreLookedUpInTheTablesReadAtStartUp) {
    Pile_catalogues read{};
    const std::string folder = tqr::test::build_program_folder();
    std::string error;
    ASSERT_TRUE(File_io::ReadPileTableKt(folder + "/Kt_s_jpn.kui", read.Kt_n, read.Kt_tab, error)) << error;
    ASSERT_TRUE(File_io::ReadPileTableHk(folder + "/Hk_s_jpn.kui", read.Hk_n, read.Hk_tab, error)) << error;
    const tqr::test::TempFolder empty;
    Project prj = open_sample("HSECTION.pxn");
    prj.inp.Hsec_b[0] = 407.0;  // the sample's welded flanges are wider
    prj.inp.Kui_catalog = {1, 1};
    prj.Prog_path = empty.path();
    prj.catalogues = &read;
    expect_text(checked(prj), "");
    prj.inp.Pile_kind = 0;
    EXPECT_NE(checked(prj).find("鋼管杭の規格表[Kt_s_jpn.kui]に 外径 428.0 mm・板厚 20.000 mm の鋼管がありません"),
              std::string::npos);
    // An empty table holds nothing: the same section is refused by it.
    Pile_catalogues none{};
    prj.catalogues = &none;
    prj.inp.Pile_kind = 1;
    EXPECT_NE(checked(prj).find("Ｈ形鋼杭の規格表[Hk_s_jpn.kui]に"), std::string::npos);
}
