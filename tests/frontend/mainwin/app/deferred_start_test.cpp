// The program's start builds screen 1 before the window shows and the other
// screens once it is drawn: the window then ends exactly as a start that
// builds every screen first, and screen 1 reads the same from the start.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "started_window.h"

namespace {

using Lines = std::vector<std::string>;
using Build = Started_window::Build;

// The lines of what the user sees first: screen 1 (its tab control and
// whatever lies inside it), the menus and tool bars, the status bar and the
// title.
Lines screen1_lines(const Lines& dump) {
    Lines out;
    for (const auto& l : dump)
        if (l.rfind("tab_gm(0)", 0) == 0 || l.find("/tab_gm(0)/") != std::string::npos || l.rfind("action ", 0) == 0 ||
            l.rfind("status ", 0) == 0 || l.rfind("title ", 0) == 0)
            out.push_back(l);
    return out;
}

TEST(DeferredStart, EndsAsAStartThatBuildsEveryScreenFirst) {
    Lines eager, first_shown, deferred;
    {
        Started_window all(Build::all);
        ASSERT_TRUE(all.started);
        eager = all.state();
    }
    {
        Started_window later(Build::first_screen);
        ASSERT_TRUE(later.started);
        first_shown = later.state();
        later.finish();
        deferred = later.state();
        // Finishing twice builds and sets nothing more.
        later.finish();
        EXPECT_EQ(later.state(), deferred);
        EXPECT_TRUE(later.sink.messages.empty());
    }
    EXPECT_EQ(differences(eager, deferred), "");
    // Screen 1 and the window's entries, as the user first sees them,
    // already read as they will.
    const Lines eager1 = screen1_lines(eager), shown1 = screen1_lines(first_shown);
    ASSERT_FALSE(eager1.empty());
    EXPECT_EQ(differences(eager1, shown1), "");
}

}  // namespace
