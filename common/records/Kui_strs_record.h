// The stress check of one pile row at one check section, as the calculation
// writes it into "kuihan.sik" (the section above the joint and the section
// below it of every case, and again the section below the joint at the end
// of the sheet-pile methods' file) and the report reads it. The record and
// the table of its fields are kept here once: the writer puts the fields in
// the table's order and the reader takes them by the same table, so a field
// added to the record is written and read alike or the build stops.
//
// Five lines per record, values separated by one blank (integers as such,
// reals with six decimals):
//   kui N M lk r lr sta sca
//   A Z sc sb
//   hi st sta_t ss sta
//    kt[0] .. kt[8] ka            (the line begins with a blank)
//   kb cw_w x at_joint d[0] d[1] d[2] d[3] ltb_b ltb_awac
//      lk_plane r_plane lk_row r_row ltb_l bl_h bl_depth bl_top bl_sum bl_beta
//      bl_l[0] bl_b[0] .. bl_l[KUI_STRS_BL_MAX - 1] bl_b[KUI_STRS_BL_MAX - 1]
// The fifth line has four shorter forms: "kb" alone in the last section of
// the sheet-pile methods, "kb cw_w x at_joint" in a file of a run before
// the checked section was recorded, up to ltb_awac in one before each
// axis of buckling was, and up to bl_beta in one before the layers of the
// sum of beta l were.
#pragma once

#include <array>
#include <cstddef>

constexpr int KUI_STRS_LINES = 5;
constexpr int KUI_STRS_KT = 9;   // grade constants of the allowable stresses
// The grade constants' places on their line: the lower and the upper
// slenderness limit, the base allowable stress and the stress at the offset
// of the linear formula (N/mm2), the long-column formula's denominator (the
// line repeats the two limits at 5 and 6 and holds 0 at 7).
constexpr int KUI_STRS_KT_LR_LOW = 0, KUI_STRS_KT_SA = 1, KUI_STRS_KT_LR_OFS = 2, KUI_STRS_KT_LR_UP = 3,
              KUI_STRS_KT_SA_OFS = 4, KUI_STRS_KT_DEN = 8;
constexpr int KUI_STRS_DIM = 4;  // dimensions of the checked section
// Layers of the sum of beta l the record can name (below the ground, above
// the layer where the sum passes 1); a sum of more layers is recorded
// without them.
constexpr int KUI_STRS_BL_MAX = 10;

// The fifth line names the layers of the sum of beta l besides some thirty
// values: the longest line of the pile result files the report's reader
// takes (with its end), room for the fifth line's fifty values at forty
// characters each; a longer line stops the reader as damaged.
constexpr int KUI_STRS_LINE_LEN = 2048;

// The forms of the fifth line, by the values they hold.
constexpr int KUI_STRS_KB_ONLY = 0;     // kb alone
constexpr int KUI_STRS_NO_SECTION = 1;  // up to at_joint (a file of an earlier run)
constexpr int KUI_STRS_NO_AXES = 2;     // up to ltb_awac (a file of an earlier run)
constexpr int KUI_STRS_NO_LAYERS = 3;   // up to bl_beta (a file of an earlier run)
constexpr int KUI_STRS_FULL = 4;        // every value

// The grade-constant line has always begun with a blank; the readers pass a
// blank before a value over, and the file stays as it has been.
constexpr std::array<bool, KUI_STRS_LINES> KUI_STRS_LEAD_BLANK{false, false, false, true, false};

