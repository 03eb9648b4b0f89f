// Starting a program of the program folder from the window and waiting for
// it in the window's event loop: the windows repaint while it runs and
// nothing polls.
#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>
#include <string>

#include "tqr_process.h"

// Starts the program `name` of `folder` (found by name without regard to
// case, never through PATH or a shell) with `args`, in `working_folder`,
// and waits until it ends. Its stderr is collected; its stdout passes on.
// `started`, when given, sees the running process (a caller that may have
// to end it early keeps it), and is told nullptr once it has ended. With
// `time_limit_seconds` > 0 a program still running after that time is
// killed and the result says so (timed_out). The program ends with the
// front end, however that ends.
tqr::process::RunResult Wait_program(const std::string& folder, const std::string& name, const QStringList& args,
                                     const QString& working_folder, int time_limit_seconds = 0,
                                     const std::function<void(QProcess*)>& started = {});
