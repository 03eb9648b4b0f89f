// What err_stop writes to stderr, as a matcher for death tests: exactly the
// caption line and the text (given as UTF-8), nothing more.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

inline testing::Matcher<const std::string&> fatal(const char8_t* text) {
    return testing::Matcher<const std::string&>("error\n" + tqr::test::u8s(text) + "\n");
}
