// The templates and overlay figures of the limit-state curtain-wall
// chapter, all fixed text, written in one pass in a fixed order whatever
// the structure type.
#include "dkg.h"
#include "report.h"

const std::vector<DkgFile>& dkg_index() {
    static const std::vector<DkgFile> index = {
            {"WS_DKG00.PFM", ws_dkg00},
            {"CW_DKG01.PFM", cw_dkg01},
            {"CW_DKG02.PFM", cw_dkg02},
            // member-check formula pages and serviceability tables
            {"CW_DKG13.PFM", cw_dkg13},
            {"CW_DKG14.PFM", cw_dkg14},
            {"CW_DKG15.PFM", cw_dkg15},
            {"CW_DKG16.PFM", cw_dkg16},
            // member-check tables, figures, chloride pages, fatigue pages
    };
    return index;
}

void make_pfm_dkg(Report&) {
    for (const DkgFile& f : dkg_index()) f.write(f.name);
}
