/*
 * Adds five entries to a positive count, so 3 gives 8.
 */
#include "cwdk.h"

int mal_tskj_size(int n) { return n <= 0 ? 0 : n + 5; }
