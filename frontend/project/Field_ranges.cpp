#include "Field_ranges.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "Field_label.h"

namespace File_io {
namespace {

constexpr double None = std::numeric_limits<double>::infinity();
constexpr bool Open = true;     // the lower bound itself is refused
constexpr bool Closed = false;  // the lower bound itself is allowed

// Where the bounds come from, named once.
constexpr const char* Src_level =
    "標高：基準面から ±100 m 以内（杭式防波堤の設置水深。欄 8 桁で前に空白を残す -99.999～99.999）";
constexpr const char* Src_wave_h = "波高：負の波高はない。設計波高は 30 m 以下（我が国の設計波の最大級を十分に超える）";
constexpr const char* Src_wave_h_used = "波圧式は検討潮位の波高で割る（Hmax > 0）";
constexpr const char* Src_period = "周期：負の周期はない。風波・うねりの周期は 30 s 以下";
constexpr const char* Src_length = "波長：負の長さはない（上限は欄の桁）";
constexpr const char* Src_angle = "入射角β：防波堤法線の直角方向からの角度 0～90 度（cosβ を用いる）";
constexpr const char* Src_lambda = "合田式の補正係数 λ1・λ2：負はない。2 以下（直立壁で 1.0、0 は 1.0 として扱う。圧力を 2 倍にする補正はない）";
constexpr const char* Src_force = "その他外力・直接入力荷重：向きは符号で表す（上限は欄の桁）";
constexpr const char* Src_position = "座標・位置：どちら向きもありうる（上限は欄の桁）";
constexpr const char* Src_kh_factor = "震度の係数：負はない。地域別震度・地盤種別係数・重要度係数は 2 以下";
constexpr const char* Src_kh = "設計震度：0 以上 1 以下（重力加速度を超える震度の設計はない）";
constexpr const char* Src_rate = "腐食速度：負の腐食はない（上限は腐食後の杭の厚みの検討で決まる）";
constexpr const char* Src_cp_rate = "電気防食率は割合：0～1（1 で防食期間中の腐食なし）";
constexpr const char* Src_years = "年数：負の年数はない";
constexpr const char* Src_gamma = "単位体積重量：自重・浮力の計算に 0 より大きい値が要る。100 kN/m3 以下（鋼 77）";
constexpr const char* Src_dimension = "寸法・長さ：負の長さはない（上限は欄の桁）";
constexpr const char* Src_dimension_used = "断面・重量の計算は 0 より大きい寸法で割る・掛ける";
constexpr const char* Src_rebar = "配筋ピッチ・かぶり厚：鉄筋量と有効高さの計算に 0 より大きい値が要る";
constexpr const char* Src_strength = "強度・許容応力度：0 より大きい。コンクリートの設計基準強度は 100 N/mm2 以下";
constexpr const char* Src_steel_strength = "鉄筋の強度・許容応力度：負はない（上限は欄の桁）";
constexpr const char* Src_percent = "低減率（%）：0～100";
constexpr const char* Src_section_factor = "断面諸元の低減率（%）：0 より大きく 100 以下（断面を 0 にする低減はない）";
constexpr const char* Src_pile_len = "杭長：200 m 以下（鋼管杭の製作・施工の範囲）";
constexpr const char* Src_diameter = "杭径：5000 mm 以下（鋼管杭・鋼管矢板の製作範囲）";
constexpr const char* Src_batter = "傾斜角：±30 度以内（斜杭の水平地盤反力係数の補正が与えられる範囲）";
constexpr const char* Src_ratio = "比率：0～1（鉄筋比・閉塞率・閉塞効力は割合）";
constexpr const char* Src_punching = "限界状態設計の押抜きせん断耐力は鉄筋比に比例する：照査するとき 0 より大きい";
constexpr const char* Src_tip = "漁港の中堀り鋼管の極限支持力は閉塞効力と先端抵抗Ｎ値に比例する：0 より大きい";
constexpr const char* Src_tip_road = "道路橋示方書の中堀り鋼管の極限支持力は先端処理の値（換算根入れ・Ｎ値・qu）に比例する：0 より大きい";
constexpr const char* Src_n_value = "Ｎ値：負はない。300 以下（標準貫入試験の打撃回数。50 回で貫入量 5 cm の換算Ｎ値が 300）";
constexpr const char* Src_soil = "地盤定数：負はない（粘着力・その勾配・地盤反力係数・変形係数）";
constexpr const char* Src_kh_alpha = "地盤反力係数の推定に用いる係数α：0～8（道路橋示方書の α は 1,2,4,8。0 は既定値）";
constexpr const char* Src_cs = "Ｃ型・Ｓ型地盤の係数：負はない。用いる係数は 0 より大きい";
constexpr const char* Src_factor = "安全係数・材料係数・荷重係数：負はない。10 以下";
constexpr const char* Src_count = "回数：負の回数はない。10^10 回以下（周期 3 s の波が 100 年間に寄せる回数 1.05×10^9 回を超える）";
constexpr const char* Src_chloride = "塩化物イオンの濃度・拡散係数：負はない";
constexpr const char* Src_embed_x = "根入れ長の検討の X：0 より大きい（0 は既定値 3.0、2.0 として読む）";
constexpr const char* Src_disp = "許容変位量：負はない";
constexpr const char* Src_divisor = "qu = N / X の X：負はない（使うときは 0 より大きい）";

const std::vector<Field_range> Table = {
    // Levels (elevations, m).
    {"Level", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Tide_level", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Wave_hb_ground", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Fsk_top", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Jbk_y", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Doso_elev", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Doso_cref", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Hg_tide", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Hg_hb_ground", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Sg_hb_ground", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"GPow_x1", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"GPow_x2", -99.999, Closed, 99.999, Range_when::always, Src_level},
    // Waves.
    {"Wave_h13", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Wave_h", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Wave_h", 0, Open, None, Range_when::studied_tide, Src_wave_h_used},
    {"Wave_t", 0, Closed, 30, Range_when::always, Src_period},
    {"Wave_l", 0, Closed, None, Range_when::always, Src_length},
    {"Wave_angle", 0, Closed, 90, Range_when::always, Src_angle},
    {"Goda_lambda1", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Goda_lambda2", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Hg_lambda1", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Hg_lambda2", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Hg_h", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Hg_h13", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Hg_t", 0, Closed, 30, Range_when::always, Src_period},
    {"Hg_l", 0, Closed, None, Range_when::always, Src_length},
    {"Hg_angle", 0, Closed, 90, Range_when::always, Src_angle},
    {"Hg_count", 0, Closed, 1e10, Range_when::always, Src_count},
    {"Sg_h", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Sg_h13", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Sg_t", 0, Closed, 30, Range_when::always, Src_period},
    {"Sg_l", 0, Closed, None, Range_when::always, Src_length},
    {"Sg_angle", 0, Closed, 90, Range_when::always, Src_angle},
    // Other external forces and direct loads: signed.
    {"Gai_v", -None, Closed, None, Range_when::always, Src_force},
    {"Gai_h", -None, Closed, None, Range_when::always, Src_force},
    {"Gai_x", -None, Closed, None, Range_when::always, Src_position},
    {"Gai_y", -None, Closed, None, Range_when::always, Src_position},
    {"GPow_q1", -None, Closed, None, Range_when::always, Src_force},
    {"GPow_q2", -None, Closed, None, Range_when::always, Src_force},
    // Seismic coefficient.
    {"Kh_factor", 0, Closed, 2, Range_when::always, Src_kh_factor},
    {"Kh_value", 0, Closed, 1, Range_when::always, Src_kh},
    // Corrosion.
    {"Fsk_rate", 0, Closed, None, Range_when::always, Src_rate},
    {"Cp_rate", 0, Closed, 1, Range_when::always, Src_cp_rate},
    {"Cp_years", 0, Closed, None, Range_when::always, Src_years},
    {"Service_life", 0, Closed, None, Range_when::always, Src_years},
    // Superstructure.
    {"Jbk_x", -None, Closed, None, Range_when::always, Src_position},
    {"Jbk_gamma", 0, Open, 100, Range_when::always, Src_gamma},
    // Curtain plate.
    {"CW_overhang", 0, Closed, None, Range_when::always, Src_dimension},
    {"CW_overhang", 0, Open, None, Range_when::overhang_given, Src_dimension_used},
    {"CW_dim", 0, Closed, None, Range_when::always, Src_dimension},
    {"CW_gamma", 0, Closed, 100, Range_when::always, Src_gamma},
    {"CW_gamma", 0, Open, 100, Range_when::curtain, Src_gamma},
    {"CW_pitch", 0, Closed, None, Range_when::always, Src_dimension},
    {"CW_cover", 0, Closed, None, Range_when::always, Src_dimension},
    {"CW_pitch(0)", 0, Open, None, Range_when::curtain, Src_rebar},
    {"CW_cover(0)", 0, Open, None, Range_when::curtain, Src_rebar},
    {"CW_pitch(1)", 0, Open, None, Range_when::curtain_both_sides, Src_rebar},
    {"CW_cover(1)", 0, Open, None, Range_when::curtain_both_sides, Src_rebar},
    {"CW_rebar_sa", 0, Closed, None, Range_when::always, Src_steel_strength},
    {"CW_rebar_sa", 0, Open, None, Range_when::curtain_asd, Src_strength},
    {"CW_rebar_fyk", 0, Closed, None, Range_when::always, Src_steel_strength},
    {"CW_rebar_fyk", 0, Open, None, Range_when::curtain_lsd, Src_strength},
    {"CW_rebar_fuk", 0, Closed, None, Range_when::always, Src_steel_strength},
    {"CW_pile_dist", 0, Closed, None, Range_when::always, Src_dimension},
    {"Concrete_fck", 0, Closed, 100, Range_when::always, Src_strength},
    {"Concrete_fck(0)", 0, Open, 100, Range_when::always, Src_strength},
    {"Concrete_fck(1)", 0, Open, 100, Range_when::curtain, Src_strength},
    // Piles.
    {"Pile_pitch", 0, Closed, None, Range_when::always, Src_dimension},
    {"Joint_reduce", 0, Closed, 100, Range_when::always, Src_percent},
    {"Head_disp", 0, Closed, None, Range_when::always, Src_disp},
    {"Embed_x", 0, Open, None, Range_when::always, Src_embed_x},
    {"Kui_reduce1", 0, Open, 100, Range_when::always, Src_section_factor},
    {"Kui_reduce2", 0, Open, 100, Range_when::always, Src_section_factor},
    {"Kui_pos", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_joint_pitch", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_joint_pitch", 0, Open, None, Range_when::joint_given, Src_dimension_used},
    {"Kui_len", 0, Closed, 200, Range_when::always, Src_pile_len},
    {"Kui_embed", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_dia", 0, Closed, 5000, Range_when::always, Src_diameter},
    {"Kui_angle", -30, Closed, 30, Range_when::always, Src_batter},
    {"Kui_push_h", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_pull_h", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_t1", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_t2", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_tchange", 0, Closed, None, Range_when::always, Src_dimension},
    {"Kui_push_rebar", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Kui_pull_rebar", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Kui_push_rebar", 0, Open, 1, Range_when::lsd_punching, Src_punching},
    {"Kui_pull_rebar", 0, Open, 1, Range_when::lsd_punching, Src_punching},
    {"Hsec_h", 0, Closed, None, Range_when::always, Src_dimension},
    {"Hsec_b", 0, Closed, None, Range_when::always, Src_dimension},
    {"Hsec_tw", 0, Closed, None, Range_when::always, Src_dimension},
    {"Hsec_tf", 0, Closed, None, Range_when::always, Src_dimension},
    // Installation: tip data.
    {"Drv_n1", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_n2", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_alpha", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Drv_a", 0, Closed, None, Range_when::always, Src_dimension},
    {"Drv_nmean", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_ntip2", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_ntip3", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_qu", 0, Closed, None, Range_when::always, Src_soil},
    {"Drv_eta", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Drv_nres", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_a", 0, Open, None, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_nmean", 0, Open, 300, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_ntip2", 0, Open, 300, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_ntip3", 0, Open, 300, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_qu", 0, Open, None, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_eta", 0, Open, 1, Range_when::fishing_port_tip, Src_tip},
    {"Drv_nres", 0, Open, 300, Range_when::fishing_port_tip, Src_tip},
    // Soil.
    {"Kh_alpha", 0, Closed, 8, Range_when::always, Src_kh_alpha},
    {"Cs_value1", 0, Closed, None, Range_when::always, Src_cs},
    {"Cs_value2", 0, Closed, None, Range_when::always, Src_cs},
    {"Cs_value3", 0, Closed, None, Range_when::always, Src_cs},
    {"Cs_value1", 0, Open, None, Range_when::cs_selected, Src_cs},
    {"Cs_value2", 0, Open, None, Range_when::cs_selected, Src_cs},
    {"Cs_value3", 0, Open, None, Range_when::cs_selected, Src_cs},
    {"Doso_c0", 0, Closed, None, Range_when::always, Src_soil},
    {"Doso_k", 0, Closed, None, Range_when::always, Src_soil},
    {"Doso_nval", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Doso_kh", 0, Closed, None, Range_when::always, Src_soil},
    {"Doso_e0", 0, Closed, None, Range_when::always, Src_soil},
    {"X_divisor", 0, Closed, None, Range_when::always, Src_divisor},
    // Limit-state factors and chloride data.
    {"Gm_concrete", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gm_rebar", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_self", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_wave", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_quake", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_gai_wave", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_gai_quake", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gb_bend", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gb_shear", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gi_struct", 0, Closed, 10, Range_when::always, Src_factor},
    {"Head_gb", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gcl", 0, Closed, 10, Range_when::always, Src_factor},
    {"Cl_clim", 0, Closed, None, Range_when::always, Src_chloride},
    {"Cl_co", 0, Closed, None, Range_when::always, Src_chloride},
    {"Cl_dk", 0, Closed, None, Range_when::always, Src_chloride},
    {"Cl_do", 0, Closed, None, Range_when::always, Src_chloride},
};

// The indices of a field name: the record's first ("Doso_data(1)" gives
// the pile row 1), then the field's own.
std::vector<int> Indices_of(const std::string& field) {
    std::vector<int> out;
    int value = 0;
    bool in_number = false;
    for (char ch : field) {
        if (ch >= '0' && ch <= '9') {
            value = value * 10 + (ch - '0');
            in_number = true;
        } else if (in_number) {
            out.push_back(value);
            value = 0;
            in_number = false;
        }
    }
    return out;
}

// The field's name without the record's part: "Doso_c0(3)".
std::string Field_tail(const std::string& field) {
    const auto dot = field.find(").");
    return dot == std::string::npos ? field : field.substr(dot + 2);
}

// A value as the message shows it: at most three decimals, no trailing zeros.
std::string Shown(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

bool In_range(const Field_range& r, double v) {
    if (r.lo_open ? !(v > r.lo) : !(v >= r.lo)) return false;
    return v <= r.hi;
}

std::string Range_words(const Field_range& r) {
    std::string lo, hi;
    if (r.lo != -None) lo = Shown(r.lo) + (r.lo_open ? " より大きく" : " 以上");
    if (r.hi != None) hi = Shown(r.hi) + " 以下";
    if (!lo.empty() && !hi.empty()) return lo + "、" + hi;
    return lo.empty() ? hi : lo;
}

Range_refusal Refuse(const std::string& field, const std::string& why) {
    return {field, why + "\r\r" + Field_label(field), Field_help_context(field)};
}

}  // namespace

const std::vector<Field_range>& Field_ranges() { return Table; }

std::string Field_base(const std::string& field) {
    const std::string tail = Field_tail(field);
    return tail.substr(0, tail.find('('));
}

namespace {

// The rows of the table by the name they give: the base name or one
// element ("CW_pitch(1)").
const std::unordered_map<std::string, std::vector<const Field_range*>>& Rows_by_name() {
    static const auto rows = [] {
        std::unordered_map<std::string, std::vector<const Field_range*>> m;
        for (const Field_range& r : Table) m[r.field].push_back(&r);
        return m;
    }();
    return rows;
}

bool Applies(const Project_input& p, const Field_range& r, const std::string& field, const std::vector<int>& idx);

}  // namespace

bool Range_applies(const Project_input& p, const Field_range& r, const std::string& field) {
    const std::string tail = Field_tail(field);
    if (tail != r.field && Field_base(field) != r.field) return false;
    return Applies(p, r, field, Indices_of(field));
}

namespace {

bool Applies(const Project_input& p, const Field_range& r, const std::string& field, const std::vector<int>& idx) {
    const int last = idx.empty() ? 0 : idx.back();
    const int row = idx.empty() ? 0 : idx.front();
    const bool curtain = p.Struct_type == 0;
    switch (r.when) {
    case Range_when::always: return true;
    case Range_when::curtain: return curtain;
    case Range_when::curtain_asd: return curtain && p.Design_method == 0;
    case Range_when::curtain_lsd: return curtain && p.Design_method == 1;
    case Range_when::curtain_both_sides: return curtain && p.CW_sides != 0;
    case Range_when::studied_tide: return last >= 0 && last < 4 && (p.Tide_case[last] == 1 || p.Tide_case[last] == 2);
    case Range_when::pipe_pile: return !curtain || p.Pile_kind == 0;
    case Range_when::h_pile: return curtain && p.Pile_kind == 1;
    case Range_when::joint_given: return !curtain && row >= 0 && row < Max_pile_rows && p.Kui_joint_type[row] == 5;
    case Range_when::overhang_given: return curtain && p.CW_overhang_sw == 1;
    case Range_when::fishing_port_tip: return p.Drive_method == 3;
    case Range_when::road_bridge_tip: return p.Drive_method == 2;  // the lines of the tip treatment chosen
    case Range_when::lsd_punching: return p.Design_method == 1 && p.Head_chk[0] != 0;
    case Range_when::cs_selected: {
        if (p.Calc_method != 3 && p.Calc_method != 4) return false;
        const char* selected[] = {"Cs_value1", "Cs_value2", "Cs_value3"};
        return p.Cs_method >= 0 && p.Cs_method <= 2 && Field_base(field) == selected[p.Cs_method];
    }
    }
    return false;
}

}  // namespace

std::optional<Range_refusal> Range_failure(const Project& prj) {
    std::vector<Layout_field> fields;
    Layout_fields(prj, &fields);
    const auto& by_name = Rows_by_name();
    for (const Layout_field& f : fields) {
        if (!std::isfinite(f.value)) return Refuse(f.field, "値が数値ではありません");
        std::vector<const Field_range*> rows;
        const std::string tail = Field_tail(f.field);
        for (const std::string& key : {tail.substr(0, tail.find('(')), tail}) {
            const auto it = by_name.find(key);
            if (it != by_name.end()) rows.insert(rows.end(), it->second.begin(), it->second.end());
            if (key == tail) break;
        }
        const std::vector<int> idx = rows.empty() ? std::vector<int>{} : Indices_of(f.field);
        for (const Field_range* row : rows) {
            const Field_range& r = *row;
            if (!Applies(prj.inp, r, f.field, idx) || In_range(r, f.value)) continue;
            return Refuse(f.field, "「" + Field_caption(f.field) + "」の入力値 " + Shown(f.value) + " は使えません。" + Range_words(r) +
                                       "の値を入力して下さい\r（" + r.source + "）");
        }
        if (!f.fits) {
            return Refuse(f.field, "「" + Field_caption(f.field) + "」の入力値 " + Shown(f.value) + " は大きすぎて計算データの欄（" +
                                       std::to_string(f.width) + " 桁、前の値との区切りの空白を含む）に収まりません");
        }
    }
    return {};
}

}  // namespace File_io
