/*
 * Settles whether the window may close, asking about changes only when Leave_document leaves it
 * open, and reloads the recent files on unload.
 */
#include <QLabel>

#include "File_commands.h"
#include "Recent_files.h"
#include "frmMain.h"

void frmMain::Form_QueryUnload(bool& cancel, int unload_mode) {
    (void)unload_mode;  // the same for the close box, the menu and a shutdown
    if (refused_) return;
    switch (Leave_document()) {
        case Leave::stay: cancel = true; return;
        case Leave::discard: cancel = false; return;
        case Leave::ask: break;
    }
    cancel = File_io::AskSaveChanges(prj, *this) == File_io::Ask_cancel;
}

void frmMain::Form_Unload() {
    // A refused start can end before Settings_file is set.
    if (refused_) return;
    File_io::LoadRecentFiles(prj, *this);
}

void frmMain::Frame_DragDrop(int index) {
    (void)index;
    StatusBar1_panel1->setText(QString());
}
