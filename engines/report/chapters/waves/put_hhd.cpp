// The design-wave-height block.
#include "hat_pages.h"

// Writes its own heading before the switch, so callers go straight on to the next one. A kind with
// no case here would leave that heading with nothing under it.
void put_hhd(const Report& rp, FILE* fp, int c, HhdKind kind) {
    const double* r = rp.hg[c].r;
    pdt_head(fp, 3, "設計波高");
    switch (kind) {
    case HhdKind::goda_18:
        pdt_page(fp, false, "CW_HHDG0.PFM");
        pdt_value(fp, 0, "%6.3f", r[2]);
        pdt_value(fp, 1, "%6.3f", r[3]);
        break;
    case HhdKind::goda_given:
        pdt_page(fp, false, "CW_HHDG1.PFM");
        pdt_value(fp, 0, "%6.3f", r[3]);
        break;
    // Shares its template with the two kinds below; the symbol and unit come from the format
    // string, so the label is changed there.
    case HhdKind::port_given:
        pdt_page(fp, false, "CW_HHDK0.PFM");
        pdt_value(fp, 0, "H$SD$Z =  %6.3f (m)", r[3]);
        break;
    case HhdKind::fishing_given:
    case HhdKind::along_wall:
        // Along the wall the wave height stands in the first slot.
        pdt_page(fp, false, "CW_HHDK0.PFM");
        pdt_value(fp, 0, " H =  %6.3f (m)", kind == HhdKind::along_wall ? r[1] : r[3]);
        break;
    }
}
