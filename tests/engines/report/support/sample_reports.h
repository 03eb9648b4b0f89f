// The bundled samples' reports, each made once per test program: one
// calculation run per sample (as the front end's command line makes it),
// laid out once, shared by every test that reads them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chapter_harness.h"
#include "report_audit.h"

namespace report_test {

struct SampleReport {
    std::unique_ptr<SampleRun> run;
    int exit_code = -1;
    std::string output;
    std::vector<PrintedLine> lines;
};

// The file names of samples/*.pxn, in name order.
std::vector<std::string> sample_names();

// The test documents kept for the paths and numbers the samples no longer
// reach, as paths below the source folder
// ("tests/fixtures/documents/<name>.pxn"), in name order.
std::vector<std::string> fixture_names();

// The run and the printed lines of one sample or test document (made on
// first use).
const SampleReport& sample_report(const std::string& sample);

}  // namespace report_test
