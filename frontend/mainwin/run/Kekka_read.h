// The result digest of the last calculation as the results window shows it:
// the reader of the result-case file "CW_KEKKA.DAT" and the texts and
// verdicts of one case. No widgets here, so both are tested alone. Texts
// are CP932.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Kekka_record.h"

namespace Kekka {

// The window holds at most this many cases (the calculation's table of
// superstructure load cases) and pile rows.
constexpr int kMaxCases = KEKKA_CASE_MAX;
constexpr int kMaxRows = KEKKA_ROW_ROOM;

constexpr const char* kKekkaFile = KEKKA_FILE;

// One load case of the file, as its record is laid out there; its codes
// are 16-bit integers as read (jisin 0 wave pressure, otherwise
// earthquake; kind 1 the crest or the seaward side; st_kind 0 compression,
// otherwise a pulled pile, KEKKA_ST_PULLED_COMPRESSION where its compression
// side governs; sj_kind 0 push-in, otherwise pull-out).
using Kekka_rec = Kekka_case;

// Where a verdict stands: its document (without ".PDT") and line there as
// the file gives them ("CW_19KFK:412"; line 0 for a check judged by a table
// of another page), and the report page the viewer lays the line out on
// (0 while not known).
struct Kekka_place {
    std::string doc;
    int line = 0;
    int page = 0;
};

// One check of the report, after the cases of the file: the governing
// verdict of every one the chapters printed under its name (ok, sense, n,
// n_out, value, limit, ratio as the record holds them).
struct Kekka_check : Kekka_verdict {
    std::string name;   // the check
    std::string where;  // its governing case and pile row ("-" for none)
    // How the report's page prints value and limit, from after the name's
    // tab: the unit ("" for a ratio), the decimals (-1 where the file does
    // not say) and whether they are counts in 10^6 cycles, printed as
    // mantissa and power of ten.
    std::string unit;
    int value_dec = -1, limit_dec = -1;
    bool count = false;
    Kekka_place place;              // of the governing verdict
    std::vector<Kekka_place> outs;  // of the OUT verdicts, one a line
};

// The window's state.
struct Kekka_state {
    int16_t Kek_cnt = 0;  // cases read completely
    int16_t Kek_kui = 0;  // pile rows of the head line: decides the layout
    int16_t Kek_no = 0;   // the case shown, 0 = first
    std::array<Kekka_rec, kMaxCases> Kek_data{};
    // Every check of the report; only a file read whole sets checks_read.
    std::vector<Kekka_check> checks;
    bool checks_read = false;
    // Why the folder's results were not read (CP932): its documents are not
    // all of one finished run, or a number of the list of checks or notes
    // breaks its field's rule (the file's line and field named). Empty
    // otherwise.
    std::string refused;
};

// The checks after the last case, from the lines that follow it; false
// when they are damaged (the list is then left empty). No lines at all is
// a file without the list: true, with checks_read left false. The notes
// after the checks (for the result summary) are passed over when whole;
// damaged ones make the list damaged.
// `first_line` is the file's line number of lines[0]; a number that breaks
// its field's rule sets `refused`, naming its line and field.
bool Kekka_read_checks(Kekka_state& st, const std::vector<std::string>& lines, size_t first_line = 1);

// The report pages of the checks' places, as the summary engine found them
// laying the report out (Kekka_lines::PAGES_FILE in `folder`). Where that
// file is missing or does not fit the list (a set written before the engine
// wrote it), no page is known and each place names its document.
void Kekka_find_pages(Kekka_state& st, const std::string& folder);
// "P.45" where the page is known, else the document, "-" for no place.
std::string Kekka_place_text(const Kekka_place& p);

// The run's last two lines, in English ASCII up to the texts of the
// checks (CP932): "verdict: ..." counts the OUT verdicts of the report and
// names their checks and pages, or says that all are OK; "governing:
// ..." names the check with the largest ratio, its case and the ratio of
// its summary row as printed (of the failing checks, and "OUT" after the
// page, where any fails).
std::string Kekka_verdict_line(const Kekka_state& st);
std::string Kekka_governing_line(const Kekka_state& st);
// The same count as the window shows it under the check list (CP932).
std::string Kekka_overall_text(const Kekka_state& st);
// The texts of one row of the window's check list: check, case, value,
// limit, ratio, verdict and page.
std::array<std::string, 7> Kekka_check_row(const Kekka_check& c);

// Reads `path` into `st`; true on success. On any read error the cases read
// completely before it stay and are all that Kek_cnt counts, so nothing
// unread is ever shown. A folder whose documents are not all of one finished
// run is not read: false, with `refused` naming what is missing or stale.
bool Kekka_read(Kekka_state& st, const std::string& path);

// What one case shows: per pile row the stress and bearing checks, the
// displacement check of the first row; each value with its sign and
// whether the check is exceeded (red) or passed (blue).
struct Check_text {
    std::string kind;   // "圧縮", "引張", "押込み", "引抜き"
    std::string value;  // the coloured text
    std::string sign;
    std::string limit;
    bool exceeded = false;
};
struct Stress_text : Check_text {
    bool tension_unit = false;  // the N/mm2 unit shows for a tensile stress only
};
struct Case_text {
    std::string counter;  // "3/8"
    std::string title;
    std::array<Stress_text, kMaxRows> stress{};
    Check_text disp;
    std::array<Check_text, kMaxRows> bearing{};  // value "R = ...", limit "Ra = ..."
};

// The texts of case Kek_no; `rows` is the pile rows of the layout shown.
Case_text Kekka_case_text(const Kekka_state& st, int rows);

// Paging: index 0 the next case, 1 the previous one, stopping at the ends.
void Kekka_page(Kekka_state& st, int index);

}  // namespace Kekka
