/*
 * Checks that a screen gives back the record it was loaded with. One check loads and stores the
 * record, then compares the calculation input written from it before and after; the other loads it
 * and runs the screen's compare, which must raise no change flag. Both overwrite s.prj and leave
 * it so.
 */
#include <QString>

#include "Cp932_text.h"
#include "File_io.h"
#include "Project_input.h"
#include "Screens.h"

namespace screens {
namespace {

std::vector<std::string> lines_of(const Project& record, std::string* error) {
    std::string bytes;
    std::vector<std::string> lines;
    // A record that cannot be written gives no lines, which the caller takes as failure.
    if (!File_io::BuildCalcInput(record, &bytes, error)) return lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        // Skips the line break, so "a\r\nb\r\n" gives two lines and no empty third.
        start = end + 2;
    }
    return lines;
}

// "line 12 (label): old -> new", in UTF-8.
std::string describe(size_t number, const std::string& before, const std::string& after) {
    // The label is what follows the first '$': "1.5$Top" gives "Top".
    const size_t dollar = before.find('$');
    const std::string label = dollar == std::string::npos ? std::string() : before.substr(dollar + 1);
    return "line " + std::to_string(number) + " (" + tqr::forms::to_qstring(label).toStdString() +
           "): " + tqr::forms::to_qstring(before).toStdString() + " -> " +
           tqr::forms::to_qstring(after).toStdString();
}

}  // namespace

// The fields are named by the lines of the calculation input that carry
// them, the one listing of every field that the record has.
std::vector<std::string> round_trip_changes(Screens& s, int16_t n, const Project& record) {
    // `record` must not be s.prj itself, or both sides of the comparison would be the stored one.
    s.prj = record;
    s.Screen_load(n);
    s.Screen_store(n);
    std::string error;
    const std::vector<std::string> before = lines_of(record, &error);
    const std::vector<std::string> after = lines_of(s.prj, &error);
    if (before.empty() || after.empty()) return {"the record cannot be written: " + error};
    std::vector<std::string> changes;
    // Lines are paired by position and a missing one counts as empty, so one inserted line can
    // report those after it too.
    for (size_t i = 0; i < before.size() || i < after.size(); ++i) {
        const std::string b = i < before.size() ? before[i] : std::string();
        const std::string a = i < after.size() ? after[i] : std::string();
        if (a != b) changes.push_back(describe(i + 1, b, a));
    }
    return changes;
}

bool untouched_compare_is_clean(Screens& s, int16_t n, const Project& record) {
    s.prj = record;
    // Cleared after the copy, which brings the record's own flags along; a flag raised by the load
    // counts as well.
    s.prj.Changed_calc = 0;
    s.prj.Changed_save = 0;
    s.Screen_load(n);
    s.Screen_changed(n);
    return s.prj.Changed_calc == 0 && s.prj.Changed_save == 0;
}

}  // namespace screens
