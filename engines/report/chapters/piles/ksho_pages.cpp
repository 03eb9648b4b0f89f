// What the pile data pages of piles and of sheet piles share.
#include "ksho_pages.h"

#include <string>

#include "eng_shell.h"

int ksho_rows(const Report& rp, int rows, const char* short_text) {
    if (rows > static_cast<int>(rp.kua.size()) || rows > static_cast<int>(rp.kub.size())) err_stop(short_text);
    return rows;
}

bool ksho_any_joint(const Report& rp) { return rp.gaibu.tugite_umu[0] + rp.gaibu.tugite_umu[1] != 0; }

namespace {

// The installation method in the check list's words, with the member it
// installs: a driven H-section is no steel pipe.
std::string ksho_drive_text(const Report& rp) {
    const char* member = rp.hkui_sw == 1 ? "H形鋼杭" : "鋼管";
    const int m = rp.gaibu.dasetu_sw;
    if (m == 1) return std::string("打込み") + member;
    return std::string("中掘り") + member + (m == 2 ? " (道路橋)" : " (漁港)");
}

}  // namespace

void put_ksho_drive(const Report& rp, FILE* fp) {
    pdt_value(fp, 3, " %s", ksho_drive_text(rp).c_str());
    pdt_value(fp, 4, " %5.3f x 10$U5$Z         (N/mm$U2$Z)  ", rp.es);
}

void put_kua_pipe(const Report& rp, FILE* fp, int r) {
    const Kua& k = rp.kua[r];
    const int o = 20 * r;
    pdt_value(fp, 50 + r, "%s", rp.kozo.kui_nm2[r].c_str());
    pdt_value(fp, o + 1, "%8.1f", k.d);
    pdt_value(fp, o + 2, "%8.3f", k.len);
    pdt_value(fp, o + 3, "%8.3f", k.tosyutu);
    pdt_value(fp, o + 4, "%8.3f", k.kakudo);
    pdt_value(fp, o + 5, "%8.3f", k.x);
    pdt_value(fp, o + 6, "%8.1f", k.t1);
    pdt_value(fp, o + 7, "%8.1f", k.a1);
    pdt_value(fp, o + 8, "%8.0f", k.i1);
    pdt_value(fp, o + 13, "%8.1f", k.teigen1);
}

void put_kua_joint(const Report& rp, FILE* fp, int r) {
    const Kua& k = rp.kua[r];
    const int o = 20 * r;
    if (rp.gaibu.tugite_umu[r] == 1) {
        pdt_value(fp, o + 9, "%8.1f", k.t2);
        pdt_value(fp, o + 10, "%8.1f", k.a2);
        pdt_value(fp, o + 11, "%8.0f", k.i2);
        pdt_value(fp, o + 12, "%8.3f", k.tugite);
        pdt_value(fp, o + 14, "%8.1f", k.teigen2);
    } else {
        for (int key = 9; key <= 12; ++key) pdt_value(fp, o + key, "────");
    }
}

void put_kua_open(FILE* fp, const char* head, const char* page) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_head(fp, 2, "%s", head);
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, page);
}

namespace {

// Layers the lists of a row really hold.
size_t kub_count(const Kub& k, const char* short_text) {
    const size_t n = k.n < 0 ? 0 : static_cast<size_t>(k.n);
    for (const auto* v : {&k.top, &k.btm, &k.len, &k.d, &k.t, &k.a, &k.i})
        if (v->size() < n) err_stop(short_text);
    return n;
}

// The head of row r's table: the section heading before the first row,
// the table page and the row name.
void put_kub_head(const Report& rp, FILE* fp, int r, const char* page) {
    const Kub& k = rp.kub[r];
    if (r == 0) {
        pdt_keep(fp, k.n + 6);
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_head(fp, 2, rp.kozo_sw != 0 ? "各層での矢板の諸定数 (腐食後)" : "各層での杭の諸定数 (腐食後)");
        pdt_page(fp, false, "BLANK00.PFM");
    } else {
        pdt_keep(fp, k.n + 4);
    }
    pdt_page(fp, false, page);
    pdt_value(fp, 0, " 〔%s〕", rp.kozo.kui_nm2[r].c_str());
}

void put_kub_layer(FILE* fp, const Kub& k, size_t j, const KubPages& pages) {
    pdt_page(fp, false, pages.layer_page);
    const int no = static_cast<int>(j) + 1;
    if (pages.label_line) {
        pdt_value(fp, 0, "%2d層(%+7.3f～%+7.3f)\n", no, k.top[j], k.btm[j]);
    } else {
        pdt_value(fp, 0, "%2d層(%+7.3f～%+7.3f)", no, k.top[j], k.btm[j]);
    }
    pdt_value(fp, 3, "%8.3f", k.len[j]);
    pdt_value(fp, 4, "%8.2f", k.d[j]);
    pdt_value(fp, 5, "%8.2f", k.t[j]);
    pdt_value(fp, 6, "%8.1f", k.a[j]);
    pdt_value(fp, 7, "%10.0f", k.i[j]);
    // Z = 2 I / D with D in cm; a layer without a diameter has none.
    if (k.d[j] > 0.0) pdt_value(fp, 8, "%8.0f", 2.0 * k.i[j] / (k.d[j] / 10.0));
}

}  // namespace

void put_kub_layers(const Report& rp, FILE* fp, int rows, const KubPages& pages) {
    for (int r = 0; r < rows; ++r) {
        const Kub& k = rp.kub[r];
        const size_t n = kub_count(k, pages.short_text);
        put_kub_head(rp, fp, r, pages.row_page);
        for (size_t j = 0; j < n; ++j) put_kub_layer(fp, k, j, pages);
        pdt_page(fp, false, "BLANK00.PFM");
    }
}
