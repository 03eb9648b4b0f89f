// Which formula page a wave case gets: by formula, crest or trough, and
// the design standard. A case whose pressure the user gave has no formula
// page, only its table.
#include "hat_pages.h"

namespace {
constexpr int HAT_GODA = 1, HAT_STANDING = 2, HAT_BREAKING = 3;
constexpr int HAT_CREST = 1;
constexpr int KIJUN_PORT = 1;
}  // namespace

void put_hat_case(const Report& rp, FILE* fp, int c) {
    const Ha& ha = rp.ha[c];
    if (ha.n_tohen1 != 0) {
        put_hhgm(rp, fp, c);
        return;
    }
    const bool crest = ha.kind == HAT_CREST;
    const bool port = rp.gaibu.kijun_sw == KIJUN_PORT;
    switch (ha.hats_kind) {
    case HAT_GODA:
        if (crest) {
            put_hgy(rp, fp, c);
        } else {
            put_hgt(rp, fp, c, TROUGH_SLOT_GODA);
        }
        break;
    case HAT_STANDING:
        if (crest) {
            put_standing_crest(rp, fp, c, port);
        } else {
            port ? put_hgt(rp, fp, c, TROUGH_SLOT_STANDING_W0) : put_hctg(rp, fp, c);
        }
        break;
    case HAT_BREAKING:
        if (crest) {
            port ? put_hsyk(rp, fp, c) : put_hsyg(rp, fp, c);
        } else {
            port ? put_hgt(rp, fp, c, TROUGH_SLOT_BREAKING) : put_hstg(rp, fp, c);
        }
        break;
    default:
        put_soi(rp, fp, c);
        break;
    }
}
