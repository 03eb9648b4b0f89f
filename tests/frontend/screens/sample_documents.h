// The bundled samples read as the window's Open reads them, for the
// screens' tests: a hooks sink that keeps the messages instead of showing
// them, and the reads themselves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "File_io.h"
#include "Frontend_hooks.h"
#include "Project_input.h"
#include "test_support.h"

struct Quiet_hooks : Frontend_hooks {
    std::vector<std::string> texts;
    void message_box(const std::string& text, const std::string&, Icon) override { texts.push_back(text); }
    void set_title(const std::string&) override {}
    std::string title() const override { return {}; }
    void set_wait_cursor(bool) override {}
};

// A fresh record of the program: its version ("1.1.0") is what the
// calculation input carries.
inline Project program_record() {
    Project prj;
    prj.Ver_num = 10110;
    return prj;
}

// The document at `path` read into `start`.
inline Project read_sample(const std::string& path, Project start = program_record()) {
    Quiet_hooks hooks;
    EXPECT_TRUE(File_io::ReadDocument(start, path, hooks)) << path;
    return start;
}

// The sample `name` read into `start` from a copy in the program folder, so
// that the document the window holds lies beside its programs.
inline Project read_sample_copy(const tqr::test::ProgramFolder& folder, const char* name, Project start) {
    const std::string path = folder.path() + "/" + std::filesystem::path(name).filename().string();
    std::filesystem::copy_file(tqr::test::document_path(name), path,
                               std::filesystem::copy_options::overwrite_existing);
    return read_sample(path, std::move(start));
}
