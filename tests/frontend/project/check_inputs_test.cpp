// The input checks before save and run, and the remaining-thickness check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CheckInputs.h"
#include "Default_input.h"

namespace {

// Records the boxes the checks show, with their help button's target.
struct Help_box_recorder : Frontend_hooks {
    struct Box {
        std::string text, caption;
        Icon icon;
        std::string help_file;
        int help_context;
    };
    std::vector<Box> boxes;
    void message_box(const std::string& text, const std::string& caption, Icon icon) override {
        boxes.push_back({text, caption, icon, "", -1});
    }
    void message_box_help(const std::string& text, const std::string& caption, Icon icon,
                          const std::string& help_file, int help_context) override {
        boxes.push_back({text, caption, icon, help_file, help_context});
    }
    void set_title(const std::string&) override {}
    std::string title() const override { return {}; }
    void set_wait_cursor(bool) override {}
};

// A curtain-wall breakwater on one row of steel pipes that passes every
// check: levels top 3.0, bottom 1.5, curtain bottom -5.0, mound -8.0,
// seabed -10.0; the front soil starts at -9.0.
Project Passing() {
    Project prj;
    Project_input& p = prj.inp;
    p.Struct_type = 0;
    p.Pile_rows = 1;
    p.Calc_method = 0;
    p.Wave_formula = 1;
    p.Wave_range = 1;
    p.Cs_method = 0;
    p.Jbk_n = 4;
    p.Jbk_x = {0.0, 0.0, 4.0, 4.0};
    p.Jbk_y = {0.0, 1.5, 1.5, 0.0};
    p.Level = {3.0, 1.5, -5.0, -8.0, -10.0, 0.0};
    p.Tide_case = {1, 2, 1, 3, 0};
    p.Wave_back = {1, 1, 1, 2, 0};
    p.Wave_lsw = {1, 1, 1, 1, 0};
    p.Wave_t = {7.0, 7.0, 7.0, 7.0, 0};
    p.Service_life = 50;
    p.Pile_kind = 0;
    p.Pile_pitch = 3.0;
    p.CW_type = 3;
    p.CW_dim = {6.5, 0, 0.7, 0, 0, 0, 0};
    for (int r = 0; r < 2; ++r) {
        p.Kui_dia[r] = 800.0;
        p.Kui_t1[r] = p.Kui_t2[r] = 12.0;
        p.Hsec_h[r] = p.Hsec_b[r] = 400.0;
        p.Hsec_tw[r] = p.Hsec_tf[r] = 12.0;
        p.Kui_len[r] = 20.0;
        p.Kui_embed[r] = 0.5;
        p.Kui_push_h[r] = p.Kui_pull_h[r] = 1.8;
        p.Fsk_data[r].Fsk_n = 1;
        p.Fsk_data[r].Fsk_top[0] = 1.5;
        p.Fsk_data[r].Fsk_rate[0] = 0.1;
        p.Doso_data[r].Doso_n = 1;
        p.Doso_data[r].Doso_elev[0] = -9.0;
        p.Doso_data[r].Doso_nval[0] = 30;
        p.Doso_data[r].Doso_fric[0] = 3;  // the supporting layer
    }
    // Values within their ranges: unit weights, strengths, rebar, wave
    // heights of the studied tides, the embedment X, the section factors and
// the joint reduction.
    p.Wave_h = {3.0, 3.0, 3.0, 3.0, 0};
    p.Jbk_gamma = {24.5, 14.5, 0};
    p.CW_gamma = {24.5, 14.5, 0};
    p.Concrete_fck = {24.0, 24.0, 0};
    p.CW_pitch = {125.0, 125.0};
    p.CW_cover = {70.0, 70.0};
    p.CW_rebar_sa = 180.0;
    p.CW_rebar_fyk = 345.0;
    p.Embed_x = {3.0, 2.0};
    p.Kui_pos = {1.0, 2.0, 0};
    p.Kui_reduce1 = {100.0, 100.0, 0};
    p.Kui_reduce2 = {100.0, 100.0, 0};
    p.Joint_reduce = 100.0;
    // The H.W.L. earthquake case needs a seismic coefficient above 0.
    p.Kh_switch = 0;
    p.Kh_value = 0.15;
    p.CWsg_data.Chloride_check = 1;
    p.CW_sides = 0;
    p.GPow_n = 0;
    p.GPow_load.resize(1);
    return prj;
}

// The free-standing type of the same section; its soil starts at the
// seabed, so the wave-range check has nothing to say.
void Free_standing(Project& prj) {
    prj.inp.Struct_type = 1;
    prj.inp.Doso_data[0].Doso_elev[0] = -10.0;
}

void Load_case(Project& prj, double x1, double x2) {
    auto& p = prj.inp;
    p.GPow_load.resize(p.GPow_n + 2);
    GPow_rec& g = p.GPow_load[p.GPow_n++];
    g.GPow_rows = 2;
    g.GPow_x1[0] = x1;
    g.GPow_x2[0] = (x1 + x2) / 2;
    g.GPow_x1[1] = (x1 + x2) / 2;
    g.GPow_x2[1] = x2;
}

struct Expect {
    const char* text;
    const char* title;
    int context;
};

void Expect_box(Project& prj, const Expect& e) {
    Help_box_recorder ui;
    EXPECT_EQ(File_io::CheckInputs(prj, ui), 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The check's own text, then the screen and the fields it names.
    const std::string& text = ui.boxes[0].text;
    EXPECT_EQ(text.substr(0, std::string(e.text).size()), e.text);
    if (text.size() > std::string(e.text).size()) {
        EXPECT_EQ(text.substr(std::string(e.text).size(), 2), "\r\r");
    }
    EXPECT_EQ(ui.boxes[0].caption, e.title);
    EXPECT_EQ(ui.boxes[0].icon, Frontend_hooks::Icon::critical);
    EXPECT_EQ(ui.boxes[0].help_file, "PXN_WIN.chm");
    EXPECT_EQ(ui.boxes[0].help_context, e.context);
}

void Expect_pass(Project& prj) {
    Help_box_recorder ui;
    EXPECT_EQ(File_io::CheckInputs(prj, ui), 0);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].text;
}

TEST(CheckInputs, PassingInputShowsNothing) {
    Project prj = Passing();
    Expect_pass(prj);
    Free_standing(prj);
    Expect_pass(prj);
    // The template document's record passes as well.
    Project tmpl;
    tmpl.inp = Default_input();
    Expect_pass(tmpl);
}

struct Case {
    const char* what;
    std::function<void(Project&)> change;
    Expect expect;
};

const char* const Setting_head = "設定が正しくありませんので次の画面をチェックして下さい\r\r";

TEST(CheckInputs, EachCheckWithItsTextTitleAndContext) {
    // The curtain type with the C-type ground method of the free-standing wall
    // names the method rule, as tqrcal's reader does.
    const std::string ac = std::string(Setting_head) +
                           "\r基本条件－条件その２：カーテン式防波堤の計算方法は変位法またはフレーム計算を選んで下さい"
                           "（チャンの方法とＣ型地盤・Ｓ型地盤は自立鋼管矢板の計算方法です）\r土質条件";
    const std::string b = std::string(Setting_head) + "\r波条件";
    const std::string c = std::string(Setting_head) + "\r土質条件";
    const Case cases[] = {
        {"1 no outline point at the origin", [](Project& p) { p.inp.Jbk_y[0] = 0.2; p.inp.Jbk_y[3] = 0.2; },
         {"上部工構成点と原点位置が一致しません", "入力エラー", 22}},
        {"1 empty outline", [](Project& p) { p.inp.Jbk_n = 0; },
         {"上部工構成点と原点位置が一致しません", "入力エラー", 22}},
        {"2 A and C", [](Project& p) { p.inp.Calc_method = 3; p.inp.Cs_method = 2; },
         {ac.c_str(), "設定エラー", 28}},
        {"2 B curtain wall", [](Project& p) { p.inp.Wave_formula = 2; p.inp.Wave_range = 3; },
         {b.c_str(), "設定エラー", 28}},
        {"2 B free-standing", [](Project& p) { Free_standing(p); p.inp.Wave_formula = 3; p.inp.Wave_range = 2; },
         {b.c_str(), "設定エラー", 28}},
        {"2 C free-standing", [](Project& p) { Free_standing(p); p.inp.Calc_method = 4; p.inp.Cs_method = 1; },
         {c.c_str(), "設定エラー", 28}},
        {"3 name without force", [](Project& p) { p.inp.Gai_name[0] = "係船柱"; },
         {"その他外力の入力が正しくありません\r波圧時：名称が入力されていますが、鉛直力と水平力がともに 0 です",
          "入力エラー", 29}},
        {"3 earthquake force without name",
         [](Project& p) {
             p.inp.Gai_name[0] = "係船柱";
             p.inp.Gai_h[0] = 10;
             p.inp.Gai_v[1] = 5;
         },
         {"その他外力の入力が正しくありません\r地震時：鉛直力 5.000、水平力 0.000 が入力されていますが、名称がありません",
          "入力エラー", 29}},
        {"4 rear zones 0.0002 below",
         [](Project& p) {
             p.inp.Pile_rows = 2;
             p.inp.Fsk_data[0].Fsk_top[0] = 1.5 - 0.00005;
             p.inp.Fsk_data[1].Fsk_top[0] = 1.5 - 0.0002;
         },
         {"腐食速度の開始位置(後杭側)が上部工下面高と一致しません", "入力エラー", 27}},
        {"4 front zones of two rows", [](Project& p) { p.inp.Pile_rows = 2; p.inp.Fsk_data[0].Fsk_top[0] = 1.6; },
         {"腐食速度の開始位置(前杭側)が上部工下面高と一致しません", "入力エラー", 27}},
        {"4 one row, empty table", [](Project& p) { p.inp.Fsk_data[0].Fsk_n = 0; },
         {"腐食速度の開始位置が上部工下面高と一致しません", "入力エラー", 27}},
        {"5 wall corrodes away",
         [](Project& p) {
             p.inp.Kui_t1[0] = 9;
             p.inp.Fsk_data[0].Fsk_rate[0] = 0.3;
             p.inp.Service_life = 30;
         },
         {"腐食後の杭の厚みが 0 以下になる部分があります\r範囲上限 ： 1.500\r腐食速度 ： 0.3mm/年　　耐用年数 ： "
          "30年\r前杭　杭厚さ１ ： 9mm",
          "入力エラー", 26}},
        {"6 no tide studied", [](Project& p) { p.inp.Tide_case = {3, 4, 3, 4, 0}; },
         {"潮位が検討されていません", "設定エラー", 25}},
        {"7 chloride without Do",
         [](Project& p) {
             auto& s = p.inp.CWsg_data;
             s.Chloride_check = 2;
             s.Cl_clim = 1.2;
             s.Cl_co = 4.5;
             s.Cl_dk = 0.5;
             s.Cl_do = 0;
         },
         {"塩化物イオン濃度が設定されている場合は所定数を入力して下さい", "入力エラー", 19}},
        {"8 both sides, trough only at an unstudied tide",
         [](Project& p) {
             p.inp.CW_sides = 1;
             p.inp.Wave_back = {2, 2, 2, 1, 0};
         },
         {"カーテン版の検討を内外で行う場合\r検討する潮位のいずれかは引き波を検討して下さい", "設定エラー", 17}},
        {"9a above the superstructure top", [](Project& p) { Load_case(p, 3.5, 0.0); },
         {"上部工天端高より大きい作用位置が設定されています", "入力エラー", 23}},
        {"9b the first case's fault is shown, not the second's: below the piles' ground",
         [](Project& p) {
             Load_case(p, 2.0, -9.5);
             Load_case(p, 3.5, 0.0);
         },
         {"杭の土層最上限の標高より小さい作用位置が設定されています", "入力エラー", 18}},
        {"9c free-standing below the soil top",
         [](Project& p) {
             Free_standing(p);
             Load_case(p, 2.0, -10.5);
         },
         {"杭の土層最上限の標高より小さい作用位置が設定されています", "入力エラー", 20}},
        {"10 two rows", [](Project& p) { p.inp.Pile_rows = 2; p.inp.Doso_data[0].Doso_elev[0] = -7.0; },
         {"前杭の土層最上限の標高はマウンド高よりも高い位置に入力されています", "入力エラー", 24}},
        {"10 curtain wall, one row", [](Project& p) { p.inp.Doso_data[0].Doso_elev[0] = -7.0; },
         {"杭の土層最上限の標高はマウンド高よりも高い位置に入力されています", "入力エラー", 24}},
        {"10 free-standing", [](Project& p) { Free_standing(p); p.inp.Doso_data[0].Doso_elev[0] = -7.0; },
         {"鋼管矢板の土層最上限の標高はマウンド高よりも高い位置に入力されています", "入力エラー", 24}},
        // A mound top of 0 is no mound: the soil at -9.0 stands above the
        // seabed at -10.0, in water (it passed against the 0 as typed).
        {"10 no mound: the soil starts at the seabed", [](Project& p) { p.inp.Level[3] = 0.0; },
         {"杭の土層最上限の標高はマウンド高よりも高い位置に入力されています", "入力エラー", 24}},
        {"11 curtain bottom below the mound", [](Project& p) { p.inp.Level[2] = -8.5; },
         {"カーテン版の下端位置がマウンド高よりも低い位置に設定されています", "入力エラー", 16}},
        {"12 free-standing, soil between seabed and mound",
         [](Project& p) {
             Free_standing(p);
             p.inp.Doso_data[0].Doso_elev[0] = -9.0;
         },
         {"鋼管矢板の土層最上限位置は地盤高以上の箇所に設定されていますが波圧作用範囲は地盤高まで設定されています",
          "入力エラー", 21}},
        {"12 free-standing, two rows",
         [](Project& p) {
             Free_standing(p);
             p.inp.Pile_rows = 2;
             p.inp.Doso_data[0].Doso_elev[0] = -9.0;
         },
         {"前杭の土層最上限位置は地盤高以上の箇所に設定されていますが波圧作用範囲は地盤高まで設定されています",
          "入力エラー", 21}},
        // Beyond the engine's tables.
        {"51 outline points", [](Project& p) { p.inp.Jbk_n = 51; },
         {"上部工構成点は 50 点以下で入力して下さい\r\r上部工", "入力エラー", 7}},
        {"9 corrosion zones at the rear pile",
         [](Project& p) {
             p.inp.Pile_rows = 2;
             auto& f = p.inp.Fsk_data[1];
             f.Fsk_n = 9;
             for (int j = 0; j < 9; ++j) {
                 f.Fsk_top[j] = 1.5 - j;
                 f.Fsk_rate[j] = 0.1;
             }
         },
         {"腐食速度の区間(後杭側)は 8 区間以下で入力して下さい\r\r基本条件－条件その２", "入力エラー", 3}},
        {"21 fatigue waves", [](Project& p) { p.inp.CWhg_data.Hg_n = 21; },
         {"疲労限界用の波は 20 波以下で入力して下さい\r\rカーテン版－波条件〔限界状態用〕", "入力エラー", 10}},
        {"two earthquake tides", [](Project& p) { p.inp.Tide_case = {2, 1, 2, 3, 0}; },
         {"地震時を検討する潮位は 1 つだけ設定して下さい\r\r基本条件－条件その１", "設定エラー", 2}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_box(prj, k.expect);
    }
}

TEST(CheckInputs, NearMissesPass) {
    const Case cases[] = {
        {"4 a start 0.00005 off", [](Project& p) { p.inp.Fsk_data[0].Fsk_top[0] = 1.5 + 0.00005; }, {}},
        {"8 one side only", [](Project& p) { p.inp.Wave_back = {2, 2, 2, 2, 0}; }, {}},
        {"8 both sides, trough at a studied tide",
         [](Project& p) {
             p.inp.CW_sides = 1;
             p.inp.Wave_back = {2, 2, 1, 2, 0};
         },
         {}},
        {"9 rows at the limits", [](Project& p) { Load_case(p, 3.0, -5.0); }, {}},
        // Below the curtain plate the loads act on the piles, which stand in
        // the water down to their ground.
        {"9b below the plate bottom, down to the piles' ground", [](Project& p) { Load_case(p, 3.0, -9.0); }, {}},
        {"12 with the range to the mound",
         [](Project& p) {
             Free_standing(p);
             p.inp.Wave_formula = 2;
             p.inp.Wave_range = 2;
             p.inp.Doso_data[0].Doso_elev[0] = -9.0;
         },
         {}},
        {"at the engine's capacities",
         [](Project& p) {
             p.inp.Jbk_n = 50;
             p.inp.CWhg_data.Hg_n = 20;
             p.inp.Tide_case = {1, 2, 1, 1, 0};
             auto& f = p.inp.Fsk_data[0];
             f.Fsk_n = 8;
             for (int j = 0; j < 8; ++j) {
                 f.Fsk_top[j] = 1.5 - j;
                 f.Fsk_rate[j] = 0.1;
             }
         },
         {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_pass(prj);
    }
}

TEST(CheckInputs, TheFirstFailingCheckInTheOrderIsShown) {
    // Faults are added from the last check to the first; each time the
    // newly added one, the earliest, is the one reported.
    struct Step {
        std::function<void(Project&)> fault;
        int context;
    };
    const Step steps[] = {
        {[](Project& p) { p.inp.Tide_case = {2, 2, 1, 3, 0}; }, 2},
        {[](Project& p) { p.inp.CWhg_data.Hg_n = 21; }, 10},
        {[](Project& p) {
             p.inp.Fsk_data[0].Fsk_n = 9;
             for (int j = 1; j < 9; ++j) p.inp.Fsk_data[0].Fsk_top[j] = 1.5 - j;
         },
         3},
        {[](Project& p) { p.inp.Jbk_n = 51; }, 7},
        {[](Project& p) { p.inp.Level[2] = -8.5; }, 16},
        {[](Project& p) { p.inp.Doso_data[0].Doso_elev[0] = -7.0; }, 24},
        {[](Project& p) { Load_case(p, 2.0, -9.0); }, 18},
        {[](Project& p) { Load_case(p, 3.5, 0.0); }, 18},  // a later case changes nothing
        {[](Project& p) { p.inp.GPow_load[0].GPow_x1[0] = 3.5; }, 23},
        {[](Project& p) {
             p.inp.CW_sides = 1;
             p.inp.Wave_back = {2, 2, 2, 2, 0};
         },
         17},
        {[](Project& p) {
             p.inp.CWsg_data.Chloride_check = 2;
             p.inp.CWsg_data.Cl_clim = 1.2;
         },
         19},
        {[](Project& p) { p.inp.Tide_case = {3, 3, 4, 3, 0}; }, 25},
        {[](Project& p) { p.inp.Kui_t1[0] = 5; }, 26},
        {[](Project& p) { p.inp.Fsk_data[0].Fsk_top[0] = 1.4; }, 27},
        {[](Project& p) { p.inp.Gai_h[1] = 1; }, 29},
        {[](Project& p) { p.inp.Calc_method = 2; }, 28},
        {[](Project& p) { p.inp.Jbk_y.fill(0.1); }, 22},
    };
    Project prj = Passing();
    for (const auto& s : steps) {
        s.fault(prj);
        Help_box_recorder ui;
        EXPECT_EQ(File_io::CheckInputs(prj, ui), 1);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].help_context, s.context);
    }
}

TEST(CheckInputs, RemainingThicknessStateIsResetAfterItsBox) {
    Project prj = Passing();
    prj.inp.Kui_t1[0] = 5;
    Help_box_recorder ui;
    EXPECT_EQ(File_io::CheckInputs(prj, ui), 1);
    EXPECT_EQ(prj.Corr_ok, Flag_true);
    EXPECT_EQ(prj.Corr_msg2, "前杭　杭厚さ１ ： 5mm");
}

// ---- the remaining-thickness check ------------------------------------

struct Zone {
    double top, rate;
};

// One or two rows of steel pipes below a superstructure bottom at 1.5 m.
Project Piles(std::vector<Zone> zones, int life, double t1, double t2 = 0, double tchange = 0) {
    Project prj;
    auto& p = prj.inp;
    p.Pile_rows = 1;
    p.Pile_kind = 0;
    p.Level[1] = 1.5;
    p.Service_life = static_cast<int16_t>(life);
    for (int r = 0; r < 2; ++r) {
        p.Kui_t1[r] = t1;
        p.Kui_t2[r] = t2;
        p.Kui_tchange[r] = tchange;
        p.Kui_embed[r] = 0.5;
        auto& f = p.Fsk_data[r];
        f.Fsk_n = static_cast<int16_t>(zones.size());
        for (size_t j = 0; j < zones.size(); ++j) {
            f.Fsk_top[j] = zones[j].top;
            f.Fsk_rate[j] = zones[j].rate;
        }
    }
    return prj;
}

struct Corr_case {
    const char* what;
    Project prj;
    const char* msg1;  // nullptr: passes
    const char* msg2;
};

TEST(CheckCorrosion, LossAgainstWallByZoneAndThicknessChange) {
    auto h_section = [](int life) {
        Project p = Piles({{1.5, 0.1}}, life, 0);
        p.inp.Pile_kind = 1;
        p.inp.Hsec_tw[0] = 12;
        p.inp.Hsec_tf[0] = 16;
        return p;
    };
    auto two_rows = [] {
        Project p = Piles({{1.5, 0.1}}, 50, 12);
        p.inp.Pile_rows = 2;
        p.inp.Kui_t1[1] = 5;
        return p;
    };
    auto inclined = [](double angle) {
        // Change 10.5 m from the head, 0.5 m embedded: 10 m along the pile,
        // 10 x cos 10 deg = 9.848 m deep, above the second zone at 9.9 m.
        Project p = Piles({{1.5, 0.3}, {1.5 - 9.9, 0.0}}, 30, 20, 8, 10.5);
        p.inp.Kui_angle[0] = angle;
        return p;
    };
    // Zones from the superstructure bottom: tops 1.5, 0.0, -3.0, -6.0 are
    // depths 0, 1.5, 4.5, 7.5 m. Losses in 30 years: 0.1 -> 3 mm, 0.3 -> 9 mm.
    const std::vector<Zone> four = {{1.5, 0.1}, {0.0, 0.3}, {-3.0, 0.1}, {-6.0, 0.1}};
    const std::vector<Zone> four_z2 = {{1.5, 0.1}, {0.0, 0.1}, {-3.0, 0.3}, {-6.0, 0.1}};
    Corr_case cases[] = {
        // 9 - 0.3 x 30 = 0: nothing left fails.
        {"pipe 9 mm, 0.3 mm/year, 30 years", Piles({{1.5, 0.3}}, 30, 9),
         "範囲上限 ： 1.500\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ１ ： 9mm"},
        {"pipe 9 mm, 29 years", Piles({{1.5, 0.3}}, 29, 9), nullptr, nullptr},
        // H-section: the thinner of web and flange, both faces: 12 - 2 x 5 = 2.
        {"H 12/16 at 50 years", h_section(50), nullptr, nullptr},
        {"H 12/16 at 60 years", h_section(60), "範囲上限 ： 1.500\r腐食速度 ： 0.1mm/年　　耐用年数 ： 60年",
         "前杭　杭厚さ１ ： 12mm"},
        {"only the rear pile fails", two_rows(), "範囲上限 ： 1.500\r腐食速度 ： 0.1mm/年　　耐用年数 ： 50年",
         "後杭　杭厚さ１ ： 5mm"},
        // Change 3.5 - 0.5 = 3.0 m deep, inside zone 1: t2 = 8 against zone 1's 9 mm.
        {"change inside zone 1", Piles(four, 30, 20, 8, 3.5),
         "範囲上限 ： 0.000\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ２ ： 8mm"},
        // Change 5.0 - 0.5 = 4.5 m, exactly at zone 2's top: the thinner wall there.
        {"change at zone 2's top, t2 thinner", Piles(four_z2, 30, 20, 8, 5.0),
         "範囲上限 ： -3.000\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ２ ： 8mm"},
        {"change at zone 2's top, t1 thinner", Piles(four_z2, 30, 8, 20, 5.0),
         "範囲上限 ： -3.000\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ１ ： 8mm"},
        // Change 3.0 m deep, below the last zone's top at 1.5 m: t2 against it.
        {"change inside the last zone", Piles({{1.5, 0.1}, {0.0, 0.3}}, 30, 20, 8, 3.5),
         "範囲上限 ： 0.000\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ２ ： 8mm"},
        // Vertical: 10.0 m deep, below zone 1's top, so t2 meets only zone 1 (no loss).
        {"vertical pile, change in zone 1", inclined(0), nullptr, nullptr},
        {"10 degrees, change in zone 0", inclined(10),
         "範囲上限 ： 1.500\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ２ ： 8mm"},
        // A change inside the embedment (0.3 - 0.5 < 0): the lower wall from the first zone on.
        {"change inside the embedment", Piles({{1.5, 0.3}, {0.0, 0.1}}, 30, 20, 8, 0.3),
         "範囲上限 ： 1.500\r腐食速度 ： 0.3mm/年　　耐用年数 ： 30年", "前杭　杭厚さ２ ： 8mm"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.prj.Corr_msg1 = k.prj.Corr_msg2 = "unchanged";
        File_io::CheckCorrosion(k.prj);
        if (!k.msg1) {
            EXPECT_EQ(k.prj.Corr_ok, Flag_true);
            EXPECT_EQ(k.prj.Corr_msg1, "unchanged");
            continue;
        }
        EXPECT_EQ(k.prj.Corr_ok, 0);
        EXPECT_EQ(k.prj.Corr_msg1, k.msg1);
        EXPECT_EQ(k.prj.Corr_msg2, k.msg2);
    }
}

// The Kuroda/Hiroi trough is refused where it cannot be drawn, naming the
// wave's height and period, as tqrcal's reader refuses it. The tides stand
// at 0.0 over the mound at -8.0 (8 / 2 above H1/3 1.0: a standing trough)
// and the ground at -10.0.
TEST(CheckInputs, ATroughThatDoesNotFallBelowTheStillWaterIsRefused) {
    Project prj = Passing();
    auto& p = prj.inp;
    p.Wave_formula = 2;
    p.Wave_h13 = {1.0, 1.0, 1.0, 1.0, 0};
    p.Design_code = 1;
    Expect_pass(prj);
    // Port standard, HD 1 mm: e = r3(0.0005) = 0.001, H - e = 0.
    p.Wave_h[0] = 0.001;
    Expect_box(prj, {"引き波の深さ H-e = 0 m が 0 以下です（波高 H = 0.001 m、e = 0.5H = 0.001 m、いずれも mm 単位）。"
                     "波の谷の深さが 1 mm に満たず、引き波の波圧は求まりません。"
                     "波高は 0.002 m 以上とするか、この潮位の引き波ＳＷを「検討しない」として下さい",
                     "入力エラー", 5});
    // Not studied, the trough asks nothing.
    p.Wave_back[0] = 2;
    Expect_pass(prj);
    p.Wave_back[0] = 1;
    p.Wave_h[0] = 0.002;  // e = 0.001, H - e = 0.001
    Expect_pass(prj);
    // Fishing-port standard, HD 26 m at 20 s over h = 10 m: L = 194.764 m
    // (tanh(2 pi 10 / 194.764) = 0.311861), delta0 = pi 26^2 / 194.764 /
    // 0.311861 = 34.965 m, H - delta0 = -8.965 m.
    p.Design_code = 2;
    p.Wave_h[0] = 26.0;
    p.Wave_t[0] = 20.0;
    Expect_box(prj, {"重複波の引き波の深さ H-e = -8.965 m が 0 以下です（波高 H = 26 m、波長 L = 194.764 m、水深 h = 10 m、"
                     "e = δ0 = πH^2/L・coth(2πh/L) = 34.965 m）。波の谷が静水面より下にできず、引き波の波圧は求まりません"
                     "（水深と波長に比べて波が高く、重複波として立ちません）。波高、周期（波長）、潮位と地盤高（マウンド天端高）を見直すか、"
                     "この潮位の引き波ＳＷを「検討しない」として下さい",
                     "入力エラー", 5});
    // The same wave as the curtain plate's serviceability wave in
    // limit-state design (the new document's design: H.H.W.L. 2.8 over the
    // ground at -10.0, h = 12.8 m, L = 219.295 m, tanh(2 pi 12.8 / 219.295)
    // = 0.351139, delta0 = pi 26^2 / 219.295 / 0.351139 = 27.580 m), whose
    // trough has no switch.
    Project lsd;
    lsd.inp = Default_input();
    lsd.inp.Design_method = 1;
    lsd.inp.Design_code = 2;
    lsd.inp.Wave_formula = 2;
    auto& sg = lsd.inp.CWsg_data;
    sg.Sg_h[0] = 26.0, sg.Sg_t[0] = 20.0;
    Expect_box(lsd, {"重複波の引き波の深さ H-e = -1.58 m が 0 以下です（波高 H = 26 m、波長 L = 219.295 m、水深 h = 12.8 m、"
                     "e = δ0 = πH^2/L・coth(2πh/L) = 27.58 m）。波の谷が静水面より下にできず、引き波の波圧は求まりません"
                     "（水深と波長に比べて波が高く、重複波として立ちません）。波高、周期（波長）、潮位と地盤高（マウンド天端高）を見直して下さい",
                     "入力エラー", 10});
}

// A stored direct-load table out of order never reaches the calculation:
// the second case's table is refused with the table check's text and title.
TEST(CheckInputs, DirectLoadTableOutOfOrder) {
    Project prj = Passing();
    Load_case(prj, 2.0, 1.0);
    Load_case(prj, 2.0, 0.0);
    GPow_rec& t = prj.inp.GPow_load[1];
    t.GPow_x1[1] = 1.5;  // (2.0, 1.0) then (1.5, 0.0): reaches into the first range
    Expect_box(prj, {"作用位置は降順になるように設定して下さい", "入力値エラー", 23});
    t.GPow_x1[1] = 1.0;  // touching ranges pass
    Expect_pass(prj);
}

}  // namespace

// The wave load of a studied tide reaches the curtain plate only when the
// still water level lies above the plate bottom (Passing: plate bottom -5.0
// below the superstructure bottom 1.5). The text is the one the calculation
// stops with, naming the tide and its crest case, which comes first.
TEST(CheckInputs, StudiedTideAtOrBelowThePlateBottom) {
    const Case refused[] = {
        {"L.W.L at the plate bottom", [](Project& p) { p.inp.Tide_level[2] = -5.0; },
         {"L.W.L 波の山：潮位 -5.000 m がカーテン版下端 -5.000 m より高くないため、波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）\r\r基本条件－条件その１（潮位、形状高さ ｃ：ｶｰﾃﾝ版下端）", "入力エラー", 16}},
        {"H.H.W.L below the plate bottom, earthquake tide",
         [](Project& p) {
             p.inp.Tide_case = {2, 1, 1, 3, 0};
             p.inp.Tide_level = {-5.5, 0.5, 0.0, 0.0, 0.0};
         },
         {"H.H.W.L 波の山：潮位 -5.500 m がカーテン版下端 -5.000 m より高くないため、波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）\r\r基本条件－条件その１（潮位、形状高さ ｃ：ｶｰﾃﾝ版下端）", "入力エラー", 16}},
        {"arbitrary tide, its name as the calculation keeps it (15 bytes)",
         [](Project& p) {
             p.inp.Tide_case = {1, 3, 3, 1, 0};
             p.inp.Tide_level[3] = -6.0;
             p.inp.Tide_name = "極端な低潮位の検討用";  // 20 bytes
         },
         {"極端な低潮位の 波の山：潮位 -6.000 m がカーテン版下端 -5.000 m より高くないため、波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）\r\r基本条件－条件その１（潮位、形状高さ ｃ：ｶｰﾃﾝ版下端）", "入力エラー", 16}},
    };
    for (const auto& k : refused) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_box(prj, k.expect);
    }
    const Case passing[] = {
        {"1 mm above the plate bottom", [](Project& p) { p.inp.Tide_level[2] = -4.999; }, {}},
        {"below the plate bottom, but not studied",
         [](Project& p) {
             p.inp.Tide_case = {1, 1, 1, 3, 0};
             p.inp.Tide_level[3] = -7.0;
         },
         {}},
        {"no plate: its bottom at the superstructure bottom",
         [](Project& p) {
             p.inp.Level[2] = 1.5;
             p.inp.Tide_level = {1.0, 0.5, -1.0, 0.0, 0.0};
         },
         {}},
        {"free-standing type", [](Project& p) { Free_standing(p); p.inp.Tide_level[2] = -6.0; }, {}},
    };
    for (const auto& k : passing) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_pass(prj);
    }
}

