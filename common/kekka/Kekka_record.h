// "CW_KEKKA.DAT", the result-case file: the records the report writes and
// the result summary and the results window read. Each record, the table
// of its fields and the order of its lines are kept here once: the writer
// puts the fields in the table's order and both readers take them by the
// same table through their own hooks, so that a field added to a record is
// written and read alike or the build stops.
//
// The file (values separated by one blank, codes and counts as integers,
// reals with six decimals, a displacement with nine):
//   n_case n_kui hen_a0 hen_a1                        the head
//   per case: the separator line, the tide name line, "lv jisin kind",
//     per pile row "kind hi hi_a t ta" (the stress check), the "hen_a" line,
//     per pile row the displacement, per pile row "kind ra r fa ru fs w"
//     (the bearing check)
//   the count of checks; per check its name line (Kekka_lines), its place
//     line and "ok sense n n_out value limit ratio place [out places...]"
//   the count of notes; per note its topic line, its subject line and
//     "value limit place"
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Kekka_limits.h"
#include "Kekka_lines.h"
#include "load_cases.h"

constexpr const char* KEKKA_FILE = "CW_KEKKA.DAT";
// The line before each case block; the readers pass over it as it stands.
constexpr const char* KEKKA_SEPARATOR = "======================================================================";

// Pile rows the report writes in a case block (the summary's table has
// room for these), and the room of a case record: the results window lays
// out a third row.
constexpr int KEKKA_ROWS = 2;
constexpr int KEKKA_ROW_ROOM = 3;
// Cases the results window holds: the calculation's table of load cases.
constexpr int KEKKA_CASE_MAX = LOAD_CASE_MAX;
// Checks of a report (it prints a few dozen) and notes (one per topic,
// pile row, part and quantity) a reader takes.
constexpr int KEKKA_CHECK_MAX = 1000;
constexpr int KEKKA_NOTE_MAX = 100;


// How a field is written and read: a count that lays out the lines after
// it, a code ("%d", a value the readers branch on), a real ("%f", a
// displacement "%.9f"), or a text line (the tide's name).
enum class Kekka_kind { count, code, real, text };

// The member of the record a field stands for: one of a line once per
// record, one of a line per pile row, or the record's text.
template <class R>
using Kekka_member = std::variant<int R::*, double R::*, std::array<int, KEKKA_ROW_ROOM> R::*,
                                  std::array<double, KEKKA_ROW_ROOM> R::*, std::string R::*>;

template <class R>
struct Kekka_field {
    Kekka_line line;
    Kekka_kind kind;
    const char* format;  // as the writer puts the value, without the blank before it
    Kekka_member<R> member;
};

namespace kekka_fields {
template <class R>
constexpr Kekka_field<R> count(Kekka_line l, int R::*m) {
    return {l, Kekka_kind::count, "%d", m};
}
template <class R>
constexpr Kekka_field<R> code(Kekka_line l, int R::*m) {
    return {l, Kekka_kind::code, "%d", m};
}
template <class R>
constexpr Kekka_field<R> real(Kekka_line l, double R::*m, const char* format = "%f") {
    return {l, Kekka_kind::real, format, m};
}
template <class R>
constexpr Kekka_field<R> row_code(Kekka_line l, std::array<int, KEKKA_ROW_ROOM> R::*m) {
    return {l, Kekka_kind::code, "%d", m};
}
template <class R>
constexpr Kekka_field<R> row_real(Kekka_line l, std::array<double, KEKKA_ROW_ROOM> R::*m, const char* format = "%f") {
    return {l, Kekka_kind::real, format, m};
}
template <class R>
constexpr Kekka_field<R> text(Kekka_line l, std::string R::*m) {
    return {l, Kekka_kind::text, "%s", m};
}
}  // namespace kekka_fields

// The head line. Every member has its field in KEKKA_HEAD_FIELDS.
struct Kekka_head {
    int n_case = 0;  // load cases of the file
    int n_kui = 0;   // pile rows of each case block
    double hen_a0 = 0, hen_a1 = 0;  // allowable pile-head displacements (cm)
};

// The stress check of a pile row in a case block (st_kind), named by the
// side that governs: a compressed pile by its combined ratio (st_hi against
// st_hi_a); a pulled pile by its tension side against the allowable tensile
// stress, or by its compression side against the allowable bending stress
// where that uses more (st_t against st_ta, st_hi their ratio).
constexpr int KEKKA_ST_COMPRESSION = 0;
constexpr int KEKKA_ST_TENSION = 1;
constexpr int KEKKA_ST_PULLED_COMPRESSION = 2;
constexpr int KEKKA_ST_KINDS = 3;

