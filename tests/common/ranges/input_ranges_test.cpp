// The range of every numeric value of a document, walked field by field on
// every sample: each value a user can type is either a physically possible
// one, accepted by the front end's checks and by the engine's reader alike,
// or refused naming the screen and the field.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CheckInputs.h"
#include "Field_label.h"
#include "Field_ranges.h"
#include "File_io.h"
#include "calc_input_util.h"
#include "Input_ranges.h"
#include "Level_order.h"
#include "Pile_spacing.h"
#include "inp_range.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using tqr::test::TempFolder;

struct Box_hooks : Frontend_hooks {
    std::string text;
    int context = -1;
    void message_box(const std::string& t, const std::string&, Icon) override {
        if (text.empty()) text = t;
    }
    void message_box_help(const std::string& t, const std::string&, Icon, const std::string&, int c) override {
        if (text.empty()) text = t, context = c;
    }
    void set_title(const std::string&) override {}
    std::string title() const override { return {}; }
    void set_wait_cursor(bool) override {}
};

std::vector<std::string> split_lines(const std::string& bytes) { return tqr::test::lines_of_crlf_text(bytes); }
std::string join(const std::vector<std::string>& lines) { return tqr::test::crlf_text_of_lines(lines); }

enum class Outcome { read_refused, check_refused, accepted };

struct Result {
    Outcome outcome;
    std::string text;  // the message, CP932
    Project prj;
};

// Opens the bytes as a document and runs the input checks, as the run does.
Result open_and_check(const TempFolder& folder, const std::string& bytes) {
    Result r{Outcome::accepted, {}, {}};
    tqr::test::write_bytes(folder.file("walk.pxn"), bytes);
    r.prj.Doc_name = "walk.pxn";
    r.prj.Ver_num = 10110;
    Box_hooks ui;
    if (!File_io::ReadDocument(r.prj, folder.file("walk.pxn"), ui)) {
        r.outcome = Outcome::read_refused;
        r.text = ui.text;
        return r;
    }
    if (File_io::CheckInputs(r.prj, ui) != 0) {
        r.outcome = Outcome::check_refused;
        r.text = ui.text;
    }
    return r;
}

// Fields with no range of their own: codes (the reader takes only their
// listed codes), counts (they shape the file), and the values no screen
// shows, which are written back as read.
const std::set<std::string> Coded = {
    "Struct_type", "Pile_kind", "Pile_rows", "Design_code", "Wave_formula", "Wave_range", "Calc_method",
    "Tide_case", "Wave_break", "Wave_lsw", "Wave_back", "Wave_uplift", "Kh_switch", "Spring_method", "Fsk_n",
    "Fsk_prot", "CW_inside_corr", "Jbk_n", "CW_type", "CW_overhang_sw", "CW_sides", "Pile_tip", "Head_cut",
    "Buckling_method", "Stress_check", "Kui_catalog", "Embed_check", "Embed_aux", "Kui_grade", "Kui_joint_type",
    "Kui_grade2", "Hsec_dir", "Hsec_series", "Hsec_aux1", "Hsec_aux2", "Drive_method", "Friction_spec",
    "Drive_tech", "Pile_weight", "Tip_method", "Cs_method", "Doso_n", "Doso_fric", "Doso_kmethod",
    "Section_change", "CW_weight_in_pile", "Design_method", "Head_chk", "Hg_n", "Hg_break", "Hg_lsw", "Sg_break",
    "Sg_lsw", "Crack_method", "Chloride_check", "GPow_n", "GPow_rows"};

// Quantities that may be negative: elevations, forces and positions taken
// with their direction, and the pile's batter either way.
const std::set<std::string> Signed = {
    "Level", "Tide_level", "Wave_hb_ground", "Fsk_top", "Jbk_x", "Jbk_y", "Doso_elev", "Doso_cref", "Hg_tide",
    "Hg_hb_ground", "Sg_hb_ground", "GPow_x1", "GPow_x2", "GPow_q1", "GPow_q2", "Gai_v", "Gai_h", "Gai_x", "Gai_y",
    "Kui_angle"};

const char* const Samples[] = {"SAMPLE.pxn", "KURODA.pxn", "SOIHA.pxn", "HSECTION.pxn", "LIMIT2.pxn",
                               "CHANG.pxn",  "CSTYPE.pxn", "STYPE.pxn", "FRAME.pxn"};

// True when every bound of the range table on the field that applies to the
// record takes the record's value of it, those with a check of their own in
// the front end included: the engine's reader refuses by all of them.
bool engine_takes(const Project& prj, const std::string& field) {
    std::vector<File_io::Layout_field> fields;
    File_io::Layout_fields(prj, &fields);
    for (const File_io::Layout_field& f : fields) {
        if (f.field != field) continue;
        for (const auto& r : File_io::Field_ranges()) {
            if (File_io::Range_applies(prj.inp, r, field) && !Input_ranges::In_range(r, f.value)) return false;
        }
        return true;
    }
    return true;
}