// The pile section's walls: a second thickness of 0 is a pile without a
// thickness change (Passing: D 800 mm, t1 = t2 = 12 mm, no change). The
// message is the one of every section fault.
TEST(CheckInputs, SecondWallThicknessAndThePileLength) {
    const char* const section = "杭径と杭厚は 0 より大きく、杭厚は杭径の半分以下の値を入力して下さい\r\r杭寸法";
    const Case refused[] = {
        // No wall below the change: the remaining-thickness check comes first.
        {"t2 = 0 below a change at 10 m", [](Project& p) { p.inp.Kui_t2[0] = 0; p.inp.Kui_tchange[0] = 10.0; },
         {"腐食後の杭の厚みが 0 以下になる部分があります\r範囲上限 ： 1.500\r腐食速度 ： 0.1mm/年　　耐用年数 ： "
          "50年\r前杭　杭厚さ２ ： 0mm",
          "入力エラー", 26}},
        {"t2 over D / 2 without a change", [](Project& p) { p.inp.Kui_t2[0] = 400.5; },
         {section, "入力エラー", 11}},
        {"t2 negative without a change", [](Project& p) { p.inp.Kui_t2[0] = -1; },
         {"「厚さ ２ (mm)」の入力値 -1 は使えません。0 以上、2500 以下の値を入力して下さい\r（板厚：負の厚さはない。2500 mm 以下（杭径 5000 mm の半分））\r\r"
          "杭寸法「厚さ ２ (mm)」(前杭)", "入力エラー", 11}},
        {"t2 over D / 2 below a change", [](Project& p) { p.inp.Kui_t2[0] = 401; p.inp.Kui_tchange[0] = 10.0; },
         {section, "入力エラー", 11}},
        // The length includes the embedment (Passing: 0.5 m).
        {"length 0", [](Project& p) { p.inp.Kui_len[0] = 0; },
         {"杭長は埋込長より長い値を入力して下さい\r杭長 ： 0.000m　埋込長 ： 0.500m\r\r杭寸法", "入力エラー", 11}},
        {"rear length equal to its embedment",
         [](Project& p) {
             p.inp.Pile_rows = 2;
             p.inp.Kui_len[1] = 1.2;
             p.inp.Kui_embed[1] = 1.2;
         },
         {"杭長(後杭側)は埋込長より長い値を入力して下さい\r杭長 ： 1.200m　埋込長 ： 1.200m\r\r杭寸法", "入力エラー", 11}},
        {"a length that the calculation input carries as the embedment",
         [](Project& p) { p.inp.Kui_len[0] = 0.5004; },
         {"杭長は埋込長より長い値を入力して下さい\r杭長 ： 0.500m　埋込長 ： 0.500m\r\r杭寸法", "入力エラー", 11}},
        // 1 mm longer than the embedment passes the length check; its tip,
        // 1.500 - 0.001 = 1.499, lies above the ground at -9.000.
        {"length 1 mm longer than the embedment", [](Project& p) { p.inp.Kui_len[0] = 0.501; },
         {"杭の先端が地盤（土層最上限）より上にあります\r杭先端の標高 ： 1.499m　土層最上限の標高 ： -9.000m\r"
          "杭長は杭先端が支持地盤に届く値を入力して下さい", "入力エラー", 11}},
    };
    for (const auto& k : refused) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_box(prj, k.expect);
    }
    const Case passing[] = {
        {"t2 = 0 without a change", [](Project& p) { p.inp.Kui_t2[0] = 0; }, {}},
        {"t2 = 0 on both rows of the free-standing type",
         [](Project& p) {
             Free_standing(p);
             p.inp.Pile_rows = 2;
             p.inp.Kui_t2 = {0, 0, 0};
         },
         {}},
        {"t2 = D / 2 below a change", [](Project& p) { p.inp.Kui_t2[0] = 400; p.inp.Kui_tchange[0] = 10.0; }, {}},
        // (A 16 mm flange: b/t = 200 / 16 = 12.5, within the local-buckling
        // limit 16 of a flange outstand.)
        {"an H-section has no second thickness",
         [](Project& p) {
             p.inp.Pile_kind = 1;
             p.inp.Hsec_tf[0] = 16.0;
             p.inp.Kui_t2[0] = 0;
             p.inp.Kui_tchange[0] = 10.0;
         },
         {}},
    };
    for (const auto& k : passing) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_pass(prj);
    }
}

