#include "report.h"

// Not written yet: the dynamic-water-pressure figure shows its frame,
// section and levels only.
void draw_dsa_kui2(const Report&, FILE*, int, int, int, int) {}
