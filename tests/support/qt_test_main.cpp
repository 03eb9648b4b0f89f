// The main of the front end's tests: one QApplication for all of them,
// offscreen, so widgets can be built, shown and grabbed without a display;
// narrowed to a batch when ctest runs the program as one of several batches.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "test_batch.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tqr::test::select_batch();
    return RUN_ALL_TESTS();
}
