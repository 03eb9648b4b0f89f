/*
 * Gives side 0 an initialised curtain-wall record without a check: cw_kg when sekkei_sw is 1,
 * otherwise cw_kisnk.
 */
#include "cw_dkei.h"
#include "cw_genkai.h"
#include "nkrkei.h"

void nkr_no_curtain_wall(cwall_state& st) {
    if (st.g.sekkei_sw != 1) {
        st.cw_kisnk[0] = nkr_alloc<cw_kisnk>("cw_kisnk のエリアを確保できません");
        ini_cw_kisnk(*st.cw_kisnk[0]);
    } else {
        st.cw_kg[0] = nkr_alloc<cw_kg>("cw_kg のエリアを確保できません");
        ini_cw_kg(*st.cw_kg[0]);
    }
}