// A nominal H section beyond the upper width-thickness limits of the
// road-bridge rule for local buckling is refused on the pile screen, naming
// the rule, the ratio and the fields: Passing's H 400 x 400 x 12 x 12 has a
// flange outstand b/t = 200 / 12 = 16.67 > 16 (plate with one free edge);
// with a 20 mm flange and an 11 mm web H 1000 x 400 the web's d/tw = (1000
// - 40) / 11 = 87.27 exceeds 80 (plate on both edges, 400 class). A flange
// of 13 mm (b/t 15.38) passes.
TEST(CheckInputs, NominalHSectionBeyondTheLocalBucklingLimits) {
    const std::string head = "Ｈ鋼の寸法は道路橋示方書の局部座屈の幅厚比の上限を満たす寸法を入力して下さい\r";
    const std::string flange = head + "フランジの突出幅と板厚の比 b/t = 16.67 が上限 16 を超えています (道路橋示方書 自由突出板の局部座屈)";
    const std::string web = head + "ウェブの幅と板厚の比 d/tw = 87.27 が上限 80 を超えています (道路橋示方書 両縁支持板の局部座屈)";
    const Case refused[] = {
        {"flange outstand", [](Project& p) { p.inp.Pile_kind = 1; p.inp.Kui_grade[0] = 1; }, {flange.c_str(), "入力エラー", 11}},
        {"web, 400 class",
         [](Project& p) {
             p.inp.Pile_kind = 1;
             p.inp.Kui_grade[0] = 1;
             p.inp.Hsec_h[0] = 1000, p.inp.Hsec_tf[0] = 20, p.inp.Hsec_tw[0] = 11;
         },
         {web.c_str(), "入力エラー", 11}},
    };
    for (const auto& k : refused) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        k.change(prj);
        Expect_box(prj, k.expect);
    }
    Project prj = Passing();
    prj.inp.Pile_kind = 1, prj.inp.Hsec_tf[0] = 13.0;
    Help_box_recorder ui;
    File_io::CheckInputs(prj, ui);
    for (const auto& b : ui.boxes) EXPECT_EQ(b.text.find("局部座屈"), std::string::npos) << b.text;
}

