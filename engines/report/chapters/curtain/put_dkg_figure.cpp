#include "dkg.h"
#include "report.h"

// The commands are kept as text: the figures give their coordinates with
// the spacing of the original files, which the formatted writers would change.
void put_dkg_figure(const char* name, std::initializer_list<const char*> lines) {
    FILE* fp = pzk_create(name, name);
    for (const char* line : lines) rep_printf(fp, "%s\n", line);
    rep_close(fp, name);
}
