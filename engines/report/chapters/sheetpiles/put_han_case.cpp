// Heading of a load case in its per-case sheet-pile document.
#include "sheetpiles.h"
#include "uplift_note.h"

void put_han_case(const Report& rp, FILE* fp, int kcase) {
    const Kuh& k = sp_case(rp, kcase);
    if (kcase == 0) {
        pdt_head(fp, 1, "検討ケース毎の算定");
        pdt_page(fp, true, "BLANK00.PFM");
    }
    pdt_head(fp, 2, "%s  %s(%+7.3fm)  %s%s", han_situation(k.jisin), k.nm.c_str(), k.lv, han_side_text(k.jisin, k.kind),
             uplift_heading(rp, kcase));
    pdt_page(fp, kcase != 0, "BLANK00.PFM");
}
