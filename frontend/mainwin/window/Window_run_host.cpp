#include "Window_run_host.h"

#include <QApplication>
#include <QLabel>

#include "CheckInputs.h"
#include "Cp932_text.h"
#include "File_commands.h"
#include "File_io.h"
#include "Recent_files.h"
#include "Wait_program.h"
#include "frmMain.h"

Window_run_host::~Window_run_host() { Close_progress(); }

void Window_run_host::Screen_store_current() { main_.Screen_store_current(); }
int Window_run_host::CheckInputs() { return File_io::CheckInputs(main_.prj, main_); }
int Window_run_host::AskSaveChanges() { return File_io::AskSaveChanges(main_.prj, main_); }
bool Window_run_host::WriteCalcInput(const std::string& path) {
    return File_io::WriteCalcInput(main_.prj, path, 1, main_);
}
std::string Window_run_host::Doc_name() { return main_.prj.Doc_name; }
// The run header now names this document: the folder's results are its own.
void Window_run_host::Clear_changed_calc() {
    main_.prj.Changed_calc = 0;
    main_.Results_of_other = false;
    // The previous results go now; they are whole again when the chain ends.
    main_.Results_stopped = true;
    main_.Results_stop_reason.clear();
}

void Window_run_host::Show_progress(const std::string& label) {
    main_.setEnabled(false);
    // A fresh window for every run, so it starts with its design text.
    delete progress_.data();
    progress_ = new frmMsg(main_.runtime(), &main_);
    progress_->Label1->setText(tqr::forms::to_qstring(label));
    // A window of its own: it shows its text undimmed beside the disabled main window.
    progress_->setEnabled(true);
    progress_->show();
    progress_->Form_Load();
}

void Window_run_host::Set_progress(const std::string& label) {
    if (progress_) progress_->Label1->setText(tqr::forms::to_qstring(label));
}

void Window_run_host::Close_progress() {
    main_.setEnabled(true);
    delete progress_.data();
}

// A box during the run would belong to a disabled window and take no
// click: the main window takes input again while the box is open.
void Window_run_host::box(const std::string& text) {
    const bool was_enabled = main_.isEnabled();
    main_.setEnabled(true);
    main_.runtime().message_box(tqr::forms::to_qstring(text), QStringLiteral("エラー"), tqr::forms::Icon::critical);
    main_.setEnabled(was_enabled);
}

// An engine's stop over a file of the program folder says, below the
// engine's words, where that file is and what to do.
void Window_run_host::Show_error(const std::string& text) {
    main_.Results_stop_reason = text;
    const QString advice = main_.installed_file_advice(text);
    if (advice.isEmpty()) {
        box(text);
        return;
    }
    const auto bytes = tqr::forms::to_cp932(QStringLiteral("\r\r") + advice);
    box(text + bytes.value_or(std::string()));
}

void Window_run_host::Show_results() {
    main_.Results_stopped = false;
    main_.setEnabled(true);
    main_.activateWindow();
    main_.setFocus();
    main_.mnuRunDisp_Click();
}

bool Window_run_host::Time_limit(int* seconds, std::string* error) {
    const File_io::Settings_store store(main_.prj.Settings_file);
    return RunCal::Time_limit_setting(store.GetSetting(RunCal::kTimeLimitSection, RunCal::kTimeLimitKey),
                                      main_.prj.Settings_file, seconds, error);
}

tqr::process::RunResult Window_run_host::Wait_program(const std::string& command, int time_limit_seconds) {
    main_.Program_running = true;
    // The run has made the program folder current; the program works there.
    auto r = ::Wait_program(main_.prog_path(), command, {}, QString::fromStdString(main_.prog_path()),
                            time_limit_seconds);
    main_.Program_running = false;
    return r;
}
