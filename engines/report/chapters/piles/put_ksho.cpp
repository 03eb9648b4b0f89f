// The pile data pages of the pile chapter: the design conditions, the
// section constants of every pile row before corrosion and, layer by
// layer, after corrosion.
#include <cstdio>
#include <string>

#include "eng_shell.h"
#include "report.h"

namespace {

int pile_rows(const Report& rp) {
    const int rows = rp.kui_hon < 1 ? 1 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    if (rows > static_cast<int>(rp.kua.size()) || rows > static_cast<int>(rp.kub.size()))
        err_stop("杭の諸元の記録が杭の本数に足りません。");
    return rows;
}

bool any_joint(const Report& rp) { return rp.gaibu.tugite_umu[0] + rp.gaibu.tugite_umu[1] != 0; }

// Grade name of a grade class: 1 the 400 class, any other the 490 class.
const std::string& grade(const Report& rp, int type) { return type == 1 ? rp.kou_nm400 : rp.kou_nm490; }

std::string fmt(const char* f, const std::string& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, s.c_str());
    return buf;
}

// Kind and grade of the piles, the grade below the joint, tip, driving and
// Young's modulus.
void put_conditions(const Report& rp, FILE* fp, int rows) {
    const SikGaibu& g = rp.gaibu;
    const bool joint = any_joint(rp);
    pdt_head(fp, 2, "設計条件");
    pdt_page(fp, false, "BLANK00.PFM");
    if (rows == 2) {
        pdt_page(fp, false, joint ? "CW_KSHO6.PFM" : "CW_KSHO0.PFM");
        pdt_value(fp, 0, " 前杭 : %-6s  後杭 : %-6s ", rp.kui_kou_nm[0].c_str(), rp.kui_kou_nm[1].c_str());
        if (joint) {
            // Each part holds at least 15 bytes; a longer grade name
            // lengthens its part rather than being cut.
            std::string text;
            for (int r = 0; r < 2; ++r) {
                const std::string part =
                    g.kui_type[r] != g.kui_type2[r] ? fmt("       (%-6s)", grade(rp, g.kui_type2[r])) : "";
                text += fmt("%-15s", part);
            }
            pdt_value(fp, 1, "%s", text.c_str());
        }
    } else {
        pdt_page(fp, false, joint ? "CW_KSH11.PFM" : "CW_KSH10.PFM");
        const char* kind = rp.kozo_sw != 0 ? "鋼管矢板" : (rp.hkui_sw == 1 ? "H形鋼杭" : "鋼管杭");
        pdt_value(fp, 0, " %s : %-6s", kind, rp.kui_kou_nm[0].c_str());
        pdt_value(fp, 1, "%s", fmt("   (%-6s)", grade(rp, g.kui_type2[0])).c_str());
    }
    pdt_value(fp, 2, "%s", g.sentan_sw == 1 ? " 自  由" : " ヒンジ");
    pdt_value(fp, 3, "%s", g.dasetu_sw == 1 ? " 打込鋼管" : " 中堀鋼管");
    pdt_value(fp, 4, " %5.3f x 10$U5$Z         (N/mm$U2$Z)  ", rp.es);
}

// One column of the section constants before corrosion.
void put_section_row(const Report& rp, FILE* fp, int r) {
    const Kua& k = rp.kua[r];
    const int o = 20 * r;
    pdt_value(fp, 50 + r, "%s", rp.kozo.kui_nm2[r].c_str());
    pdt_value(fp, 1 + o, "%8.1f", k.d);
    pdt_value(fp, 2 + o, "%8.3f", k.len);
    pdt_value(fp, 3 + o, "%8.3f", k.tosyutu);
    pdt_value(fp, 4 + o, "%8.3f", k.kakudo);
    pdt_value(fp, 5 + o, "%8.3f", k.x);
    pdt_value(fp, 6 + o, "%8.1f", k.t1);
    pdt_value(fp, 7 + o, "%8.1f", k.a1);
    pdt_value(fp, 8 + o, "%8.0f", k.i1);
    pdt_value(fp, 13 + o, "%8.1f", k.teigen1);
    if (rp.hkui_sw == 1) {
        const double hs[4] = {k.h, k.b, k.tw, k.tf};
        for (int j = 0; j < 4; ++j) pdt_value(fp, 61 + j + 10 * r, "%8.1f", hs[j]);
    }
    if (rp.gaibu.tugite_umu[r] == 1) {
        pdt_value(fp, 9 + o, "%8.1f", k.t2);
        pdt_value(fp, 10 + o, "%8.1f", k.a2);
        pdt_value(fp, 11 + o, "%8.0f", k.i2);
        pdt_value(fp, 12 + o, "%8.3f", k.tugite);
        pdt_value(fp, 14 + o, "%8.1f", k.teigen2);
    } else {
        for (int key = 9; key <= 12; ++key) pdt_value(fp, key + o, "────");
    }
}