// Limit-state design of Passing's curtain plate by Goda's formula: factors
// and the waves' periods given, tides H.H.W.L 2.0, H.W.L 1.0, L.W.L 0.0
// (studied) and the arbitrary tide 0.5 (not studied); the ground at hb at
// the seabed -10.0, below the mound top -8.0.
void Limit_state(Project& prj) {
    auto& p = prj.inp;
    p.Design_method = 1;
    p.Tide_level = {2.0, 1.0, 0.0, 0.5, 0.0};
    for (int i = 0; i < 3; ++i) p.Gm_concrete[i] = p.Gm_rebar[i] = 1.0;
    for (auto* ls : {&p.Gb_bend, &p.Gb_shear, &p.Gf_self, &p.Gf_wave, &p.Gf_quake, &p.Gf_gai_wave, &p.Gf_gai_quake,
                     &p.Gi_struct})
        for (auto& row : *ls) row.fill(1.0);
    p.CW_rebar_fuk = 490.0;
    auto& sg = p.CWsg_data;
    for (int t = 0; t < 4; ++t) {
        sg.Sg_lsw[t] = 1;
        sg.Sg_t[t] = 6.0;
        sg.Sg_hb_ground[t] = -10.0;
    }
    auto& hg = p.CWhg_data;
    hg.Hg_n = 3;
    hg.Hg_tide = 0.9;
    for (int w = 0; w < 3; ++w) {
        hg.Hg_lsw[w] = 1;
        hg.Hg_t[w] = 4.0 + w;
        hg.Hg_hb_ground[w] = -10.0;
    }
}

