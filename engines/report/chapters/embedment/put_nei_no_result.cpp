#include "embedment.h"

// The engine found no length for the row in any case (every lreq 0 or
// less): the row is named with the fact instead of pages of an empty record.
void put_nei_no_result(const Report& rp, std::FILE* fp, int p) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_value(fp, 0, "%s  根入れ長の算定結果がありません", nei_row_label(rp, p).c_str());
}
