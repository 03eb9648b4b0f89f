// the sheet-pile data pages: design conditions, the constants of
// every pile row before corrosion and, layer by layer, after corrosion.
#include <string>

#include "eng_shell.h"
#include "sheetpiles.h"

namespace {

bool any_joint(const Report& rp) { return rp.gaibu.tugite_umu[0] + rp.gaibu.tugite_umu[1] != 0; }

// Rows the records hold: the data pages need kua and kub of each row.
int spec_rows(const Report& rp) {
    const int rows = sp_rows(rp);
    if (rows > static_cast<int>(rp.kua.size()) || rows > static_cast<int>(rp.kub.size()))
        err_stop("矢板の諸元の記録が杭の本数に足りません。");
    return rows;
}

void put_conditions(const Report& rp, FILE* fp) {
    const SikGaibu& g = rp.gaibu;
    pdt_head(fp, 2, "設計条件");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, any_joint(rp) ? "CW_KSH11.PFM" : "CW_KSH10.PFM");
    pdt_value(fp, 0, " 鋼管矢板 : %-6s", rp.kui_kou_nm[0].c_str());
    const std::string& below = g.kui_type2[0] == 1 ? rp.kou_nm400 : rp.kou_nm490;
    pdt_value(fp, 1, "   (%-6s)", below.c_str());
    pdt_value(fp, 3, "%s", g.dasetu_sw == 1 ? " 打込鋼管" : " 中堀鋼管");
    pdt_value(fp, 4, " %5.3f x 10$U5$Z         (N/mm$U2$Z)  ", rp.es);
}

// The column of row p: slots 20 p + 1 to 20 p + 14 and 50 + p.
void put_section_column(const Report& rp, FILE* fp, int p) {
    const Kua& k = rp.kua[p];
    const int o = 20 * p;
    pdt_value(fp, 50 + p, "%s", rp.kozo.kui_nm2[p].c_str());
    pdt_value(fp, o + 1, "%8.1f", k.d);
    pdt_value(fp, o + 2, "%8.3f", k.len);
    pdt_value(fp, o + 3, "%8.3f", k.tosyutu);
    pdt_value(fp, o + 4, "%8.3f", k.kakudo);
    pdt_value(fp, o + 5, "%8.3f", k.x);
    pdt_value(fp, o + 6, "%8.1f", k.t1);
    pdt_value(fp, o + 7, "%8.1f", k.a1);
    pdt_value(fp, o + 8, "%8.0f", k.i1);
    pdt_value(fp, o + 13, "%8.1f", k.teigen1);
    if (rp.gaibu.tugite_umu[p] == 1) {
        pdt_value(fp, o + 9, "%8.1f", k.t2);
        pdt_value(fp, o + 10, "%8.1f", k.a2);
        pdt_value(fp, o + 11, "%8.0f", k.i2);
        pdt_value(fp, o + 12, "%8.3f", k.tugite);
        pdt_value(fp, o + 14, "%8.1f", k.teigen2);
    } else {
        for (int key = 9; key <= 12; ++key) pdt_value(fp, o + key, "────");
    }
}

void put_sections(const Report& rp, FILE* fp, int rows) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_head(fp, 2, "矢板の諸定数 (腐食前)");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, any_joint(rp) ? "CW_KSHO7.PFM" : "CW_KSHO5.PFM");
    for (int p = 0; p < rows; ++p) put_section_column(rp, fp, p);
}

// Layers the lists of a row really hold.
size_t kub_layers(const Kub& k) {
    const size_t n = k.n < 0 ? 0 : static_cast<size_t>(k.n);
    for (const auto* v : {&k.top, &k.btm, &k.len, &k.d, &k.t, &k.a, &k.i})
        if (v->size() < n) err_stop("矢板の各層の諸定数の記録が層の数に足りません。");
    return n;
}

void put_layer(FILE* fp, const Kub& k, size_t j) {
    pdt_page(fp, false, "CW_KSHO3.PFM");
    // The label ends in a line end of its own: an empty line follows it.
    pdt_value(fp, 0, "%2d層(%+7.3f～%+7.3f)\n", static_cast<int>(j) + 1, k.top[j], k.btm[j]);
    pdt_value(fp, 3, "%8.3f", k.len[j]);
    pdt_value(fp, 4, "%8.2f", k.d[j]);
    pdt_value(fp, 5, "%8.2f", k.t[j]);
    pdt_value(fp, 6, "%8.1f", k.a[j]);
    pdt_value(fp, 7, "%10.0f", k.i[j]);
    // Z = 2 I / D with D in cm; a layer without a diameter has none.
    if (k.d[j] > 0.0) pdt_value(fp, 8, "%8.0f", 2.0 * k.i[j] / (k.d[j] / 10.0));
}

void put_layers(const Report& rp, FILE* fp, int rows) {
    for (int p = 0; p < rows; ++p) {
        const Kub& k = rp.kub[p];
        const size_t n = kub_layers(k);
        if (p == 0) {
            pdt_keep(fp, k.n + 6);
            pdt_page(fp, false, "BLANK00.PFM");
            pdt_head(fp, 2, "各層での杭の諸定数 (腐食後)");
            pdt_page(fp, false, "BLANK00.PFM");
        } else {
            pdt_keep(fp, k.n + 4);
        }
        pdt_page(fp, false, "CW_KSHO2.PFM");
        pdt_value(fp, 0, " 〔%s〕", rp.kozo.kui_nm2[p].c_str());
        for (size_t j = 0; j < n; ++j) put_layer(fp, k, j);
        pdt_page(fp, false, "BLANK00.PFM");
    }
}

}  // namespace

void put_ksho_chn(const Report& rp, FILE* fp) {
    const int rows = spec_rows(rp);
    pdt_head(fp, 0, "矢板の算出");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_head(fp, 1, "鋼管矢板の諸元");
    pdt_page(fp, false, "BLANK00.PFM");
    put_conditions(rp, fp);
    put_sections(rp, fp, rows);
    put_layers(rp, fp, rows);
}
