/*
 * Creates both stress records of case c, in slots that nkr_alloc_arrays must have sized first.
 */
#include <cstdio>

#include "kui_strs.h"
#include "nkrkei.h"

void nkr_alloc_strs(cwall_state& st, int c) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "p_kui_strs[%d] のエリアを確保できません", c);
    st.p_kui_strs[c] = nkr_alloc<p_kui_strs>(msg);
    std::snprintf(msg, sizeof msg, "p_kui_strsr[%d] のエリアを確保できません", c);
    st.p_kui_strsr[c] = nkr_alloc<p_kui_strs>(msg);
}
