/*
 * Prepares a load table: five parallel arrays of equal capacity, with the switch, row count and
 * sums back at zero.
 */
#include "cwdk.h"
#include "kajyu.h"

void mlkajyu(kajyu& k, int capacity) {
    mal_array(k.lev, capacity, mal_text::mlkajyu);
    mal_array(k.prs, capacity, mal_text::mlkajyu);
    mal_array(k.frc, capacity, mal_text::mlkajyu);
    mal_array(k.arm, capacity, mal_text::mlkajyu);
    mal_array(k.mom, capacity, mal_text::mlkajyu);
    k.sw = 0;
    k.n = 0;
    for (double& v : k.sum) v = 0.0;
}
