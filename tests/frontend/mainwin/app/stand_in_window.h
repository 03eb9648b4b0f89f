// The window as TQR_Win assembles it (window, screens, figures), shown, in
// a program folder whose engines and viewer are stand-ins that only note
// they ran (the report generator leaves a result-case file without a case):
// for tests of the window's side of saving, running and printing. A results
// window is recorded by its caption, not shown.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Cp932_text.h"
#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Input_grid.h"
#include "Screens.h"
#include "frmKek.h"
#include "frmMain.h"
#include "test_support.h"
#include "window_parts.h"

namespace stand_in_window {

namespace fs = std::filesystem;
using tqr::forms::Answer;
using tqr::grid::Input_grid;
using tqr::test::exists;
using tqr::test::read_bytes;
using tqr::test::write_bytes;

// With TQR_SHOTS set to a folder, a test leaves pictures of what the user
// sees there: the main window, and a box as the program would show it.
inline void picture(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("TQR_SHOTS");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
inline void picture(const tqr::forms::Message& m, const QString& name) {
    if (qEnvironmentVariable("TQR_SHOTS").isEmpty()) return;
    QMessageBox box(QMessageBox::Warning, m.caption, QString(m.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (m.buttons == tqr::forms::Buttons::ok) box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (m.buttons != tqr::forms::Buttons::ok) {
        box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    }
    if (m.buttons == tqr::forms::Buttons::yes_no_cancel) box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.show();
    picture(box, name);
}

constexpr const char* Run_programs[] = {"tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"};

struct Window : Window_parts {
    std::vector<QString> results;  // captions of the results windows opened

    Window() {
        for (const char* p : Run_programs) stand_in(p, "exit 0");
        // The report generator's result-case file, without a case.
        stand_in("tqrprn", "printf '0 2\\r\\n' > CW_KEKKA.DAT");
        stand_in("VIEWOLM2", "exit 0");
        assemble();
        rt.exec_modal = [this](QDialog& d) {
            if (dynamic_cast<frmKek*>(&d)) results.push_back(d.windowTitle());
            return 0;
        };
        EXPECT_EQ(window->Form_Load(), frmMain::Start::shown);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void stand_in(const std::string& name, const std::string& body) {
        write_bytes(folder.file(name), "#!/bin/sh\necho " + name + " >> run.log\n" + body + "\n");
        fs::permissions(folder.file(name), fs::perms::owner_all);
    }
    std::string ran() const { return exists(folder.file("run.log")) ? read_bytes(folder.file("run.log")) : ""; }
    // A copy of a sample under its own name, opened.
    void open_sample(const std::string& name) {
        const std::string doc = docs.file(name);
        if (!exists(doc)) fs::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/" + name, doc);
        sink.files.push_back(QString::fromStdString(doc));
        window->mnuFileOpen_Click();
        ASSERT_EQ(window->prj.Doc_name, name);
        sink.messages.clear();
        sink.requests.clear();
    }
    void show(int screen, int tab) {
        window->Toolbar2_buttons.at(screen)->trigger();
        ASSERT_EQ(window->prj.Cur_screen, screen);
        s->tab_gm(static_cast<int16_t>(screen - 1)).user_select(tab);
    }
    // The grid of inner tab `tab` of the shown screen that `pick` takes.
    Input_grid* grid(int screen, int tab, bool (*pick)(const Input_grid&)) {
        QWidget* page = s->tab_gm(static_cast<int16_t>(screen - 1)).page(tab);
        for (Input_grid* g : page->findChildren<Input_grid*>())
            if (g->isVisibleTo(page) && pick(*g)) return g;
        return nullptr;
    }
    std::vector<QString> rows(const Input_grid& g) const {
        std::vector<QString> out;
        for (int r = 1; r < g.Rows(); ++r) out.push_back(g.RowText(r));
        return out;
    }
    const tqr::forms::Message* box(const QString& caption) const {
        for (const auto& m : sink.messages)
            if (m.caption == caption) return &m;
        return nullptr;
    }
};

}  // namespace stand_in_window
