// A main window with its real screens (no doubles) in a fresh program
// folder, for the tests of one screen's binding, grids and option rules.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"
#include "test_support.h"

// Builds the main window and its screens over a scripted sink, with a program folder and a home
// folder of their own. Data and desktop folders are set up before the window is made from the
// folder's path. load shows a record with both change marks cleared; changed clears them again and
// runs the screen's compare.
struct Real_screens : ::testing::Test {
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder home;
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    std::unique_ptr<frmMain> window;
    std::unique_ptr<screens::Screens> s;

    Real_screens() {
        folder.add_all_data();
        tqr::test::use_own_desktop_folders(home);
        window = std::make_unique<frmMain>(rt, folder.path());
        s = std::make_unique<screens::Screens>(*window);
    }
    ~Real_screens() override {
        // The screens were built from the window, so they are released before it.
        s.reset();
        window.reset();
    }
    tqr::forms::Text_box& txt(const char* a, int16_t i) { return s->form.txt(a, i); }
    tqr::forms::Option_button& opt(const char* a, int16_t i) { return s->form.opt(a, i); }
    Project_input& inp() { return s->prj.inp; }
    void load(int16_t n, const Project& record) {
        s->prj = record;
        s->prj.Changed_calc = 0;
        s->prj.Changed_save = 0;
        s->Screen_load(n);
    }
    bool changed(int16_t n) {
        s->prj.Changed_calc = 0;
        s->prj.Changed_save = 0;
        s->Screen_changed(n);
        // Both marks have to be set to count as a change.
        return s->prj.Changed_calc != 0 && s->prj.Changed_save != 0;
    }
};
