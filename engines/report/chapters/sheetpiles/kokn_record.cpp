/*
 * Looks up a case's row record by checked indices, falling back to a default-constructed one.
 */
#include "kokn.h"

const KknKui& kokn_record(const Report& rp, int kcase, int row) {
    // Static because a reference to it outlives the call.
    static const KknKui none{};
    if (kcase < 0 || kcase >= static_cast<int>(rp.kkn_kui.size())) return none;
    const auto& rows = rp.kkn_kui[kcase];
    if (row < 0 || row >= static_cast<int>(rows.size())) return none;
    return rows[row];
}
