#include "Wait_program.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <chrono>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Qt gives a program that the system refused to start as the call that
// failed and the system's reason in Qt's words ("execve: ..."). The reason
// is matched against Qt's text for each error number, so that the run
// control says it in the user's words, not Qt's; 0 when none matches.
constexpr int Highest_errno = 255;

int start_errno_of(const QString& qt_text) {
    for (int e = 1; e <= Highest_errno; ++e) {
        const QString reason = qt_error_string(e);
        if (!reason.isEmpty() && qt_text.endsWith(QStringLiteral(": ") + reason)) return e;
    }
    return 0;
}

}  // namespace

tqr::process::RunResult Wait_program(const std::string& folder, const std::string& name, const QStringList& args,
                                     const QString& working_folder, int time_limit_seconds,
                                     const std::function<void(QProcess*)>& started) {
    using tqr::process::StartFailure;
    tqr::process::RunResult result;
    result.time_limit_seconds = time_limit_seconds > 0 ? time_limit_seconds : 0;
    const std::string path = tqr::process::find_program(folder, name);
    if (path.empty()) {
        // A plain file or a folder of that name is told apart from nothing there.
        result.failure = tqr::process::check_program(folder, name);
        if (result.failure == StartFailure::none) result.failure = StartFailure::not_found;
        result.error = name + (result.failure == StartFailure::not_executable ? ": not an executable program in "
                                                                              : ": program not found in ") +
                       folder;
        return result;
    }

    QProcess process;
    process.setProgram(QString::fromStdString(path));
    process.setArguments(args);
    process.setWorkingDirectory(working_folder);
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.setStandardInputFile(QProcess::nullDevice());
    // A program of a run belongs to the window that started it: however the
    // front end ends (closed, killed), the program is ended with it, never
    // left writing the run's files with no one waiting for them.
    const pid_t starter = ::getpid();
    process.setChildProcessModifier([starter] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != starter) ::_exit(127);  // the window ended before the rule took hold
    });

    // A local loop that ends when the program has ended or could not start;
    // the thread sleeps in it until the system reports the program's end.
    QEventLoop loop;
    bool done = false;
    QObject::connect(&process, &QProcess::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;  // a crash is reported by finished
        done = true;
        loop.quit();
    });
    // A program still running at its limit is killed; the loop then ends
    // with its end as with any other.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &process, [&] {
        result.timed_out = true;
        process.kill();
    });
    process.start();
    if (time_limit_seconds > 0 && !done) limit.start(std::chrono::seconds(time_limit_seconds));
    if (started && !done) started(&process);
    if (!done) loop.exec();
    limit.stop();
    if (started) started(nullptr);

    if (process.error() == QProcess::FailedToStart) {
        result.failure = StartFailure::cannot_start;
        result.start_errno = start_errno_of(process.errorString());
        result.error = process.errorString().toStdString();
        return result;
    }
    result.started = true;
    result.err_output = process.readAllStandardError().toStdString();
    if (process.exitStatus() == QProcess::CrashExit) {
        result.exit_code = -1;
        // Qt gives the signal as the exit code of a crashed program.
        result.signal = process.exitCode() != 0 ? process.exitCode() : -1;
    } else {
        result.exit_code = process.exitCode();
    }
    return result;
}