// One record in the file's units. The integers come first and in an even
// count, the reals after them: the record has no hole, so that a member
// added without its field changes the record's size and the check of the
// table below stops the build.
struct Kui_strs_record {
    int kui = 0;  // pile row of the entry: 0 front, 1 rear
    // Which form of the fifth line the record has (KUI_STRS_*): how far the
    // file holds it, not one of its values.
    int fifth = KUI_STRS_FULL;
    int kt[KUI_STRS_KT] = {};  // grade constants, in the calculation's order
    int at_joint = 0;          // 1 when the section is the joint, checked with its reduction
    double N = 0, M = 0;       // axial force (kN), bending moment (kN m)
    double lk = 0, r = 0;      // buckling length, radius of gyration (cm)
    double lr = 0;             // slenderness
    double sta = 0, sca = 0;   // allowable bending and axial compressive stress (N/mm2)
    double A = 0, Z = 0;       // section area (cm2), modulus (cm3)
    double sc = 0, sb = 0;     // axial and bending stress (N/mm2)
    // The combined ratio; of a pulled section (N < 0) the ratio of the side
    // that governs, st / sta_t or ss / sta_ss (the larger).
    double hi = 0;
    // The tension side against the allowable tensile stress, the compression
    // side against the allowable bending stress (N/mm2), which the line
    // repeats as sta_ss.
    double st = 0, sta_t = 0, ss = 0, sta_ss = 0;
    double ka = 0;             // slope of the linear formula
    double kb = 0;             // numerator of the long-column formula
    double cw_w = 0;           // curtain-plate weight included in N (kN)
    double x = 0;              // the section's length from the pile head (m)
    // The corroded section checked (mm): a pipe's diameter and wall, an H
    // pile's depth, flange width, web and flange thickness; 0 when unknown.
    double dim[KUI_STRS_DIM] = {};
    // Compression flange width (m) of an H pile whose allowable bending
    // stress is reduced for lateral-torsional buckling (0 for none), and its
    // web area over the flange's.
    double ltb_b = 0, ltb_awac = 0;
    // The buckling length and radius of gyration (cm) in the plane of the
    // load (about the axis of bending) and along the row (about the other);
    // lk and r are those of the axis that governs l/r. The flange's
    // lateral-torsional length (cm). The protrusion h and the depth 1/beta
    // below the ground (m, 0 where the protrusion alone is taken), found in
    // the layer whose top lies bl_top below the ground, where the sum of
    // beta l of the layers above, bl_sum, passes 1 with its beta bl_beta
    // (0 where the layers never reach 1). 0 throughout in a file of an
    // earlier run.
    double lk_plane = 0, r_plane = 0, lk_row = 0, r_row = 0, ltb_l = 0;
    double bl_h = 0, bl_depth = 0, bl_top = 0, bl_sum = 0, bl_beta = 0;
    // The layers bl_sum is made of, from the ground down: each one's
    // thickness (m, to the mm) and beta (to six decimals) as the sum worked
    // them, bl_sum being the sum of bl_l x bl_b, each product to six
    // decimals. Unused places and every place of a sum of more layers than
    // the record holds, or of a file of an earlier run, are 0.
    double bl_l[KUI_STRS_BL_MAX] = {}, bl_b[KUI_STRS_BL_MAX] = {};
};

// How a field is written and read: a code ("%d", an integer from lo to hi
// that the report branches on), an integer ("%d"), a real ("%f"), or a real
// that is a length in m ("%f", read within the bound of a length).
enum class Strs_kind { code, whole, real, length };

struct Kui_strs_field {
    int line;  // 0 to KUI_STRS_LINES - 1
    Strs_kind kind;
    // The field's member: one of the five, the entry `at` of an array.
    int Kui_strs_record::*whole;
    int (Kui_strs_record::*wholes)[KUI_STRS_KT];
    double Kui_strs_record::*value;
    double (Kui_strs_record::*values)[KUI_STRS_DIM];
    double (Kui_strs_record::*layers)[KUI_STRS_BL_MAX];
    int at;
    const char* what;  // a code's name in a reader's message
    int lo, hi;        // a code's range
    int form;          // the shortest form of the fifth line that holds the field
};

