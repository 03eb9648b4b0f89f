// The load table of the deformation coefficient Q0: its three-row head,
// one load row and the Q0 line of a pile row.
#include "sheetpiles.h"

void make_pfm_henkei() {
    sp_pfm_table("HENKEI1.PFM", "3,7,1,0", "8,10,8,8,10,10,10",
                 {
                     {"3,3,3,3,3,3,3", ",H,h,R$Sh$Z,   h,(3-d)d$U2$Z,Q", "1011,1011,1011,1011,1011,1011,1011"},
                     {"3,3,3,3,3,3,3", ",,,,d= ──,───,", "1010,1010,1010,1010,1010,1010,1010"},
                     {"3,3,3,3,3,3,3", ",(kN/m),(m),(m),   R$Sh$Z,6,(kN/m)", "1110,1110,1110,1110,1110,1110,1110"},
                 });
    sp_pfm_table("HENKEI2.PFM", "1,7,1,0", "8,10,8,8,10,10,10",
                 {
                     {"3,1,1,1,1,1,1", "$00,$01 ,$02 ,$03 ,$04 ,$05 ,$06 ", "1111,1111,1111,1111,1111,1111,1111"},
                 });
    sp_pfm_text("HENKEI3.PFM", "HENKEI3.PFM",
                {
                    "  Q$S0$Z = ΣQ x $01^^ = $00^^^^^ kN",
                    "",
                });
}
