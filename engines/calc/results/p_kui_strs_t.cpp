// The stress checks below the joint: the weakest-section records of the
// stress-check section again, with kb alone on the fifth line.
#include "kui_strs.h"
#include "p_cwall.h"
#include "p_kuihan.h"

void p_kui_strs_t(std::FILE* fp, const cwall_state& st) {
    const gaibu& g = st.g;
    sik_put(fp, "$ 応力を求める(継手以降) \n");
    for (int c = 0; c < st.ka_case.n; ++c) {
        if (c >= static_cast<int>(st.p_kui_strs.size()) || c >= static_cast<int>(st.p_kui_strsr.size()) ||
            !st.p_kui_strs[c] || !st.p_kui_strsr[c])
            err_stop("杭の応力照査の結果がありません");
        p_chk_head(fp, g, c, kh_uplift(g, c));
        // The count is the below-the-joint record's own, so that it always
        // says how many entries follow.
        const p_kui_strs& rec = *st.p_kui_strsr[c];
        sik_put(fp, "%d\n", rec.n);
        for (int p = 0; p < rec.n; ++p) p_strs_lines(fp, rec, p, true);
    }
}
