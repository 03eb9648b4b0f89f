/*
 * Writes the title of the turned sheet, its subtitle joining the load's target, the situation and
 * the first force's name.
 */
#include "gai_figure.h"

void draw_gai_title(const Report& rp, FILE* fp, int k) {
    const char* target = rp.kei_sw == 0 || rp.kei_sw == 1 ? "上部工に作用" : "            ";
    const int s = k == 0 ? 0 : 1;
    char sub[160];
    rep_snprintf(sub, sizeof sub, "%s 〔 %s  %s 〕 ", target, s == 0 ? "波圧作用時" : "地震時",
                  rp.tagai.name[0][s].c_str());
    pzk_frame_turned(fp, "《 外 力 図 》", sub);
}
