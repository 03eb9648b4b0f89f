// The program folder and the programs in it. Every program of the system
// works in the folder of its own executable, and starts the others there
// by bare name, one at a time, waiting for each exit code.
#pragma once

#include <string>
#include <vector>

namespace tqr::process {

// The folder of the running executable (from /proc/self/exe), without a
// trailing slash.
std::string program_folder();

// Makes the program folder the current folder; returns it.
std::string enter_program_folder();

// Finds a program of `folder` by bare name without regard to case; a name
// ending in ".EXE" is also found without that ending. Only an executable
// regular file counts. Empty when absent.
std::string find_program(const std::string& folder, const std::string& name);

// Why a program did not start.
enum class StartFailure {
    none,
    not_found,       // no file of that name in the folder
    not_executable,  // a file or folder of that name that cannot be run
    cannot_start,    // found, but the system refused to start it
};

// Whether `name` names a program of `folder` that can be run: none when
// find_program finds it, not_executable when an entry of that name is there
// but is no executable regular file (a plain file, a folder), not_found
// when nothing of that name is there.
StartFailure check_program(const std::string& folder, const std::string& name);

struct RunResult {
    bool started = false;   // false: not found or could not be started
    int exit_code = -1;     // the program's exit code; -1 when killed by a signal
    int signal = 0;         // the signal that ended it, 0 when it exited
    bool timed_out = false; // still running at its time limit, and killed then
    int time_limit_seconds = 0;  // the limit it ran under, 0 for none
    StartFailure failure = StartFailure::none;
    int start_errno = 0;    // the system's reason for cannot_start
    std::string error;      // why it did not start, naming the program
    std::string err_output; // what it wrote to stderr, when captured
};

// Starts the program `name` of the program folder with `args`, in the
// current folder, and waits for it to end. The name is never handed to a
// shell: it is looked up as a file of the program folder only.
// With `capture_stderr` the program's stderr is collected in err_output
// instead of passing through. With `time_limit_seconds` > 0 a program that
// is still running when that time has passed is killed (SIGKILL) and the
// result says so (timed_out); 0 waits without limit. Every program runs as
// the leader of a process group of its own, and a kill at the time limit
// ends that whole group: the program and whatever it started. The program
// is killed (SIGKILL) when the caller's process ends first, however it ends.
RunResult run_program(const std::string& name, const std::vector<std::string>& args = {},
                      bool capture_stderr = false, int time_limit_seconds = 0);

// The same for a program of `folder` instead of the program folder.
RunResult run_program_in(const std::string& folder, const std::string& name,
                         const std::vector<std::string>& args = {}, bool capture_stderr = false,
                         int time_limit_seconds = 0);

// Ends the whole process group of the program that run_program is waiting
// for (SIGKILL): for a front end that is itself ended during a run, so that
// no engine it started runs on without it. Safe in a signal handler (it
// only calls kill). False when no program runs or the signal was not sent.
bool kill_running_group();

}  // namespace tqr::process
