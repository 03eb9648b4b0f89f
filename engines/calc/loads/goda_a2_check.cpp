/*
 * Lets equal depths pass, since alpha2 is then zero; otherwise reports both depths and stops the
 * run.
 */
#include "goda_a2.h"

#include <cstdio>

#include "cwdk.h"

void goda_a2_check(const char* wave, double hb, double d) {
    if (hb >= d) return;
    char msg[320];
    std::snprintf(msg, sizeof msg,
                  "%s: hbでの水深 hb=%.3f m がマウンド上の水深 d=%.3f m より小さいため"
                  "合田式の α2 が負になります (hbでの地盤高を確認してください)",
                  wave, hb, d);
    err_stop(msg);
}
