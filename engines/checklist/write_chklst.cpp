// The page list "CHKLIST.TMP": every page of the check list, in page order.
#include "chk.h"

void write_chklst(const Chk& ck) {
    FILE* fp = rep_create("CHKLIST.TMP");
    chk_kihon1(fp, ck);
    chk_kihon2(fp, ck);
    if (ck.Design_method != 0.0) chk_kihon3(fp, ck);
    chk_nami(fp, ck);
    chk_chokusetsu(fp, ck);  // writes its page only when a load case has rows
    chk_jobu(fp, ck);
    if (ck.Struct_type == 0) chk_curtain(fp, ck);
    chk_kui(fp, ck);
    chk_dasetsu(fp, ck);
    chk_dositsu(fp, ck);
    chk_gairyoku(fp, ck);
    rep_close(fp, "CHKLIST.TMP");
}