namespace kui_strs_fields {
using R = Kui_strs_record;
constexpr Kui_strs_field whole(int line, int R::*m) {
    return {line, Strs_kind::whole, m, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0, 0, KUI_STRS_KB_ONLY};
}
constexpr Kui_strs_field grade(int at) {
    return {3, Strs_kind::whole, nullptr, &R::kt, nullptr, nullptr, nullptr, at, nullptr, 0, 0, KUI_STRS_KB_ONLY};
}
constexpr Kui_strs_field code(int line, int R::*m, const char* what, int lo, int hi, int form) {
    return {line, Strs_kind::code, m, nullptr, nullptr, nullptr, nullptr, 0, what, lo, hi, form};
}
constexpr Kui_strs_field real(int line, double R::*m, int form = KUI_STRS_KB_ONLY) {
    return {line, Strs_kind::real, nullptr, nullptr, m, nullptr, nullptr, 0, nullptr, 0, 0, form};
}
constexpr Kui_strs_field length(int line, double R::*m, int form) {
    return {line, Strs_kind::length, nullptr, nullptr, m, nullptr, nullptr, 0, nullptr, 0, 0, form};
}
constexpr Kui_strs_field dim(int at) {
    return {4, Strs_kind::real, nullptr, nullptr, nullptr, &R::dim, nullptr, at, nullptr, 0, 0, KUI_STRS_NO_AXES};
}
// A layer's thickness (a length) and its beta.
constexpr Kui_strs_field layer_l(int at) {
    return {4, Strs_kind::length, nullptr, nullptr, nullptr, nullptr, &R::bl_l, at, nullptr, 0, 0, KUI_STRS_FULL};
}
constexpr Kui_strs_field layer_b(int at) {
    return {4, Strs_kind::real, nullptr, nullptr, nullptr, nullptr, &R::bl_b, at, nullptr, 0, 0, KUI_STRS_FULL};
}
}  // namespace kui_strs_fields

constexpr int KUI_STRS_FIXED_COUNT = 47;  // the fields before the layers
constexpr int KUI_STRS_FIELD_COUNT = KUI_STRS_FIXED_COUNT + 2 * KUI_STRS_BL_MAX;

constexpr std::array<Kui_strs_field, KUI_STRS_FIELD_COUNT> KUI_STRS_FIELDS = [] {
    using namespace kui_strs_fields;
    const std::array<Kui_strs_field, KUI_STRS_FIXED_COUNT> fixed{
        whole(0, &R::kui), real(0, &R::N), real(0, &R::M), real(0, &R::lk), real(0, &R::r), real(0, &R::lr),
        real(0, &R::sta), real(0, &R::sca),
        real(1, &R::A), real(1, &R::Z), real(1, &R::sc), real(1, &R::sb),
        real(2, &R::hi), real(2, &R::st), real(2, &R::sta_t), real(2, &R::ss), real(2, &R::sta_ss),
        grade(0), grade(1), grade(2), grade(3), grade(4), grade(5), grade(6), grade(7), grade(8), real(3, &R::ka),
        real(4, &R::kb), real(4, &R::cw_w, KUI_STRS_NO_SECTION), length(4, &R::x, KUI_STRS_NO_SECTION),
        code(4, &R::at_joint, "継手位置の照査", 0, 1, KUI_STRS_NO_SECTION),
        dim(0), dim(1), dim(2), dim(3), length(4, &R::ltb_b, KUI_STRS_NO_AXES), real(4, &R::ltb_awac, KUI_STRS_NO_AXES),
        real(4, &R::lk_plane, KUI_STRS_NO_LAYERS), real(4, &R::r_plane, KUI_STRS_NO_LAYERS),
        real(4, &R::lk_row, KUI_STRS_NO_LAYERS), real(4, &R::r_row, KUI_STRS_NO_LAYERS),
        real(4, &R::ltb_l, KUI_STRS_NO_LAYERS), length(4, &R::bl_h, KUI_STRS_NO_LAYERS),
        length(4, &R::bl_depth, KUI_STRS_NO_LAYERS), length(4, &R::bl_top, KUI_STRS_NO_LAYERS),
        real(4, &R::bl_sum, KUI_STRS_NO_LAYERS), real(4, &R::bl_beta, KUI_STRS_NO_LAYERS),
    };
    std::array<Kui_strs_field, KUI_STRS_FIELD_COUNT> all{};
    for (int i = 0; i < KUI_STRS_FIXED_COUNT; ++i) all[static_cast<std::size_t>(i)] = fixed[static_cast<std::size_t>(i)];
    for (int i = 0; i < KUI_STRS_BL_MAX; ++i) {
        all[static_cast<std::size_t>(KUI_STRS_FIXED_COUNT + 2 * i)] = layer_l(i);
        all[static_cast<std::size_t>(KUI_STRS_FIXED_COUNT + 2 * i + 1)] = layer_b(i);
    }
    return all;
}();