// One case block after its separator. The members stand ints first, so
// that the table's whole-check adds them up without padding. Every member
// has its field in KEKKA_CASE_FIELDS.
struct Kekka_case {
    std::string nm;  // tide name, the whole name line
    int jisin = 0;   // 0 wave pressure, 1 earthquake
    int kind = 0;    // Kekka_lines::CASE_*: the crest, trough, crest with uplift / seaward, harbour side
    std::array<int, KEKKA_ROW_ROOM> st_kind{};  // KEKKA_ST_*: the side the row's stress check is of
    std::array<int, KEKKA_ROW_ROOM> sj_kind{};  // 0 push-in, 1 pull-out
    double lv = 0;     // tide elevation (m)
    double hen_a = 0;  // allowable pile-head displacement (cm)
    std::array<double, KEKKA_ROW_ROOM> st_hi{}, st_hi_a{}, st_t{}, st_ta{};
    std::array<double, KEKKA_ROW_ROOM> hen{};  // pile-head displacement (cm)
    std::array<double, KEKKA_ROW_ROOM> sj_ra{}, sj_r{}, sj_fa{}, sj_ru{}, sj_fs{}, sj_w{};
};

// The numbers of a check's values line, before its places: the governing
// verdict of all those the chapters printed under the check's name.
struct Kekka_verdict {
    int ok = 1;     // 1 every verdict OK, 0 at least one OUT
    int sense = 0;  // 0 the value passes at most the limit, 1 at least
    int n = 0, n_out = 0;
    double value = 0, limit = 0, ratio = 0;
};

// The numbers of a note's values line, before its place: its worst value
// beyond the limit.
struct Kekka_note_values {
    double value = 0, limit = 0;
};

inline constexpr std::array<Kekka_field<Kekka_head>, 4> KEKKA_HEAD_FIELDS = [] {
    using namespace kekka_fields;
    using R = Kekka_head;
    constexpr Kekka_line h = Kekka_line::head;
    return std::array<Kekka_field<R>, 4>{count(h, &R::n_case), count(h, &R::n_kui), real(h, &R::hen_a0),
                                         real(h, &R::hen_a1)};
}();

inline constexpr std::array<Kekka_field<Kekka_case>, 18> KEKKA_CASE_FIELDS = [] {
    using namespace kekka_fields;
    using R = Kekka_case;
    using L = Kekka_line;
    return std::array<Kekka_field<R>, 18>{
        text(L::tide, &R::nm),
        real(L::situation, &R::lv), code(L::situation, &R::jisin), code(L::situation, &R::kind),
        row_code(L::stress, &R::st_kind), row_real(L::stress, &R::st_hi), row_real(L::stress, &R::st_hi_a),
        row_real(L::stress, &R::st_t), row_real(L::stress, &R::st_ta),
        real(L::hen_a, &R::hen_a),
        // With the digits the pile result file gives it, so that the
        // summary's print to three decimals is rounded once.
        row_real(L::hen, &R::hen, "%.9f"),
        row_code(L::bearing, &R::sj_kind), row_real(L::bearing, &R::sj_ra), row_real(L::bearing, &R::sj_r),
        row_real(L::bearing, &R::sj_fa), row_real(L::bearing, &R::sj_ru), row_real(L::bearing, &R::sj_fs),
        row_real(L::bearing, &R::sj_w),
    };
}();

inline constexpr std::array<Kekka_field<Kekka_verdict>, 7> KEKKA_VERDICT_FIELDS = [] {
    using namespace kekka_fields;
    using R = Kekka_verdict;
    constexpr Kekka_line v = Kekka_line::check_values;
    return std::array<Kekka_field<R>, 7>{code(v, &R::ok),      code(v, &R::sense),   count(v, &R::n),
                                         count(v, &R::n_out),  real(v, &R::value),   real(v, &R::limit),
                                         real(v, &R::ratio)};
}();

inline constexpr std::array<Kekka_field<Kekka_note_values>, 2> KEKKA_NOTE_FIELDS = [] {
    using namespace kekka_fields;
    using R = Kekka_note_values;
    constexpr Kekka_line v = Kekka_line::note_values;
    return std::array<Kekka_field<R>, 2>{real(v, &R::value), real(v, &R::limit)};
}();

