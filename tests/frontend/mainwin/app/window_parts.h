// The parts of TQR_Win's window as the program assembles them (the window,
// its input screens and their figures) in a fresh program folder with its
// own lock, settings and documents folders and a scripted dialog sink; the
// fixtures of the window tests build on it.
#pragma once

#include <filesystem>
#include <memory>

#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"
#include "test_support.h"

struct Window_parts {
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder home;
    tqr::test::TempFolder docs;
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    std::unique_ptr<frmMain> window;
    std::unique_ptr<screens::Screens> s;
    std::shared_ptr<figures::Section_state> section;

    Window_parts() { folder.add_all_data(); }
    // The window on the folder and its screens, with the figures when every
    // screen is built.
    void assemble(screens::Screens::Build build = screens::Screens::Build::all) {
        tqr::test::use_own_desktop_folders(home);
        window = std::make_unique<frmMain>(rt, folder.path());
        s = std::make_unique<screens::Screens>(*window, build);
        if (build == screens::Screens::Build::all) section = figures::install_figures(*s);
    }
    // A run leaves the program folder current; it goes with the fixture.
    ~Window_parts() {
        s.reset();
        window.reset();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    }
};
