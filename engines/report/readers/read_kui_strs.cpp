// One stress-check record of the pile result file, field by field in the
// table's order and form.
#include "Kui_strs_record.h"
#include "kuihan_in.h"

namespace {

void read_field(KuiIn& in, Kui_strs_record& s, const Kui_strs_field& f) {
    switch (f.kind) {
    case Strs_kind::code: kui_strs_int(s, f) = in.code(f.what, f.lo, f.hi); break;
    case Strs_kind::whole: kui_strs_int(s, f) = in.i(); break;
    case Strs_kind::real: kui_strs_real(s, f) = in.r(); break;
    case Strs_kind::length: kui_strs_real(s, f) = in.m(); break;
    }
}

}  // namespace

Kui_strs_record read_kui_strs(KuiIn& in) {
    Kui_strs_record s;
    int line = -1;
    int form_seen = KUI_STRS_NO_SECTION;
    for (const Kui_strs_field& f : KUI_STRS_FIELDS) {
        if (f.line != line) {
            in.next();
            line = f.line;
        }
        // A file of an earlier run ends the fifth line before the checked
        // section, or before the axes of buckling; a line that names part of
        // one is damaged and stops the run on the first value missing.
        if (f.form > form_seen && s.fifth == KUI_STRS_FULL) {
            form_seen = f.form;
            if (!in.more()) s.fifth = f.form - 1;
        }
        if (f.form > s.fifth) continue;
        read_field(in, s, f);
    }
    return s;
}
