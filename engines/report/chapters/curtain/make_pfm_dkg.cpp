// The templates and overlay figures of the limit-state curtain-wall
// chapter, all fixed text, written in one pass in a fixed order whatever
// the structure type.
#include "dkg.h"
#include "report.h"

// Pairs each template or figure name with the function that writes it; the order of the entries is
// the order of writing. The names must match those the chapter pages ask for: put_service_waves,
// for one, opens CW_DKG15.PFM when hats_sw is 1 and CW_DKG16.PFM otherwise.
const std::vector<DkgFile>& dkg_index() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<DkgFile> index = {
            {"WS_DKG00.PFM", ws_dkg00},
            {"CW_DKG01.PFM", cw_dkg01},
            {"CW_DKG02.PFM", cw_dkg02},
            {"CW_DKG03.PFM", cw_dkg03},
            {"CW_DKG04.PFM", cw_dkg04},
            {"CW_DKG05.PFM", cw_dkg05},
            {"CW_DKG06.PFM", cw_dkg06},
            {"CW_DKG07.PFM", cw_dkg07},
            {"CW_DKG08.PFM", cw_dkg08},
            {"CW_DKG09.PFM", cw_dkg09},
            {"CW_DKG10.PFM", cw_dkg10},
            {"CW_DKG11.PFM", cw_dkg11},
            {"CW_DKG12.PFM", cw_dkg12},
            {"CW_DKG13.PFM", cw_dkg13},
            {"CW_DKG14.PFM", cw_dkg14},
            {"CW_DKG15.PFM", cw_dkg15},
            {"CW_DKG16.PFM", cw_dkg16},
            {"CW_DKG17.PFM", cw_dkg17},
            {"CW_DKG18.PFM", cw_dkg18},
            {"CW_DKG19.PFM", cw_dkg19},
            {"CW_DKG20.PFM", cw_dkg20},
            {"CW_DKG03.PZK", cw_dkg03_fig},
            {"CW_DKG05.PZK", cw_dkg05_fig},
            {"CW_DKG06.PZK", cw_dkg06_fig},
            {"CW_DKG25.PFM", cw_dkg25},
            {"CW_DKG26.PFM", cw_dkg26},
            {"CW_DKG27.PFM", cw_dkg27},
            {"CW_DKG25.PZK", cw_dkg25_fig},
            {"CW_DKG27.PZK", cw_dkg27_fig},
            {"CW_DKG30.PFM", cw_dkg30},
            {"CW_DKG31.PFM", cw_dkg31},
            {"CW_DKG32.PFM", cw_dkg32},
            {"CW_DKH00.PFM", cw_dkh00},
            {"CW_DKH00.PZK", cw_dkh00_fig},
            {"CW_DKH01.PFM", cw_dkh01},
            {"CW_DKH02.PFM", cw_dkh02},
            {"CW_DKH03.PFM", cw_dkh03},
            {"CW_DKH04.PFM", cw_dkh04},
            {"CW_DKH05.PFM", cw_dkh05},
            {"CW_DKH06.PFM", cw_dkh06},
            {"CW_DKH07.PFM", cw_dkh07},
            {"CW_DKH08.PFM", cw_dkh08},
            {"CW_DKH09.PFM", cw_dkh09},
            {"CW_DKH10.PFM", cw_dkh10},
            {"CW_DKH11.PFM", cw_dkh11},
            {"CW_DKH12.PFM", cw_dkh12},
            {"CW_DKH13.PFM", cw_dkh13},
            {"CW_DKH14.PFM", cw_dkh14},
            {"CW_DKH15.PFM", cw_dkh15},
            {"CW_DKH16.PFM", cw_dkh16},
            {"CW_DKH17.PFM", cw_dkh17},
            {"CW_DKH18.PFM", cw_dkh18},
            {"CW_DKH19.PFM", cw_dkh19},
            {"CW_DKH20.PFM", cw_dkh20},
    };
    return index;
}

void make_pfm_dkg(Report&) {
    // The writer is handed its file name from the table. Pages for both wave formulas, and for
    // sides with and without an earthquake, are written regardless of the input, because the
    // choice among them is made where the chapter is printed.
    for (const DkgFile& f : dkg_index()) f.write(f.name);
    // CW_CWDN1.PFM is not in the index, so code that walks dkg_index alone misses it.
    // put_cw_as_min prints on this template, and make_pfm_cwdm writes it for the allowable-stress
    // run.
    make_pfm_cw_as_min();
}