TEST(InputRanges, EveryFieldOfEverySampleIsAcceptedWhenPossibleOrRefusedByName) {
    TempFolder folder;
    int walked = 0, skipped = 0;
    for (const char* sample : Samples) {
        SCOPED_TRACE(sample);
        const std::string bytes = tqr::test::read_bytes(tqr::test::document_path(sample));
        const Result base = open_and_check(folder, bytes);
        ASSERT_EQ(base.outcome, Outcome::accepted) << base.text;
        std::vector<File_io::Layout_field> fields;
        ASSERT_TRUE(File_io::Layout_fields(base.prj, &fields));
        const std::vector<std::string> lines = split_lines(bytes);
        for (const File_io::Layout_field& f : fields) {
            const std::string name = File_io::Field_base(f.field);
            if (Coded.count(name)) continue;
            // Of a repeated field (tides, zones, points, layers, waves, load
            // rows) its first two entries: the others take the same rows.
            if (f.field.back() == ')' && f.field.rfind("(0)") != f.field.size() - 3 &&
                f.field.rfind("(1)") != f.field.size() - 3 && f.field.find(", ") == std::string::npos &&
                f.field.find(",") == std::string::npos) {
                ++skipped;
                continue;
            }
            ++walked;
            bool has_range = false;
            for (const auto& r : File_io::Field_ranges()) has_range = has_range || name == File_io::Field_base(r.field);
            EXPECT_TRUE(has_range) << f.field << " has no range";
            // The largest number the field holds with a blank before it.
            const std::string huge(static_cast<size_t>(f.width - 1), '9');
            for (const std::string& value : {std::string("0"), std::string("-1"), huge}) {
                SCOPED_TRACE(f.field + " = " + value);
                std::vector<std::string> edited = lines;
                std::string& line = edited.at(static_cast<size_t>(f.line - 1));
                line.replace(static_cast<size_t>(f.column - 1), static_cast<size_t>(f.width),
                             std::string(static_cast<size_t>(f.width) - value.size(), ' ') + value);
                const Result r = open_and_check(folder, join(edited));
                if (r.outcome != Outcome::accepted) {
                    // The message names the screen and the field.
                    const std::string screen = File_io::Field_screen(f.field);
                    EXPECT_NE(r.text.find(screen), std::string::npos) << tqr::text::cp932_to_utf8_lossy(r.text);
                    continue;
                }
                EXPECT_NE(value, huge) << "a value no design holds was accepted";
                if (value == "-1") {
                    EXPECT_TRUE(Signed.count(name)) << "a negative magnitude was accepted";
                }
                // The engine's reader takes what the checks let through, as
                // the record holds it (the reader turns some zeros into defaults).
                EXPECT_TRUE(engine_takes(r.prj, f.field)) << "refused by the engine";
            }
        }
    }
    std::printf("fields walked %d, further entries of repeated fields %d\n", walked, skipped);
}

}  // namespace

namespace {

using calc_test::cal_bytes;
using calc_test::run_tqrcal;

// Every value the engine's reader bounds is a field of the range table.
TEST(InputRanges, EveryValueTheEngineBoundsIsAFieldOfTheTable) {
    int n = 0;
    const inp_place* places = inp_places(&n);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) EXPECT_FALSE(inp_rows_of(places[i]).empty()) << places[i].field;
}

// tqrcal's reader names each value by the front end's label of its field:
// the screen and the caption the input checks print (one table of fields),
// with the element where the place stands for one.
TEST(InputRanges, TheReaderNamesEachValueByTheFrontEndsLabel) {
    int n = 0;
    const inp_place* places = inp_places(&n);
    for (int i = 0; i < n; ++i) {
        const std::string field = places[i].field;
        const std::string named = File_io::Field_screen(field) + "「" + File_io::Field_caption(field) + "」";
        ASSERT_FALSE(File_io::Field_caption(field).empty()) << field;
        EXPECT_EQ(std::string(places[i].words).substr(0, named.size()), named) << field;
    }
    // An element the field's name does not carry: the earthquake line's
    // vertical force (data number 32) and the fatigue state's factor.
    EXPECT_EQ(std::string(inp_place_of(32, 0, 1)->words), File_io::Field_label("Gai_v(1)"));
    EXPECT_EQ(std::string(inp_place_of(98, 0, 4)->words), File_io::Field_label("Gf_self(2)"));
}

Project_input sample_record(const char* name) {
    Project prj;
    Box_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui)) << name;
    return prj.inp;
}

