/*
 * Sizes the per-case record tables of the run state with empty entries, before the case loop fills
 * them by index.
 */
#include <exception>
#include <vector>

#include "nkrkei.h"

namespace {

template <class T>
void per_case(std::vector<T>& v, int n, const char* msg) {
    try {
        v.assign(static_cast<std::size_t>(n), T{});
    } catch (const std::exception&) {
        err_stop(msg);
    }
}

}  // namespace

void nkr_alloc_arrays(cwall_state& st, int n) {
    per_case(st.p_kui_strs, n, "p_kui_strs[0] のエリアを確保できません");
    per_case(st.p_kui_strsr, n, "p_kui_strsr[0] のエリアを確保できません");
    per_case(st.p_neg_f, n, "p_neg_f[0] のエリアを確保できません");
    if (st.g.dasetu_sw == 1) {
        per_case(st.p_ru_uckm, n, "p_ru_uckm[0] のエリアを確保できません");
    } else {
        per_case(st.p_ru_nkbr, n, "p_ru_nkbr[0] のエリアを確保できません");
    }
    // Two entries per case, because pile_head stores row p of case c at 2 * c + p.
    if (st.g.sekkei_sw != 1) per_case(st.kui_tou, 2 * n, "kui_tou[0][0] のエリアを確保できません");
}
