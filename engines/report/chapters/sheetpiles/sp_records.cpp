// Guards of the sheet-pile pages over the result records: a page never
// reads past the tables the readers filled.
#include "eng_shell.h"
#include "sheetpiles.h"

// Clamps the count: 0 or less gives 1, anything above KUI_ROWS gives KUI_ROWS, so a loop over the
// rows runs at least once.
int sp_rows(const Report& rp) {
    if (rp.kui_hon < 1) return 1;
    return rp.kui_hon > KUI_ROWS ? KUI_ROWS : rp.kui_hon;
}

namespace {

template <class Block>
const Block& block_of(const std::vector<std::vector<Block>>& t, int kcase, int row, const char* msg) {
    // The order matters: kcase is proved in range before t[kcase] is asked for its size. An empty
    // table stops here for any kcase, since 0 >= 0 holds.
    if (kcase < 0 || kcase >= static_cast<int>(t.size()) || row < 0 || row >= static_cast<int>(t[kcase].size()))
        err_stop(msg);
    // Relies on err_stop not returning. The result refers into the table itself, so it lasts only
    // while the table is not resized.
    return t[kcase][row];
}

}  // namespace

const ChnKui& chn_block(const Report& rp, int kcase, int row) {
    return block_of(rp.chn_kui, kcase, row, "矢板の計算結果の記録(chn_kui)が足りません。");
}

const KknKui& kkn_block(const Report& rp, int kcase, int row) {
    return block_of(rp.kkn_kui, kcase, row, "矢板の計算結果の記録(kkn_kui)が足りません。");
}

const Kuh& sp_case(const Report& rp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kuh.size())) err_stop("矢板の荷重ケースの記録(kuh)が足りません。");
    return rp.kuh[kcase];
}

const Kua& sp_kua(const Report& rp, int row) {
    if (row < 0 || row >= static_cast<int>(rp.kua.size())) err_stop("矢板の諸元の記録(kua)が足りません。");
    return rp.kua[row];
}

const YNeire& sp_y_neire(const YNeireTable& yn, int kcase, int state, int row) {
    // Only kcase is held against the records present; state and row are held against the fixed
    // limits KUI_STATES and KUI_ROWS.
    if (kcase < 0 || kcase >= static_cast<int>(yn.rec.size()) || state < 0 || state >= KUI_STATES || row < 0 ||
        row >= KUI_ROWS)
        err_stop("報告書作成用ファイル(Y_NEIRE.SIK)の記録が足りません。");
    return yn.rec[kcase][state][row];
}
