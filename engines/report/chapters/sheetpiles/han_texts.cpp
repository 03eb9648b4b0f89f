// The texts that name a load case in the sheet-pile documents: situation
// and side.
#include "sheetpiles.h"

namespace {

// Position 2 jisin + kind - 1 of a list of four; -1 outside it.
int side_index(int jisin, int kind) {
    if (jisin < 0 || jisin > 1 || kind < 1 || kind > 2) return -1;
    return 2 * jisin + kind - 1;
}

const char* side_of(const char* const (&list)[4], int jisin, int kind) {
    const int i = side_index(jisin, kind);
    return i < 0 ? "" : list[i];
}

}  // namespace

const char* han_situation(int jisin) { return jisin == 0 ? "波圧時" : "地震時"; }

const char* han_side_word(int jisin, int kind) {
    static const char* const words[4] = {"波の山", "波の谷", "港外側", "港内側"};
    return side_of(words, jisin, kind);
}

const char* han_side_text(int jisin, int kind) {
    if (jisin == 0) return kind == 1 ? "波の山が作用" : "波の谷が作用";
    return kind == 1 ? "港外側から作用" : "港内側から作用";
}

const char* han_side_text_nir(int jisin, int kind) {
    static const char* const texts[4] = {"波の山が作用　", "波の谷が作用　", "港外側から作用", "港内側から作用"};
    return side_of(texts, jisin, kind);
}

const char* sp_state_name(int s) { return s == 0 ? "腐食前" : "腐食後"; }
