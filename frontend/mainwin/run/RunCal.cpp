#include "RunCal.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "tqr_process.h"
#include "tqr_text.h"

namespace RunCal {

const std::vector<std::string> kOldOutputs = {"*.sik", "*.pdt", "Z*.pzk", "*.qqq",
                                              "*.pfm", "*.pzk", "CW_KEKKA.DAT"};

namespace {

// The engines of the chain, in order; the progress label changes before the report generator.
struct ChainStep {
    const char* command;
    const char* label_before;  // nullptr: unchanged
};
const ChainStep kChain[] = {
    {"tqrchk.exe", nullptr},
    {"tqrcal.exe", nullptr},
    {"tqrprn.exe", "帳票データ作成中"},
    {"tqrrlt.exe", nullptr},
};

constexpr const char* kCalcInput = "DMV_WIN.CAL";
constexpr const char* kProgressLabel = "計  算  中";

// Writes a small text file of the run (CP932, CR LF after every line).
bool WriteLines(const std::string& name, const std::vector<std::string>& lines, std::string* error) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return tqr::text::write_file_atomic(name, bytes, error);
}

std::string EnterFolder(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0) return "cannot enter the program folder " + folder;
    return {};
}

}  // namespace

std::string CalDataName(const std::string& doc_name) {
    if (doc_name.empty()) return "UNTITLED";
    // The extension with its dot is four characters; a shorter name keeps
    // what it has rather than becoming empty.
    if (doc_name.size() <= 4) return doc_name;
    return doc_name.substr(0, doc_name.size() - 4);
}

std::vector<std::string> TimeDateLines(const std::tm& t) {
    char date[32], time[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", t.tm_year % 100, t.tm_mon + 1, t.tm_mday);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return {date, time};
}

ShellResult Shell_wait(const std::string& command) {
    // The command line is a bare program name: it is looked up in the
    // current folder, which the run has made the program folder, and never
    // handed to a shell.
    ShellResult r;
    auto run = tqr::process::run_program_in(".", command, {}, true);
    if (!run.started) {
        r.message = run.error;
        return r;
    }
    r.exit_code = run.exit_code;
    std::string_view err = run.err_output;
    if (err.substr(0, 6) == "error\n") err.remove_prefix(6);  // the caption line
    while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.remove_suffix(1);
    r.message = std::string(err);
    if (r.exit_code != 0 && r.exit_code != 1 && r.message.empty()) {
        r.message = command + (r.exit_code < 0 ? ": ended abnormally" : ": ended with exit code " +
                                                                          std::to_string(r.exit_code));
    }
    return r;
}

RunEnd mnuRunCal_Click(RunHost& host, const std::string& folder) {
    std::string err = EnterFolder(folder);
    if (!err.empty()) {
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    host.Screen_store_current();
    if (host.CheckInputs() == 1) return RunEnd::Checked;
    if (host.AskSaveChanges() == 2) return RunEnd::Cancelled;

    EnterFolder(folder);
    for (const auto& pattern : kOldOutputs) tqr::text::delete_pattern(".", pattern);

    if (!host.WriteCalcInput(kCalcInput)) {
        // The writer has said why; the engines would read a stale or missing input.
        return RunEnd::SetupFailed;
    }

    host.Show_progress(kProgressLabel);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    if (!WriteLines("CAL_DATA", {CalDataName(host.Doc_name())}, &err) ||
        !WriteLines("TIMEDATE", TimeDateLines(local), &err)) {
        host.Close_progress();
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    host.Clear_changed_calc();

    for (const auto& step : kChain) {
        if (step.label_before) host.Set_progress(step.label_before);
        ShellResult r = Shell_wait(step.command);
        // Anything but 0 stops the chain: 1 is the engine's own fatal stop,
        // any other code (a crash) must never pass for success.
        if (r.exit_code != 0) {
            host.Close_progress();
            if (!r.message.empty()) host.Show_error(r.message);
            return RunEnd::EngineStopped;
        }
    }

    if (!WriteLines("DXF_CONV.TMP", {"GSNPLT.PLT", "GSNPLT.DXF", "0.0", "0.0"}, &err)) {
        host.Close_progress();
        host.Show_error(err);
        return RunEnd::ConverterFailed;
    }
    ShellResult conv = Shell_wait("DXF_PLT.EXE");
    host.Close_progress();
    if (conv.exit_code != 0) {
        if (!conv.message.empty()) host.Show_error(conv.message);
        return RunEnd::ConverterFailed;
    }
    host.Show_results();
    return RunEnd::Complete;
}

}  // namespace RunCal
