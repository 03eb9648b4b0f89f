// TQR_Win's window after start-up, in its own program and settings folders
// (a fresh temporary program folder, its own lock and settings, a scripted
// dialog sink), started as the program starts it: every screen built before
// the window shows (Build::all, with the figures), or screen 1 alone and
// the rest by finish() (Build::first_screen, as TQR_Win does once its
// window is drawn).
#pragma once

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"
#include "test_support.h"
#include "window_parts.h"
#include "window_state.h"

struct Started_window : Window_parts {
    using Build = screens::Screens::Build;
    bool started = false;

    explicit Started_window(Build build = Build::all) {
        assemble(build);
        started = window->Form_Load() == frmMain::Start::shown;
    }
    // What TQR_Win does once screen 1 is drawn.
    void finish() {
        window->finish_start([this] {
            if (!s->build_rest()) return false;
            section = figures::install_figures(*s);
            return true;
        });
    }
    // The dump once the events that start-up posted (layouts, resizes)
    // have been handled: two windows are compared when both are at rest.
    std::vector<std::string> state() {
        QCoreApplication::processEvents();
        return window_state(*window, *s);
    }
};
