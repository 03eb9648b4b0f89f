// Page templates of the uplift chapter: the formula page, the intensity
// line and the table of force, lever arm and moment.
#include "report.h"
#include "wave_text.h"

namespace {

const WaveTextPage YAT_PAGES[] = {
    {"CW_YAT00.PFM", 8, {
         "",
         "[2]pu = 4・ω・H",
         "",
         "ここに",
         "[3]pu : 揚圧力強度[20](kN/m$U2$Z)",
         "[3]ω : 海水の単位体積重量[12](kN/m$U3$Z)",
         "[4]H : 入射波高[22](m)",
         "",
     }},
    {"CW_YAT01.PFM", 3, {
         "",
         "[2]pu = 4 x $02^^^ x $03^^^[6]= $04^^^^ (kN/m$U2$Z)",
         "",
     }},
};

// Head rows and the data row in one template: the table is never split.
void write_yat_table() {
    static const char* const name = "CW_YAT02.PFM";
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 3, 4, 2, 1);
    pfm_widths(fp, "20,12,10,16");
    pfm_row(fp, "3,3,3,3", "計   算   式,揚圧力,作用長さ,モーメント", "1011,1011,1011,1011");
    pfm_row(fp, "3,3,3,3", "作用幅 x   強度,Pu(kN/m),x (m),Mu (kN・m/m)", "1110,1110,1110,1110");
    pfm_row(fp, "1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111");
    rep_close(fp, name);
}

}  // namespace

void make_pfm_yat(Report&) {
    for (const WaveTextPage& pg : YAT_PAGES) write_wave_text_page(pg);
    write_yat_table();
}