// A calculation input that did not come through the screens is refused
// by tqrcal, naming the line and the field in the user's words.
TEST(InputRanges, TqrcalRefusesAValueOutsideItsRangeNamingLineAndField) {
    struct Case {
        const char* sample;
        void (*change)(Project_input&);
        const char8_t* message;
    };
    const Case cases[] = {
        {"KURODA.pxn",
         [](Project_input& d) {
             d.Fsk_data[0].Fsk_rate[1] = 0.5;
             d.Cp_rate = -1.0;
         },
         u8"計算データ(DMV_WIN.CAL)の 50 行目（データ番号 36）の 基本条件－条件その２「電気防食率」 の値 -1.00 が範囲外です。"
         u8"0 以上、1 以下の値を入力して下さい（電気防食率は割合：0～1（1 で防食期間中の腐食なし））"},
        {"SAMPLE.pxn", [](Project_input& d) { d.Fsk_data[1].Fsk_rate[0] = -1.0; },
         u8"計算データ(DMV_WIN.CAL)の 52 行目（データ番号 35）の 基本条件－条件その２「腐食速度(mm/年)」(後杭) の値 -1.000 "
         u8"が範囲外です。0 以上の値を入力して下さい（腐食速度：負の腐食はない（上限は腐食後の杭の厚みの検討で決まる））"},
        {"HSECTION.pxn", [](Project_input& d) { d.Jbk_gamma[0] = -1.0; },
         u8"計算データ(DMV_WIN.CAL)の 61 行目（データ番号 42）の 上部工「単位体積重量 (kN/m3)」(空中重量 γ) の値 -1.000 "
         u8"が範囲外です。0 より大きく、100 以下の値を入力して下さい（単位体積重量：自重・浮力の計算に 0 より大きい値が要る。100 kN/m3 以下（鋼 77））"},
        {"SAMPLE.pxn", [](Project_input& d) { d.Concrete_fck[0] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 80 行目（データ番号 53）の 基本条件－条件その２「ｺﾝｸﾘｰﾄ基準強度 (N/mm2)」(上部工) の値 "
         u8"0.000 が範囲外です。0 より大きく、100 以下の値を入力して下さい（強度・許容応力度：0 より大きい。コンクリートの設計基準強度は 100 N/mm2 以下）"},
        // FRAME's rear pile at the front pile's place.
        {"FRAME.pxn", [](Project_input& d) { d.Kui_pos[1] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 110 行目（データ番号 62）の 杭寸法「杭間隔 (m)」(後杭) の値 0.000 が範囲外です。"
         u8"後杭は前杭より後ろ（0 より大きい値）に入力して下さい"},
        // SAMPLE's rear-pile soil from 0.000, above the mound top at -12.000.
        {"SAMPLE.pxn", [](Project_input& d) { d.Doso_data[1].Doso_elev[0] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 153 行目（データ番号 91）：土質条件(後杭側)「層上限の標高(m)」の第 1 層 0.000 m が"
         u8"マウンド天端高 -12.000 m より高い位置にあります。土層最上限はマウンド高以下に入力して下さい"},
        // SAMPLE without a mound (a top of 0): the rear soil from -5.000 stands
        // above the seabed at -12.000, which the calculation takes as the mound top.
        {"SAMPLE.pxn", [](Project_input& d) { d.Level[3] = 0.0; d.Doso_data[1].Doso_elev[0] = -5.0; },
         u8"計算データ(DMV_WIN.CAL)の 153 行目（データ番号 91）：土質条件(後杭側)「層上限の標高(m)」の第 1 層 -5.000 m が"
         u8"マウンド天端高 -12.000 m より高い位置にあります。土層最上限はマウンド高以下に入力して下さい"},
        // LIMIT2's structure factors 0, below the standards' 1.0.
        {"LIMIT2.pxn", [](Project_input& d) { for (auto& row : d.Gi_struct) row.fill(0.0); },
         u8"計算データ(DMV_WIN.CAL)の 166 行目（データ番号 105）の 基本条件－条件その３「構造物係数 γi」(終局限界・波圧作用時) の値 "
         u8"0.000 が範囲外です。1 以上、10 以下の値を入力して下さい（構造物係数 γi：限界状態設計では 1.0 以上（構造物の重要度に"
         u8"応じて 1.0～1.2 とする。1.0 未満は応答値を小さくする））"},
        // LIMIT2's rebar tensile strength 0, and 1 below its yield strength 345.
        {"LIMIT2.pxn", [](Project_input& d) { d.CW_rebar_fuk = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 171 行目（データ番号 110）の カーテン版「鉄筋の引張強度(N/mm2)」 の値 0.000 が範囲外です。"
         u8"0 より大きい値を入力して下さい（鉄筋の引張強度 fuk：限界状態設計のカーテン版では 0 より大きい（疲労強度は fuk に比例する））"},
        {"LIMIT2.pxn", [](Project_input& d) { d.CW_rebar_fuk = 1.0; },
         u8"計算データ(DMV_WIN.CAL)の 171 行目（データ番号 110）の カーテン版「鉄筋の引張強度(N/mm2)」 の値 1.000 が"
         u8"カーテン版「鉄筋の引張降伏強度(N/mm2)」 345.000 より小さくなっています。引張強度は引張降伏強度以上の値を入力して下さい"},
        // LIMIT2's regional factor 0.001: kh = 0.001 x 1.0 x 1.0 = 0.00 to
        // two decimals, which would drop the earthquake cases unsaid.
        {"LIMIT2.pxn", [](Project_input& d) { d.Kh_factor[0] = 0.001; },
         u8"計算データ(DMV_WIN.CAL)の 43 行目（データ番号 33）：設計震度（地域別震度×地盤種別係数×重要度係数）が小数 2 桁で 0.00 "
         u8"になります。積が 0.005 以上になるように係数を入力して下さい\n地域別震度 0.001 × 地盤種別係数 1.000 × 重要度係数 1.000 = "
         u8"0.001000 → kh = 0.00"},
        // SAMPLE's front pile with its thickness change 40 m from the head of a 35.6 m pile.
        {"SAMPLE.pxn", [](Project_input& d) { d.Kui_tchange[0] = 40.0; },
         u8"計算データ(DMV_WIN.CAL)の 99 行目（データ番号 71）：杭厚変化位置は埋込長より大きく杭長より小さい値を入力して下さい\n"
         u8"(前杭側)杭厚変化位置 ： 40.000m　埋込長 ： 1.600m　杭長 ： 35.600m"},
        // SAMPLE's superstructure concrete of 16 N/mm2, below the punching table.
        {"SAMPLE.pxn", [](Project_input& d) { d.Concrete_fck[0] = 16.0; },
         u8"計算データ(DMV_WIN.CAL)の 80 行目（データ番号 53）の 基本条件－条件その２「ｺﾝｸﾘｰﾄ基準強度 (N/mm2)」(上部工) の値 "
         u8"16.000 が範囲外です。18 以上、40 以下の値を入力して下さい（上部工コンクリートの設計基準強度：許容応力度法の杭頭部の"
         u8"押抜きせん断の許容応力度が f'ck 18～40 N/mm2 で与えられる範囲）"},
        // SAMPLE's joint reduction 0 %.
        {"SAMPLE.pxn", [](Project_input& d) { d.Joint_reduce = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 84 行目（データ番号 56）の 杭寸法「継手位置許容応力度低減率(%)」 の値 0.000 が範囲外です。"
         u8"0 より大きく、100 以下の値を入力して下さい（継手位置の許容応力度の低減率（%）：継手のある杭では 0 より大きく 100 以下（0 % は継手位置の"
         u8"許容応力度を 0 にする））"},
        // CSTYPE's mean N of the ground coefficient 1000000.
        {"CSTYPE.pxn", [](Project_input& d) { d.Cs_value2 = 1000000.0; },
         u8"計算データ(DMV_WIN.CAL)の 113 行目（データ番号 89）の 土質条件「C型地盤 ・Ｓ型地盤（平均N値より計算）」 の値 1000000.0 "
         u8"が範囲外です。0 以上、300 以下の値を入力して下さい（Ｃ型・Ｓ型地盤の係数を求めるＮ値とその増加率：負はない。300 以下"
         u8"（標準貫入試験のＮ値の範囲））"},
        // FRAME's curtain plate 999 m high.
        {"FRAME.pxn", [](Project_input& d) { d.CW_dim[2] = 999.0; },
         u8"計算データ(DMV_WIN.CAL)の 73 行目（データ番号 46）の カーテン版「寸法 (m)」(ｃ) の値 999.000 が範囲外です。"
         u8"0 以上、200 以下の値を入力して下さい（寸法・長さ：負の長さはない。200 m 以下（標高は ±100 m の範囲にあり、断面の寸法は"
         u8"その幅を超えない））"},
        // KURODA (road-bridge inner excavation, treatment 1): a mean N at the tip of 0.
        {"KURODA.pxn", [](Project_input& d) { d.Drv_nmean[0] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 111 行目（データ番号 87）の 打設条件「N：先端地盤平均N値」 の値 0.0 が範囲外です。"
         u8"0 より大きく、300 以下の値を入力して下さい（道路橋示方書の中堀り鋼管の極限支持力は先端処理の値（換算根入れ・Ｎ値・qu）に"
         u8"比例する：0 より大きい）"},
        // SAMPLE (driven piles): a closure ratio of 0 for the rear pile.
        {"SAMPLE.pxn", [](Project_input& d) { d.Drv_alpha[1] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 140 行目（データ番号 86）の 打設条件「α：閉塞率」(後杭) の値 0.00 が範囲外です。"
         u8"0 より大きく、1 以下の値を入力して下さい（打込み鋼管杭の先端の極限支持力は閉塞率αを掛けた先端面積で受ける：0 より大きい"
         u8"（0 は先端支持力を消す））"},
        // LIMIT2's front-row last layer 支○負× (code 1): no supporting layer.
        {"LIMIT2.pxn", [](Project_input& d) { d.Doso_data[0].Doso_fric[2] = 1; },
         u8"計算データ(DMV_WIN.CAL)の 146 行目（データ番号 91）：土質条件(前杭側)「周面摩擦」の第 3 層（最下層）が支持地盤では"
         u8"ありません。最下層には「支持地盤」を指定して下さい"},
        // HSECTION switched to steel pipes, with the catalogue on: the
        // diameter and wall left in the document are not in it.
        {"HSECTION.pxn",
         [](Project_input& d) {
             d.Pile_kind = 0;
             d.Kui_catalog = {1, 1};
         },
         u8"杭寸法「外径 (mm)」「厚さ (mm)」 の 外径 428.0 mm・板厚 20.0 mm の鋼管は鋼管杭の規格表[Kt_s_jpn.kui]にありません。"
         u8"規格表にある外径と厚さを選ぶか、「カタログ値を用いる」を外して下さい（基本条件－条件その１「鋼管種類」：鋼管杭）"},
        // HSECTION's H 428 x 407 given by its dimensions with a 12 mm
        // flange: its outstand b/t = 203.5 / 12 = 16.96 lies beyond the
        // upper limit 16 of the road-bridge rule for local buckling of a
        // plate with one free edge, which admits no such section.
        {"HSECTION.pxn",
         [](Project_input& d) {
             d.Kui_catalog = {0, 0};
             d.Hsec_b[0] = 407.0;
             d.Hsec_tf[0] = 12.0;
         },
         u8"（杭寸法）H形鋼の寸法 杭番号:1（データ番号 75-78）: フランジの突出幅と板厚の比 b/t = 16.96 が上限 16 を超えています"
         u8" (道路橋示方書 自由突出板の局部座屈)"},
        // Slips that would remove a check (SAMPLE's lines 87, 88 and 43 of its
        // calculation input hold them).
        {"SAMPLE.pxn", [](Project_input& d) { d.Head_disp[0] = 99999.0; },
         u8"計算データ(DMV_WIN.CAL)の 87 行目（データ番号 59）の 基本条件－条件その２「鋼管頭部の許容変位量(cm)」(波圧作用時) の値 "
         u8"99999.0 が範囲外です。0 以上、10 以下の値を入力して下さい（許容変位量：負はない。10 cm 以下（既定値の波圧作用時 5 cm・"
         u8"異常時 10 cm の大きい方。これを超える許容変位量を定める基準はない））"},
        {"SAMPLE.pxn", [](Project_input& d) { d.Embed_x[0] = 0.01; },
         u8"計算データ(DMV_WIN.CAL)の 88 行目（データ番号 60）の 基本条件－条件その２「根入れ長の検討での分子Xの値」(根入れ長計算) "
         u8"の値 0.01 が範囲外です。0（既定値）または 3 以上の値を入力して下さい（根入れ長計算の X：3.0 以上（根入れ長の規定は杭を"
         u8"半無限長として扱える βl ≒ 3 から導かれる。0 は既定値 3.0 として読む））"},
        {"SAMPLE.pxn", [](Project_input& d) { d.Kh_factor[0] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 43 行目（データ番号 33）の 基本条件－条件その２「設計震度」(地域別震度) の値 0.000 が範囲外です。"
         u8"0 より大きく、2 以下の値を入力して下さい（地域別震度・地盤種別係数・重要度係数：地震時を検討するとき 0 より大きい（0 は"
         u8"設計震度を 0 にして地震時のケースを消す。地震時の検討は検討ケースで選ぶ））"},
        {"SAMPLE.pxn", [](Project_input& d) { d.Kh_factor[2] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 43 行目（データ番号 33）の 基本条件－条件その２「設計震度」(重要度係数) の値 0.000 が範囲外です。"
         u8"0 より大きく、2 以下の値を入力して下さい（地域別震度・地盤種別係数・重要度係数：地震時を検討するとき 0 より大きい（0 は"
         u8"設計震度を 0 にして地震時のケースを消す。地震時の検討は検討ケースで選ぶ））"},
        // The levels of the section out of order (lines 12 to 16), refused
        // with the input checks' words.
        {"SAMPLE.pxn", [](Project_input& d) { d.Level[0] = 2.0; },
         u8"計算データ(DMV_WIN.CAL)の 12 行目（データ番号 9）の 基本条件－条件その１「形状高さ (m)」(ａ：上部工天端) 2.000 m と "
         u8"13 行目（データ番号 10）の 基本条件－条件その１「形状高さ (m)」(ｂ：上部工下面) 3.000 m：上部工天端高は上部工下面高より"
         u8"高い値を入力して下さい"},
        // The ground 11 m above SAMPLE's mound top.
        {"SAMPLE.pxn", [](Project_input& d) { d.Level[4] = -1.0; },
         u8"計算データ(DMV_WIN.CAL)の 15 行目（データ番号 12）の 基本条件－条件その１「形状高さ (m)」(ｄ：ﾏｳﾝﾄﾞ天端) -12.000 m と "
         u8"16 行目（データ番号 13）の 基本条件－条件その１「形状高さ (m)」(ｅ：地盤) -1.000 m：マウンド天端高は地盤高以上の値を"
         u8"入力して下さい（マウンドがないときは 0）"},
        // FRAME's mound top above its plate bottom at -5.000.
        {"FRAME.pxn", [](Project_input& d) { d.Level[3] = -4.0; },
         u8"計算データ(DMV_WIN.CAL)の 14 行目（データ番号 11）の 基本条件－条件その１「形状高さ (m)」(ｃ：ｶｰﾃﾝ版下端) -5.000 m と "
         u8"15 行目（データ番号 12）の 基本条件－条件その１「形状高さ (m)」(ｄ：ﾏｳﾝﾄﾞ天端) -4.000 m：カーテン版の下端位置がマウンド高"
         u8"よりも低い位置に設定されています"},
        // SAMPLE's front-pile corrosion zones from 2.000 m, below the
        // superstructure bottom at 3.000 m (line 48 holds the first zone).
        {"SAMPLE.pxn", [](Project_input& d) { d.Fsk_data[0].Fsk_top[0] = 2.0; },
         u8"計算データ(DMV_WIN.CAL)の 48 行目（データ番号 35）の 腐食区間(前杭) の開始位置 2.000 m と上部工下面高 3.000 m："
         u8"腐食速度の開始位置(前杭側)が上部工下面高と一致しません"},
        // SAMPLE's curtain plate 0 wide (lines 71 and 73 hold a and c).
        {"SAMPLE.pxn", [](Project_input& d) { d.CW_dim[2] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 71 行目（データ番号 44）の カーテン版「寸法 (m)」(ａ) 0.800、73 行目（データ番号 46）の (ｃ) "
         u8"0.000：カーテン版の高さと幅は 0 より大きい値を入力して下さい"},
        // An other force of 100 kN/m under waves without its name (line 40).
        {"SAMPLE.pxn", [](Project_input& d) { d.Gai_v[0] = 100.0; },
         u8"計算データ(DMV_WIN.CAL)の 40 行目（データ番号 31）と その他外力「名称」(データ番号 29)：その他外力の入力が正しく"
         u8"ありません\n波圧時：鉛直力 100.000、水平力 0.000 が入力されていますが、名称がありません"},
        // LIMIT2's front pile at the superstructure's front end: its head,
        // 603 / 2 = 301.5 mm half wide along the underside (0.302 m, a tie
        // rounded away from zero), leaves the concrete.
        {"LIMIT2.pxn", [](Project_input& d) { d.Kui_pos[0] = 0.0; },
         u8"計算データ(DMV_WIN.CAL)の 88 行目（データ番号 62）の 杭寸法「杭間隔 (m)」(前杭) の値 0.000：前杭の杭頭が上部工の"
         u8"前面からはみ出しています\n杭中心の位置 ： 0.000m　杭の半幅 ： 0.302m\n杭間隔は杭の半幅より大きい値を入力して下さい"},
        // SAMPLE's rear pile 1.6 + 3.8 = 5.4 m from the front end, 0.8 m half
        // wide: 6.2 m beyond the underside's 6.0 m.
        {"SAMPLE.pxn", [](Project_input& d) { d.Kui_pos[1] = 3.8; },
         u8"計算データ(DMV_WIN.CAL)の 110 行目（データ番号 62）の 杭寸法「杭間隔 (m)」(後杭) の値 3.800：後杭の杭頭が上部工の"
         u8"後面からはみ出しています\n杭中心の位置 ： 5.400m　杭の半幅 ： 0.800m　上部工下面の幅 ： 6.000m\n"
         u8"杭間隔か上部工の形状（上部工）を確かめて下さい"},
        // SAMPLE's two 1600 mm upright piles 1.5 m apart: one inside the
        // other by 0.1 m (the least spacing 0.8 + 0.8 = 1.6 m).
        {"SAMPLE.pxn", [](Project_input& d) { d.Kui_pos[1] = 1.5; },
         u8"計算データ(DMV_WIN.CAL)の 110 行目（データ番号 62）の 杭寸法「杭間隔 (m)」(後杭) の値 1.500：前杭と後杭が重なって"
         u8"います（杭間隔が２本の杭の外形の離れより小さい）\n杭間隔 ： 1.500m　前杭の幅 ： 1.600m　後杭の幅 ： 1.600m　"
         u8"傾斜角 ： 0.000度、0.000度\n杭間隔は 1.600m 以上の値を入力して下さい"},
        // LIMIT2's seismic coefficient typed directly as 0.004: it prints
        // 0.00, as the factors' product of 0.004 that is refused.
        {"LIMIT2.pxn", [](Project_input& d) { d.Kh_switch = 0; d.Kh_value = 0.004; },
         u8"計算データ(DMV_WIN.CAL)の 43 行目（データ番号 33）：設計震度（直接入力）が小数 2 桁で 0.00 になります。0.005 以上の"
         u8"値を入力して下さい\n設計震度 0.004 → kh = 0.00"},
        // FRAME, a curtain-type breakwater, with Chang's method of the
        // free-standing sheet pile (code 2), the S-type (4) and the C-type
        // ground (3).
        {"FRAME.pxn", [](Project_input& d) { d.Calc_method = 2; },
         u8"計算データ(DMV_WIN.CAL)の 5 行目（データ番号 3）の 基本条件－条件その１「設計構造物」 0 と 10 行目（データ番号 8）の "
         u8"基本条件－条件その２「計算方法」 2：カーテン式防波堤の計算方法は変位法またはフレーム計算を選んで下さい（チャンの方法と"
         u8"Ｃ型地盤・Ｓ型地盤は自立鋼管矢板の計算方法です）"},
        {"FRAME.pxn", [](Project_input& d) { d.Calc_method = 4; },
         u8"計算データ(DMV_WIN.CAL)の 5 行目（データ番号 3）の 基本条件－条件その１「設計構造物」 0 と 10 行目（データ番号 8）の "
         u8"基本条件－条件その２「計算方法」 4：カーテン式防波堤の計算方法は変位法またはフレーム計算を選んで下さい（チャンの方法と"
         u8"Ｃ型地盤・Ｓ型地盤は自立鋼管矢板の計算方法です）"},
        {"FRAME.pxn", [](Project_input& d) { d.Calc_method = 3; },
         u8"計算データ(DMV_WIN.CAL)の 5 行目（データ番号 3）の 基本条件－条件その１「設計構造物」 0 と 10 行目（データ番号 8）の "
         u8"基本条件－条件その２「計算方法」 3：カーテン式防波堤の計算方法は変位法またはフレーム計算を選んで下さい（チャンの方法と"
         u8"Ｃ型地盤・Ｓ型地盤は自立鋼管矢板の計算方法です）"},
        // SAMPLE's front-pile layer 2 from -16.000 up to -11.000, above layer 1.
        {"SAMPLE.pxn", [](Project_input& d) { d.Doso_data[0].Doso_elev[1] = -11.0; },
         u8"計算データ(DMV_WIN.CAL)の 147 行目（データ番号 91）：土質条件(前杭側)「層上限の標高(m)」の第 2 層 -11.000 m が"
         u8"上の第 1 層 -12.000 m より高い位置にあります。層は上から順に入力して下さい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tqr::test::u8s(c.message));
        Project_input d = sample_record(c.sample);
        c.change(d);
        auto run = run_tqrcal(cal_bytes(d));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, calc_test::shown(c.message));
    }
}

// A direct-load case label written twice: every later case would take the
// rows of the one before it and the last case would be dropped, exit 0.
// SAMPLE's eight cases, its first label line doubled.
TEST(InputRanges, TqrcalRefusesADirectLoadCaseLabelWrittenTwice) {
    const std::string bytes = cal_bytes(sample_record("SAMPLE.pxn"));
    const std::string label = tqr::text::utf8_to_cp932_lossy(tqr::test::u8s(u8"H.H.W.L  波の山"));
    const size_t at = bytes.find(label);
    ASSERT_NE(at, std::string::npos);
    const size_t begin = bytes.rfind('\n', at) + 1;
    const size_t end = bytes.find('\n', at) + 1;
    std::string doubled = bytes;
    doubled.insert(end, bytes.substr(begin, end - begin));
    const auto run = run_tqrcal(doubled);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(tqr::test::u8s(u8"（データ番号 124）の 波条件－直接入力 のケース2「H.H.W.L  波の山」がケース1 と同じです。")),
              std::string::npos)
        << run.err;
    // The file as written runs.
    EXPECT_EQ(run_tqrcal(bytes).exit_code, 0);
}

}  // namespace

// The rules beside the table, by hand.
TEST(InputRanges, SeismicCoefficientOfTheFactorsAsTheCalculationRoundsIt) {
    struct Case {
        double regional, ground, importance, kh;
    };
    // kh = product to two decimals, a tie away from zero: 0.15 x 1.0 x 1.2 =
    // 0.18; 0.005 x 1 x 1 is a tie and gives 0.01; 0.0049 gives 0.00.
    for (const Case& c : {Case{0.15, 1.0, 1.2, 0.18}, Case{0.005, 1.0, 1.0, 0.01}, Case{0.0049, 1.0, 1.0, 0.0},
                          Case{0.001, 1.0, 1.0, 0.0}, Case{0.1, 0.5, 0.5, 0.03}}) {
        EXPECT_DOUBLE_EQ(Input_ranges::Kh_of_factors(c.regional, c.ground, c.importance), c.kh) << c.regional;
        EXPECT_EQ(Input_ranges::Kh_product(c.regional, c.ground, c.importance).empty(), c.kh > 0) << c.regional;
        // The same kh given directly is held to the same rule.
        const double product = c.regional * c.ground * c.importance;
        EXPECT_EQ(Input_ranges::Kh_direct(product).empty(), c.kh > 0) << product;
    }
}

TEST(InputRanges, UndersideIsTheSpanOfTheOutlinePointsOnIt) {
    // SAMPLE's outline: (0, 0) ... (8, 0) on the underside, the rest above.
    const double x[] = {0.0, 0.0, 1.2, 1.2, 8.0, 8.0};
    const double h[] = {0.0, 3.0, 3.0, 2.5, 2.5, 0.0};
    EXPECT_DOUBLE_EQ(Input_ranges::Underside_width(x, h, 6), 8.0);
    // The first point lifted off the underside: one point is left on it, a
    // width of 0 that holds no pile (the front end took 8 here, tqrcal 0).
    const double lifted[] = {99.999, 3.0, 3.0, 2.5, 2.5, 0.0};
    EXPECT_DOUBLE_EQ(Input_ranges::Underside_width(x, lifted, 6), 0.0);
    EXPECT_FALSE(Input_ranges::Underside_width_rule(0.0).empty());
    // No point on the underside, and one 192 m wide.
    EXPECT_DOUBLE_EQ(Input_ranges::Underside_width(x, h + 1, 4), -1.0);
    const double far[] = {200.0, 0.0, 1.2, 1.2, 8.0, 8.0};
    EXPECT_DOUBLE_EQ(Input_ranges::Underside_width(far, h, 6), 192.0);
    EXPECT_FALSE(Input_ranges::Underside_width_rule(192.0).empty());
    EXPECT_TRUE(Input_ranges::Underside_width_rule(100.0).empty());
}

TEST(InputRanges, AJointLiesOnThePileBelowItsEmbedment) {
    // A 35.6 m pile embedded 1.6 m: a change at 15 m holds; at the tip, past
    // it, or within the embedment does not; 0 is no joint.
    EXPECT_TRUE(Input_ranges::Joint_within_pile(2, 0, 15.0, 1.6, 35.6).empty());
    EXPECT_TRUE(Input_ranges::Joint_within_pile(2, 0, 0.0, 1.6, 35.6).empty());
    for (double t : {35.6, 40.0, 1.6, 1.0}) EXPECT_FALSE(Input_ranges::Joint_within_pile(2, 1, t, 1.6, 35.6).empty()) << t;
}

// Two pile rows clear of each other wherever both stand. Hand working per
// case: the half widths along the row d / 2 / cos a, and the axes' distance
// s - z (tan a_rear - tan a_front) at the ends of the common depth (heads
// -e cos a, tips (L - e) cos a below the underside).
TEST(InputRanges, TwoPileRowsStandClearOfEachOther) {
    using Input_ranges::Pile_axis;
    struct Case {
        const char* what;
        Pile_axis front, rear;
        double least;  // m
    };
    const Case cases[] = {
        // Two 1600 mm piles upright: 0.8 + 0.8.
        {"upright 1600 mm", {1.6, 0, 1.6, 26.8}, {1.6, 0, 1.6, 26.8}, 1.6},
        // A 1000 mm and a 600 mm pile: 0.5 + 0.3.
        {"unequal upright", {1.0, 0, 1.0, 20}, {0.6, 0, 1.0, 20}, 0.8},
        // Rear tip turned 10 degrees to the front, 1000 mm, L 20, e 1: the
        // rear tip at 19 cos 10 = 18.7113 m closes the axes by 18.7113 x
        // tan 10 = 3.2993; half widths 0.5 + 0.5 / cos 10 = 1.0077: 4.3070.
        {"converging", {1.0, 0, 1.0, 20}, {1.0, 10, 1.0, 20}, 4.3070287},
        // Front +10, rear -10 (the tips apart): the heads 1 cos 10 = 0.9848 m
        // above the underside are 0.9848 x 2 tan 10 = 0.3473 closer;
        // 2 x 0.5 / cos 10 = 1.0154: 1.3627.
        {"diverging, heads in the concrete", {1.0, 10, 1.0, 20}, {1.0, -10, 1.0, 20}, 1.3627230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Input_ranges::Rows_apart_spacing(c.front, c.rear), c.least, 1e-6);
        EXPECT_TRUE(Input_ranges::Rows_apart(c.least + 0.0005, c.front, c.rear).empty());
        EXPECT_FALSE(Input_ranges::Rows_apart(c.least - 0.001, c.front, c.rear).empty());
    }
    // Just touching is apart; the words give the least spacing to the mm.
    EXPECT_TRUE(Input_ranges::Rows_apart(1.6, cases[0].front, cases[0].rear).empty());
    EXPECT_EQ(Input_ranges::Rows_apart(0.5, {1.0, 0, 1.0, 20}, {1.0, 0, 1.0, 20}),
              tqr::text::utf8_to_cp932_lossy(tqr::test::u8s(
                  u8"前杭と後杭が重なっています（杭間隔が２本の杭の外形の離れより小さい）\r杭間隔 ： 0.500m　前杭の幅 ： 1.000m"
                  u8"　後杭の幅 ： 1.000m　傾斜角 ： 0.000度、0.000度\r杭間隔は 1.000m 以上の値を入力して下さい")));
}
