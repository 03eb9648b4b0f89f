/*
 * Sizes the arrays of a load case table to one common length, so one index serves them all, and
 * resets the count.
 */
#include "cwdk.h"
#include "ka_case.h"

void mlkacase(ka_case& k, int count) {
    for (std::vector<double>* a : {&k.V, &k.H, &k.MV, &k.M, &k.x, &k.e, &k.ana[0], &k.ana[1],
                                   &k.ana[2], &k.ana[3]}) {
        mal_array(*a, count, mal_text::mlkacase_dbl);
    }
    mal_array(k.no, count, mal_text::mlkacase_int);
    mal_array(k.vhm, count, mal_text::mlkacase_vhm);
    k.n = 0;
}
