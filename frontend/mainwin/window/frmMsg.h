// The progress window of a calculation run: "計  算  中", then
// "帳票データ作成中" before the report generator. It has no close box and
// ignores close requests; the run creates a fresh one every time.
#pragma once

#include <QDialog>

#include "Form_runtime.h"

class QLabel;

class frmMsg : public QDialog {
public:
    frmMsg(tqr::forms::Form_runtime& rt, QWidget* main_window);

    // Centres the window over the main window (outer sizes of both).
    void Form_Load();

    QLabel* Label1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    QWidget* main_;
};
