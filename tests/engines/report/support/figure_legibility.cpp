#include "figure_legibility.h"

#include "test_support.h"
#include "tqr_text.h"
#include "vw_select.h"

namespace report_test {

std::vector<std::string> figure_legibility_notes(const std::string& folder, const std::string& figure) {
    // A title line, the run's date line and the figure alone on its page.
    const std::string doc = "FIGURE\r\n  26  12  16  15  33  36        TEST-1\r\n$1                  " + figure + "\r\n";
    tqr::test::write_bytes(folder + "/CW_99FIG.PDT", doc);
    const tqr::viewer::Report report = tqr::viewer::layout_report(folder);
    std::vector<std::string> out;
    for (const auto& n : tqr::viewer::legibility_notes(report, "CW_99FIG.PDT"))
        out.push_back(tqr::text::cp932_to_utf8_lossy(n.text));
    return out;
}

}  // namespace report_test
