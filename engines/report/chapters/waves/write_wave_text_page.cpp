/*
 * Writes one fixed text page to its own file, expanding blanks line by line.
 */
#include "report.h"
#include "wave_text.h"

void write_wave_text_page(const WaveTextPage& pg) {
    FILE* fp = pfm_create(pg.name);
    pfm_text_count(fp, pg.count);
    for (const char* line : pg.lines) pfm_line(fp, expand_blanks(line).c_str());
    rep_close(fp, pg.name);
}
