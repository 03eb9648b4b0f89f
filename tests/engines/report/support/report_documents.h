// The documents a report must hold, worked out from the structure flags of a
// run by the report's table of documents, independently of the driver's own
// list of steps, so that a chapter the driver forgets (or writes under a
// wrong condition or number) shows as a difference.
#pragma once

#include <string>
#include <vector>

namespace report_test {

// What decides which documents a run writes.
struct ReportFlags {
    int kozo_sw = 0;    // 0 curtain type, 1 free-standing sheet-pile type
    int kei_sw = 0;     // calculation method 0 to 4
    int sekkei_sw = 0;  // 0 allowable stress, 1 limit state
    int kui_hon = 1;    // pile rows
    int n_case = 0;     // load cases of the pile result file
    int n_yat = 0;      // uplift cases
    int n_jisin = 0;    // 1 with the earthquake pair
    int n_tagai = 0;    // other external forces
    bool neg_friction = false;      // negative skin friction at the first pile row
    bool embedment_records = true;  // "K_NEIRE.SIK" or "K_TUGIT.SIK" written by the calculation
};

struct ExpectedDocument {
    std::string name;   // "CW_nnXXX.PDT"
    std::string title;  // its title line, CP932; the fixed start of it for the per-case documents
    bool title_is_prefix = false;
};

// The documents of a report with these flags, in file-name order.
std::vector<ExpectedDocument> expected_documents(const ReportFlags& f);
std::vector<std::string> expected_pdt_names(const ReportFlags& f);

// The flags of the run left in a program folder, read from its result files
// with the report generator's own readers.
ReportFlags run_flags(const std::string& folder);

}  // namespace report_test
