// the sheet-pile data pages: design conditions, the constants of
// every pile row before corrosion and, layer by layer, after corrosion,
// with the local-buckling limits of every corroded layer.
#include <string>

#include "ksho_pages.h"
#include "sheetpiles.h"

namespace {

void put_conditions(const Report& rp, FILE* fp) {
    const SikGaibu& g = rp.gaibu;
    pdt_head(fp, 2, "設計条件");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, ksho_any_joint(rp) ? "CW_KSH11.PFM" : "CW_KSH10.PFM");
    pdt_value(fp, 0, " 鋼管矢板 : %-6s", rp.kui_kou_nm[0].c_str());
    const std::string& below = g.kui_type2[0] == 1 ? rp.kou_nm400 : rp.kou_nm490;
    pdt_value(fp, 1, "   (%-6s)", below.c_str());
    put_ksho_drive(rp, fp);
}

void put_sections(const Report& rp, FILE* fp, int rows) {
    put_kua_open(fp, "矢板の諸定数 (腐食前)", ksho_any_joint(rp) ? "CW_KSHO7.PFM" : "CW_KSHO5.PFM");
    for (int p = 0; p < rows; ++p) {
        put_kua_pipe(rp, fp, p);
        put_kua_joint(rp, fp, p);
    }
}

// The layer label ends in a line end of its own: an empty line follows it.
const KubPages kLayerPages{"CW_KSHO2.PFM", "CW_KSHO3.PFM", true, "矢板の各層の諸定数の記録が層の数に足りません。"};

}  // namespace

void put_ksho_chn(const Report& rp, FILE* fp) {
    const int rows = ksho_rows(rp, sp_rows(rp), "矢板の諸元の記録が杭の本数に足りません。");
    pdt_head(fp, 0, "%s", chapter_heading(rp, "矢板の算出", false).c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_head(fp, 1, "鋼管矢板の諸元");
    pdt_page(fp, false, "BLANK00.PFM");
    put_conditions(rp, fp);
    put_sections(rp, fp, rows);
    put_kub_layers(rp, fp, rows, kLayerPages);
    put_ksho_local_limits(rp, fp, rows);
}