// A field's line is put once per pile row.
template <class R>
constexpr bool kekka_per_row(const Kekka_field<R>& f) {
    return std::holds_alternative<std::array<int, KEKKA_ROW_ROOM> R::*>(f.member) ||
           std::holds_alternative<std::array<double, KEKKA_ROW_ROOM> R::*>(f.member);
}
// A field of integers (a count or a code), and the record's text.
template <class R>
constexpr bool kekka_int_member(const Kekka_field<R>& f) {
    return std::holds_alternative<int R::*>(f.member) ||
           std::holds_alternative<std::array<int, KEKKA_ROW_ROOM> R::*>(f.member);
}
template <class R>
constexpr bool kekka_text_member(const Kekka_field<R>& f) {
    return std::holds_alternative<std::string R::*>(f.member);
}

// Fields of line `line` in a table.
template <class R, std::size_t N>
constexpr int kekka_line_fields(const std::array<Kekka_field<R>, N>& table, Kekka_line line) {
    int n = 0;
    for (const Kekka_field<R>& f : table) n += f.line == line ? 1 : 0;
    return n;
}
// Counts at the beginning of line `line`: what lays out the lines after it.
template <class R, std::size_t N>
constexpr int kekka_line_counts(const std::array<Kekka_field<R>, N>& table, Kekka_line line) {
    int n = 0;
    for (const Kekka_field<R>& f : table) {
        if (f.line != line) continue;
        if (f.kind != Kekka_kind::count) break;
        ++n;
    }
    return n;
}

// Lines of a case block with `rows` pile rows, its separator with them.
constexpr int kekka_case_lines(int rows) {
    int n = 1;
    for (std::size_t i = 0; i < KEKKA_CASE_FIELDS.size(); ++i) {
        const Kekka_field<Kekka_case>& f = KEKKA_CASE_FIELDS[i];
        if (i > 0 && KEKKA_CASE_FIELDS[i - 1].line == f.line) continue;
        n += kekka_per_row(f) ? rows : 1;
    }
    return n;
}
// Lines of a check (its name line, its place line, its values line) and of
// a note (its topic, its subject and its values line).
constexpr int KEKKA_CHECK_LINES = 3;
constexpr int KEKKA_NOTE_LINES = 3;

// The table is whole: one member per field, of its kind, each line's
// fields together, no member twice, and every member of the record in it
// (the members' sizes add up to the record's: a member added without its
// field leaves them short).
template <class R, std::size_t N>
constexpr bool kekka_table_whole(const std::array<Kekka_field<R>, N>& table) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Kekka_field<R>& f = table[i];
        if (std::visit([](auto m) { return m == nullptr; }, f.member)) return false;
        if ((f.kind == Kekka_kind::count || f.kind == Kekka_kind::code) != kekka_int_member(f)) return false;
        if ((f.kind == Kekka_kind::text) != kekka_text_member(f)) return false;
        if (f.kind == Kekka_kind::count && kekka_per_row(f)) return false;
        if (i > 0 && table[i - 1].line != f.line) {
            for (std::size_t j = 0; j + 1 < i; ++j)
                if (table[j].line == f.line) return false;
        }
        if (i > 0 && table[i - 1].line == f.line && kekka_per_row(table[i - 1]) != kekka_per_row(f)) return false;
        if (kekka_text_member(f) && kekka_line_fields(table, f.line) != 1) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].member == f.member) return false;
        bytes += std::visit([](auto m) { return sizeof(std::remove_reference_t<decltype(std::declval<R&>().*m)>); },
                            f.member);
    }
    return bytes == sizeof(R);
}
static_assert(kekka_table_whole(KEKKA_HEAD_FIELDS), "every member of Kekka_head needs its field");
static_assert(kekka_table_whole(KEKKA_CASE_FIELDS), "every member of Kekka_case needs its field");
static_assert(kekka_table_whole(KEKKA_VERDICT_FIELDS), "every member of Kekka_verdict needs its field");
static_assert(kekka_table_whole(KEKKA_NOTE_FIELDS), "every member of Kekka_note_values needs its field");

// ---- The writer's side: every line put piece by piece through
// put(format, value), a text as a C string.