// Goda's alpha2 = (hb - d) / (3 hb) (HD / d)^2 with hb = tide - ground at
// hb and d = tide - mound top: negative exactly when the ground at hb lies
// above the mound top (the calculation takes a mound top of 0 for the
// seabed). Such a wave is refused, naming the grid, the row, the tide and
// the two levels.
TEST(CheckInputs, LimitStateWaveWithItsGroundAtHbAboveTheMound) {
    const char* const tail = "\rhbでの地盤高はマウンド天端高以下の値を入力して下さい\r\rカーテン版－波条件〔限界状態用〕";
    const std::string lwl = std::string("波条件〔使用限界用〕(L.W.L.)のhbでの水深がマウンド上の水深より小さくなっています"
                                        "\r潮位 ： 0.000m　hbでの地盤高 ： -7.500m　マウンド天端高 ： -8.000m") + tail;
    const std::string hhwl = std::string("波条件〔使用限界用〕(H.H.W.L.)のhbでの水深がマウンド上の水深より小さくなっています"
                                         "\r潮位 ： 2.000m　hbでの地盤高 ： -7.999m　マウンド天端高 ： -8.000m") + tail;
    const std::string fatigue = std::string("波条件〔疲労限界用〕(2 行目)のhbでの水深がマウンド上の水深より小さくなっています"
                                            "\r潮位 ： 0.900m　hbでの地盤高 ： -6.000m　マウンド天端高 ： -8.000m") + tail;
    const std::string no_mound =
        "波条件〔使用限界用〕(H.W.L.)のhbでの水深がマウンド上の水深より小さくなっています"
        "\r潮位 ： 1.000m　hbでの地盤高 ： -9.500m　地盤高 ： -10.000m"
        "\rhbでの地盤高は地盤高以下の値を入力して下さい\r\rカーテン版－波条件〔限界状態用〕";
    const Case refused[] = {
        {"serviceability, L.W.L", [](Project& p) { p.inp.CWsg_data.Sg_hb_ground[2] = -7.5; },
         {lwl.c_str(), "入力エラー", 10}},
        {"serviceability, 1 mm above the mound top, the first studied tide first",
         [](Project& p) {
             p.inp.CWsg_data.Sg_hb_ground[0] = -7.999;
             p.inp.CWsg_data.Sg_hb_ground[2] = -7.5;
         },
         {hhwl.c_str(), "入力エラー", 10}},
        {"fatigue wave 2", [](Project& p) { p.inp.CWhg_data.Hg_hb_ground[1] = -6.0; },
         {fatigue.c_str(), "入力エラー", 10}},
        {"mound top 0: the seabed",
         [](Project& p) {
             // The plate ends above 0 so that the plate checks pass.
             p.inp.Level[2] = 0.5;
             p.inp.Level[3] = 0.0;
             for (auto& d : p.inp.Doso_data) d.Doso_elev[0] = -10.0;  // the soil from the seabed
             p.inp.Tide_level = {2.0, 1.0, 0.6, 0.5, 0.0};
             p.inp.CWsg_data.Sg_hb_ground[1] = -9.5;
         },
         {no_mound.c_str(), "入力エラー", 10}},
    };
    for (const auto& k : refused) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        Limit_state(prj);
        k.change(prj);
        Expect_box(prj, k.expect);
    }
    const Case passing[] = {
        {"every ground at hb at the seabed", [](Project&) {}, {}},
        {"at the mound top: alpha2 = 0",
         [](Project& p) {
             p.inp.CWsg_data.Sg_hb_ground.fill(-8.0);
             p.inp.CWhg_data.Hg_hb_ground.fill(-8.0);
         },
         {}},
        {"a level the calculation input carries as the mound top",
         [](Project& p) { p.inp.CWsg_data.Sg_hb_ground[2] = -7.9996; }, {}},
        {"the arbitrary tide, not studied", [](Project& p) { p.inp.CWsg_data.Sg_hb_ground[3] = -5.0; }, {}},
        {"a fatigue row beyond the wave count", [](Project& p) { p.inp.CWhg_data.Hg_hb_ground[3] = -5.0; }, {}},
        {"Kuroda/Hiroi: no ground at hb",
         [](Project& p) {
             p.inp.Wave_formula = 2;
             p.inp.CWsg_data.Sg_hb_ground[2] = -5.0;
             p.inp.CWhg_data.Hg_hb_ground[0] = -5.0;
         },
         {}},
        {"allowable-stress design: no limit-state waves",
         [](Project& p) {
             p.inp.Design_method = 0;
             p.inp.CWsg_data.Sg_hb_ground[2] = -5.0;
         },
         {}},
        {"free-standing type: no curtain plate",
         [](Project& p) {
             Free_standing(p);
             p.inp.CWhg_data.Hg_hb_ground[0] = -5.0;
         },
         {}},
    };
    for (const auto& k : passing) {
        SCOPED_TRACE(k.what);
        Project prj = Passing();
        Limit_state(prj);
        k.change(prj);
        Expect_pass(prj);
    }
}
