#include "RunCal.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "Run_lock.h"
#include "Run_set.h"
#include "tqr_process.h"
#include "tqr_text.h"

namespace RunCal {

const std::vector<std::string>& kOldOutputs = Run_set::RUN_OUTPUTS;
const std::vector<std::string> kRunPrograms = {"tqrchk.exe", "tqrcal.exe", "tqrprn.exe", "tqrrlt.exe",
                                               "DXF_PLT.EXE"};

tqr::process::RunResult RunHost::Wait_program(const std::string& command, int time_limit_seconds) {
    return tqr::process::run_program_in(".", command, {}, true, time_limit_seconds);
}

bool RunHost::Time_limit(int* seconds, std::string* error) {
    (void)error;
    *seconds = kDefaultTimeLimit;
    return true;
}

bool Time_limit_setting(const std::string& value, const std::string& where, int* seconds, std::string* error) {
    if (value.empty()) {
        *seconds = kDefaultTimeLimit;
        return true;
    }
    long n = 0;
    bool ok = value.size() <= 6;
    for (char c : value) {
        ok = ok && c >= '0' && c <= '9';
        if (ok) n = n * 10 + (c - '0');
    }
    if (ok && n >= 1 && n <= kMaxTimeLimit) {
        *seconds = static_cast<int>(n);
        return true;
    }
    *error = "設定ファイル(" + where + ")の [" + kTimeLimitSection + "] " + kTimeLimitKey + " の値(" +
             value + ")が正しくありません。プログラム 1 つの制限時間を 1～" +
             std::to_string(kMaxTimeLimit) + " の秒数で指定してください。";
    return false;
}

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
// The new calculation input until the previous run's outputs are gone.
constexpr const char* kCalcInputNew = "DMV_WIN.NEW";
constexpr const char* kProgressLabel = "計  算  中";

// The texts of the run control; "%P" is the program, "%D" the detail.
struct MessageText {
    RunMessage id;
    const char* text;
};
const MessageText kMessages[] = {
    {RunMessage::NotFound, "プログラム(%P)がプログラムフォルダーに見つかりません。"},
    {RunMessage::NotExecutable, "プログラム(%P)はプログラムフォルダーにありますが、実行できるファイルではありません。"},
    {RunMessage::CannotStart, "プログラム(%P)を起動できません。(%D)"},
    {RunMessage::Signalled, "%Pがシグナル %D で異常終了しました。"},
    {RunMessage::ExitCode, "%Pが終了コード %D で終了しました。"},
    {RunMessage::TimedOut, "%Pが制限時間(%D秒)を過ぎても終了しないため、強制終了しました。計算を中止します。"},
    {RunMessage::SilentExit1, "%Pが終了コード 1 で終了しました（メッセージなし）"},
    {RunMessage::Busy, "このプログラムフォルダーでは別の計算が実行中です。その計算が終わってから実行してください。"},
    {RunMessage::LockFailed, "計算の実行管理ファイル(%P)を作成できません。(%D)"},
    {RunMessage::NoFolder, "プログラムフォルダー(%D)に移動できません。"},
    {RunMessage::CannotDelete, "前回の計算結果ファイル(%P)を削除できません。計算を中止します。"},
    {RunMessage::FolderInTheWay,
     "計算結果ファイルと同じ名前のフォルダー(%P)がプログラムフォルダーにあるため、計算を中止します。"
     "前回の計算結果はそのままです。フォルダーの名前を変えるか移動してから、計算を実行してください。"},
};

std::string Fill(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// The program's name as the user sees it in the program folder.
std::string ProgramName(const std::string& command) {
    if (command.size() > 4 && ::strcasecmp(command.c_str() + command.size() - 4, ".exe") == 0)
        return command.substr(0, command.size() - 4);
    return command;
}

std::string SignalName(int sig) {
    const char* abbrev = ::sigabbrev_np(sig);
    return abbrev ? std::string("SIG") + abbrev : std::to_string(sig);
}

// What a program wrote to stderr, as CP932 text without the caption lines
// ("error", "warning") that the engine shell puts before each message.
std::string StderrText(std::string_view utf8) {
    std::string out;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t lf = utf8.find('\n', start);
        size_t end = lf == std::string_view::npos ? utf8.size() : lf;
        std::string_view line = utf8.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line != "error" && line != "warning" && !line.empty()) {
            if (!out.empty()) out += '\n';
            out += tqr::text::utf8_to_cp932_lossy(line);
        }
        start = end + 1;
    }
    return out;
}

