// The batches ctest runs a test program in: every test in exactly one
// batch, and the tests of one document parameter together.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "test_batch.h"

namespace {

// Documents by name, as the report tests take the samples, and an indexed
// table: only the named ones are kept together.
class BatchDocument : public testing::TestWithParam<std::string> {};
TEST_P(BatchDocument, First) { EXPECT_FALSE(GetParam().empty()); }
TEST_P(BatchDocument, Second) { EXPECT_FALSE(GetParam().empty()); }
INSTANTIATE_TEST_SUITE_P(Samples, BatchDocument, testing::Values("SAMPLE", "FRAME", "KURODA"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });
class BatchRow : public testing::TestWithParam<int> {};
TEST_P(BatchRow, Holds) { EXPECT_GE(GetParam(), 0); }
INSTANTIATE_TEST_SUITE_P(Rows, BatchRow, testing::Range(0, 6));

std::vector<std::string> all_tests() {
    std::vector<std::string> names;
    const testing::UnitTest& u = *testing::UnitTest::GetInstance();
    for (int s = 0; s < u.total_test_suite_count(); ++s)
        for (int k = 0; k < u.GetTestSuite(s)->total_test_count(); ++k) {
            const testing::TestInfo& t = *u.GetTestSuite(s)->GetTestInfo(k);
            names.push_back(std::string(t.test_suite_name()) + "." + t.name());
        }
    return names;
}

TEST(TestBatch, EveryTestInExactlyOneBatch) {
    const auto all = all_tests();
    for (int count : {1, 2, 3, 7, 50}) {
        SCOPED_TRACE(count);
        std::map<std::string, int> seen;
        for (int i = 0; i < count; ++i)
            for (const auto& name : tqr::test::batch_tests(i, count)) ++seen[name];
        EXPECT_EQ(seen.size(), all.size());
        for (const auto& name : all) EXPECT_EQ(seen[name], 1) << name;
    }
}

TEST(TestBatch, ADocumentsTestsShareABatchIndexedRowsAreDealtOut) {
    const int count = 3;
    std::map<std::string, int> batch_of;
    for (int i = 0; i < count; ++i)
        for (const auto& name : tqr::test::batch_tests(i, count)) batch_of[name] = i;
    for (const char* doc : {"SAMPLE", "FRAME", "KURODA"})
        EXPECT_EQ(batch_of[std::string("Samples/BatchDocument.First/") + doc],
                  batch_of[std::string("Samples/BatchDocument.Second/") + doc])
            << doc;
    // Three documents over three batches: one each.
    EXPECT_NE(batch_of["Samples/BatchDocument.First/SAMPLE"], batch_of["Samples/BatchDocument.First/FRAME"]);
    EXPECT_NE(batch_of["Samples/BatchDocument.First/FRAME"], batch_of["Samples/BatchDocument.First/KURODA"]);
    // Six rows in turn over three batches: two in each.
    std::map<int, int> rows_per_batch;
    for (int r = 0; r < 6; ++r) ++rows_per_batch[batch_of["Rows/BatchRow.Holds/" + std::to_string(r)]];
    ASSERT_EQ(rows_per_batch.size(), 3u);
    for (const auto& [b, n] : rows_per_batch) EXPECT_EQ(n, 2) << "batch " << b;
}

}  // namespace
