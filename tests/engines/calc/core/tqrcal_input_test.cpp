// tqrcal on calculation inputs it must refuse: each stops with exit code 1
// and its message; truncated and garbage files never crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "test_support.h"

namespace {

using calc_test::cal_bytes;
using calc_test::run_tqrcal;
using calc_test::shown;

TEST(Tqrcal, ReadsTheTemplateInputAndExitsZero) {
    auto run = run_tqrcal(cal_bytes(Default_input()));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
}

TEST(Tqrcal, MissingInputStops) {
    auto run = run_tqrcal(nullptr);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, shown(u8"指定されたデータファイルが見つかりません"));
}

TEST(Tqrcal, TraceFileThatCannotBeOpenedStops) {
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), cal_bytes(Default_input()));
    ASSERT_EQ(std::system(("mkdir '" + pf.file("chwrite") + "'").c_str()), 0);
    auto run = pf.run("tqrcal");
    EXPECT_EQ(run.exit_code, 1);
    // The trace is written beside its name during the run; the folder in
    // the way shows when the file takes the name, and the run stops with
    // the cause.
    EXPECT_EQ(run.err, shown(u8"計算結果ファイル(chwrite)を作成できません。(同じ名前のフォルダーがあります)"));
}

// A record change and the message it must give.
struct Refusal {
    std::function<void(Project_input&)> change;
    const char8_t* msg;
};