// Why the system refused to start a program, in the user's words. The
// program itself was found, so a file missing at its start is one it needs
// (the interpreter of a script, the loader of a program). A reason without
// an error number is not put in the user's words by anyone: it is left out
// rather than shown in another language.
std::string StartErrorText(const tqr::process::RunResult& run) {
    switch (run.start_errno) {
    case 0:
        return "システムが起動を拒否しました";
    case EACCES:
    case EPERM:
        return "実行が許可されていません";
    case ENOENT:
        return "実行に必要なファイルが見つかりません";
    default:
        return tqr::text::errno_text(run.start_errno);
    }
}

std::string Joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "\n" + b;
}

// Writes a small text file of the run (CP932, CR LF after every line); a
// link of that name in the program folder is replaced, never written through.
bool WriteLines(const std::string& name, const std::vector<std::string>& lines, std::string* error) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return tqr::text::write_output_atomic(name, bytes, error);
}

// The first entry of the current folder that matches `pattern` without
// regard to case; empty when none is left.
std::string RemainingMatch(const std::string& pattern) {
    std::string found;
    DIR* dir = ::opendir(".");
    if (!dir) return found;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
            found = name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Deletes the previous run's outputs. An output that stays would pass for a
// result of this run, so the run stops, naming it.
bool DeleteOldOutputs(std::string* error) {
    for (const auto& pattern : kOldOutputs) {
        tqr::text::delete_pattern(".", pattern);
        const std::string left = RemainingMatch(pattern);
        if (!left.empty()) {
            std::string shown;
            if (!tqr::text::fs_name_to_cp932(left, 0, &shown)) shown = tqr::text::utf8_to_cp932_lossy(left);
            *error = RunControlMessage(RunMessage::CannotDelete, shown);
            return false;
        }
    }
    return true;
}

// A folder named like a file the run writes could never be replaced: the
// run would stop at it with the previous results gone. Known before the
// run, it stops the run before anything is deleted or written. Names the
// first such folder (as the file system spells it).
bool NoFolderInTheWay(std::string* error) {
    std::vector<std::string> patterns = kOldOutputs;
    for (const std::string& name : Run_set::RUN_FILES) patterns.push_back(name);
    // The new calculation input, the run's mark and what an engine stages.
    for (const char* name : {kCalcInputNew, Run_set::MARK, ".~new.*"}) patterns.push_back(name);
    DIR* dir = ::opendir(".");
    if (!dir) return true;  // the clean-up names what it cannot do
    std::string found;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        if (::lstat(name.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        for (const std::string& p : patterns)
            if (::fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) found = name;
        if (!found.empty()) break;
    }
    ::closedir(dir);
    if (found.empty()) return true;
    std::string shown;
    if (!tqr::text::fs_name_to_cp932(found, 0, &shown)) shown = tqr::text::utf8_to_cp932_lossy(found);
    *error = RunControlMessage(RunMessage::FolderInTheWay, shown);
    return false;
}

// Every program of the run must be there before anything is deleted: a run
// that stopped for a missing program would leave the previous results gone.
bool ProgramsPresent(const std::string& folder, std::string* error) {
    using tqr::process::StartFailure;
    for (const auto& command : kRunPrograms) {
        const StartFailure state = tqr::process::check_program(folder, command);
        if (state != StartFailure::none) {
            *error = RunControlMessage(
                state == StartFailure::not_executable ? RunMessage::NotExecutable : RunMessage::NotFound,
                ProgramName(command));
            return false;
        }
    }
    return true;
}

bool EnterFolder(const std::string& folder, std::string* error) {
    if (::chdir(folder.c_str()) == 0) return true;
    *error = RunControlMessage(RunMessage::NoFolder, "", tqr::text::utf8_to_cp932_lossy(folder));
    return false;
}

}  // namespace

std::string RunControlMessage(RunMessage m, const std::string& program, const std::string& detail) {
    for (const auto& t : kMessages) {
        if (t.id == m) return Fill(Fill(t.text, "%P", program), "%D", detail);
    }
    return program + " " + detail;
}

std::string CalDataName(const std::string& doc_name) {
    if (doc_name.empty()) return "無題";
    // The extension with its dot is four characters; counted as CP932
    // characters, so a name is never cut inside one.
    std::vector<size_t> starts;
    for (size_t i = 0; i < doc_name.size(); ++i) {
        starts.push_back(i);
        const auto u = static_cast<unsigned char>(doc_name[i]);
        if (tqr::text::cp932_lead(u) && i + 1 < doc_name.size()) ++i;
    }
    // A name of four characters or fewer keeps what it has rather than
    // becoming empty.
    if (starts.size() <= 4) return doc_name;
    return doc_name.substr(0, starts[starts.size() - 4]);
}

bool CalDataLine(const std::string& doc_name, std::string* line, std::string* error) {
    // The document name is CP932 already (the window's dialogs and tqr_run
    // refuse a name without a CP932 form); the line is cut on a character
    // boundary.
    (void)error;
    *line = std::string(tqr::text::cut_cp932(CalDataName(doc_name), kCalDataBytes));
    return true;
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
    return Describe_run(command, tqr::process::run_program_in(".", command, {}, true));
}

ShellResult Describe_run(const std::string& command, const tqr::process::RunResult& run) {
    using tqr::process::StartFailure;
    ShellResult r;
    const std::string program = ProgramName(command);
    if (!run.started) {
        switch (run.failure) {
        case StartFailure::not_found:
            r.message = RunControlMessage(RunMessage::NotFound, program);
            break;
        case StartFailure::not_executable:
            r.message = RunControlMessage(RunMessage::NotExecutable, program);
            break;
        default:
            r.message = RunControlMessage(RunMessage::CannotStart, program, StartErrorText(run));
            break;
        }
        return r;
    }
    r.exit_code = run.exit_code;
    r.message = StderrText(run.err_output);
    if (run.timed_out) {
        r.exit_code = -1;
        r.message = Joined(r.message, RunControlMessage(RunMessage::TimedOut, program,
                                                        std::to_string(run.time_limit_seconds)));
    } else if (run.signal != 0) {
        r.exit_code = -1;
        r.message = Joined(r.message, RunControlMessage(RunMessage::Signalled, program, SignalName(run.signal)));
    } else if (r.exit_code == 1 && r.message.empty()) {
        r.message = RunControlMessage(RunMessage::SilentExit1, program);
    } else if (r.exit_code != 0 && r.exit_code != 1) {
        r.message = Joined(r.message, RunControlMessage(RunMessage::ExitCode, program, std::to_string(r.exit_code)));
    }
    return r;
}

RunEnd mnuRunCal_Click(RunHost& host, const std::string& folder) {
    std::string err;
    if (!EnterFolder(folder, &err)) {
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    // Every file the run and its programs save reaches the disk before its
    // rename; the program folder's entries are synced once, after the run's
    // last rename (its programs leave theirs to it), or when it stops.
    tqr::text::Folder_sync_batch folder_syncs;
    host.Screen_store_current();
    if (host.CheckInputs() == 1) return RunEnd::Checked;
    if (host.AskSaveChanges() == 2) return RunEnd::Cancelled;

    // The name goes into every report page: a name the report cannot hold
    // stops the run before anything of the previous run is gone.
    std::string cal_data;
    if (!CalDataLine(host.Doc_name(), &cal_data, &err)) {
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }

    // A hung program must never hold the run for ever: each may run this
    // long. A setting that gives no valid limit stops the run here.
    int time_limit = kDefaultTimeLimit;
    if (!host.Time_limit(&time_limit, &err) || !EnterFolder(folder, &err) || !ProgramsPresent(folder, &err)) {
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    // One run per program folder, held from the deletion of the old
    // outputs to the end of the converter; the run's programs know it as
    // their own, and one started by hand meanwhile refuses.
    Run_lock::Lock lock;
    std::string cause;
    switch (lock.Take(&cause)) {
    case Run_lock::Taken::yes: break;
    case Run_lock::Taken::busy: host.Show_error(RunControlMessage(RunMessage::Busy, "")); return RunEnd::Busy;
    case Run_lock::Taken::failed:
        host.Show_error(RunControlMessage(RunMessage::LockFailed, kRunLock, cause));
        return RunEnd::Busy;
    }
    if (!NoFolderInTheWay(&err)) {
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    // The calculation input is made (whole or not at all) under a name of
    // its own before the previous run's outputs go, and takes its place once
    // they are gone: an input the writer refuses stops the run with the
    // previous results and their input as they were, and a run stopped by
    // an output that cannot be deleted leaves no new input beside them.
    if (!host.WriteCalcInput(kCalcInputNew)) {
        // The writer has said why; the engines would read a stale or missing input.
        std::remove(tqr::text::find_name(kCalcInputNew).c_str());
        return RunEnd::SetupFailed;
    }
    // From here the folder's documents are not those of a finished run until
    // the run's last program has ended well: the mark says so before the
    // first old output is deleted, and is made finished last.
    if (!Run_set::Begin_run(".", &err)) {
        std::remove(tqr::text::find_name(kCalcInputNew).c_str());
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    if (!DeleteOldOutputs(&err)) {
        std::remove(tqr::text::find_name(kCalcInputNew).c_str());
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    if (std::rename(tqr::text::find_name(kCalcInputNew).c_str(), tqr::text::name_for_write(kCalcInput).c_str()) != 0) {
        host.Show_error(std::string("計算データファイル(") + kCalcInput + ")を作成できません。(" +
                        tqr::text::errno_text(errno) + ")");
        return RunEnd::SetupFailed;
    }

    host.Show_progress(kProgressLabel);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The run header's third line (the report reads the first two) says
    // that this run's set goes with its finished mark: a set of this run
    // whose mark is lost is then refused, never read as an older version's.
    std::vector<std::string> run_header = TimeDateLines(local);
    run_header.push_back(Run_set::MARK);
    if (!WriteLines("CAL_DATA", {cal_data}, &err) || !WriteLines(Run_set::RUN_HEADER, run_header, &err)) {
        host.Close_progress();
        host.Show_error(err);
        return RunEnd::SetupFailed;
    }
    host.Clear_changed_calc();

    for (const auto& step : kChain) {
        if (step.label_before) host.Set_progress(step.label_before);
        ShellResult r = Describe_run(step.command, host.Wait_program(step.command, time_limit));
        // Anything but 0 stops the chain: 1 is the engine's own fatal stop,
        // any other code (a crash) must never pass for success.
        if (r.exit_code != 0) {
            host.Close_progress();
            host.Show_error(r.message);
            return RunEnd::EngineStopped;
        }
        if (!r.message.empty()) host.Show_warning(r.message);
    }

    if (!WriteLines("DXF_CONV.TMP", {"GSNPLT.PLT", "GSNPLT.DXF", "0.0", "0.0"}, &err)) {
        host.Close_progress();
        host.Show_error(err);
        return RunEnd::ConverterFailed;
    }
    ShellResult conv = Describe_run("DXF_PLT.EXE", host.Wait_program("DXF_PLT.EXE", time_limit));
    if (conv.exit_code != 0) {
        lock.Release();
        host.Close_progress();
        host.Show_error(conv.message);
        return RunEnd::ConverterFailed;
    }
    const bool finished = Run_set::Finish_run(".", &err);
    tqr::text::Folder_sync_batch::Sync();
    lock.Release();
    host.Close_progress();
    if (!finished) {
        host.Show_error(err);
        return RunEnd::EngineStopped;
    }
    if (!conv.message.empty()) host.Show_warning(conv.message);
    host.Show_results();
    return RunEnd::Complete;
}

}  // namespace RunCal
