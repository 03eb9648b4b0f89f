// What both displacement sections share: the opening of the section, the
// load table of a pile row, the opening of a calculation page and the
// judgement of a corrosion state.
#include "sheetpiles.h"

namespace {

// The label of a load by its kind; the counter used goes up. Kinds outside
// 1 to 7 get no label line.
void put_load_label(FILE* fp, int kind, HeniCounters& n) {
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 7:
            pdt_value(fp, 0, "地震力%d", n.jisin++);
            break;
        case 4:
            pdt_value(fp, 0, "他外力%d", n.gai++);
            break;
        case 5:
            pdt_value(fp, 0, "波圧%d", n.ha++);
            break;
        case 6:
            pdt_value(fp, 0, "動水圧%d", n.dsa++);
            break;
        default:
            break;
    }
}

// A term that does not apply to the load is negative: a bar stands for it.
void put_term(FILE* fp, int key, double v) {
    if (v < 0.0) {
        pdt_value(fp, key, "────");
    } else {
        pdt_value(fp, key, "%8.3f", v);
    }
}

// The values of a load entry in file order: d, h, H, (3 - d) d^2 / 6, Q.
void put_load_row(FILE* fp, const ChnKui& b, int p, HeniCounters& n) {
    const double* v = b.load_v[p];
    pdt_page(fp, false, "HENKEI2.PFM");
    put_load_label(fp, b.load_k[p], n);
    pdt_value(fp, 1, "%8.3f", v[2]);
    pdt_value(fp, 2, "%8.3f", v[1]);
    pdt_value(fp, 3, "%6.3f", b.rh);
    put_term(fp, 4, v[0]);
    put_term(fp, 5, v[3]);
    pdt_value(fp, 6, "%8.3f", v[4]);
}

}  // namespace

void put_heni_open(FILE* fp, const char* formula_page) {
    pdt_head(fp, 4, "矢板変位量");
    pdt_page_fig(fp, false, formula_page, "HENI_Z.PZK");
}

void put_heni_loads(const Report& rp, FILE* fp, const ChnKui& b, HeniCounters& n) {
    pdt_page(fp, true, "HENKEI1.PFM");
    pdt_hdr(fp, "HENKEI1.PFM");
    const int loads = b.nload < 0 ? 0 : (b.nload > CHN_LOAD_MAX ? CHN_LOAD_MAX : b.nload);
    for (int p = 0; p < loads; ++p) put_load_row(fp, b, p, n);
    pdt_page(fp, false, "HENKEI3.PFM");
    pdt_value(fp, 0, "%8.3f", b.q0);
    pdt_value(fp, 1, "%5.3f", rp.gaibu.kui_kan);
    pdt_hdr_end(fp, 2);
}

void put_heni_calc_open(const Report& rp, FILE* fp, const char* page, int s) {
    pdt_page(fp, false, page);
    pdt_value(fp, 99, "%s", sp_state_name(s));
    pdt_value(fp, 98, "%6.1f", rp.es * 100.0);
    pdt_value(fp, 97, "10$U2$Z");
}

void put_heni_judge(const Report& rp, FILE* fp, const ChnKui& b, int s, int kcase) {
    // The allowable displacement the calculation judged the case by: a wave
    // trough with uplift takes the earthquake allowable although its
    // situation is a wave, so it is not chosen here by the situation.
    const double a = rp.khs.at(static_cast<size_t>(kcase)).hen_a;
    const bool ok = b.yhen[s] <= a;
    pdt_value(fp, 11, "%s", ok ? " ≦ " : " ＞ ");
    pdt_value(fp, 12, "%6.3f", a);
    pdt_value(fp, 13, "%s", ok ? "OK " : "OUT");
    if (kcase < static_cast<int>(rp.kou.size())) {
        const Kou& k = rp.kou[static_cast<size_t>(kcase)];
        set_check_where(rp, check_case_text(k.nm, k.jisin, k.kind, k.kbn) + " " + sp_state_name(s));
    }
    record_check(rp, fp, "矢板天端の変位量", b.yhen[s], a, CheckSense::at_most, ok, {"cm", 3, 3});
}
