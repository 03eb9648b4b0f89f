// A stand-in for the main window that records what the procedures asked of it.
#pragma once

#include <string>
#include <vector>

#include "Frontend_hooks.h"

struct Recording_hooks : Frontend_hooks {
    struct Box {
        std::string text, caption;
        Icon icon;
    };
    std::vector<Box> boxes;
    std::string window_title = "old title";
    int cursor_on = 0, cursor_off = 0;

    void message_box(const std::string& text, const std::string& caption, Icon icon) override {
        boxes.push_back({text, caption, icon});
    }
    void set_title(const std::string& t) override { window_title = t; }
    std::string title() const override { return window_title; }
    void set_wait_cursor(bool on) override { ++(on ? cursor_on : cursor_off); }
};
