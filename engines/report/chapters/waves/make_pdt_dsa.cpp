// The dynamic water pressure chapter "CW_03DSA.PDT": the formulas, the
// resultant on the superstructure (or the sheet-pile wall) from each side,
// the pressure at the superstructure bottom and the curtain-wall bottom,
// and the two pressure figures, seaward and harbour side.
#include <string>

#include "eng_shell.h"
#include "report.h"

namespace {

// Both values index rp.dsa, and make_pdt_dsa also hands them to make_zm_hat as its last argument.
constexpr int SIDE_SEA = 0, SIDE_HARBOUR = 1;
// Kinds of a side's resultant page: without an offset, with one, with an
// offset that differs from the other side's.
constexpr int DSA_PLAIN = 0, DSA_OFFSET = 1, DSA_OTHER_OFFSET = 2;

const char* member_name(const Report& rp) { return rp.kei_sw <= 1 ? "上部工" : "鋼管矢板"; }

// Runs before the chapter file is created, because the writers below index dsa[0] and dsa[1]
// without a further size test.
void check_records(const Report& rp) {
    if (rp.dsa.size() < 2) {
        const std::string msg =
            std::string("動水圧の算定: 記録(dsa)が") + std::to_string(rp.dsa.size()) + "件しかありません（2件必要）。";
        err_stop(msg.c_str());
    }
}

void formulas(const Report& rp, FILE* fp) {
    const Dsa& d = rp.dsa[SIDE_SEA];
    pdt_head(fp, 3, "動水圧・動水圧の合力及び作用点");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page_fig(fp, false, "CW_DSA00.PFM", "CW_DSA00.PZK");
    pdt_value(fp, 1, "%6.3f", d.r[0]);
    pdt_value(fp, 2, "%6.3f", rp.w0);
    pdt_value(fp, 3, "%6.3f", d.r[5]);
}

// Both layouts use slots 0 to 6 alike. CW_DSA06.PFM also has slot 7, the offset r[7] that its
// lever-arm line adds to 2/5 of the depth r[4]; the plain layout has no such place.
void resultant_page(const Report& rp, FILE* fp, const Dsa& d, int kind) {
    pdt_page_fig(fp, false, kind == DSA_PLAIN ? "CW_DSA01.PFM" : "CW_DSA06.PFM", "CW_DSA01.PZK");
    pdt_value(fp, 0, "%6.3f", d.r[0]);
    pdt_value(fp, 1, "%6.3f", rp.w0);
    pdt_value(fp, 2, "%6.3f", d.r[5]);
    pdt_value(fp, 3, "%6.3f", d.r[4]);
    pdt_value(fp, 4, "%7.3f", d.r[2]);
    pdt_value(fp, 5, "%7.3f", d.r[6]);
    pdt_value(fp, 6, "%8.3f", d.r[8]);
    pdt_value(fp, 7, "%6.3f", d.r[7]);
}

void resultants(const Report& rp, FILE* fp) {
    int kind[2];
    for (int i = 0; i < 2; ++i) kind[i] = rp.dsa[i].r[7] == 0 ? DSA_PLAIN : DSA_OFFSET;
    // Equal kinds end up on one shared page, so two offsets that differ must get different kinds:
    // with 0.5 and 0.8 the kinds become 1 and 2, and each side gets its own page.
    if (kind[0] == DSA_OFFSET && kind[1] == DSA_OFFSET && rp.dsa[0].r[7] != rp.dsa[1].r[7]) {
        kind[1] = DSA_OTHER_OFFSET;
    }
    pdt_head(fp, 3, "%sに作用する動水圧の合力及びモーメント", member_name(rp));
    pdt_page(fp, false, "BLANK00.PFM");
    // One page stands for both sides here, filled from the sea side's record.
    if (kind[0] == kind[1]) {
        resultant_page(rp, fp, rp.dsa[SIDE_SEA], kind[0]);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_value(fp, 0, "  %s", i == SIDE_SEA ? "港外側" : "港内側");
        resultant_page(rp, fp, rp.dsa[i], kind[i]);
    }
}

// The levels whose pressure shows at three decimals.
void level_pressures(const Report& rp, FILE* fp) {
    const Dsa& d = rp.dsa[SIDE_SEA];
    const SikGaibu& g = rp.gaibu;
    bool shown[2];
    int count = 0;
    for (int i = 0; i < 2; ++i) {
        shown[i] = rnd_tani(d.r[13 + i], 0.001, 0) > 0;
        count += shown[i] ? 1 : 0;
    }
    if (count == 0) {
        pdt_keep(fp, 5, 1);  // "$R  5", as the layout writes it
        pdt_head(fp, 3, "各レベルでの動水圧");
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_page(fp, false, "CW_DSA05.PFM");
        return;
    }
    // The amount follows the number of levels printed below: 5 x 1 + 2 = 7 for one level and 12
    // for two.
    pdt_keep(fp, 5 * count + 2);
    pdt_head(fp, 3, "各レベルでの動水圧");
    pdt_page(fp, false, "BLANK00.PFM");
    // The order is tied to r[13] and r[14]: index i picks the level, its label and its pressure
    // together.
    const double level[2] = {g.jbu_kmen, g.cw_kabu};
    for (int i = 0; i < 2; ++i) {
        if (!shown[i]) continue;
        pdt_page_fig(fp, false, "CW_DSA04.PFM", "CW_DSA04.PZK");
        if (i == 0) {
            pdt_value(fp, 0, "上部工下端 (%+6.3fm)", level[i]);
        } else if (rp.kozo_sw == 0) {
            pdt_value(fp, 0, "カーテンウォール下端 (%+6.3fm)", level[i]);
        } else {
            pdt_value(fp, 0, "マウンド天端(地盤高) (%+6.3fm)", level[i]);
        }
        pdt_value(fp, 1, "%6.3f", d.r[0]);
        pdt_value(fp, 2, "%6.3f", rp.w0);
        pdt_value(fp, 3, "%6.3f", d.r[5]);
        // Depth of the level under the water surface: +1.500 against -2.000 gives 3.500.
        pdt_value(fp, 4, "%6.3f", d.lv - level[i]);
        pdt_value(fp, 5, "%7.3f", d.r[13 + i]);
    }
}

}  // namespace

void make_pdt_dsa(Report& rp) {
    static const char* const name = "CW_03DSA.PDT";
    check_records(rp);
    FILE* fp = rep_create(name);
    pdt_title(fp, "動水圧の算定");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "動水圧の算定");
    pdt_page(fp, true, "BLANK00.PFM");
    const Dsa& sea = rp.dsa[SIDE_SEA];
    pdt_head(fp, 2, "%s時 (%+6.3fm)", sea.nm.c_str(), sea.lv);
    pdt_page(fp, false, "BLANK00.PFM");
    formulas(rp, fp);
    // With the water level below the superstructure's bottom, a statement replaces the resultant
    // pages; a water level exactly at the bottom still takes those pages.
    if (sea.lv < rp.gaibu.jbu_kmen) {
        pdt_head(fp, 3, "%sに作用する動水圧", member_name(rp));
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_page(fp, false, "CW_DSA02.PFM");
    } else {
        resultants(rp, fp);
    }
    level_pressures(rp, fp);
    make_zm_hat(rp, fp, 0, 2, SIDE_SEA);
    make_zm_hat(rp, fp, 1, 2, SIDE_HARBOUR);
    pdt_end(fp);
    rep_close(fp, name);
}
