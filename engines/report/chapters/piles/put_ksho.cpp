// The pile data pages of the pile chapter: the design conditions, the
// section constants of every pile row before corrosion and, layer by
// layer, after corrosion.
#include <cstdio>
#include <string>

#include "ksho_pages.h"
#include "report.h"

namespace {

int pile_rows(const Report& rp) {
    const int rows = rp.kui_hon < 1 ? 1 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    return ksho_rows(rp, rows, "杭の諸元の記録が杭の本数に足りません。");
}

// Grade name of a grade class: 1 the 400 class, any other the 490 class.
const std::string& grade(const Report& rp, int type) { return type == 1 ? rp.kou_nm400 : rp.kou_nm490; }

std::string fmt(const char* f, const std::string& s) {
    char buf[64];
    rep_snprintf(buf, sizeof buf, f, s.c_str());
    return buf;
}

// Kind and grade of the piles, the grade below the joint, tip, driving and
// Young's modulus.
void put_conditions(const Report& rp, FILE* fp, int rows) {
    const SikGaibu& g = rp.gaibu;
    const bool joint = ksho_any_joint(rp);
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
        // The one row of a curtain type is a row of piles; a free-standing
        // wall's row is its sheet piles.
        const bool sheet = rp.kozo_sw != 0;
        pdt_page(fp, false, sheet ? (joint ? "CW_KSH11.PFM" : "CW_KSH10.PFM") : (joint ? "CW_KSH13.PFM" : "CW_KSH12.PFM"));
        const char* kind = rp.kozo_sw != 0 ? "鋼管矢板" : (rp.hkui_sw == 1 ? "H形鋼杭" : "鋼管杭");
        pdt_value(fp, 0, " %s : %-6s", kind, rp.kui_kou_nm[0].c_str());
        pdt_value(fp, 1, "%s", fmt("   (%-6s)", grade(rp, g.kui_type2[0])).c_str());
    }
    pdt_value(fp, 2, "%s", g.sentan_sw == 1 ? " 自  由" : " ヒンジ");
    put_ksho_drive(rp, fp);
}

// One column of the section constants before corrosion; an H-section pile
// adds its dimensions between the pipe part and the joint part.
void put_section_row(const Report& rp, FILE* fp, int r) {
    put_kua_pipe(rp, fp, r);
    if (rp.hkui_sw == 1) {
        const Kua& k = rp.kua[r];
        const double hs[4] = {k.h, k.b, k.tw, k.tf};
        for (int j = 0; j < 4; ++j) pdt_value(fp, 61 + j + 10 * r, "%8.1f", hs[j]);
    }
    put_kua_joint(rp, fp, r);
}

void put_sections(const Report& rp, FILE* fp, int rows) {
    const char* page = rp.hkui_sw == 1 ? "CW_KSH25.PFM" : (ksho_any_joint(rp) ? "CW_KSHO7.PFM" : "CW_KSHO5.PFM");
    put_kua_open(fp, rp.kozo_sw != 0 ? "矢板の諸定数 (腐食前)" : "杭の諸定数 (腐食前)", page);
    for (int r = 0; r < rows; ++r) put_section_row(rp, fp, r);
}

void put_layers(const Report& rp, FILE* fp, int rows) {
    const bool h = rp.hkui_sw == 1;
    const KubPages pages{h ? "CW_KSH22.PFM" : "CW_KSHO2.PFM", h ? "CW_KSH23.PFM" : "CW_KSHO3.PFM", false,
                         "杭の各層の諸定数の記録が層の数に足りません。"};
    put_kub_layers(rp, fp, rows, pages);
}

}  // namespace

void put_ksho(const Report& rp, FILE* fp) {
    const int rows = pile_rows(rp);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "杭反力の算定", false).c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    const char* head = rp.kozo_sw != 0 ? "鋼管矢板の諸元" : (rp.hkui_sw == 1 ? "H形鋼杭の諸元" : "鋼管杭の諸元");
    pdt_head(fp, 1, "%s", head);
    pdt_page(fp, false, "BLANK00.PFM");
    put_conditions(rp, fp, rows);
    put_sections(rp, fp, rows);
    put_layers(rp, fp, rows);
    put_ksho_limits(rp, fp, rows);
}
