// The program's start builds screen 1 before the window shows and the other
// screens once it is drawn: the window then ends exactly as a start that
// builds every screen first, and screen 1 reads the same from the start.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"
#include "test_support.h"
#include "window_state.h"

namespace {

using Lines = std::vector<std::string>;
using Build = screens::Screens::Build;

// TQR_Win's window started one way or the other, in its own folders.
struct Started {
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder home;
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    std::unique_ptr<frmMain> window;
    std::unique_ptr<screens::Screens> s;

    explicit Started(Build build) {
        folder.add_all_data();
        tqr::test::use_own_desktop_folders(home);
        window = std::make_unique<frmMain>(rt, folder.path());
        s = std::make_unique<screens::Screens>(*window, build);
        if (build == Build::all) figures::install_figures(*s);
        EXPECT_EQ(window->Form_Load(), frmMain::Start::shown);
    }
    ~Started() {
        s.reset();
        window.reset();
    }
    // What TQR_Win does once screen 1 is drawn.
    void finish() {
        window->finish_start([this] {
            if (!s->build_rest()) return false;
            figures::install_figures(*s);
            return true;
        });
    }
    Lines state() {
        QCoreApplication::processEvents();
        return window_state(*window, *s);
    }
};

// The lines of `a` that `b` lacks, a few of them, for a readable failure.
std::string only_in(const Lines& a, const Lines& b) {
    const std::set<std::string> other(b.begin(), b.end());
    std::string out;
    int shown = 0;
    for (const auto& l : a)
        if (!other.count(l) && shown++ < 10) out += l + "\n";
    return out;
}

// The lines of screen 1: its tab control and whatever lies inside it.
Lines screen1_lines(const Lines& dump) {
    Lines out;
    for (const auto& l : dump)
        if (l.rfind("tab_gm(0)", 0) == 0 || l.find("/tab_gm(0)/") != std::string::npos) out.push_back(l);
    return out;
}

TEST(DeferredStart, EndsAsAStartThatBuildsEveryScreenFirst) {
    Lines eager, first_shown, deferred;
    {
        Started all(Build::all);
        eager = all.state();
    }
    {
        Started later(Build::first_screen);
        first_shown = later.state();
        later.finish();
        deferred = later.state();
        // Finishing twice builds and sets nothing more.
        later.finish();
        EXPECT_EQ(later.state(), deferred);
        EXPECT_TRUE(later.sink.messages.empty());
    }
    EXPECT_EQ(only_in(eager, deferred), "");
    EXPECT_EQ(only_in(deferred, eager), "");
    EXPECT_EQ(eager, deferred);
    // Screen 1, as the user first sees it, already reads as it will.
    const Lines eager1 = screen1_lines(eager), shown1 = screen1_lines(first_shown);
    ASSERT_FALSE(eager1.empty());
    EXPECT_EQ(only_in(eager1, shown1), "");
    EXPECT_EQ(only_in(shown1, eager1), "");
}

}  // namespace
