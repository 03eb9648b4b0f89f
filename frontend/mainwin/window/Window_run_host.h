// The window side of the calculation run: the main window's screen store,
// checks and save offer, the progress window, the engines' messages and the
// results window. The main window is disabled while the programs run and
// its close box is refused until the run has ended.
#pragma once

#include <QPointer>

#include "RunCal.h"
#include "frmMsg.h"

class frmMain;

class Window_run_host : public RunCal::RunHost {
public:
    explicit Window_run_host(frmMain& main) : main_(main) {}
    ~Window_run_host() override;

    void Screen_store_current() override;
    int CheckInputs() override;
    int AskSaveChanges() override;
    bool WriteCalcInput(const std::string& path) override;
    std::string Doc_name() override;
    void Clear_changed_calc() override;
    void Show_progress(const std::string& label) override;
    void Set_progress(const std::string& label) override;
    void Close_progress() override;
    void Show_error(const std::string& text) override;
    void Show_results() override;
    bool Time_limit(int* seconds, std::string* error) override;
    tqr::process::RunResult Wait_program(const std::string& command, int time_limit_seconds) override;

    // The progress window while the run has one (for tests).
    frmMsg* progress() const { return progress_.data(); }

private:
    void box(const std::string& text);

    frmMain& main_;
    QPointer<frmMsg> progress_;
};
