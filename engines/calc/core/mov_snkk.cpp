#include "jijyu.h"

void mov_snkk(snkk_skk& pieces, int a, int b, int c, int subtract) {
    // The count rules: a list whose count was reset starts again from 0.
    pieces.kind.resize(pieces.count);
    pieces.shape.resize(pieces.count);
    pieces.vertex.resize(pieces.count);
    pieces.kind.push_back(subtract != 0 ? SNKK_SUBTRACT : SNKK_ADD);
    pieces.shape.push_back(SNKK_TRIANGLE);
    pieces.vertex.push_back({a, b, c, -1});
    ++pieces.count;
}
