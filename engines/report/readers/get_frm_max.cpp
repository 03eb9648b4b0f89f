/*
 * Scans frm_res for the largest magnitudes of res2, res3, mom and sen, kept in that order in
 * frm_peak; signs are dropped, and without cases the peaks are 0.
 */
#include <cmath>

#include "report.h"

void get_frm_max(Report& rp) {
    for (double& p : rp.frm_peak) p = 0.0;
    for (const FrmCase& fc : rp.frm_res) {
        for (int r = 0; r < rp.kui_hon && r < KUI_ROWS; ++r) {
            const FrmRes& f = fc[r];
            for (int j = 0; j < f.n; ++j) {
                const double v[4] = {f.res2[j], f.res3[j], f.mom[j], f.sen[j]};
                for (int k = 0; k < 4; ++k) {
                    if (std::fabs(v[k]) > rp.frm_peak[k]) rp.frm_peak[k] = std::fabs(v[k]);
                }
            }
        }
    }
}
