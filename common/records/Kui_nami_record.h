// "kui_nami.sik": the wave force on one pile row in one wave case, as the
// calculation writes it and the report reads it. The record, its codes and
// the table of its fields are kept here once: the writer puts the fields in
// the table's order and the reader takes them by the same table, so a field
// added to the record is written and read alike or the build stops.
//
// The file: the title line, the count of records, then per record four
// lines of values separated by one blank (codes as integers, reals with six
// decimals):
//   kase row phase h_sec src top_kind
//   H T L h swl k omega
//   rho cd cm b top btm
//   u1 u2 f1 f2 F zf
#pragma once

#include <array>
#include <cstddef>

// Phase of the plate's load: 1 under the crest, 2 under the trough.
constexpr int NAMI_CREST = 1;
constexpr int NAMI_TROUGH = 2;

// What the piles take in a wave case: the drag of the case's own wave (a
// formula case); the drag of the tide's wave in a case whose pressures the
// user gives down to the plate bottom at most; the user's pressures below
// the plate bottom, which stand for the drag; nothing, where the case has no
// wave height to compute the drag from.
constexpr int NAMI_SRC_FORMULA = 0;
constexpr int NAMI_SRC_TIDE_WAVE = 1;
constexpr int NAMI_SRC_USER_ROWS = 2;
constexpr int NAMI_SRC_NO_WAVE = 3;

// Where the loaded part of a row begins: the curtain-plate bottom, the still
// water level (no plate reaches below it), or the superstructure bottom
// (no plate, the still water level above the pile head).
constexpr int NAMI_TOP_PLATE = 0;
constexpr int NAMI_TOP_SWL = 1;
constexpr int NAMI_TOP_HEAD = 2;

// Records a run can hold: every wave case of the four tides, both rows.
constexpr int KUI_NAMI_MAX = 40;

constexpr const char* KUI_NAMI_FILE = "kui_nami.sik";
// The title line (without its line end) and the count's name in a reader's
// message.
constexpr const char* KUI_NAMI_TITLE = "$kui_nami    杭に作用する波力";
constexpr const char* KUI_NAMI_WHAT = "杭に作用する波力";

// One record; levels are elevations, the force on the side of the plate's
// load. Every member has its field in KUI_NAMI_FIELDS below.
struct Kui_nami_record {
    int kase = 0, row = 0;
    int phase = 0;  // NAMI_CREST or NAMI_TROUGH
    int h_sec = 0;  // 1 H-section: the coefficients of a rectangle
    int src = 0;       // NAMI_SRC_*
    int top_kind = 0;  // NAMI_TOP_*
    double H = 0, T = 0, L = 0, h = 0, swl = 0;  // wave; swl an elevation
    double k = 0, omega = 0, rho = 0, cd = 0, cm = 0, b = 0;
    double top = 0, btm = 0;  // elevations of the loaded part
    double u1 = 0, u2 = 0, f1 = 0, f2 = 0;
    double F = 0;   // drag per pile (kN), negative on the harbour side
    double zf = 0;  // elevation of the resultant
};

// How a field is written and read: a code ("%d", an integer from lo to hi
// that the report branches on), a real ("%f"), or a real that is a level,
// depth or length in m ("%f", read within the bound of a length).
enum class Nami_kind { code, real, length };

struct Kui_nami_field {
    int line;  // 0 to KUI_NAMI_LINES - 1
    Nami_kind kind;
    int Kui_nami_record::*code;      // a code's member, else null
    double Kui_nami_record::*value;  // a real's member, else null
    const char* what;  // a code's name in a reader's message
    int lo, hi;        // a code's range
    // A file of a run before the cases without their own drag were recorded
    // ends its line before this field: the reader leaves the default (a
    // formula case loaded from the plate bottom).
    bool late;
};

constexpr int KUI_NAMI_LINES = 4;

