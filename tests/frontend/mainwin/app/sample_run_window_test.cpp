// The calculation run and printing from the window as TQR_Win assembles it,
// on every sample, with the real engines, the DXF converter and the report
// viewer in a program folder of the window's own. The window must end as
// the command-line run that run.sh makes ends on the same document: the same
// files of the run, the results window with this run's results after a
// complete run, the engine's own box and no results where the chain stops.
// Printing then starts the viewer in the program folder with its two
// switches, and the viewer lays out the run's documents with them.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Cp932_text.h"
#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmKek.h"
#include "window_parts.h"
#include "frmMain.h"
#include "frmMsg.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::exists;
using tqr::test::read_bytes;
using tqr::test::write_bytes;

// The programs of a run, as run.sh finds them in its program folder.
const char* const kRunPrograms[] = {"tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::set<std::string> file_names(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) names.insert(e.path().filename().string());
    return names;
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A file of a run as two runs of the same document share it: the second
// line of a report document holds the run's date and time (from
// "TIMEDATE"), which two runs never share.
std::string comparable(const std::string& path) {
    std::string bytes = read_bytes(path);
    const std::string name = upper(fs::path(path).filename().string());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".PDT") == 0) {
        const size_t first = bytes.find("\r\n");
        const size_t second = first == std::string::npos ? first : bytes.find("\r\n", first + 2);
        if (second != std::string::npos) bytes.erase(first + 2, second - first);
    }
    return bytes;
}

// What the results window showed when it opened.
struct Results_seen {
    QString counter;
    QString title;
    bool two_rows = false;
};

// The boxes of the window as the command-line run writes them to stderr:
// each caption line, then the text. The command-line run captions an
// engine's warning "warning" and its stop "error"; the window shows both in
// its box captioned エラー.
std::string as_stderr(const std::vector<tqr::forms::Message>& boxes) {
    std::string out;
    for (const auto& m : boxes) out += m.caption.toStdString() + "\n" + m.text.toStdString() + "\n";
    return out;
}
std::string warnings_as_errors(const std::string& err) {
    std::string out;
    for (const auto& line : crlf_lines(err)) out += (line == "warning" || line == "error" ? std::string("エラー") : line) + "\n";
    return out;
}

// The main window of TQR_Win (window, input screens, figures) in a fresh
// program folder holding the programs of a run, with its own lock and
// settings folders and a scripted dialog sink. A results window is
// recorded, not shown.
struct Window_with_engines : Window_parts {
    std::vector<Results_seen> results;

    Window_with_engines() {
        for (const char* p : kRunPrograms) folder.add_program(p);
        folder.add_program("VIEWOLM2");
        assemble();
        rt.exec_modal = [this](QDialog& d) {
            if (auto* kek = dynamic_cast<frmKek*>(&d)) {
                const bool two = !kek->frm_gm.at(0)->isHidden();
                results.push_back({kek->Txt_Kek->text(), kek->Lbl_Kek_T.at(two ? 0 : 1)->text(), two});
            }
            return 0;
        };
    }
    void open(const std::string& path) {
        sink.files.push_back(QString::fromStdString(path));
        window->mnuFileOpen_Click();
    }
    // The viewer behind a recording stand-in: the stand-in notes the
    // arguments it was given and the folder it was started in, then has the
    // real viewer lay out the report with the same arguments and --check
    // (printing itself needs a display and a person at the preview).
    void record_the_viewer() {
        fs::rename(folder.file("VIEWOLM2"), folder.file("viewer.real"));
        write_bytes(folder.file("VIEWOLM2"),
                    "#!/bin/sh\n"
                    "dir=$(dirname \"$0\")\n"
                    "printf '%s\\n' \"$@\" > \"$dir/print.args\"\n"
                    "pwd -P > \"$dir/print.cwd\"\n"
                    "\"$dir/viewer.real\" \"$@\" --check > \"$dir/print.out\" 2> \"$dir/print.err\"\n"
                    "echo $? > \"$dir/print.rc\"\n");
        fs::permissions(folder.file("VIEWOLM2"), fs::perms::owner_all);
    }
};

// The first case of a result-case file as the results window shows it: the
// counter of the first of its cases, the case name that starts the title,
// and the layout of its pile-row count.
Results_seen expected_results(const std::string& kekka) {
    const auto lines = crlf_lines(read_bytes(kekka));
    Results_seen r;
    if (lines.empty()) return r;
    int cases = 0, rows = 0;
    std::istringstream(lines[0]) >> cases >> rows;
    r.counter = cases > 0 ? QStringLiteral("1/%1").arg(cases) : QStringLiteral("0/0");
    if (cases > 0 && lines.size() > 2) r.title = tqr::forms::to_qstring(lines[2]);
    r.two_rows = rows == 2;
    return r;
}

class SampleRunFromTheWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleRunFromTheWindow, EndsAsTheCommandLineRunAndPrintsThroughTheViewer) {
    const std::string sample = std::string(TQR_SOURCE_DIR) + "/samples/" + GetParam();

