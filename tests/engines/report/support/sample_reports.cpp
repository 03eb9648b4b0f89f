#include "sample_reports.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

namespace report_test {

namespace {

std::vector<std::string> documents_in(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/" + folder)) {
        if (e.path().extension() == ".pxn") names.push_back(prefix + e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> sample_names() {
    std::vector<std::string> names = documents_in("samples", "");
    for (const std::string& f : documents_in("tests/fixtures/documents", "tests/fixtures/documents/"))
        names.push_back(f);
    return names;
}

std::string sample_test_name(const testing::TestParamInfo<std::string>& info) {
    // A test name holds letters, digits and underscores only.
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

const SampleReport& sample_report(const std::string& sample) {
    static std::map<std::string, SampleReport> reports;
    auto it = reports.find(sample);
    if (it != reports.end()) return it->second;
    SampleReport& r = reports[sample];
    r.run = std::make_unique<SampleRun>(sample);
    r.exit_code = r.run->exit_code();
    r.output = r.run->output();
    if (r.exit_code == 0) r.lines = printed_lines(r.run->folder().path());
    return r;
}

}  // namespace report_test
