// A main window with its screens in a fresh temporary program folder, the
// procedures of the later screen parts replaced by recording doubles, and
// each screen's branch by a double that records load, compare and store
// (with the screen shown at that moment).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"
#include "test_support.h"

struct Screens_fixture {
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder home;
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    std::unique_ptr<frmMain> window;
    std::unique_ptr<screens::Screens> s;
    std::vector<std::string> log;
    bool differs[9] = {};

    Screens_fixture() {
        folder.add_all_data();
        tqr::test::use_own_desktop_folders(home);
        window = std::make_unique<frmMain>(rt, folder.path());
        s = std::make_unique<screens::Screens>(*window);
        screens::record_procs(s->procs, log);
        for (int16_t n = 1; n <= 8; ++n) {
            auto& b = s->branch[n];
            b.load = [this, n] { log.push_back(tag("load", n)); };
            b.store = [this, n] { log.push_back(tag("store", n)); };
            b.changed = [this, n] {
                log.push_back(tag("changed", n));
                return differs[n];
            };
        }
    }
    ~Screens_fixture() {
        s.reset();
        window.reset();
    }
    // "load(5) shown 2": the branch's screen and Cur_screen as it ran.
    std::string tag(const char* what, int16_t n) const {
        return std::string(what) + "(" + std::to_string(n) + ") shown " + std::to_string(window->prj.Cur_screen);
    }
    frmMain& start() {
        EXPECT_EQ(window->Form_Load(), frmMain::Start::shown);
        log.clear();
        return *window;
    }
};
