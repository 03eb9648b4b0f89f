// The main of the non-Qt test programs: gtest's own, narrowed to a batch
// when ctest runs the program as one of several batches.
#include <gtest/gtest.h>

#include "test_batch.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tqr::test::select_batch();
    return RUN_ALL_TESTS();
}
