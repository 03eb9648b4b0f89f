// The tests' temporary folders are removed however the test ends: an
// engine's fatal stop in a death test ends its child through exit(), which
// runs none of the test's destructors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

using tqr::test::exists;
using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

TEST(TempFolder, AFolderMadeInADeathTestGoesWithItsChild) {
    TempFolder parent;
    const std::string note = parent.file("made");
    EXPECT_EXIT(
        {
            TempFolder child;
            write_bytes(note, child.path());
            std::exit(1);
        },
        testing::ExitedWithCode(1), "");
    const std::string made = read_bytes(note);
    ASSERT_FALSE(made.empty());
    EXPECT_FALSE(exists(made));
    EXPECT_TRUE(exists(parent.path()));  // the child took only its own
}

}  // namespace
