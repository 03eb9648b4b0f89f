// The handlers of the File, Data and Help menus and of the command tool bar.
// File commands store the shown screen first; New, Open and a recent file
// end on screen 1 of the document they leave loaded.
#include <QAction>
#include <QDir>

#include <unistd.h>

#include "File_commands.h"
#include "frmAbout.h"
#include "frmKek.h"
#include "RunCal.h"
#include "Wait_program.h"
#include "Window_run_host.h"
#include "Cp932_text.h"
#include "tqr_text.h"
#include "frmMain.h"

namespace {

constexpr int Help_contents = 1;
constexpr const char* Viewer_program = "VIEWOLM2.EXE";

// The edits are left unsaved by the user's answer: the command's own save
// question is not asked again.
bool left_document(frmMain::Leave leave, Project& prj) {
    if (leave == frmMain::Leave::stay) return false;
    if (leave == frmMain::Leave::discard) prj.Changed_save = 0;
    return true;
}

}  // namespace

void frmMain::show_screen_1() {
    Toolbar2_buttons.at(1)->setChecked(true);
    Toolbar2_ButtonClick(1);
}

// The window's state after New, Open or a recent file comes from the
// document it shows alone: the folder's results are of the document run
// last, not of this one; no schematic, undo step or lock of a wrong table
// of the document before is kept (its table locks the window again when
// its screen shows it, as it does for any document).
void frmMain::start_from_document() {
    Results_of_other = true;
    screens.Forget_edits();
    screens.Section_clear();
    screens.Release_locks();
    prj.GPow_cur = -1;
    prj.Cur_screen = -1;
    show_screen_1();
}

frmMain::Leave frmMain::Leave_document() {
    if (screens.Screen_would_store()) {
        if (!screens.Screen_can_store()) return Leave::stay;
        Screen_store_current();
        return Leave::ask;
    }
    switch (rt_.message_box(QStringLiteral("データは更新されています。保存しますか？"), QStringLiteral("保存確認"),
                            tqr::forms::Icon::exclamation, tqr::forms::Buttons::yes_no_cancel)) {
        case tqr::forms::Answer::yes:
            // The check names what stops the save and puts the user on it.
            if (!screens.Screen_can_store()) return Leave::stay;
            Screen_store_current();
            return Leave::ask;
        case tqr::forms::Answer::no: return Leave::discard;
        default: return Leave::stay;
    }
}

void frmMain::mnuFileNew_Click() {
    if (!left_document(Leave_document(), prj)) return;
    // The program folder current again; FileNew names the template by its
    // full path, so a failure here changes nothing of the command.
    [[maybe_unused]] const int entered = ::chdir(prog_path_fs_.c_str());
    File_io::FileNew(prj, *this);
    // Whether or not a document was created.
    start_from_document();
}

void frmMain::mnuFileOpen_Click() {
    if (!left_document(Leave_document(), prj)) return;
    if (File_io::FileOpen(prj, 0, std::string(), *this) < 0) return;
    start_from_document();
}

void frmMain::mnuFileOver_Click() {
    if (!screens.Screen_can_store()) return;
    Screen_store_current();
    File_io::FileSave(prj, *this);
}

void frmMain::mnuFileSaveAs_Click() {
    if (!screens.Screen_can_store()) return;
    Screen_store_current();
    File_io::FileSaveAs(prj, *this);
}

void frmMain::mnuRecentFile_Click(int index) {
    if (!left_document(Leave_document(), prj)) return;
    File_io::FileOpen(prj, 1, recent_caption(index), *this);
    // Whatever the open returned.
    start_from_document();
}

void frmMain::mnuEnd_Click() { close(); }

void frmMain::mnuDataIn_Click(int index) {
    if (prj.Cur_screen == index + 1) return;
    Toolbar2_buttons.at(index + 1)->setChecked(true);
    Toolbar2_ButtonClick(index + 1);
}

