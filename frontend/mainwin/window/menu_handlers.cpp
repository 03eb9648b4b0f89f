// The handlers of the File, Data and Help menus and of the command tool bar.
// File commands store the shown screen first; New, Open and a recent file
// end on screen 1 of the document they leave loaded.
#include <QAction>

#include <unistd.h>

#include "File_commands.h"
#include "frmAbout.h"
#include "Cp932_text.h"
#include "frmMain.h"

namespace {

constexpr int Help_contents = 1;

}  // namespace

void frmMain::show_screen_1() {
    Toolbar2_buttons.at(1)->setChecked(true);
    Toolbar2_ButtonClick(1);
}

void frmMain::mnuFileNew_Click() {
    Screen_store_current();
    // The program folder current again; FileNew names the template by its
    // full path, so a failure here changes nothing of the command.
    [[maybe_unused]] const int entered = ::chdir(prog_path_fs_.c_str());
    File_io::FileNew(prj, *this);
    // Whether or not a document was created.
    Dan_pnt_n = 0;
    Dan_elm_n = 0;
    prj.GPow_cur = -1;
    prj.Cur_screen = -1;
    show_screen_1();
}

void frmMain::mnuFileOpen_Click() {
    Screen_store_current();
    if (File_io::FileOpen(prj, 0, std::string(), *this) < 0) return;
    prj.GPow_cur = -1;
    prj.Cur_screen = -1;
    show_screen_1();
}

void frmMain::mnuFileOver_Click() {
    Screen_store_current();
    File_io::FileSave(prj, *this);
}

void frmMain::mnuFileSaveAs_Click() {
    Screen_store_current();
    File_io::FileSaveAs(prj, *this);
}

void frmMain::mnuRecentFile_Click(int index) {
    Screen_store_current();
    File_io::FileOpen(prj, 1, recent_caption(index), *this);
    // Whatever the open returned.
    prj.GPow_cur = -1;
    prj.Cur_screen = -1;
    show_screen_1();
}

void frmMain::mnuEnd_Click() { close(); }

void frmMain::mnuDataIn_Click(int index) {
    if (prj.Cur_screen == index + 1) return;
    Toolbar2_buttons.at(index + 1)->setChecked(true);
    Toolbar2_ButtonClick(index + 1);
}

// The print command, the calculation run and the results window are plugged
// in with the run control; until then these entries do nothing.
void frmMain::mnuFilePrint_Click() {}
void frmMain::mnuRunCal_Click() {}
void frmMain::mnuRunDisp_Click() {}

void frmMain::mnuHelpH_Click() { rt_.help_hook(Help_contents); }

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
