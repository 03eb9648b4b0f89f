#include "Wait_program.h"

#include <QEventLoop>
#include <QProcess>


tqr::process::RunResult Wait_program(const std::string& folder, const std::string& name, const QStringList& args,
                                     const QString& working_folder, const std::function<void(QProcess*)>& started) {
    using tqr::process::StartFailure;
    tqr::process::RunResult result;
    const std::string path = tqr::process::find_program(folder, name);
    if (path.empty()) {
        result.failure = StartFailure::not_found;
        result.error = name + ": program not found in " + folder;
        return result;
    }

    QProcess process;
    process.setProgram(QString::fromStdString(path));
    process.setArguments(args);
    process.setWorkingDirectory(working_folder);
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.setStandardInputFile(QProcess::nullDevice());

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
    process.start();
    if (started && !done) started(&process);
    if (!done) loop.exec();
    if (started) started(nullptr);

    if (process.error() == QProcess::FailedToStart) {
        result.failure = StartFailure::cannot_start;
        result.start_errno = 0;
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
