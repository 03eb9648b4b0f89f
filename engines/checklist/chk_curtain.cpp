// Page カーテン版 (curtain type): shape and dimensions, rebar, overhang and, in
// limit-state design, the serviceability and fatigue waves and the crack
// and chloride checks.
#include "chk.h"

namespace {

// A dimension the shape type does not have.
const char* const NO_DIM = "────";

// Any value other than 1, 2, 4 and 5 falls to the type 3 caption. dim_block falls back to its
// table "other" for the same values, so the caption and the dimensions below it stay in step.
const char* type_text(int v) {
    switch (v) {
        case 1: return "1:比率指定";
        case 2: return "2:寸法指定";
        // Types 4 and 5 have no text of their own on the page: the captions of
        // the shape options on the curtain-wall screen name them.
        case 4: return " Type-４";
        case 5: return " Type-５";
        default: return "3:縦横のみ";
    }
}

// One line of the dimension block: key and value; dim < 0 for none.
struct DimLine {
    const char* key;
    // Index into CW_dim, not the dimension itself.
    int dim;
};

// The meaning of a CW_dim slot depends on the shape type, so each type has its own table of keys
// and slots. Slot 5, for example, is the ratio n for type 1, the second haunch for type 4 and the
// third width for type 5, while slot 2 is a width except for type 5, where it is a height.
void dim_block(FILE* fp, const Chk& ck) {
    static const DimLine type1[] = {{"a:高さ1", 0}, {"b:高さ2", 1}, {"c:幅  1", 2},
                                    {"d:幅  2", -1}, {"e:幅  3", -1}, {"n:比率", 5}};
    static const DimLine type2[] = {{"a:高さ1", 0}, {"b:高さ2", 1}, {"c:幅  1", 2},
                                    {"d:幅  2", 3}, {"e:幅  3", 4}, {"n:比率", -1}};
    static const DimLine type4[] = {{"a:高さ1", 0}, {"b:高さ2", 1}, {"c:幅  1", 2},
                                    {"d:幅  2", 3}, {"e:ハンチ1", 4}, {"f:ハンチ2", 5}};
    static const DimLine type5[] = {{"a:高さ1", 0}, {"b:高さ2", 1}, {"c:高さ3", 2}, {"d:幅  1", 3},
                                    {"e:幅  2", 4}, {"f:幅  3", 5}, {"g:ハンチ", 6}};
    static const DimLine other[] = {{"a:高さ1", 0}, {"b:高さ2", -1}, {"c:幅  1", 2},
                                    {"d:幅  2", -1}, {"e:幅  3", -1}, {"n:比率", -1}};
    const DimLine* lines = other;
    // The pointer carries no table length, so n must equal the number of entries in the chosen
    // table: six, except for type 5, which raises it to seven. A line added to a table needs the
    // same change here.
    int n = 6;
    switch (ck.CW_type) {
        case 1: lines = type1; break;
        case 2: lines = type2; break;
        case 4: lines = type4; break;
        case 5: lines = type5, n = 7; break;
        default: break;
    }
    for (int i = 0; i < n; ++i) {
        // Only the first line bears the heading; the others pass an empty label, which is filled
        // with blanks to the same width so that the keys stand below each other.
        const char* lead = i == 0 ? " ◎ 寸  法 (m)" : "";
        // The ratio n of type 1 is a real: shown with its three decimals.
        const std::string value = lines[i].dim < 0 ? std::string(NO_DIM) : chk_fmt("%8.3f", ck.CW_dim[lines[i].dim]);
        chk_lbl(fp, lead, 46, "%-10s%s", lines[i].key, value.c_str());
    }
}

void rebar(FILE* fp, const Chk& ck) {
    chk_put(fp, " ◎ 鉄筋");
    chk_lbl(fp, "  ◇ 鉄筋の許容応力 (N/mm$U2$Z)", 59, "%8.0f", ck.CW_rebar_sa);
    chk_lbl(fp, "  ◇ 鉄筋の引張降伏強度の特性値 (N/mm$U2$Z)", 59, "%8.1f", ck.CW_rebar_fyk);
    chk_lbl(fp, "  ◇ 鉄筋の引張強度の特性値     (N/mm$U2$Z)", 59, "%8.1f", ck.CW_rebar_fuk);
    chk_put(fp, " ◎ カーテン版諸元");
    // With 0 both faces share one set of values and only element 0 is printed. Otherwise element 0
    // is the landward face and element 1 the seaward face, in the order of the column heading.
    if (ck.CW_sides == 0) {
        chk_lbl(fp, "  ◇ 鉄筋のピッチ   (mm)", 56, "%8.1f", ck.CW_pitch[0]);
        chk_lbl(fp, "  ◇ 鉄筋のかぶり   (mm)", 56, "%8.1f", ck.CW_cover[0]);
    } else {
        chk_put(fp, "                                                         　陸側　　海側　");
        chk_lbl(fp, "  ◇ 鉄筋のピッチ   (mm)", 56, "%8.1f%8.1f", ck.CW_pitch[0], ck.CW_pitch[1]);
        chk_lbl(fp, "  ◇ 鉄筋のかぶり   (mm)", 56, "%8.1f%8.1f", ck.CW_cover[0], ck.CW_cover[1]);
    }
    // With 0 the overhang is given as a rule, half the pile spacing, and CW_overhang is not
    // printed.
    if (ck.CW_overhang_sw == 0) {
        chk_lbl(fp, " ◎ カーテン版の張り出し長", 56, "%s", "杭縦断間隔 x 0.5");
    } else {
        chk_lbl(fp, " ◎ カーテン版の張り出し長", 56, "直接入力%7.3f", ck.CW_overhang);
    }
}

// Closes both the serviceability and the fatigue table. The key to the breaking switch appears
// only for Wave_formula 1, the key to the wavelength switch in either case.
void wave_legends(FILE* fp, const Chk& ck) {
    if (ck.Wave_formula == 1) chk_put(fp, "            砕波SW  1:砕波影響受けない  2:砕波影響受ける");
    chk_put(fp, "            波長SW  1:周期Ｔより計算    2:波長Ｌ入力");
}

// Prints one row for each of the four tide levels, whatever Tide_case holds. Two choices shape a
// row: Wave_formula 1 shows the elevation of hb and dashes out the significant height, other
// formulas do the reverse; wavelength switch 1 shows the period and dashes out the length, other
// values do the reverse.
void service_waves(FILE* fp, const Chk& ck) {
    // Indexed by tide like the Sg_ arrays, so the order must not change. The fourth level gets
    // this fixed caption, not the name in Tide_name.
    static const char* const tides[CHK_TIDES] = {"   H.H.W.L.", "   H.W.L.  ", "   L.W.L.  ", "   任意潮位"};
    chk_put(fp, "");
    chk_put(fp, " ◎ 使用限界状態検討用波浪条件");
    chk_put(fp, "");
    chk_put(fp, "     潮位    設計    有義  砕波 波長  周期    波長    入射角    hbの");
    chk_put(fp, "             波高    波高   SW   SW     T       L       β      標高");
    const bool goda = ck.Wave_formula == 1;
    for (int k = 0; k < CHK_TIDES; ++k) {
        const char* t = tides[k];
        // The dashes are as wide as the number they replace, 6, 7 or 8 characters, which keeps the
        // columns aligned across the four formats. With formula 1, switch 1, height 2.5 and period
        // 8, the row shows 2.500, dashes for the significant height, 8.000 and dashes for the
        // length.
        if (goda && ck.Sg_lsw[k] == 1) {
            chk_putf(fp, "%s %6.3f  ------  %2d   %2d  %6.3f  -------  %6.3f %8.3f", t, ck.Sg_h[k], ck.Sg_break[k],
                     ck.Sg_lsw[k], ck.Sg_t[k], ck.Sg_angle[k], ck.Sg_hb_ground[k]);
        } else if (goda) {
            chk_putf(fp, "%s %6.3f  ------  %2d   %2d  ------  %7.3f  %6.3f %8.3f", t, ck.Sg_h[k], ck.Sg_break[k],
                     ck.Sg_lsw[k], ck.Sg_l[k], ck.Sg_angle[k], ck.Sg_hb_ground[k]);
        } else if (ck.Sg_lsw[k] == 1) {
            chk_putf(fp, "%s %6.3f  %6.3f  %2d   %2d  %6.3f  -------  %6.3f -------- ", t, ck.Sg_h[k], ck.Sg_h13[k],
                     ck.Sg_break[k], ck.Sg_lsw[k], ck.Sg_t[k], ck.Sg_angle[k]);
        } else {
            chk_putf(fp, "%s %6.3f  %6.3f  %2d   %2d  ------  %7.3f  %6.3f -------- ", t, ck.Sg_h[k], ck.Sg_h13[k],
                     ck.Sg_break[k], ck.Sg_lsw[k], ck.Sg_l[k], ck.Sg_angle[k]);
        }
    }
    wave_legends(fp, ck);
    chk_put(fp, "");
}

void crack_chloride(FILE* fp, const Chk& ck) {
    chk_put(fp, " ◎ 曲げひび割れの検討式");
    chk_put(fp, ck.Crack_method == 1 ? "      平成 8年制定コンクリート示方書を使用" : "      2002年制定コンクリート示方書を使用");
    chk_put(fp, "");
    // The value 1 means that the chloride check is not carried out; any other value prints its
    // parameters.
    if (ck.Chloride_check == 1) {
        chk_put(fp, " ◎ 塩化物イオン濃度の検討      行わない");
    } else {
        chk_put(fp, " ◎ 塩化物イオン濃度の検討");
        chk_putf(fp, "   ◇ 鋼材腐食発生限界濃度                     (kg/m$U3$Z)   %6.3f", ck.Cl_clim);
        chk_put(fp, "");
        chk_put(fp, "   ◇ コンクリート表面における");
        chk_putf(fp, "      塩化物イオン濃度                         (kg/m$U3$Z)   %6.3f", ck.Cl_co);
        chk_put(fp, "   ◇ コンクリートの塩化物イオンに対する");
        chk_putf(fp, "      拡散係数の特性値                         (cm$U2$Z/年)　%6.3f", ck.Cl_dk);
        chk_put(fp, "   ◇ コンクリート中の塩化物イオンの");
        chk_putf(fp, "      移動に及ぼすひび割れ幅の影響を表す定数   (cm$U2$Z/年)  %6.1f", ck.Cl_do);
    }
    chk_put(fp, "");
}

// Lists the fatigue waves, all at the single tide level Hg_tide, with the same four row forms as
// service_waves plus the number of occurrences.
void fatigue_waves(FILE* fp, const Chk& ck) {
    const bool goda = ck.Wave_formula == 1;
    chk_put(fp, " ◎ 疲労限界状態検討用波浪条件");
    chk_lbl(fp, "  ◇ 検討潮位", 55, "%8.3f", ck.Hg_tide);
    if (goda) {
        chk_lbl(fp, "  ◇ 波圧の補正係数 λ1", 55, "%8.3f", ck.Hg_lambda1);
        chk_lbl(fp, "  ◇ 波圧の補正係数 λ2", 55, "%8.3f", ck.Hg_lambda2);
    }
    chk_put(fp, "");
    chk_put(fp, "    設計    有義  砕波 波長  周期    波長    入射角    hbの     発生回数");
    chk_put(fp, "    波高    波高   SW   SW     T       L       β      標高        ni   ");
    // Hg_n must not exceed CHK_HG, the size of the Hg_ arrays, as the loop does not check it. With
    // 0 waves only the headings and the legend are printed.
    for (int j = 0; j < ck.Hg_n; ++j) {
        if (goda && ck.Hg_lsw[j] == 1) {
            // The number of occurrences is held as a real and printed without decimals: 1.5e6
            // appears as 1500000.
            chk_putf(fp, "   %6.3f  ------  %2d   %2d  %6.3f  -------  %6.3f %8.3f  %12.0f", ck.Hg_h[j], ck.Hg_break[j],
                     ck.Hg_lsw[j], ck.Hg_t[j], ck.Hg_angle[j], ck.Hg_hb_ground[j], ck.Hg_count[j]);
        } else if (goda) {
            chk_putf(fp, "   %6.3f  ------  %2d   %2d  ------  %7.3f  %6.3f %8.3f  %12.0f", ck.Hg_h[j], ck.Hg_break[j],
                     ck.Hg_lsw[j], ck.Hg_l[j], ck.Hg_angle[j], ck.Hg_hb_ground[j], ck.Hg_count[j]);
        } else if (ck.Hg_lsw[j] == 1) {
            chk_putf(fp, "   %6.3f  %6.3f  %2d   %2d  %6.3f  -------  %6.3f --------  %12.0f", ck.Hg_h[j], ck.Hg_h13[j],
                     ck.Hg_break[j], ck.Hg_lsw[j], ck.Hg_t[j], ck.Hg_angle[j], ck.Hg_count[j]);
        } else {
            chk_putf(fp, "   %6.3f  %6.3f  %2d   %2d  ------  %7.3f  %6.3f --------  %12.0f", ck.Hg_h[j], ck.Hg_h13[j],
                     ck.Hg_break[j], ck.Hg_lsw[j], ck.Hg_l[j], ck.Hg_angle[j], ck.Hg_count[j]);
        }
    }
    wave_legends(fp, ck);
}

}  // namespace

// Call order is page order, since each helper appends its lines straight to fp. The dimensions,
// unit weights and rebar are printed for every design method; the wave tables and the crack and
// chloride part follow only in limit-state design.
void chk_curtain(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-4", "【カーテン版】");
    chk_lbl(fp, " ◎ 寸法タイプ", 53, "%s", type_text(ck.CW_type));
    dim_block(fp, ck);
    chk_putf(fp, "                   カーテン版前面から杭中心までの距離   %8.3f", ck.CW_pile_dist);
    chk_put(fp, "");
    chk_lbl(fp, " ◎ カーテン版の検討", 46, "%s",
            ck.CW_sides == 0 ? "海側・陸側を同一視して検討する" : "海側・陸側を個別に検討する");
    chk_putf(fp, " ◎ 単位体積重量(kN/m$U3$Z)                        空中    %8.3f", ck.CW_gamma[0]);
    chk_putf(fp, "                                               水中    %8.3f", ck.CW_gamma[1]);
    rebar(fp, ck);
    if (!chk_limit_state(ck)) return;
    service_waves(fp, ck);
    crack_chloride(fp, ck);
    fatigue_waves(fp, ck);
}
