/*
 * Finds the .pxn documents of two source folders and gives each one's run and printed lines from a
 * table that lasts as long as the process. A name from either list is also the key a report is
 * stored under.
 */
#include "sample_reports.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace report_test {

std::vector<std::string> sample_names() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples")) {
        if (e.path().extension() == ".pxn") names.push_back(e.path().filename().string());
    }
    // directory_iterator promises no order, so the sort is what keeps the list the same between
    // machines.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> fixture_names() {
    const std::string folder = "tests/fixtures/documents";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/" + folder)) {
        if (e.path().extension() == ".pxn") names.push_back(folder + "/" + e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const SampleReport& sample_report(const std::string& sample) {
    static std::map<std::string, SampleReport> reports;
    auto it = reports.find(sample);
    if (it != reports.end()) return it->second;
    // Later insertions into a std::map do not move its elements, so references handed out earlier
    // stay valid.
    SampleReport& r = reports[sample];
    r.run = std::make_unique<SampleRun>(sample);
    r.exit_code = r.run->exit_code();
    r.output = r.run->output();
    // A run that ended with another code leaves `lines` empty, so check `exit_code` before reading
    // anything into an empty list.
    if (r.exit_code == 0) r.lines = printed_lines(r.run->folder().path());
    return r;
}

}  // namespace report_test