TEST(Tqrcal, InputTheEngineCannotCalculateWithStops) {
    const Refusal cases[] = {
        {[](Project_input& d) {
             for (int p = 0; p < 4; ++p) d.Jbk_y[p] += 1.0;  // no point on the bottom
         },
         u8"上部工の標高に躯体の底面と同じ高さが無い"},
        {[](Project_input& d) {
             d.Jbk_x[2] = d.Jbk_x[3] = 101.0;  // bottom wider than 100 m
         },
         u8"上部工の標高に躯体の底面と同じ高さが無い"},
        {[](Project_input& d) {
             d.Doso_data[0].Doso_kmethod[1] = 1;  // K given, none
             d.Doso_data[0].Doso_kh[1] = 0.0;
         },
         u8"（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません"},
        {[](Project_input& d) { d.Doso_data[0].Doso_nval[2] = 0.0; },  // sand without N
         u8"（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]以外でＮ値,粘性土(c0,k)のデータが入力されていません"},
        {[](Project_input& d) {
             d.Doso_data[0].Doso_kmethod[3] = 1;  // bearing layer with K, no N, no c0
             d.Doso_data[0].Doso_kh[3] = 50000.0;
             d.Doso_data[0].Doso_nval[3] = 0.0;
         },
         u8"（土質常数）支持層のＮ値、粘着力が0.0になっています"},
        {[](Project_input& d) { d.Doso_data[0].Doso_fric[3] = 1; },
         u8"（土質常数）支持層を示すデータがセットされていません"},
        // Bearing layer at depth 28 m; 20 m below the bottom do not reach it.
        {[](Project_input& d) { d.Kui_len[0] = 21.0; },
         u8"（杭寸法）杭が支持層に届いていません 杭番号:1  必要長さ:28.000  杭長:20.000"},
        // Inclined by 10 degrees the pile needs 28 / cos 10 = 28.432 m.
        {[](Project_input& d) {
             d.Kui_len[0] = 29.0;
             d.Kui_angle[0] = 10.0;
         },
         u8"（杭寸法）杭が支持層に届いていません 杭番号:1  必要長さ:28.432  杭長:28.000"},
        {[](Project_input& d) {
             d.CW_type = 1;
             d.CW_dim = {2.0, 1.5, 0.8, 0.0, 0.0, 0.0, 0.0};
         },
         u8"（カーテン版）勾配の入力値が0.0です"},
        // H.H.W.L. at the seabed: h = -10.0 - (-10.0) = 0, named by the
        // wave rules before the wave length is tried.
        {[](Project_input& d) { d.Tide_level[0] = -10.0; },
         u8"（波条件）基本条件－条件その１「検討潮位の潮位 (m)」(Ｈ．Ｈ．Ｗ．Ｌ) -10.000 m、基本条件－条件その１「形状高さ (m)」(ｅ：地盤) -10.000 m："
         u8"潮位が地盤高（マウンドのあるときはマウンド天端高）以下にあり、水深 h = 0 m が 0 以下です。波長・波圧は水深が 0 より大きくなければ求まりません。"
         u8"潮位はこの高さより高い値を入力して下さい"},
        // A period of 0.05 s under Hmax 5.4 m: L0 = 9.81 x 0.05^2 / 2 pi =
        // 0.0039 m, 0.17 L0 = 0.00066 m.
        {[](Project_input& d) { d.Wave_t[0] = 0.05; },
         u8"（波条件）波条件「波高HD(m)」(Ｈ．Ｈ．Ｗ．Ｌ)、波条件「周期Ｔ(s)」(Ｈ．Ｈ．Ｗ．Ｌ)：波高 5.4 m が砕波限界 0.17 L0 = 0.000664 m を超えています"
         u8"（沖波波長 L0 = 0.0039 m、L0 = gT^2/2π）。砕けずに進む波はこの高さを超えません。周期（波長）を長くするか、波高を見直して下さい"},
        // The Kuroda/Hiroi trough of the port standard at HD 1 mm: e =
        // r3(0.5 x 0.001) = 0.001, H - e = 0.
        {[](Project_input& d) {
             d.Wave_formula = 2;
             d.Wave_h[0] = 0.001;
         },
         u8"（波条件）波条件「波高HD(m)」(Ｈ．Ｈ．Ｗ．Ｌ)、波条件「周期Ｔ(s)」(Ｈ．Ｈ．Ｗ．Ｌ)：引き波の深さ H-e = 0 m が 0 以下です"
         u8"（波高 H = 0.001 m、e = 0.5H = 0.001 m、いずれも mm 単位）。波の谷の深さが 1 mm に満たず、引き波の波圧は求まりません。"
         u8"波高は 0.002 m 以上とするか、この潮位の引き波ＳＷを「検討しない」として下さい"},
        // The fishing-port standing trough of HD 26 m at 20 s in h = 2.8 -
        // (-10.0) = 12.8 m (12.8 / 2 = 6.4 above H1/3 3.0): L0 = 624.524 m,
        // L = L0 tanh(2 pi 12.8 / L) = 219.295 m (tanh 0.366747 = 0.351139),
        // delta0 = pi 26^2 / 219.295 / 0.351139 = 27.580 m above H.
        {[](Project_input& d) {
             d.Design_code = 2;
             d.Wave_formula = 2;
             d.Wave_h[0] = 26.0;
             d.Wave_t[0] = 20.0;
         },
         u8"（波条件）波条件「波高HD(m)」(Ｈ．Ｈ．Ｗ．Ｌ)、波条件「周期Ｔ(s)」(Ｈ．Ｈ．Ｗ．Ｌ)：重複波の引き波の深さ H-e = -1.58 m が 0 以下です"
         u8"（波高 H = 26 m、波長 L = 219.295 m、水深 h = 12.8 m、e = δ0 = πH^2/L・coth(2πh/L) = 27.58 m）。"
         u8"波の谷が静水面より下にできず、引き波の波圧は求まりません（水深と波長に比べて波が高く、重複波として立ちません）。"
         u8"波高、周期（波長）、潮位と地盤高（マウンド天端高）を見直すか、この潮位の引き波ＳＷを「検討しない」として下さい"},
        // The same wave as the curtain plate's serviceability wave in
        // limit-state design (H1/3 1.1 m, 12.8 / 2 above it): its trough
        // would be drawn 1.58 m above the still water.
        {[](Project_input& d) {
             d.Design_method = 1;
             d.Design_code = 2;
             d.Wave_formula = 2;
             d.CWsg_data.Sg_h[0] = 26.0;
             d.CWsg_data.Sg_t[0] = 20.0;
         },
         u8"（波条件）カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の波高HD(m)」(Ｈ．Ｈ．Ｗ．Ｌ)、"
         u8"カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の周期Ｔ(s)」(Ｈ．Ｈ．Ｗ．Ｌ)：重複波の引き波の深さ H-e = -1.58 m が 0 以下です"
         u8"（波高 H = 26 m、波長 L = 219.295 m、水深 h = 12.8 m、e = δ0 = πH^2/L・coth(2πh/L) = 27.58 m）。"
         u8"波の谷が静水面より下にできず、引き波の波圧は求まりません（水深と波長に比べて波が高く、重複波として立ちません）。"
         u8"波高、周期（波長）、潮位と地盤高（マウンド天端高）を見直して下さい"},
        // The deck's second point 160 m out: its first side crosses the
        // back face x = 3.
        {[](Project_input& d) { d.Jbk_x[1] = 160.0; },
         u8"（上部工）上部工「構成点座標 X」・上部工「構成点座標 Y」：上部工の外形の辺が交わっています（第 1 点～第 2 点の辺と第 3 点～第 4 点の辺）。"
         u8"上部工の形状の点（x, y）を、重ならず時計回りに囲むように入力して下さい"},
        // The batter factor of K is given within 30 degrees.
        {[](Project_input& d) { d.Kui_angle[0] = 90.0; },
         u8"計算データ(DMV_WIN.CAL)の 88 行目（データ番号 66）の 杭寸法「傾斜角 (度)」 の値 90.000 が範囲外です。"
         u8"-30 以上、30 以下の値を入力して下さい（傾斜角：±30 度以内（斜杭の水平地盤反力係数の補正が与えられる範囲））"},
        {[](Project_input& d) {
             d.Struct_type = 1;
             d.Kui_joint_type[0] = 0;
             d.Kui_dia[0] = 100.0;
         },
         u8"（鋼管矢板）継手幅が計算できない杭径です  継手タイプ:0  杭径:0.100"},
        // The engine's tables.
        {[](Project_input& d) {
             Fsk_rec& z = d.Fsk_data[0];
             z.Fsk_n = 9;
             for (int i = 0; i < 9; ++i) z.Fsk_top[i] = 2.0 - i;
         },
         u8"（計算データ）腐食区間の数 9 が範囲外です（0 以上 8 以下）"},
        {[](Project_input& d) {
             d.Jbk_n = 51;
             for (int p = 4; p < 51; ++p) d.Jbk_x[p] = 3.0, d.Jbk_y[p] = 0.0;
         },
         u8"（計算データ）上部工の座標点の数 51 が範囲外です（0 以上 50 以下）"},
        {[](Project_input& d) { d.CWhg_data.Hg_n = 21; },
         u8"（計算データ）疲労検討の波の数 21 が範囲外です（0 以上 20 以下）"},
        {[](Project_input& d) {
             d.GPow_n = 11;
             d.GPow_load.resize(12);
         },
         u8"（計算データ）等変分布荷重のケースの数 11 が範囲外です（0 以上 10 以下）"},
        {[](Project_input& d) { d.Doso_data[0].Doso_n = 0; },
         u8"（計算データ）土層の数 0 が範囲外です（1 以上 20 以下）"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(tqr::test::u8s(c.msg));
        Project_input d = Default_input();
        c.change(d);
        auto run = run_tqrcal(cal_bytes(d));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, shown(c.msg));
    }
}

