// The embedment summary of the ground method: per pile row the required
// length of every case, the largest of them against the provided length.
#include <cstdio>
#include <string>

#include "kokn.h"

namespace {

// The lengths come rounded to 1 mm from the engine and the pile data; a
// smaller difference is rounding noise, not a shortfall.
constexpr double LENGTH_NOISE = 1.0e-6;

// The larger of the two states; the state after corrosion on a tie.
double required_length(const KknKui& k) { return k.l_emb[0] > k.l_emb[1] ? k.l_emb[0] : k.l_emb[1]; }

}  // namespace

void make_pdt_nir_kkn(Report& rp) {
    std::string name;
    FILE* fp = nir_open(rp, name);
    for (int r = 0; r < sp_rows(rp); ++r) {
        const auto need = [&](int c) { return required_length(kkn_block(rp, c, r)); };
        put_nir_row(rp, fp, r, need, han_side_word, LENGTH_NOISE);
    }
    // The summary ends without "$E", as the summary of Chang's method.
    rep_close(fp, name.c_str());
}
