// A stand-in for the main window of the file commands: scripted answers
// and dialog choices, and a record of every question, dialog and change of
// the recent-file menu.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "recording_hooks.h"

struct Window_double : Recording_hooks {
    struct Question {
        std::string text, caption;
    };
    struct Dialog {
        bool save;
        File_dialog settings;
    };
    // Answers in order; a question beyond them is answered Cancel.
    std::deque<Answer> answers;
    std::vector<Question> questions;
    // Paths the dialogs return in order; nullopt (or none left) cancels.
    std::deque<std::optional<std::string>> choices;
    std::vector<Dialog> dialogs;
    std::array<std::string, 6> captions{"-", "RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4", "RecentFile5"};
    std::array<bool, 6> visible{};

    Answer ask_yes_no_cancel(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        if (answers.empty()) return Answer::cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool open_dialog(const File_dialog& d, std::string* path, std::string* file_title) override {
        return dialog(false, d, path, file_title);
    }
    bool save_dialog(const File_dialog& d, std::string* path, std::string* file_title) override {
        return dialog(true, d, path, file_title);
    }
    std::string recent_caption(int index) const override { return captions.at(static_cast<size_t>(index)); }
    void set_recent_caption(int index, const std::string& caption) override {
        captions.at(static_cast<size_t>(index)) = caption;
    }
    void set_recent_visible(int index, bool on) override { visible.at(static_cast<size_t>(index)) = on; }

private:
    bool dialog(bool save, const File_dialog& d, std::string* path, std::string* file_title) {
        dialogs.push_back({save, d});
        if (choices.empty() || !choices.front()) {
            if (!choices.empty()) choices.pop_front();
            return false;
        }
        *path = *choices.front();
        choices.pop_front();
        *file_title = path->substr(path->find_last_of('/') + 1);
        return true;
    }
};
