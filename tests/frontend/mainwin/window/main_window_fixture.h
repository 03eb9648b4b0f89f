// A main window started in a fresh temporary program folder, with its own
// lock and settings folders and a scripted dialog sink: no modal dialog
// opens and no file of the user is touched.
#pragma once

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Cp932_text.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "frmMain.h"
#include "test_support.h"

struct Main_window_fixture {
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder home;  // runtime/ for the lock, config/ for the settings
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    std::unique_ptr<frmMain> window;

    Main_window_fixture() {
        folder.add_all_data();
        tqr::test::use_own_desktop_folders(home);
    }
    frmMain& make() {
        window = std::make_unique<frmMain>(rt, folder.path());
        return *window;
    }
    frmMain& start() {
        make();
        const auto how = window->Form_Load();
        EXPECT_EQ(how, frmMain::Start::shown);
        return *window;
    }
    std::string settings_file() const { return home.path() + "/config/PXN_SI/PXN_SI.conf"; }
};

// CP932 bytes of a UTF-8 literal, as the record holds them.
inline std::string cp(const QString& text) { return tqr::forms::to_cp932(text).value(); }
