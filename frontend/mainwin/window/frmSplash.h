// The splash window shown while the main window starts: the product name
// and the version on a picture, no border and no caption.
#pragma once

#include <QWidget>

#include "Form_runtime.h"

class QLabel;

class frmSplash : public QWidget {
public:
    // Form_Load: the product name and "ﾊﾞｰｼﾞｮﾝ " & the version text.
    frmSplash(tqr::forms::Form_runtime& rt, const QString& app_title, const QString& sys_ver);

    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;

protected:
    // Any key unloads the splash; the start-up goes on.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
