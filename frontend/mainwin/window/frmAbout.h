// The version window: the product, its version, the maker's contact data
// and web address. Shown modally from the Help menu.
#pragma once

#include <QDialog>

#include "Form_runtime.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmAbout : public QDialog {
public:
    frmAbout(tqr::forms::Form_runtime& rt, const QString& app_title, const QString& sys_ver, QWidget* parent);

    // Turns the address purple and opens it in the default browser.
    void Text5_Click();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle0 = nullptr;
    QLabel* lblTitle1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QPushButton* cmdOk = nullptr;
    // Opens an address; the desktop's browser unless a test replaces it.
    std::function<void(const QString&)> open_url;
};