TEST(Tqrcal, UserLoadAboveTheBottomOnlyNamesTideAndCase) {
    struct Case {
        int entry;
        const char8_t* msg;
    };
    // Entries in case order: H.H.W.L. crest and trough, ..., then the
    // earthquake pair at H.W.L.
    const Case cases[] = {
        {0, u8"（波条件－直接入力）第1荷重ケース（H.H.W.L 波の山）の荷重がすべて上部工下面 2.000 m より上に作用し、カーテン版に届きません。作用位置 上限・下限を見直して下さい"},
        {3, u8"（波条件－直接入力）第4荷重ケース（H.W.L 波の谷）の荷重がすべて上部工下面 2.000 m より上に作用し、カーテン版に届きません。作用位置 上限・下限を見直して下さい"},
        {6, u8"（波条件－直接入力）第7荷重ケース（H.W.L 港外側）の荷重がすべて上部工下面 2.000 m より上に作用し、カーテン版に届きません。作用位置 上限・下限を見直して下さい"},
        {7, u8"（波条件－直接入力）第8荷重ケース（H.W.L 港内側）の荷重がすべて上部工下面 2.000 m より上に作用し、カーテン版に届きません。作用位置 上限・下限を見直して下さい"},
    };
    for (const Case& c : cases) {
        Project_input d = Default_input();
        GPow_rec& g = d.GPow_load[c.entry];
        g.GPow_rows = 1;
        g.GPow_x1[0] = 4.0;  // the bottom is at +2.0
        g.GPow_q1[0] = 5.0;
        g.GPow_x2[0] = 2.5;
        g.GPow_q2[0] = 6.0;
        auto run = run_tqrcal(cal_bytes(d));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, shown(c.msg));
    }
}

TEST(Tqrcal, TurnedOutlineIsReportedOnStandardOutput) {
    Project_input d = Default_input();
    const double x[4] = {0, 3, 3, 0}, y[4] = {3, 3, 0, 0};
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    auto run = run_tqrcal(cal_bytes(d));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "pgm=inp_gaib  　原点が 0 ではない 3\n");
}

