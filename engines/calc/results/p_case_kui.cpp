/*
 * Writes the case and pile counts, then flushes the stream.
 */
#include "p_cwall.h"
#include "p_kuihan.h"

void p_case_kui(std::FILE* fp, const cwall_state& st) {
    sik_put(fp, "$ケース数と杭本数\n");
    sik_put(fp, "%d %d\n", st.ka_case.n, st.r.hich.n);
    std::fflush(fp);
}
