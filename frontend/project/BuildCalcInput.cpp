#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

#include "Default_input.h"
#include "Field_label.h"
#include "File_io.h"
#include "Field_ranges.h"
#include "Strtool.h"

namespace File_io {
namespace {

// A value that cannot be written; the message names the field (CP932).
struct Field_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string nm(const char* base, int i) { return std::string(base) + "(" + std::to_string(i) + ")"; }
std::string nm(const char* base, int i, int j) {
    return std::string(base) + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}
std::string nm(const char* rec, int r, const char* field, int k) {
    return std::string(rec) + "(" + std::to_string(r) + ")." + nm(field, k);
}

// Collects the file line by line; every field is formatted before anything
// is written, so a value that does not fit stops the whole text.
// With a list of fields given, the lines are only walked: every numeric
// field is listed with its value and place, and a value that would stop the
// writing stands as a row of "#" in the walked text.
class Out {
public:
    explicit Out(std::string* bytes, std::vector<Layout_field>* walk = nullptr) : bytes_(bytes), walk_(walk) {
        bytes_->clear();
    }

    Out& f(double value, const char* pattern, int width, const std::string& field) {
        if (walk_) {
            const std::string p = pattern;
            const auto point = p.find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(p.size() - point - 1);
            walk_->push_back({field, value, width, line_no_, static_cast<int>(line_.size()) + 1, false, decimals});
        }
        std::string text;
        try {
            text = Strtool::FormatRight(value, pattern, width);
        } catch (const Strtool::Format_error&) {
            if (walk_) {
                line_.append(static_cast<size_t>(width), '#');
                return *this;
            }
            if (!std::isfinite(value)) throw Field_error(Field_label(field) + " の値が数値ではありません");
            throw Field_error(Field_label(field) + " の値 " + Strtool::FormatNumber(value, pattern) +
                              " が欄の幅 " + std::to_string(width) + " 桁に収まりません");
        }
        // The engines tell the fields apart by the blanks between them: a
        // value that fills its whole field would run into the one before it.
        if (walk_) walk_->back().fits = text[0] == ' ';
        if (!walk_ && text[0] != ' ') {
            throw Field_error(Field_label(field) + " の値 " + Strtool::FormatNumber(value, pattern) +
                              " が欄の幅 " + std::to_string(width) + " 桁いっぱいで、前の値との区切りの空白が残りません");
        }
        line_ += text;
        return *this;
    }
    // Blanks up to the given 1-based column, where the label then begins.
    Out& tab(int column) {
        if (static_cast<int>(line_.size()) < column - 1) line_.append(column - 1 - line_.size(), ' ');
        return *this;
    }
    void end(const char* label = "") {
        line_ += label;
        put(line_);
        line_.clear();
    }
    void end_with(const std::string& tail) { end(tail.c_str()); }
    bool walking() const { return walk_ != nullptr; }
    void head(const char* heading) { put(heading); }
    // A text field written as the whole line: a leading "$" would make the
    // readers skip it as a heading and a line break would split it, either
    // shifting every later value.
    void text(const std::string& value, const std::string& field) {
        if (!walk_) check_text(value, field, true);
        put(value);
    }
    static void check_text(const std::string& value, const std::string& field, bool whole_line) {
        if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos ||
            (whole_line && !value.empty() && value[0] == '$')) {
            throw Field_error(Field_label(field) + " の文字列は「$」で始まるか改行を含むため書き込めません");
        }
        if (value.size() > Max_line_bytes - (whole_line ? 0 : 16)) {
            throw Field_error(Field_label(field) + " の文字列が長すぎます");
        }
    }

private:
    void put(const std::string& line) {
        *bytes_ += line;
        *bytes_ += "\r\n";
        ++line_no_;
    }
    std::string* bytes_;
    std::vector<Layout_field>* walk_;
    std::string line_;
    int line_no_ = 1;
};

// A count that announces a group of lines must stay inside its table.
void check_count(int n, int capacity, const std::string& field) {
    if (n < 0 || n > capacity) {
        throw Field_error(Field_label(field) + " の件数 " + std::to_string(n) + " が範囲 0～" +
                          std::to_string(capacity) + " を外れています");
    }
}

// Four fields, one per tide, of width 8 each.
template <typename A>
void tides(Out& o, const A& values, const char* pattern, const char* field) {
    for (int t = 0; t < 4; ++t) o.f(values[t], pattern, 8, nm(field, t));
}

void version_to_waves(Out& o, const Project& prj) {
    const Project_input& d = prj.inp;
    const float v = prj.Ver_num;
    if (!o.walking() && (!(v >= 10000.0f && v <= 10999.0f) || v != std::floor(v))) {
        throw Field_error("プログラムのバージョン番号が 10000～10999 の整数ではありません");
    }
    // The number as it is printed to a text file: the sign's place, digits, a blank.
    o.end_with(" " + std::to_string(static_cast<int>(v)) + " ");
    o.head("$業務名称");
    o.text(d.Project_title, "Project_title");
    o.head("$設計条件");
    o.f(d.Struct_type, "0", 8, "Struct_type").f(d.Pile_kind, "0", 8, "Pile_kind")
        .end("    $設計構造物    0:カーテン  1:自立鋼管");
    o.f(d.Pile_rows, "0", 8, "Pile_rows").end("    $鋼管本数      1:１本      2:２本");
    o.f(d.Design_code, "0", 8, "Design_code").end("    $設計基準      1:港湾基準  2:漁港基準");
    o.f(d.Wave_formula, "0", 8, "Wave_formula").end("    $波圧公式      1:合田式    2:黒田／広井式");
    o.f(d.Wave_range, "0", 8, "Wave_range").end("    $波圧作用範囲  1:仮想海底面まで  2:ﾏｳﾝﾄﾞ天端上まで");
    o.f(d.Calc_method, "0", 8, "Calc_method")
        .end("    $鋼管矢板の計算方法  0:伝達マトリクス  1:チャンの方法  2:Ｃ型地盤  3:Ｓ型地盤");
    o.head("$形状");
    static const char* const level_labels[5] = {
        "    $上部工天端", "    $上部工下面", "    $ｶｰﾃﾝ版下端", "    $ﾏｳﾝﾄﾞ天端 ", "    $地盤高    "};
    for (int i = 0; i < 5; ++i) o.f(d.Level[i], "##0.000", 8, nm("Level", i)).end(level_labels[i]);
    o.head("$潮位");
    static const char* const tide_labels[4] = {"    $H.H.W.L.", "    $H.W.L.  ", "    $L.W.L.  ",
                                               "    $任意潮位"};
    for (int i = 0; i < 4; ++i) o.f(d.Tide_level[i], "##0.000", 8, nm("Tide_level", i)).end(tide_labels[i]);
    o.head("$任意潮位名称");
    o.text(d.Tide_name, "Tide_name");

    const bool goda = d.Wave_formula == 1;
    o.head(goda ? "$波条件（合田式）" : d.Wave_formula == 2 ? "$波条件（黒田／広井式）" : "$波条件（沿い波）");
    o.head("$H.H.W.L , H.W.L , L.W.L , 任意潮位");
    tides(o, d.Tide_case, "0", "Tide_case");
    o.end("    $検討SW     1:波圧時  2:波圧時+地震時  3:検討しない");
    if (goda) {
        tides(o, d.Wave_break, "0", "Wave_break");
        o.end("    $砕波影響   1:受けない  2:受ける");
        tides(o, d.Wave_h, "#0.000", "Wave_h");
        o.end("    $波高       砕波影響受けない→Ｈ1/3  受ける→Ｈmax");
    } else {
        tides(o, d.Wave_h13, "#0.000", "Wave_h13");
        o.end("    $有義波高   Ｈ1/3");
        tides(o, d.Wave_h, "#0.000", "Wave_h");
        o.end("    $設計波高   ＨD");
    }
    tides(o, d.Wave_lsw, "0", "Wave_lsw");
    o.end("    $波長SW     1:周期Ｔより計算  2:波長Ｌ入力");
    tides(o, d.Wave_t, "#0.000", "Wave_t");
    o.end("    $周期Ｔ");
    tides(o, d.Wave_l, "#0.000", "Wave_l");
    o.end("    $波長Ｌ");
    if (d.Wave_formula != 3) {
        tides(o, d.Wave_angle, "#0.000", "Wave_angle");
        o.end("    $入射角β（補正後）");
    }
    tides(o, d.Wave_back, "0", "Wave_back");
    o.end("    $引き波SW   1:検討する  2:検討しない");
    tides(o, d.Wave_uplift, "0", "Wave_uplift");
    o.end("    $揚圧力SW   1:考慮する  2:考慮しない");
    if (goda) {
        tides(o, d.Wave_hb_ground, "#0.000", "Wave_hb_ground");
        o.end("    $Ｈbでの地盤高");
    }
}

void forces_to_curtain_wall(Out& o, const Project& prj) {
    const Project_input& d = prj.inp;
    o.head("$外力");
    o.text(d.Gai_name[0], "Gai_name(0)");
    o.text(d.Gai_name[1], "Gai_name(1)");
    o.head("$鉛直力V   位置x 水平力H   位置y");
    static const char* const gai_labels[2] = {"    $波圧時", "    $地震時"};
    for (int j = 0; j < 2; ++j) {
        o.f(d.Gai_v[j], "#0.000", 11, nm("Gai_v", j)).f(d.Gai_x[j], "#0.000", 11, nm("Gai_x", j))
            .f(d.Gai_h[j], "#0.000", 11, nm("Gai_h", j)).f(d.Gai_y[j], "#0.000", 11, nm("Gai_y", j))
            .end(gai_labels[j]);
    }
    o.head("$設計震度");
    o.f(d.Kh_switch, "0", 8, "Kh_switch");
    for (int i = 0; i < 3; ++i) o.f(d.Kh_factor[i], "#0.000", 8, nm("Kh_factor", i));
    o.f(d.Kh_value, "#0.000", 8, "Kh_value").end();
    o.head("$ 杭の軸方向バネ定数の算定方法");
    o.f(d.Spring_method, "0", 10, "Spring_method")
        .end("      $    0:平成8年制定道路橋示方書　　　1:平成14年制定道路橋示方書");
    o.head("$腐食速度");
    check_count(d.Pile_rows, Max_pile_rows, "Pile_rows");
    for (int r = 0; r < d.Pile_rows; ++r) {
        const Fsk_rec& z = d.Fsk_data[r];
        check_count(z.Fsk_n, Max_corr_zones, "Fsk_data(" + std::to_string(r) + ").Fsk_n");
        o.f(z.Fsk_n, "0", 8, "Fsk_data(" + std::to_string(r) + ").Fsk_n").end();
        for (int k = 0; k < z.Fsk_n; ++k) {
            o.f(z.Fsk_top[k], "0.000", 10, nm("Fsk_data", r, "Fsk_top", k))
                .f(z.Fsk_rate[k], "0.000", 10, nm("Fsk_data", r, "Fsk_rate", k))
                .f(z.Fsk_prot[k], "0", 10, nm("Fsk_data", r, "Fsk_prot", k))
                .end();
        }
    }
    o.f(d.Cp_rate, "#0.00", 8, "Cp_rate").end("    $電気防食率                  ");
    o.f(d.Cp_years, "0", 8, "Cp_years").end("    $電気防食有効年数          (年)");
    o.f(d.Service_life, "0", 8, "Service_life").end("    $耐用年数                  (年)");
    o.f(d.CW_inside_corr, "0", 8, "CW_inside_corr").end("    $ｶｰﾃﾝｳｵｰﾙ内の腐食  1:あり  2:なし");
    o.head("$上部工");
    check_count(d.Jbk_n, Max_jbk_points, "Jbk_n");
    o.f(d.Jbk_n, "0", 8, "Jbk_n").end();
    for (int p = 0; p < d.Jbk_n; ++p) {
        // The file carries the elevation of each point.
        o.f(d.Jbk_x[p], "#0.000", 8, nm("Jbk_x", p)).f(d.Jbk_y[p] + d.Level[1], "#0.000", 8, nm("Jbk_y", p))
            .end();
    }
    o.head("$上部工単位体積重量");
    o.f(d.Jbk_gamma[0], "#0.000", 8, "Jbk_gamma(0)").f(d.Jbk_gamma[1], "#0.000", 8, "Jbk_gamma(1)")
        .end("    $空中,水中");
    o.head("$カーテン版");
    o.f(d.CW_type, "0", 8, "CW_type").f(d.CW_overhang_sw, "0", 8, "CW_overhang_sw")
        .f(d.CW_overhang, "#0.000", 8, "CW_overhang").end("    $タイプ 1:比率 2:全寸法 3:縦横のみ");
    static const char* const dim_labels[7] = {
        "                    $寸法 ａ:高さ１", "                    $寸法 ｂ:高さ２",
        "                    $寸法 ｃ:幅１  ", "                    $寸法 ｄ:幅２  ",
        "                    $寸法 ｅ:幅３  ", "                    $比率 ｎ       ",
        "                    $ハンチ        "};
    for (int i = 0; i < 7; ++i) o.f(d.CW_dim[i], "#0.000", 8, nm("CW_dim", i)).end(dim_labels[i]);
    o.f(d.CW_gamma[0], "#0.000", 8, "CW_gamma(0)").f(d.CW_gamma[1], "#0.000", 8, "CW_gamma(1)")
        .end("            $単位体積重量  空中,水中");
    o.f(d.CW_pitch[0], "#0.000", 8, "CW_pitch(0)").f(d.CW_cover[0], "#0.000", 8, "CW_cover(0)")
        .f(d.CW_pitch[1], "#0.000", 8, "CW_pitch(1)").f(d.CW_cover[1], "#0.000", 8, "CW_cover(1)")
        .f(d.CW_sides, "0", 8, "CW_sides").f(d.CW_rebar_sa, "#0.000", 10, "CW_rebar_sa")
        .f(d.CW_pile_dist, "#0.000", 10, "CW_pile_dist")
        .end("  $鉄筋 ピッチ,許容応力度,かぶり厚,カーテン版前面から杭中心までの距離");
    o.f(d.Concrete_fck[0], "#0.000", 10, "Concrete_fck(0)").f(d.Concrete_fck[1], "#0.000", 10, "Concrete_fck(1)")
        .end("        $ｺﾝｸﾘｰﾄ基準強度(上部工,ｶｰﾃﾝ版)   (N/mm2)");
}

void pile_block(Out& o, const Project_input& d, int r) {
    o.f(d.Kui_grade[r], "0", 8, nm("Kui_grade", r)).f(d.Kui_joint_type[r], "0", 8, nm("Kui_joint_type", r))
        .f(d.Kui_reduce1[r], "##0.0", 8, nm("Kui_reduce1", r)).f(d.Kui_reduce2[r], "#00.0", 8, nm("Kui_reduce2", r))
        .end("            $杭タイプ  1:SKK400  2:SKK490");
    o.f(d.Kui_pos[r], "#0.000", 8, nm("Kui_pos", r)).f(d.Kui_joint_pitch[r], "#0.000", 8, nm("Kui_joint_pitch", r))
        .end("            $杭間隔 （上部工左端からの距離）     (m)");
    o.f(d.Kui_len[r], "#0.000", 8, nm("Kui_len", r)).end("            $杭　長 （埋込長含む）               (m)");
    o.f(d.Kui_embed[r], "#0.000", 8, nm("Kui_embed", r)).end("            $埋込長                              (m)");
    o.f(d.Kui_dia[r], "#0.0", 8, nm("Kui_dia", r)).end("            $杭　径 （外径）                    (mm)");
    o.f(d.Kui_angle[r], "#0.000", 8, nm("Kui_angle", r)).end("            $傾斜角 （鉛直方向より左回りを－）  (度)");
    o.f(d.Kui_push_h[r], "#0.000", 8, nm("Kui_push_h", r)).end("            $押し込み有効高                      (m)");
    o.f(d.Kui_pull_h[r], "#0.000", 8, nm("Kui_pull_h", r)).end("            $引き抜き有効高                      (m)");
    o.f(d.Kui_t1[r], "#0.000", 8, nm("Kui_t1", r)).end("            $杭厚さ１ （杭頭から）              (mm)");
    o.f(d.Kui_t2[r], "#0.000", 8, nm("Kui_t2", r)).end("            $杭厚さ２ （変化位置以降）          (mm)");
    o.f(d.Kui_tchange[r], "#0.000", 8, nm("Kui_tchange", r)).end("            $杭厚変化位置                        (m)");
    o.f(d.Kui_push_rebar[r], "#0.0000000", 16, nm("Kui_push_rebar", r)).end("    $押し抜き鉄筋比");
    o.f(d.Kui_pull_rebar[r], "#0.0000000", 16, nm("Kui_pull_rebar", r)).end("    $引き抜き鉄筋比");
    o.f(d.Kui_grade2[r], "#0.000", 8, nm("Kui_grade2", r)).end("            $杭タイプ  1:SKK400  2:SKK490");
    o.f(d.Hsec_h[r], "###0.0", 8, nm("Hsec_h", r)).end();
    o.f(d.Hsec_b[r], "###0.0", 8, nm("Hsec_b", r)).end();
    o.f(d.Hsec_tw[r], "###0.0", 8, nm("Hsec_tw", r)).end();
    o.f(d.Hsec_tf[r], "###0.0", 8, nm("Hsec_tf", r)).end();
    o.f(d.Hsec_dir[r], "0", 8, nm("Hsec_dir", r)).end();
    o.f(d.Hsec_series[r], "0", 8, nm("Hsec_series", r)).f(d.Hsec_aux1[r], "0", 8, nm("Hsec_aux1", r))
        .f(d.Hsec_aux2[r], "0", 8, nm("Hsec_aux2", r)).end("     $系列(カタログ値)");
}

void drive_block(Out& o, const Project_input& d, int r) {
    switch (d.Drive_method) {
    case 1:
        o.head("$打込み鋼管");
        o.f(d.Drv_n1[r], "#0.0", 8, nm("Drv_n1", r)).end("            $杭先端のＮ値                    ");
        o.f(d.Drv_n2[r], "#0.0", 8, nm("Drv_n2", r)).f(d.Drv_alpha[r], "#0.00", 8, nm("Drv_alpha", r))
            .end("            $杭先端上に杭径４倍高さの平均Ｎ値");
        break;
    case 2:
        o.head("$中堀り鋼管（道路橋）");
        o.f(d.Tip_method, "0", 8, "Tip_method").end("                    $先端処理方法");
        switch (d.Tip_method) {
        case 1:
            o.f(d.Drv_a[r], "#0.0", 8, nm("Drv_a", r)).end("            $支持層への換算値入れ深さ／杭径");
            o.f(d.Drv_nmean[r], "#0.0", 8, nm("Drv_nmean", r)).end("            $先端地盤平均Ｎ値              ");
            break;
        case 2:
            o.f(d.Drv_ntip2[r], "#0.0", 8, nm("Drv_ntip2", r)).end("            $杭先端位置のＮ値");
            break;
        case 3:
            o.f(d.Drv_ntip3[r], "#0.0", 8, nm("Drv_ntip3", r)).end("            $杭先端位置のＮ値");
            break;
        case 5:
            o.f(d.Drv_qu[r], "#0.0", 8, nm("Drv_qu", r)).end("            $qu:一軸圧縮強度 (tf/m2)");
            break;
        default:
            break;
        }
        break;
    case 3:
        o.head("$中堀り鋼管（漁港）");
        o.f(d.Drv_eta[r], "#0.0", 8, nm("Drv_eta", r)).end("            $開端くいの閉塞効力");
        o.f(d.Drv_nres[r], "#0.0", 8, nm("Drv_nres", r)).end("            $先端抵抗Ｎ値      ");
        break;
    default:
        break;
    }
}

void soil_block(Out& o, const Project_input& d, int r) {
    const Doso_rec& s = d.Doso_data[r];
    const std::string base = "Doso_data(" + std::to_string(r) + ")";
    check_count(s.Doso_n, Max_soil_layers, base + ".Doso_n");
    o.f(s.Doso_n, "0", 8, base + ".Doso_n").end();
    o.f(s.Doso_cref, "#0.000", 8, base + ".Doso_cref").end();
    o.head("$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0");
    for (int k = 0; k < s.Doso_n; ++k) {
        o.f(s.Doso_elev[k], "#0.000", 8, nm("Doso_data", r, "Doso_elev", k))
            .f(s.Doso_c0[k], "#0.000", 8, nm("Doso_data", r, "Doso_c0", k))
            .f(s.Doso_k[k], "#0.000", 8, nm("Doso_data", r, "Doso_k", k))
            .f(s.Doso_fric[k], "0", 4, nm("Doso_data", r, "Doso_fric", k))
            .f(s.Doso_kmethod[k], "0", 4, nm("Doso_data", r, "Doso_kmethod", k))
            .f(s.Doso_nval[k], "0", 4, nm("Doso_data", r, "Doso_nval", k));
        if (s.Doso_kmethod[k] == 1) {
            o.f(s.Doso_kh[k], "#0.0", 16, nm("Doso_data", r, "Doso_kh", k));
        } else if (s.Doso_kmethod[k] == 5) {
            o.f(s.Doso_e0[k], "#0.0", 16, nm("Doso_data", r, "Doso_e0", k));
        } else {
            o.end("           0.000");
            continue;
        }
        o.end();
    }
}

void cells(Out& o, const Ls_cells& a, const char* field) {
    static const int ij[4][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
    for (const auto& c : ij) o.f(a[c[0]][c[1]], "#0.000", 8, nm(field, c[0], c[1]));
    o.end();
}

void piles_to_loads(Out& o, const Project& prj) {
    const Project_input& d = prj.inp;
    o.head("$鋼管杭・矢板・Ｈ鋼寸法");
    o.f(d.Pile_pitch, "#0.000", 8, "Pile_pitch").end("                    $杭縦断方向間隔                      (m)");
    // The label keeps its historic wording; the codes are 1 free tip, 2 hinged tip.
    o.f(d.Pile_tip, "0", 8, "Pile_tip").end("                    $杭先端支持方法  1:自由  2:ピン                 ");
    o.f(d.Joint_reduce, "#0.000", 8, "Joint_reduce").end("                    $継手位置での許容応力度の低減率(%)");
    o.f(d.Head_cut, "0", 8, "Head_cut").end("            $杭頭部の水平カット");
    o.f(d.Buckling_method, "0", 8, "Buckling_method").end("            $座屈長計算方法");
    o.f(d.Stress_check, "0", 8, "Stress_check").f(d.Head_disp[0], "##0.0", 8, "Head_disp(0)")
        .f(d.Head_disp[1], "##0.0", 8, "Head_disp(1)").end("            $応力照査");
    o.f(d.Kui_catalog[0], "0", 8, "Kui_catalog(0)").f(d.Kui_catalog[1], "0", 8, "Kui_catalog(1)")
        .f(d.Embed_check, "0", 8, "Embed_check").f(d.Embed_aux, "0", 8, "Embed_aux")
        .f(d.Embed_x[0], "0.00", 8, "Embed_x(0)").f(d.Embed_x[1], "0.00", 8, "Embed_x(1)")
        .end("            $カタログ値の使用  0:使用しない  1:使用する");
    for (int r = 0; r < d.Pile_rows; ++r) pile_block(o, d, r);
    o.head("$鋼管杭打設工法等");
    o.f(d.Drive_method, "0", 8, "Drive_method")
        .end("                    $打設工法 1:打込み 2:中掘り,道路橋 3:中堀り,漁港");
    o.f(d.Friction_spec, "0", 8, "Friction_spec")
        .end("                    $杭周面に働く最大周面摩擦力度の推定　0:道路橋示方書H8を使用　  1:道路橋示方書H14を使用");
    o.f(d.Drive_tech, "0", 8, "Drive_tech").end("                    $打ち込み鋼管の施工方法");
    o.head("   0.000          （未使用）$杭支持層の勾配（陸側に上がっている時を正）(度)");
    o.f(d.Pile_weight[0], "0", 8, "Pile_weight(0)").f(d.Pile_weight[1], "0", 8, "Pile_weight(1)").end();
    for (int r = 0; r < d.Pile_rows; ++r) drive_block(o, d, r);
    o.head("$ 土質常数");
    o.f(d.Kh_alpha[0], "0.0", 10, "Kh_alpha(0)").f(d.Kh_alpha[1], "0.0", 10, "Kh_alpha(1)")
        .f(d.Cs_method, "0", 10, "Cs_method").f(d.Cs_value1, "#0.0", 10, "Cs_value1")
        .f(d.Cs_value2, "#0.0", 10, "Cs_value2").f(d.Cs_value3, "#0.00", 10, "Cs_value3").end();
    for (int r = 0; r < d.Pile_rows; ++r) soil_block(o, d, r);
    o.f(d.Section_change, "0", 8, "Section_change").tab(20)
        .end("$断面変化位置      0:杭頭固定Mmax/2  1:杭頭固定／ピンMmax/2");
    o.f(d.CW_weight_in_pile, "0", 8, "CW_weight_in_pile").tab(20)
        .end("$杭の断面/支持力計算  0:ｶｰﾃﾝ版重量考慮しない  1:ｶｰﾃﾝ版重量考慮する");
    o.f(d.Goda_lambda1, "#0.000", 8, "Goda_lambda1").f(d.Goda_lambda2, "#0.000", 8, "Goda_lambda2")
        .end("            $波圧の補正係数(合田式)");
    o.f(d.Design_method, "0", 8, "Design_method").end("                    $設計手法");
    for (int i = 0; i < 3; ++i) o.f(d.Gm_concrete[i], "#0.000", 8, nm("Gm_concrete", i));
    o.end();
    for (int i = 0; i < 3; ++i) o.f(d.Gm_rebar[i], "#0.000", 8, nm("Gm_rebar", i));
    o.end();
    cells(o, d.Gf_self, "Gf_self");
    cells(o, d.Gf_wave, "Gf_wave");
    cells(o, d.Gf_quake, "Gf_quake");
    cells(o, d.Gf_gai_wave, "Gf_gai_wave");
    cells(o, d.Gf_gai_quake, "Gf_gai_quake");
    cells(o, d.Gb_bend, "Gb_bend");
    cells(o, d.Gb_shear, "Gb_shear");
    cells(o, d.Gi_struct, "Gi_struct");
    for (int j = 0; j < 4; ++j) {
        o.f(d.Head_chk[j], "0", 8, nm("Head_chk", j)).f(d.Head_gb[j], "#0.000", 8, nm("Head_gb", j)).end();
    }
    o.f(d.CW_rebar_fyk, "##0.000", 8, "CW_rebar_fyk").f(d.CW_rebar_fuk, "##0.000", 8, "CW_rebar_fuk")
        .end("            $カーテン版の鉄筋の特性値");

    const CWhg_rec& hg = d.CWhg_data;
    o.f(hg.Hg_tide, "#0.000", 8, "Hg_tide").end();
    o.f(hg.Hg_lambda1, "#0.000", 8, "Hg_lambda1").f(hg.Hg_lambda2, "#0.000", 8, "Hg_lambda2").end();
    check_count(hg.Hg_n, Max_fatigue_waves, "Hg_n");
    o.f(hg.Hg_n, "#0", 8, "Hg_n").end();
    for (int w = 0; w < hg.Hg_n; ++w) {
        o.f(hg.Hg_h[w], "##0.000", 8, nm("Hg_h", w)).f(hg.Hg_h13[w], "##0.000", 8, nm("Hg_h13", w))
            .f(hg.Hg_break[w], "0", 4, nm("Hg_break", w)).f(hg.Hg_lsw[w], "0", 4, nm("Hg_lsw", w))
            .f(hg.Hg_t[w], "##0.000", 8, nm("Hg_t", w)).f(hg.Hg_l[w], "##0.000", 8, nm("Hg_l", w))
            .f(hg.Hg_angle[w], "##0.000", 8, nm("Hg_angle", w))
            .f(hg.Hg_hb_ground[w], "##0.000", 10, nm("Hg_hb_ground", w))
            .f(hg.Hg_count[w], "######0", 16, nm("Hg_count", w)).end();
    }
    const CWsg_rec& sg = d.CWsg_data;
    for (int t = 0; t < 4; ++t) {
        o.f(sg.Sg_h[t], "##0.000", 8, nm("Sg_h", t)).f(sg.Sg_h13[t], "##0.000", 8, nm("Sg_h13", t))
            .f(sg.Sg_break[t], "0", 4, nm("Sg_break", t)).f(sg.Sg_lsw[t], "0", 4, nm("Sg_lsw", t))
            .f(sg.Sg_t[t], "##0.000", 8, nm("Sg_t", t)).f(sg.Sg_l[t], "##0.000", 8, nm("Sg_l", t))
            .f(sg.Sg_angle[t], "##0.000", 8, nm("Sg_angle", t))
            .f(sg.Sg_hb_ground[t], "##0.000", 10, nm("Sg_hb_ground", t)).end();
    }
    o.f(d.X_divisor, "0.0", 8, "X_divisor").end();
    o.head("$ ひび割れの計算方法");
    o.f(sg.Crack_method, "#0.000", 10, "Crack_method")
        .end("      $　　1:平成8年制定コンクリート示方書　　　2:2002年制定コンクリート示方書");
    o.head("$ 塩化物イオンの検討");
    o.f(sg.Chloride_check, "#0.000", 10, "Chloride_check").end("      $    1:行わない　　2:行う");
    o.f(d.Gcl, "#0.000", 10, "Gcl").end();
    o.f(sg.Cl_clim, "#0.000", 10, "Cl_clim").end();
    o.f(sg.Cl_co, "#0.000", 10, "Cl_co").end();
    o.f(sg.Cl_dk, "#0.000", 10, "Cl_dk").end();
    o.f(sg.Cl_do, "#0.000", 10, "Cl_do").end();

    o.head("$等変分布荷重");
    check_count(d.GPow_n, static_cast<int>(d.GPow_load.size()), "GPow_n");
    o.f(d.GPow_n, "#0", 10, "GPow_n").end();
    // Each case's name as the record holds it: the reader keeps the names
    // the document gives (empty ones too), so a Save writes back what was
    // read. No program reads the name from the calculation input.
    for (int c = 0; c < d.GPow_n; ++c) {
        const GPow_rec& g = d.GPow_load[c];
        const std::string base = "GPow_load(" + std::to_string(c) + ")";
        check_count(g.GPow_rows, Max_load_rows, base + ".GPow_rows");
        const std::string& name = g.GPow_name;
        if (!o.walking()) Out::check_text(name, base + ".GPow_name", false);
        o.f(g.GPow_rows, "#0", 10, base + ".GPow_rows").end_with("      " + name);
        for (int k = 0; k < g.GPow_rows; ++k) {
            o.f(g.GPow_x1[k], "#0.000", 10, nm("GPow_load", c, "GPow_x1", k))
                .f(g.GPow_q1[k], "#0.000", 10, nm("GPow_load", c, "GPow_q1", k))
                .f(g.GPow_x2[k], "#0.000", 10, nm("GPow_load", c, "GPow_x2", k))
                .f(g.GPow_q2[k], "#0.000", 10, nm("GPow_load", c, "GPow_q2", k))
                .end();
        }
    }
}

void build(Out& o, const Project& prj) {
    version_to_waves(o, prj);
    forces_to_curtain_wall(o, prj);
    piles_to_loads(o, prj);
}

}  // namespace

bool Layout_fields(const Project& prj, std::vector<Layout_field>* fields, std::string* text) {
    fields->clear();
    std::string bytes;
    try {
        Out o(&bytes, fields);
        build(o, prj);
    } catch (const Field_error&) {
        if (text) *text = bytes;
        return false;
    }
    if (text) *text = bytes;
    return true;
}

int Written_decimals(const std::string& field) {
    // The fields the writer puts down for one record or another: the
    // template record with each driving method and tip treatment, a curtain
    // wall and a free-standing wall, both pile kinds, and a fatigue wave
    // (the template has none).
    static const std::map<std::string, int> by_name = [] {
        std::map<std::string, int> out;
        const auto walk = [&out](const Project_input& d) {
            Project prj;
            prj.inp = d;
            std::vector<Layout_field> fields;
            Layout_fields(prj, &fields);
            for (const Layout_field& f : fields) {
                out.emplace(f.field, f.decimals);
                out.emplace(Field_base(f.field), f.decimals);
            }
        };
        for (int16_t structure : {0, 1})
            for (int16_t kind : {0, 1})
                for (int16_t drive : {1, 2, 3})
                    for (int16_t tip : {1, 2, 3, 5}) {
                        Project_input d = Default_input();
                        d.Struct_type = structure, d.Pile_kind = kind, d.Drive_method = drive, d.Tip_method = tip;
                        d.CWhg_data.Hg_n = 1;
                        walk(d);
                    }
        return out;
    }();
    auto it = by_name.find(field);
    if (it == by_name.end()) it = by_name.find(Field_base(field));
    return it == by_name.end() ? -1 : it->second;
}

bool BuildCalcInput(const Project& prj, std::string* bytes, std::string* error) {
    try {
        Out o(bytes);
        build(o, prj);
        return true;
    } catch (const Field_error& e) {
        if (error) *error = e.what();
        bytes->clear();
        return false;
    }
}

}  // namespace File_io
