// The calculation run: clear the previous run's outputs, write the
// calculation input and the run header, start the four engines in turn and
// then the DXF converter. The window side (screen store, input checks, save
// offer, progress window, results window) is reached through RunHost, so
// the menu command and the command-line run are one code path.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Run_lock.h"
#include "tqr_process.h"

namespace RunCal {

class RunHost {
public:
    virtual ~RunHost() = default;
    // Compares the shown screen with the record and stores it.
    virtual void Screen_store_current() = 0;
    // 1 when an input error was shown.
    virtual int CheckInputs() = 0;
    // 2 cancels the run.
    virtual int AskSaveChanges() = 0;
    // Writes the calculation input to `path`; false when it failed (the
    // writer has reported why).
    virtual bool WriteCalcInput(const std::string& path) = 0;
    // The document's file name without folder, as the file system spells
    // it (UTF-8); empty for a document never saved.
    virtual std::string Doc_name() = 0;
    virtual void Clear_changed_calc() = 0;
    // Progress window and main window.
    virtual void Show_progress(const std::string& label) = 0;
    virtual void Set_progress(const std::string& label) = 0;
    virtual void Close_progress() = 0;
    // Shows what a program wrote to stderr, or why it could not run, in a
    // message box captioned エラー. Texts are CP932.
    virtual void Show_error(const std::string& text) = 0;
    // What a program wrote to stderr although it ended with exit code 0
    // (cases skipped, values missing): the run goes on, but the user must
    // see it. A host without its own way shows it as an error box.
    virtual void Show_warning(const std::string& text) { Show_error(text); }
    // Opens the results window after a complete run.
    virtual void Show_results() = 0;
    // How long each program of the chain may run, in seconds: from the
    // user's settings (see Time_limit_setting); false with a message (CP932)
    // when the setting is not a valid limit. The default is the built-in
    // limit.
    virtual bool Time_limit(int* seconds, std::string* error);
    // Starts a program of the current (program) folder by bare name, without
    // arguments, and waits until it ends: its exit code and what it wrote
    // to stderr. A program still running after `time_limit_seconds` is
    // killed (timed_out). The default blocks; the window waits in its event
    // loop.
    virtual tqr::process::RunResult Wait_program(const std::string& command, int time_limit_seconds);
};

// The limit of each program of the chain when the settings give none: ten
// minutes, many times what a calculation takes, so only a program that
// hangs meets it.
constexpr int kDefaultTimeLimit = 600;
// The largest limit a setting may give: one day.
constexpr int kMaxTimeLimit = 86400;
// Where the user sets the limit: the key of the settings "PXN_SI".
constexpr const char* kTimeLimitSection = "Run";
constexpr const char* kTimeLimitKey = "EngineTimeLimit";

// The limit a settings value gives: empty for the default; otherwise a
// whole number of seconds from 1 to kMaxTimeLimit. False with a message
// naming the setting when the value is anything else. `where` names the
// settings file in the message (CP932).
bool Time_limit_setting(const std::string& value, const std::string& where, int* seconds, std::string* error);

// Patterns of the previous run's outputs, deleted in this order.
extern const std::vector<std::string>& kOldOutputs;

// The document name for "CAL_DATA": the name less its extension with the
// dot (four characters); "無題" for a document never saved. Keeps the
// file system's spelling.
std::string CalDataName(const std::string& doc_name);

// Bytes the report reads of the "CAL_DATA" line.
constexpr size_t kCalDataBytes = 63;

// The "CAL_DATA" line in the system's text (CP932), cut to what the report
// reads on a character boundary. False with a message naming the document
// when the name has a character that CP932 cannot hold.
bool CalDataLine(const std::string& doc_name, std::string* line, std::string* error);

// The run control's own messages (CP932), one per way a program of the
// chain can fail to do its work.
enum class RunMessage {
    NotFound,        // no such program in the program folder
    NotExecutable,   // a file or folder of that name that cannot be run
    CannotStart,     // the system refused to start it; detail: why
    Signalled,       // ended by a signal; detail: its name
    ExitCode,        // ended with a code other than 0 and 1; detail: the code
    SilentExit1,     // ended with code 1 without a word on stderr
    TimedOut,        // still running at the time limit, and stopped; detail: the limit in seconds
    Busy,            // another run holds the program folder
    LockFailed,      // the lock file cannot be made; detail: why
    NoFolder,        // the program folder cannot be entered; detail: the folder
    CannotDelete,    // an old output that stays after its deletion; program: the file
    FolderInTheWay,  // a folder named like a file of the run; program: the folder
};
std::string RunControlMessage(RunMessage m, const std::string& program, const std::string& detail = "");

// The lock file of the program folder: one run at a time.
constexpr const char* kRunLock = Run_lock::LOCK;

// "TIMEDATE" lines for a local time: "yy/mm/dd" and "hh:nn:ss".
std::vector<std::string> TimeDateLines(const std::tm& local);

struct ShellResult {
    int exit_code = -1;   // -1 when it did not start or was ended by a signal
    // CP932: on failure what the program wrote to stderr and the run
    // control's word on how it ended; on exit code 0 its warnings, if any.
    std::string message;
};

// Starts a program of the program folder by bare name in the current folder
// and waits for it.
ShellResult Shell_wait(const std::string& command);

// How a program ended, in the run control's words: what it wrote to stderr
// without the caption lines, and why it failed when it did.
ShellResult Describe_run(const std::string& command, const tqr::process::RunResult& run);

// The programs of a run in the order they start: the four engines, then the
// DXF converter.
extern const std::vector<std::string> kRunPrograms;

enum class RunEnd { Checked, Cancelled, EngineStopped, ConverterFailed, Complete, SetupFailed, Busy };

// The whole run, in the program folder `folder`.
RunEnd mnuRunCal_Click(RunHost& host, const std::string& folder);

}  // namespace RunCal