// The calculation run on the path of the command-line run, with the window
// as its host.
void frmMain::mnuRunCal_Click() {
    // Before anything of the previous run is deleted.
    if (!screens.Screen_can_store()) return;
    Window_run_host host(*this);
    // The drawing's conversion comes after the results: they are whole.
    if (RunCal::mnuRunCal_Click(host, prog_path_fs_) == RunCal::RunEnd::ConverterFailed) Results_stopped = false;
}

// Printing hands the report of the last run to the viewer, which finds the
// report documents in the current (program) folder.
void frmMain::mnuFilePrint_Click() {
    if (!screens.Screen_can_store()) return;
    Screen_store_current();
    // The report is the folder's last run: of another document, or of this
    // one before its edits, it is said so first.
    if (Results_check(Results_use::print) == Results_choice::stop) return;
    // Printed to a PDF file, the report is proposed beside its document (a
    // new one's in the documents' folder), by the document's name; never
    // among the program's files, and in a folder that exists.
    std::string folder = prj.Doc_folder;
    if (folder.empty() || File_io::In_program_folder(prj, folder)) folder = prj.Docs_home;
    if (!folder.empty() && !prj.Doc_name.empty()) {
        if (folder.back() != '/') folder += '/';
        const QString pdf_folder = tqr::forms::to_qstring(folder);
        if (!QDir().mkpath(pdf_folder)) {
            rt_.message_box(QStringLiteral("PDF の保存先フォルダ %1 がなく、作成できません。").arg(pdf_folder),
                            QStringLiteral("印刷"), tqr::forms::Icon::exclamation);
            return;
        }
        const std::string stem = RunCal::CalDataName(prj.Doc_name);
        qputenv("TQR_REPORT_PDF", QByteArray::fromStdString(tqr::text::cp932_to_utf8_lossy(folder + stem + ".pdf")));
    } else {
        qunsetenv("TQR_REPORT_PDF");
    }
    setEnabled(false);
    Program_running = true;
    const auto run = Wait_program(prog_path_fs_, Viewer_program, {QStringLiteral("/NOTEDIT"), QStringLiteral("/PDTOPEN")},
                                  QDir::currentPath(), 0, [this](QProcess* viewer) { Printing_viewer = viewer; });
    Program_running = false;
    setEnabled(true);
    if (Close_after_program) {
        // The user closed the window while the viewer showed the report.
        Close_after_program = false;
        close();
        return;
    }
    activateWindow();
    setFocus();
    if (!run.started) {
        const auto text = RunCal::Describe_run(Viewer_program, run).message;
        rt_.message_box(tqr::forms::to_qstring(text), QStringLiteral("エラー"), tqr::forms::Icon::critical);
    }
}

// The results window reads the last run's result-case file each time it opens.
void frmMain::mnuRunDisp_Click() {
    // A run started from the question ends by showing its results itself.
    if (Results_check(Results_use::show) != Results_choice::show) return;
    frmKek kek(rt_, prog_path_fs_, this);
    // The caption names the document the results belong to.
    const std::string ran = Results_document();
    const QString of = ran.empty() ? QString() : Results_name(ran);
    if (!of.isEmpty()) kek.setWindowTitle(kek.windowTitle() + QStringLiteral(" - ") + of);
    rt_.exec_modal(kek);
}

void frmMain::mnuHelpH_Click() { rt_.help_hook(Help_contents); }

// The inner tabs' help buttons open their index + 2; the rear-pile soil tab's
// single button the front-pile tab's topic.
void frmMain::Cmd_Help_Click(int index) { rt_.help_hook(index + 2); }
void frmMain::Cmd_Help2_Click(int index) { rt_.help_hook(index + 13); }

void frmMain::mnuHelpV_Click() {
    frmAbout about(rt_, tqr::forms::to_qstring(App_title), tqr::forms::to_qstring(prj.Sys_ver), this);
    rt_.exec_modal(about);
}

void frmMain::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: mnuFileNew_Click(); break;
        case 2: mnuFileOpen_Click(); break;
        case 3: mnuFileOver_Click(); break;
        case 5: mnuRunCal_Click(); break;
        case 6: mnuFilePrint_Click(); break;
        case 8: mnuHelpH_Click(); break;
        default: break;  // the separators
    }
}
