// Breaking-wave crest in the fishing-port standard: the pressure takes
// 1.5 cos^2 beta below 45 degrees and 0.75 from 45 degrees on.
#include "hat_pages.h"

namespace {
constexpr double HSYG_BETA_LIMIT = 45.0;  // degrees
constexpr double HSYG_FACTOR_SMALL = 1.5;
constexpr double HSYG_FACTOR_LARGE = 0.75;
}  // namespace

void put_hsyg(const Report& rp, FILE* fp, int c) {
    const double* r = rp.hg[c].r;
    const double beta = r[19];
    put_hhd(rp, fp, c, HhdKind::fishing_given);
    pdt_head(fp, 3, "波圧強度");
    pdt_page(fp, false, "CW_HSYG.PFM");
    pdt_value(fp, 0, "%6.3f", rp.w0);
    pdt_value(fp, 1, "%6.3f", r[3]);
    pdt_value(fp, 2, "%6.3f", beta);
    // Exactly 45.0 fails this test and prints 0.75 without the cosine term, while 44.9 prints 1.50
    // x cos2 of 44.900.
    if (beta < HSYG_BETA_LIMIT) {
        pdt_value(fp, 3, "β＜45ﾟ");
        pdt_value(fp, 4, "%4.2f", HSYG_FACTOR_SMALL);
        pdt_value(fp, 5, "x cos$U2$Z%6.3f", beta);
    } else {
        pdt_value(fp, 3, "β≧45ﾟ");
        pdt_value(fp, 4, "%4.2f", HSYG_FACTOR_LARGE);
        pdt_value(fp, 5, "%12s", "");
    }
    // The pressure is read from r[13], not multiplied out from the factor printed above. Changing
    // the limit or the factors here alters only the working shown, so they must agree with
    // whatever filled r[13].
    pdt_value(fp, 6, "%7.3f", r[13]);
    pdt_value(fp, 7, "%6.3f", hat_depth_d(rp, c));
    pdt_value(fp, 8, "%6.3f", r[2]);
    put_hhgm(rp, fp, c);
}
