// The bundled samples' reports, each made once per test program: one
// calculation run per sample (as the front end's command line makes it),
// laid out once, shared by every test that reads them.
#pragma once

#include <gtest/gtest.h>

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

// The file names of samples/*.pxn, in name order, then the documents of
// tests/fixtures/documents (with that folder): the failing designs kept
// there are the only reports that print failed checks.
std::vector<std::string> sample_names();

// A sample's file name as a test name: "SAMPLE.pxn" -> "SAMPLE".
std::string sample_test_name(const testing::TestParamInfo<std::string>& info);

// The run and the printed lines of one sample (made on first use).
const SampleReport& sample_report(const std::string& sample);

}  // namespace report_test