namespace kekka_detail {
// The member field J of a table stands for, as its own type: the code of a
// field is made for the one kind it holds, never for the kinds of the
// variant the record has no member of (which an optimiser would take for
// reads past the record).
template <const auto& Table, std::size_t J>
constexpr auto member_of() {
    return std::get<Table[J].member.index()>(Table[J].member);
}
// A member's value type, and whether it is a line's once per pile row.
template <class R, class M>
using Kekka_value_t = std::remove_cvref_t<decltype(std::declval<const R&>().*std::declval<M>())>;

// Field J of row `row`; a real within the file's bound.
template <const auto& Table, std::size_t J, class R, class Put>
void put_one(const R& r, std::size_t row, Put& put) {
    constexpr auto m = member_of<Table, J>();
    constexpr const char* format = Table[J].format;
    using V = Kekka_value_t<R, decltype(m)>;
    if constexpr (std::is_same_v<V, std::string>) put(format, (r.*m).c_str());
    else if constexpr (std::is_same_v<V, double>) put(format, kekka_bounded(r.*m));
    else if constexpr (std::is_same_v<V, int>) put(format, r.*m);
    else if constexpr (std::is_same_v<V, std::array<double, KEKKA_ROW_ROOM>>) put(format, kekka_bounded((r.*m)[row]));
    else put(format, (r.*m)[row]);
}

// The lines of a table's records in order, rows of a per-row line one
// after another; `rows` pile rows.
template <const auto& Table, class R, class Put, std::size_t... J>
void put_all(const R& r, int rows, Put& put, std::index_sequence<J...>) {
    using One = void (*)(const R&, std::size_t, Put&);
    static constexpr One one[] = {&put_one<Table, J, R, Put>...};
    constexpr std::size_t N = sizeof...(J);
    for (std::size_t i = 0; i < N;) {
        std::size_t end = i;
        while (end < N && Table[end].line == Table[i].line) ++end;
        const int times = kekka_per_row(Table[i]) ? rows : 1;
        for (int k = 0; k < times; ++k) {
            for (std::size_t j = i; j < end; ++j) {
                if (j > i) put("%s", " ");
                one[j](r, static_cast<std::size_t>(k), put);
            }
            // A values line goes on with its places.
            if (Table[i].line != Kekka_line::check_values && Table[i].line != Kekka_line::note_values)
                put("%s", "\n");
        }
        i = end;
    }
}
template <const auto& Table, class R, class Put>
void put_fields(const R& r, int rows, Put& put) {
    put_all<Table>(r, rows, put, std::make_index_sequence<Table.size()>{});
}
}  // namespace kekka_detail

template <class Put>
void put_kekka_head(const Kekka_head& h, Put&& put) {
    kekka_detail::put_fields<KEKKA_HEAD_FIELDS>(h, 0, put);
}
// A case block with its separator; `rows` pile rows.
template <class Put>
void put_kekka_case(const Kekka_case& c, int rows, Put&& put) {
    put("%s", KEKKA_SEPARATOR);
    put("%s", "\n");
    kekka_detail::put_fields<KEKKA_CASE_FIELDS>(c, rows, put);
}
// The count before the checks and before the notes.
template <class Put>
void put_kekka_count(int n, Put&& put) {
    put("%d", n);
    put("%s", "\n");
}
// A check: its name line, its place line, its values with the governing
// place and the places of its failures.
template <class Put, class Places>
void put_kekka_check(const Kekka_lines::Check_name& name, const std::string& where, const Kekka_verdict& v,
                     const std::string& place, const Places& outs, Put&& put) {
    put("%s", Kekka_lines::Check_name_line(name).c_str());
    put("%s", "\n");
    put("%s", where.c_str());
    put("%s", "\n");
    // A count beyond its bound stands at the bound of counts.
    Kekka_verdict b = v;
    b.value = kekka_bounded(v.value, name.count);
    b.limit = kekka_bounded(v.limit, name.count);
    kekka_detail::put_fields<KEKKA_VERDICT_FIELDS>(b, 0, put);
    put(" %s", place.c_str());
    for (const std::string& d : outs) put(" %s", d.c_str());
    put("%s", "\n");
}
// A note: its topic line, its subject line with the decimals its page
// prints the values with, its values with its place.
template <class Put>
void put_kekka_note(const std::string& topic, const Kekka_lines::Note_subject& subject, const Kekka_note_values& v,
                    const std::string& place, Put&& put) {
    put("%s", topic.c_str());
    put("%s", "\n");
    put("%s", Kekka_lines::Note_subject_line(subject).c_str());
    put("%s", "\n");
    kekka_detail::put_fields<KEKKA_NOTE_FIELDS>(v, 0, put);
    put(" %s", place.c_str());
    put("%s", "\n");
}

