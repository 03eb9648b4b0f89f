// tqr_run DOCUMENT: the front end's calculation run without the window.
// Reads the document as File Open does, then runs the same calculation
// command as the menu: input checks, calculation input, run header, the
// four engines and the DXF converter, in the program folder. Messages that
// the window would show in message boxes go to stderr (UTF-8), each after
// its caption line ("error", or "warning" for what an engine reported
// while ending with exit code 0). Exit code 0 only for a complete run.
// Its last two lines on stdout are always the run's verdict: "verdict: "
// with the count of the OUT verdicts of the report and their checks and
// documents (or that all are OK), and "governing: " with the check of the
// largest ratio as the result summary's row prints it (of the failing
// checks where the design is OUT, then ending in "OUT").
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CheckInputs.h"
#include "Kekka_read.h"
#include "File_io.h"
#include "GetSysVer.h"
#include "Recent_files.h"
#include "RunCal.h"
#include "tqr_process.h"
#include "tqr_text.h"

namespace {

// A message's lines are parted by a bare CR, as in the window's message
// boxes; a terminal would write each line over the one before it.
std::string Shown(const std::string& cp932) { return tqr::text::cr_lines_to_lf(tqr::text::cp932_to_utf8_lossy(cp932)); }

class Cli_hooks : public Silent_hooks {
public:
    void message_box(const std::string& text, const std::string& caption, Icon) override {
        std::fprintf(stderr, "%s\n%s\n", Shown(caption).c_str(), Shown(text).c_str());
    }
};

// The window side of the run: no screens to store, a document just read
// is unmodified, progress and results go to stdout.
class Cli_host : public RunCal::RunHost {
public:
    Cli_host(Project& prj, Frontend_hooks& ui) : prj_(prj), ui_(ui) {}
    void Screen_store_current() override {}
    int CheckInputs() override { return File_io::CheckInputs(prj_, ui_); }
    int AskSaveChanges() override { return 0; }
    bool WriteCalcInput(const std::string& path) override {
        return File_io::WriteCalcInput(prj_, path, 1, ui_);
    }
    std::string Doc_name() override { return prj_.Doc_name; }
    void Clear_changed_calc() override { prj_.Changed_calc = 0; }
    void Show_progress(const std::string& label) override { std::printf("%s\n", Shown(label).c_str()); }
    void Set_progress(const std::string& label) override { std::printf("%s\n", Shown(label).c_str()); }
    void Close_progress() override {}
    void Show_error(const std::string& text) override { std::fprintf(stderr, "error\n%s\n", Shown(text).c_str()); }
    // The run goes on after a warning; it is printed as the engine worded it.
    void Show_warning(const std::string& text) override {
        std::fprintf(stderr, "warning\n%s\n", Shown(text).c_str());
    }
    void Show_results() override { complete = true; }
    // The limit of each program, from the user's settings as the window reads it.
    bool Time_limit(int* seconds, std::string* error) override {
        const File_io::Settings_store store(prj_.Settings_file);
        return RunCal::Time_limit_setting(store.GetSetting(RunCal::kTimeLimitSection, RunCal::kTimeLimitKey),
                                          prj_.Settings_file, seconds, error);
    }
    bool complete = false;

private:
    Project& prj_;
    Frontend_hooks& ui_;
};

}  // namespace

// The run's last two lines; without results (a stopped run) they say so.
static void Print_verdict(const Kekka::Kekka_state* st) {
    if (st == nullptr) {
        std::printf("verdict: no result (the calculation run stopped)\ngoverning: none\n");
    } else {
        std::printf("%s\n%s\n", Shown(Kekka::Kekka_verdict_line(*st)).c_str(),
                    Shown(Kekka::Kekka_governing_line(*st)).c_str());
    }
    std::fflush(stdout);
}

static void ui_no_cp932(const std::string& fs_document, const std::string& bad) {
    const std::string file = fs_document.substr(fs_document.find_last_of('/') + 1);
    const std::string text = "文書名(" + tqr::text::utf8_to_cp932_lossy(file) + ")にシフトJISで表せない文字(" +
                             bad + ")があります。報告書に名前を書けないため計算を実行できません。" +
                             "文書の名前を変えて保存し直してください。";
    std::fprintf(stderr, "error\n%s\n", Shown(text).c_str());
}

// The run; `st` gets the results of a complete one.
static int Run(int argc, char** argv, Kekka::Kekka_state** st) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tqr_run DOCUMENT\n");
        return 2;
    }
    char* absolute = ::realpath(argv[1], nullptr);
    if (!absolute) {
        const std::string text = "文書(" + tqr::text::utf8_to_cp932_lossy(argv[1]) + ")が見つかりません。";
        std::fprintf(stderr, "error\n%s\n", Shown(text).c_str());
        return 1;
    }
    // Inside the system a path is CP932 text like every other string; the
    // file layer turns it back into the file system's name where it opens a
    // file. A name with no CP932 form could be neither read back nor printed
    // in the report, so the run stops before it touches anything.
    const std::string fs_document = absolute;
    std::free(absolute);
    std::string document, bad;
    if (!tqr::text::fs_name_to_cp932(fs_document, 0, &document, &bad)) {
        ui_no_cp932(fs_document, bad);
        return 1;
    }

    Cli_hooks ui;
    Project prj;
    prj.Prog_path = tqr::process::enter_program_folder();
    std::string error;
    if (!GetSysVer::ReadSysVer(prj, &error)) {
        ui.message_box(error, App_title, Frontend_hooks::Icon::critical);
        return 1;
    }
    GetVerNum::CalcVerNum(prj);
    // The settings file of the window, for the programs' time limit; a path
    // without a CP932 form leaves it unread, with the built-in limit.
    if (!tqr::text::fs_name_to_cp932(File_io::Default_settings_file(), 0, &prj.Settings_file)) prj.Settings_file.clear();
    prj.Doc_name = document.substr(document.find_last_of('/') + 1);
    prj.Doc_folder = document.substr(0, document.find_last_of('/') + 1);
    if (!File_io::ReadDocument(prj, document, ui)) return 1;

    Cli_host host(prj, ui);
    RunCal::RunEnd end = RunCal::mnuRunCal_Click(host, prj.Prog_path);
    if (end != RunCal::RunEnd::Complete) return 1;
    std::printf("calculation complete: results in %s\n", prj.Prog_path.c_str());
    static Kekka::Kekka_state results;
    // A result file the run wrote and the list cannot read is named, with
    // its line and field, and the run gives no verdict.
    if (!Kekka::Kekka_read(results, prj.Prog_path + "/" + Kekka::kKekkaFile) && !results.refused.empty()) {
        std::fprintf(stderr, "error\n%s\n", Shown(results.refused).c_str());
        return 1;
    }
    *st = &results;
    return 0;
}

int main(int argc, char** argv) {
    Kekka::Kekka_state* st = nullptr;
    const int rc = Run(argc, argv, &st);
    Print_verdict(st);
    return rc;
}
