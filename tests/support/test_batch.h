// Running a test program's tests in batches: ctest starts each program a
// few times, each start running one batch of its tests, instead of once per
// test (a start of a large sanitizer build costs more than most tests).
#pragma once

#include <string>
#include <vector>

namespace tqr::test {

// The full names ("Suite.Test") of the tests of batch `index` of `count`,
// in the order gtest runs them.
std::vector<std::string> batch_tests(int index, int count);

// When TQR_TEST_BATCH is "i/n" (0 <= i < n), narrows the run to batch i of
// n: the tests of one document parameter (a name such as "FRAME", shared by
// several suites) go to one batch, so the document's run made once per
// process serves all of them; every other test is dealt out in turn, which
// spreads a slow suite over all batches. Without the variable, in a death
// test's child, or with a --gtest_filter on the command line every test runs
// as selected on the command line.
// Call after InitGoogleTest.
void select_batch();

}  // namespace tqr::test