// ---- The readers' side: a reader's hooks take the lines and fields the
// table names, each by the reader's own rules, and say false to give up:
//   bool line(Kekka_line line, int fields)  the next line, `fields` numbers on it
//   bool text(Kekka_line line, std::string& out)  the next line, a text
//   bool field(const Kekka_field<R>& f, int& out) / (..., double& out)
//   bool name(const std::string& line, Check& c)  a check's name line
//   bool subject(const std::string& line, Note& n)  a note's subject line
// A false ends the record (the reader then refuses it); a reader that
// stops the run on its own says true throughout.

namespace kekka_detail {
// Field J of row `row` through the reader's hooks: a text line of its own,
// or a number of the line taken.
template <const auto& Table, std::size_t J, class R, class In>
bool get_one(R& r, std::size_t row, In& in) {
    constexpr auto m = member_of<Table, J>();
    using V = Kekka_value_t<R, decltype(m)>;
    if constexpr (std::is_same_v<V, std::string>) return in.text(Table[J].line, r.*m);
    else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, double>) return in.field(Table[J], r.*m);
    else return in.field(Table[J], (r.*m)[row]);
}

template <const auto& Table, class R, class In, std::size_t... J>
bool get_all(R& r, int rows, In& in, std::index_sequence<J...>) {
    using One = bool (*)(R&, std::size_t, In&);
    static constexpr One one[] = {&get_one<Table, J, R, In>...};
    constexpr std::size_t N = sizeof...(J);
    for (std::size_t i = 0; i < N;) {
        std::size_t end = i;
        while (end < N && Table[end].line == Table[i].line) ++end;
        const int times = kekka_per_row(Table[i]) ? rows : 1;
        for (int k = 0; k < times; ++k) {
            const std::size_t row = static_cast<std::size_t>(k);
            if (kekka_text_member(Table[i])) {
                if (!one[i](r, row, in)) return false;
                continue;
            }
            if (!in.line(Table[i].line, static_cast<int>(end - i))) return false;
            for (std::size_t j = i; j < end; ++j)
                if (!one[j](r, row, in)) return false;
        }
        i = end;
    }
    return true;
}
template <const auto& Table, class R, class In>
bool get_fields(R& r, int rows, In& in) {
    return get_all<Table>(r, rows, in, std::make_index_sequence<Table.size()>{});
}
}  // namespace kekka_detail

template <class In>
bool get_kekka_head(Kekka_head& h, In& in) {
    return kekka_detail::get_fields<KEKKA_HEAD_FIELDS>(h, 0, in);
}
// A case block with its separator line; `rows` pile rows (at most
// KEKKA_ROW_ROOM).
template <class In>
bool get_kekka_case(Kekka_case& c, int rows, In& in) {
    std::string separator;
    if (!in.text(Kekka_line::separator, separator)) return false;
    return kekka_detail::get_fields<KEKKA_CASE_FIELDS>(c, rows, in);
}
// A check's name line, its place line and the numbers of its values line;
// the reader's hook name(line, c) takes the name line apart (by
// Kekka_lines), and the places after the numbers are the reader's.
template <class Check, class In>
bool get_kekka_check(Check& c, In& in) {
    std::string name;
    if (!in.text(Kekka_line::check_name, name) || !in.name(name, c)) return false;
    if (!in.text(Kekka_line::check_where, c.where)) return false;
    return kekka_detail::get_fields<KEKKA_VERDICT_FIELDS>(static_cast<Kekka_verdict&>(c), 0, in);
}
// A note's topic and subject lines and the numbers of its values line; the
// reader's hook subject(line, n) takes the subject line apart (by
// Kekka_lines), and the place after the numbers is the reader's.
template <class Note, class In>
bool get_kekka_note(Note& n, In& in) {
    if (!in.text(Kekka_line::note_topic, n.topic)) return false;
    std::string subject;
    if (!in.text(Kekka_line::note_subject, subject) || !in.subject(subject, n)) return false;
    return kekka_detail::get_fields<KEKKA_NOTE_FIELDS>(static_cast<Kekka_note_values&>(n), 0, in);
}
