#include "jijyu.h"

void mov_snkk4(snkk_skk& pieces, int a, int b, int c, int d) {
    // The count rules: a list whose count was reset starts again from 0.
    pieces.kind.resize(pieces.count);
    pieces.shape.resize(pieces.count);
    pieces.vertex.resize(pieces.count);
    pieces.kind.push_back(SNKK_ADD);
    pieces.shape.push_back(SNKK_RECTANGLE);
    pieces.vertex.push_back({a, b, c, d});
    ++pieces.count;
}