constexpr bool kui_strs_integer(const Kui_strs_field& f) { return f.kind == Strs_kind::code || f.kind == Strs_kind::whole; }

// The field's value in a record (a const record gives a const value).
template <class Rec>
constexpr auto& kui_strs_int(Rec& r, const Kui_strs_field& f) {
    return f.wholes != nullptr ? (r.*f.wholes)[f.at] : r.*f.whole;
}
template <class Rec>
constexpr auto& kui_strs_real(Rec& r, const Kui_strs_field& f) {
    if (f.layers != nullptr) return (r.*f.layers)[f.at];
    return f.values != nullptr ? (r.*f.values)[f.at] : r.*f.value;
}

// The table is whole: its lines in order; each field with one member of its
// kind (an array's entry within the array); the shorter forms of the fifth
// line its beginnings; no member twice; and every member of the record in it
// but the form of the fifth line (the members' sizes add up to the record's:
// a member added without its field leaves them short).
constexpr bool kui_strs_table_whole() {
    std::size_t bytes = sizeof(Kui_strs_record::fifth);
    int line = 0, form = KUI_STRS_KB_ONLY;
    for (const Kui_strs_field& f : KUI_STRS_FIELDS) {
        if (f.line < line || f.line > line + 1 || f.line >= KUI_STRS_LINES) return false;
        line = f.line;
        const int ints = (f.whole != nullptr ? 1 : 0) + (f.wholes != nullptr ? 1 : 0);
        const int reals = (f.value != nullptr ? 1 : 0) + (f.values != nullptr ? 1 : 0) + (f.layers != nullptr ? 1 : 0);
        if (ints + reals != 1 || (ints == 1) != kui_strs_integer(f)) return false;
        const bool array = f.wholes != nullptr || f.values != nullptr || f.layers != nullptr;
        const int room = f.wholes != nullptr ? KUI_STRS_KT : f.layers != nullptr ? KUI_STRS_BL_MAX : KUI_STRS_DIM;
        if (array ? f.at < 0 || f.at >= room : f.at != 0) return false;
        if (f.kind == Strs_kind::code ? f.what == nullptr || f.lo > f.hi : f.what != nullptr) return false;
        if (f.form < form || f.form > KUI_STRS_FULL || (f.form != KUI_STRS_KB_ONLY && f.line != KUI_STRS_LINES - 1))
            return false;
        form = f.form;
        bytes += ints == 1 ? sizeof(int) : sizeof(double);
    }
    for (std::size_t i = 0; i < KUI_STRS_FIELDS.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const Kui_strs_field& a = KUI_STRS_FIELDS[i];
            const Kui_strs_field& b = KUI_STRS_FIELDS[j];
            if (a.whole != nullptr && a.whole == b.whole) return false;
            if (a.value != nullptr && a.value == b.value) return false;
            if ((a.wholes != nullptr || a.values != nullptr || a.layers != nullptr) && a.wholes == b.wholes &&
                a.values == b.values && a.layers == b.layers && a.at == b.at)
                return false;
        }
    return line == KUI_STRS_LINES - 1 && form == KUI_STRS_FULL && bytes == sizeof(Kui_strs_record);
}
static_assert(kui_strs_table_whole(), "every member of Kui_strs_record needs its field in KUI_STRS_FIELDS");

// The record's lines as the file holds them in the record's form of the
// fifth line, put piece by piece through put(format, value): the
// calculation passes them to its result-file writer, which guards every
// value, a test to a file of its own.
template <class Put>
void put_kui_strs_record(const Kui_strs_record& r, Put&& put) {
    int line = -1;
    for (const Kui_strs_field& f : KUI_STRS_FIELDS) {
        if (f.form > r.fifth) continue;
        const bool first = f.line != line;
        if (first && line >= 0) put("%s", "\n");
        line = f.line;
        const bool blank = !first || KUI_STRS_LEAD_BLANK[static_cast<std::size_t>(f.line)];
        if (kui_strs_integer(f)) put(blank ? " %d" : "%d", kui_strs_int(r, f));
        else put(blank ? " %f" : "%f", kui_strs_real(r, f));
    }
    put("%s", "\n");
}