void put_sections(const Report& rp, FILE* fp, int rows) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_head(fp, 2, "杭の諸定数 (腐食前)");
    pdt_page(fp, false, "BLANK00.PFM");
    const char* page = rp.hkui_sw == 1 ? "CW_KSH25.PFM" : (any_joint(rp) ? "CW_KSHO7.PFM" : "CW_KSHO5.PFM");
    pdt_page(fp, false, page);
    for (int r = 0; r < rows; ++r) put_section_row(rp, fp, r);
}

void put_layers(const Report& rp, FILE* fp, int rows) {
    const bool h = rp.hkui_sw == 1;
    for (int r = 0; r < rows; ++r) {
        const Kub& k = rp.kub[r];
        const size_t n = k.n < 0 ? 0 : static_cast<size_t>(k.n);
        if (n > k.top.size() || n > k.btm.size() || n > k.len.size() || n > k.d.size() || n > k.t.size() ||
            n > k.a.size() || n > k.i.size())
            err_stop("杭の各層の諸定数の記録が層の数に足りません。");
        if (r == 0) {
            pdt_keep(fp, k.n + 6);
            pdt_page(fp, false, "BLANK00.PFM");
            pdt_head(fp, 2, "各層での杭の諸定数 (腐食後)");
            pdt_page(fp, false, "BLANK00.PFM");
        } else {
            pdt_keep(fp, k.n + 4);
        }
        pdt_page(fp, false, h ? "CW_KSH22.PFM" : "CW_KSHO2.PFM");
        pdt_value(fp, 0, " 〔%s〕", rp.kozo.kui_nm2[r].c_str());
        for (size_t j = 0; j < n; ++j) {
            pdt_page(fp, false, h ? "CW_KSH23.PFM" : "CW_KSHO3.PFM");
            pdt_value(fp, 0, "%2d層(%+7.3f～%+7.3f)", static_cast<int>(j) + 1, k.top[j], k.btm[j]);
            pdt_value(fp, 3, "%8.3f", k.len[j]);
            pdt_value(fp, 4, "%8.2f", k.d[j]);
            pdt_value(fp, 5, "%8.2f", k.t[j]);
            pdt_value(fp, 6, "%8.1f", k.a[j]);
            pdt_value(fp, 7, "%10.0f", k.i[j]);
            // Z = 2 I / D (D in cm); a layer without a diameter has none.
            if (k.d[j] > 0.0) pdt_value(fp, 8, "%8.0f", 2.0 * k.i[j] / (k.d[j] / 10.0));
        }
        pdt_page(fp, false, "BLANK00.PFM");
    }
}

}  // namespace

void put_ksho(const Report& rp, FILE* fp) {
    const int rows = pile_rows(rp);
    pdt_head(fp, 0, "杭反力の算定");
    pdt_page(fp, true, "BLANK00.PFM");
    const char* head = rp.kozo_sw != 0 ? "鋼管矢板の諸元" : (rp.hkui_sw == 1 ? "H形鋼杭の諸元" : "鋼管杭の諸元");
    pdt_head(fp, 1, "%s", head);
    pdt_page(fp, false, "BLANK00.PFM");
    put_conditions(rp, fp, rows);
    put_sections(rp, fp, rows);
    put_layers(rp, fp, rows);
}
