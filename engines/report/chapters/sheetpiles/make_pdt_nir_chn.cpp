// The embedment summary of the sheet-pile chapter by Chang's method: per
// pile row the required length of every case, the largest of them and the
// judgement of the length provided.
#include <cmath>
#include <cstdio>
#include <string>

#include "sheetpiles.h"

double nir_required(const Report& rp, const YNeireTable& yn, int kcase, int r) {
    double before, after;
    if (rp.gaibu.neire_sw == 0) {
        before = sp_y_neire(yn, kcase, 0, r).head[1];
        after = sp_y_neire(yn, kcase, 1, r).head[1];
    } else {
        const ChnKui& b = chn_block(rp, kcase, r);
        before = rp.gaibu.neire_x * b.beta_inv[0];
        after = rp.gaibu.neire_x * b.beta_inv[1];
    }
    return before > after ? before : after;
}

void make_pdt_nir_chn(Report& rp, const YNeireTable& yn) {
    std::string name;
    FILE* fp = nir_open(rp, name);
    for (int r = 0; r < sp_rows(rp); ++r) {
        // The lengths of Chang's method are compared as they stand.
        const auto need = [&](int c) { return nir_required(rp, yn, c, r); };
        // The layer-sum records tell a wall the soil never holds to X.
        const auto short_of = [&](int c) {
            return rp.gaibu.neire_sw == 0 &&
                   (sp_y_neire(yn, c, 0, r).short_of_x || sp_y_neire(yn, c, 1, r).short_of_x);
        };
        // Sigma beta l over the provided length, the layers from the top; the
        // lesser of the two corrosion states that fall short.
        const auto reached = [&](int c, double depth) {
            double least = -1.0;
            for (int st = 0; st < 2; ++st) {
                const YNeire& y = sp_y_neire(yn, c, st, r);
                if (!y.short_of_x) continue;
                double top = 0.0, sum = 0.0;
                for (const YNeireLayer& l : y.layer) {
                    sum += l.beta * std::fmin(l.l, std::fmax(depth - top, 0.0));
                    top += l.l;
                }
                if (least < 0.0 || sum < least) least = sum;
            }
            return least < 0.0 ? 0.0 : least;
        };
        put_nir_row(rp, fp, r, need, han_side_text_nir, 0.0, short_of, reached);
    }
    // The summary ends after its last value line, without "$E".
    rep_close(fp, name.c_str());
}