// Hand edits of a written input that the writer itself would refuse.
TEST(Tqrcal, EditedInputsStopWithTheirMessage) {
    const std::string good = cal_bytes(Default_input());
    auto lines = calc_test::split_lines(good);
    struct Case {
        std::function<void(std::vector<std::string>&)> edit;
        const char8_t* msg;
    };
    // Index of the line after the first line equal to `head`.
    auto after = [](const std::vector<std::string>& l, const std::string& head) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i] == head) return i + 1;
        }
        return l.size();
    };
    const Case cases[] = {
        {[](std::vector<std::string>& l) { l[0] = " '10123"; }, u8"top_cmdのリテラルの入力で’の終りがない"},
        {[&](std::vector<std::string>& l) { l[after(l, "$設計条件") + 1] = "       3"; },
         u8"（計算データ）杭の数 3 が範囲外です（1 以上 2 以下）"},
        {[&](std::vector<std::string>& l) { l[after(l, "$形状")] = "     nan    $上部工天端"; },
         u8"計算データ(DMV_WIN.CAL)の 12 行目（データ番号 9）の 1 番目の値が正しくありません  [nan]"},
        {[&](std::vector<std::string>& l) { l[after(l, "$形状")] = "   1e999"; },
         u8"計算データ(DMV_WIN.CAL)の 12 行目（データ番号 9）の 1 番目の値が正しくありません  [1e999]"},
        {[&](std::vector<std::string>& l) { l[after(l, "$ 土質常数") + 1] = "      21"; },
         u8"（計算データ）土層の数 21 が範囲外です（1 以上 20 以下）"},
        {[&](std::vector<std::string>& l) { l[after(l, "$等変分布荷重") + 1] = "      1001      x"; },
         u8"（計算データ）等変分布荷重の荷重行の数 1001 が範囲外です（0 以上 1000 以下）"},
        {[&](std::vector<std::string>& l) { l[after(l, "$等変分布荷重") + 1] = "        -1"; },
         u8"（計算データ）等変分布荷重の荷重行の数 -1 が範囲外です（0 以上 1000 以下）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tqr::test::u8s(c.msg));
        auto edited = lines;
        c.edit(edited);
        auto run = run_tqrcal(calc_test::join_lines(edited));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, shown(c.msg));
    }
}

TEST(Tqrcal, TruncatedInputEndsWithAMessage) {
    Project_input d = Default_input();
    d.GPow_load[0].GPow_rows = 1;  // a load line at the end, too
    d.GPow_load[0].GPow_x1[0] = 4.0;
    d.GPow_load[0].GPow_q1[0] = 5.0;
    d.GPow_load[0].GPow_x2[0] = -3.0;
    d.GPow_load[0].GPow_q2[0] = 6.0;
    const auto lines = calc_test::split_lines(cal_bytes(d));
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    // Every line through the text lines and tides, then every eleventh line
    // and the last ones: each group of lines is cut somewhere.
    std::vector<std::size_t> cuts;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n < 35 || n % 11 == 0 || n + 3 >= lines.size()) cuts.push_back(n);
    }
    for (std::size_t n : cuts) {
        std::vector<std::string> head(lines.begin(), lines.begin() + n);
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::join_lines(head));
        auto run = pf.run("tqrcal");
        EXPECT_EQ(run.exit_code, 1) << n << " lines";
        EXPECT_NE(run.err.find(tqr::test::u8s(u8"計算データ(DMV_WIN.CAL)が途中で終わっています")), std::string::npos)
            << n << " lines: " << run.err;
    }
    // A file cut inside a line, without its line end.
    std::string all = calc_test::join_lines(lines);
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), all.substr(0, all.size() / 2 + 3));
    EXPECT_EQ(pf.run("tqrcal").exit_code, 1);
}

TEST(Tqrcal, GarbageInputEndsWithAMessage) {
    std::mt19937 rnd(12345);
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    const std::string good = cal_bytes(Default_input());
    for (int k = 0; k < 40; ++k) {
        std::string bytes;
        if (k < 20) {
            // Random bytes, line ends among them.
            std::size_t n = 1 + rnd() % 4000;
            for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(rnd() % 8 == 0 ? '\n' : rnd() % 256);
        } else {
            // The written input with some bytes overwritten.
            bytes = good;
            for (int i = 0; i < 1 + k; ++i) bytes[rnd() % bytes.size()] = static_cast<char>(rnd() % 256);
        }
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), bytes);
        auto run = pf.run("tqrcal");
        // The program either reads a damaged but readable file or refuses it
        // with its message; it never dies of a signal.
        EXPECT_TRUE(run.exit_code == 0 || run.exit_code == 1) << k << ": " << run.exit_code;
        if (run.exit_code == 1) {
            EXPECT_EQ(run.err.rfind("error\n", 0), 0u) << k << ": " << run.err;
        }
        if (k < 20) {
            EXPECT_EQ(run.exit_code, 1) << k;
        }
    }
}

}  // namespace

namespace {

TEST(Tqrcal, CataloguesAreReadBeforeTheInput) {
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(Default_input()));
    auto run = pf.run("tqrcal");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("Kt_s_jpn.kui"), std::string::npos) << run.err;
}

}  // namespace

namespace {

TEST(Tqrcal, ReadsTheCalculationInputOfEveryBundledSample) {
    for (const char* name :
         {"SAMPLE.pxn", "tests/fixtures/documents/overloaded_two_rows.pxn", "KURODA.pxn", "SOIHA.pxn"}) {
        SCOPED_TRACE(name);
        Project prj;
        Silent_hooks ui;
        ASSERT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui));
        auto run = run_tqrcal(calc_test::cal_bytes(prj.inp));
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
