/*
 * Writes one load record as a section of the result file: title, line count, pressure lines,
 * totals. A segment with two different non-zero pressures is split into two triangles. The count
 * is worked out beforehand by seg_lines, so that function and the print loop must split segments
 * alike.
 */
#include <cstdio>

#include "eng_shell.h"
#include "p_cwall.h"

namespace {

// Lines a segment contributes: none without pressure, one for a uniform
// pressure or a single triangle, else one per triangle.
int seg_lines(const kj_pair& p) {
    if (p[0] == 0.0 && p[1] == 0.0) return 0;
    if (p[0] == 0.0 || p[1] == 0.0 || p[0] == p[1]) return 1;
    return 2;
}

}  // namespace

void pkajyu(std::FILE* fp, const kajyu* rec, int sw, const char* title) {
    if (sw != 0 && sw != 1) {
        char msg[64];
        std::snprintf(msg, sizeof msg, "(pkajyu)  sw=%d が０でも１でない", sw);
        err_stop(msg);
    }
    sik_put(fp, "$kajyu.h  %s\n", title);
    // A null or empty record still gets a count and totals, so the section keeps its shape.
    if (rec == nullptr || rec->n <= 0) {
        sik_put(fp, "0\n");
        sik_put(fp, "0.0  0.0\n");
        return;
    }
    const kajyu& k = *rec;
    int lines = 0;
    for (int s = 0; s < k.n; ++s) lines += seg_lines(k.prs[s]);
    sik_put(fp, "%d\n", lines);
    for (int s = 0; s < k.n; ++s) {
        const kj_pair& p = k.prs[s];
        const double d = k.lev[s][0] - k.lev[s][1];
        // Pressures 10 and 10 give one line of kind 1 with both forces added and the arms
        // averaged; 10 and 20 give two lines of kind 0, 0 and 20 just one.
        if (p[0] != 0.0 && p[0] == p[1]) {
            sik_put(fp, "1 %f %f %f %f %f\n", d, p[0], k.frc[s][0] + k.frc[s][1],
                    (k.arm[s][0] + k.arm[s][1]) / 2.0, k.mom[s][0] + k.mom[s][1]);
            continue;
        }
        for (int m = 0; m < 2; ++m) {
            if (p[m] == 0.0) continue;
            sik_put(fp, "0 %f %f %f %f %f\n", d, p[m], k.frc[s][m], k.arm[s][m], k.mom[s][m]);
        }
    }
    // The totals are kept after the last segment.
    const bool has_tot = static_cast<int>(k.frc.size()) > k.n && static_cast<int>(k.mom.size()) > k.n;
    sik_put(fp, "%f %f\n", has_tot ? k.frc[k.n][0] : 0.0, has_tot ? k.mom[k.n][0] : 0.0);
}