namespace kui_nami_fields {
constexpr Kui_nami_field code(int Kui_nami_record::*m, const char* what, int lo, int hi, bool late = false) {
    return {0, Nami_kind::code, m, nullptr, what, lo, hi, late};
}
constexpr Kui_nami_field real(int line, double Kui_nami_record::*m) {
    return {line, Nami_kind::real, nullptr, m, nullptr, 0, 0, false};
}
constexpr Kui_nami_field length(int line, double Kui_nami_record::*m) {
    return {line, Nami_kind::length, nullptr, m, nullptr, 0, 0, false};
}
}  // namespace kui_nami_fields

constexpr std::array<Kui_nami_field, 25> KUI_NAMI_FIELDS = [] {
    using namespace kui_nami_fields;
    using R = Kui_nami_record;
    return std::array<Kui_nami_field, 25>{
        code(&R::kase, "荷重ケース", 0, KUI_NAMI_MAX - 1),
        code(&R::row, "杭列", 0, 1),
        code(&R::phase, "位相", NAMI_CREST, NAMI_TROUGH),
        code(&R::h_sec, "杭種", 0, 1),
        code(&R::src, "波力の根拠", NAMI_SRC_FORMULA, NAMI_SRC_NO_WAVE, true),
        code(&R::top_kind, "作用範囲の上端", NAMI_TOP_PLATE, NAMI_TOP_HEAD, true),
        length(1, &R::H), real(1, &R::T), length(1, &R::L), length(1, &R::h), length(1, &R::swl),
        real(1, &R::k), real(1, &R::omega),
        real(2, &R::rho), real(2, &R::cd), real(2, &R::cm), length(2, &R::b), length(2, &R::top),
        length(2, &R::btm),
        real(3, &R::u1), real(3, &R::u2), real(3, &R::f1), real(3, &R::f2), real(3, &R::F), length(3, &R::zf),
    };
}();

// Fields of line `line` of a record.
constexpr int kui_nami_line_fields(int line) {
    int n = 0;
    for (const Kui_nami_field& f : KUI_NAMI_FIELDS) n += f.line == line ? 1 : 0;
    return n;
}

// The table is whole: its lines in order, each field with the member of its
// kind, no member twice, and every member of the record in it (the members' sizes add up to
// the record's: a member added without its field leaves them short).
constexpr bool kui_nami_table_whole() {
    std::size_t bytes = 0;
    int line = 0;
    for (const Kui_nami_field& f : KUI_NAMI_FIELDS) {
        if (f.line < line || f.line > line + 1 || f.line >= KUI_NAMI_LINES) return false;
        line = f.line;
        if ((f.kind == Nami_kind::code) != (f.code != nullptr) || (f.code != nullptr) == (f.value != nullptr))
            return false;
        if (f.late && f.kind != Nami_kind::code) return false;
        bytes += f.code != nullptr ? sizeof(int) : sizeof(double);
    }
    for (std::size_t i = 0; i < KUI_NAMI_FIELDS.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const Kui_nami_field& a = KUI_NAMI_FIELDS[i];
            const Kui_nami_field& b = KUI_NAMI_FIELDS[j];
            if ((a.code != nullptr && a.code == b.code) || (a.value != nullptr && a.value == b.value)) return false;
        }
    return line == KUI_NAMI_LINES - 1 && bytes == sizeof(Kui_nami_record);
}
static_assert(kui_nami_table_whole(), "every member of Kui_nami_record needs its field in KUI_NAMI_FIELDS");

// The record's lines as the file holds them, put piece by piece through
// put(format, value): the calculation passes them to its result-file
// writer, which guards every value, a test to a file of its own.
template <class Put>
void put_kui_nami_record(const Kui_nami_record& r, Put&& put) {
    for (std::size_t i = 0; i < KUI_NAMI_FIELDS.size(); ++i) {
        const Kui_nami_field& f = KUI_NAMI_FIELDS[i];
        const bool first = i == 0 || KUI_NAMI_FIELDS[i - 1].line != f.line;
        if (first && i > 0) put("%s", "\n");
        if (f.code != nullptr) put(first ? "%d" : " %d", r.*f.code);
        else put(first ? "%f" : " %f", r.*f.value);
    }
    put("%s", "\n");
}