    // The command-line run of run.sh on the sample, in a folder of its own.
    tqr::test::ProgramFolder cli;
    cli.add_all_data();
    for (const char* p : kRunPrograms) cli.add_program(p);
    cli.add_program("tqr_run");
    const auto cli_before = file_names(cli.path());
    const auto reference = cli.run("tqr_run", {sample});
    ASSERT_TRUE(reference.exit_code == 0 || reference.exit_code == 1) << reference.err;

    // The user opens the sample (a copy under its own name, so that nothing
    // the window might save reaches the samples) and runs the calculation
    // from its menu.
    Window_with_engines w;
    ASSERT_EQ(w.window->Form_Load(), frmMain::Start::shown);
    const std::string doc = w.docs.file(GetParam());
    fs::copy_file(sample, doc);
    w.open(doc);
    ASSERT_EQ(w.window->prj.Doc_name, GetParam());
    for (const auto& m : w.sink.messages)
        ADD_FAILURE() << "box on opening: " << m.caption.toStdString() << ": " << m.text.toStdString();
    w.sink.messages.clear();
    const auto window_before = file_names(w.folder.path());
    w.window->mnuRunCal->trigger();
    EXPECT_TRUE(w.window->isEnabled());
    EXPECT_EQ(w.window->findChild<frmMsg*>(), nullptr) << "the progress window stayed";

    {
        SCOPED_TRACE("how the run ended");
        // The window's boxes are what the command-line run wrote to stderr:
        // none after a complete run, the engine's own message where the
        // chain stopped.
        EXPECT_EQ(as_stderr(w.sink.messages), warnings_as_errors(reference.err));
        if (reference.exit_code == 0) {
            ASSERT_EQ(w.results.size(), 1u) << "a complete run opens the results window once";
            const Results_seen want = expected_results(cli.file("CW_KEKKA.DAT"));
            EXPECT_EQ(w.results[0].counter, want.counter);
            EXPECT_TRUE(w.results[0].title.startsWith(want.title))
                << w.results[0].title.toStdString() << " for " << want.title.toStdString();
            EXPECT_EQ(w.results[0].two_rows, want.two_rows);
        } else {
            EXPECT_TRUE(w.results.empty()) << "a stopped run opened the results window";
        }
        EXPECT_EQ(w.window->prj.Changed_calc, 0);
    }
    {
        SCOPED_TRACE("the files of the run");
        // The same files written, with the same bytes: the same calculation
        // input, run header, results, report and drawing.
        std::set<std::string> cli_new, window_new;
        for (const auto& n : file_names(cli.path()))
            if (!cli_before.count(n)) cli_new.insert(n);
        for (const auto& n : file_names(w.folder.path()))
            if (!window_before.count(n)) window_new.insert(n);
        EXPECT_EQ(window_new, cli_new);
        EXPECT_TRUE(cli_new.count("DMV_WIN.CAL"));
        for (const auto& n : cli_new) {
            // The finished mark holds the digests of the time-stamped
            // documents, compared here without their stamps.
            if (n == "TIMEDATE" || n == "TQR_RUN.END" || !window_new.count(n)) continue;
            EXPECT_EQ(comparable(w.folder.file(n)), comparable(cli.file(n))) << n;
        }
    }
    {
        SCOPED_TRACE("printing");
        // After the run the input counts as calculated: printing asks
        // nothing and starts the viewer with its two switches and no file
        // name, in the program folder, where it finds the run's documents.
        w.record_the_viewer();
        w.sink.messages.clear();
        w.window->Toolbar1_buttons.at(6)->trigger();
        for (const auto& m : w.sink.messages)
            ADD_FAILURE() << "box on printing: " << m.caption.toStdString() << ": " << m.text.toStdString();
        EXPECT_TRUE(w.window->isEnabled());
        ASSERT_TRUE(exists(w.folder.file("print.args"))) << "the viewer was not started";
        EXPECT_EQ(read_bytes(w.folder.file("print.args")), "/NOTEDIT\n/PDTOPEN\n");
        EXPECT_EQ(read_bytes(w.folder.file("print.cwd")), fs::canonical(w.folder.path()).string() + "\n");
        const std::string rc = read_bytes(w.folder.file("print.rc"));
        const std::string out = read_bytes(w.folder.file("print.out"));
        const std::string err = read_bytes(w.folder.file("print.err"));
        bool documents = false;
        for (const auto& n : file_names(w.folder.path()))
            if (upper(n).rfind("CW_", 0) == 0 && upper(n).size() > 4 && upper(n).substr(upper(n).size() - 4) == ".PDT")
                documents = true;
        if (!documents) {
            // A chain that stopped before the check list leaves nothing to print.
            EXPECT_EQ(rc, "1\n");
            EXPECT_NE(err.find("CW_*.PDT"), std::string::npos) << err;
        } else {
            // The viewer takes the switches and lays out every document
            // without a note.
            EXPECT_EQ(err, "");
            EXPECT_EQ(rc, "0\n");
            EXPECT_EQ(out, "");
        }
    }
}

// Every sample of the samples folder.
std::vector<std::string> samples() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples"))
        if (e.path().extension() == ".pxn") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRunFromTheWindow, ::testing::ValuesIn(samples()),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
