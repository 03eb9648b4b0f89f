// The main window of the front end: menus, the two tool bars, the status
// bar and the area of the nine input screens. It is the window side of the
// project procedures (Frontend_hooks): title, message boxes, questions,
// dialogs, the recent-file menu and the screen store and load. Loading it
// (Form_Load) is the program's start-up; closing it ends the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QProcess>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Control_array.h"
#include "Form_runtime.h"
#include "Frontend_hooks.h"
#include "Project_input.h"
#include "ReadPileTable.h"
#include "Single_instance.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolBar;

class frmSplash;
namespace tqr::help {
class Help_system;
}

// The nine screens' captions as the menu and the tool bar show them, with
// their inner tabs in order (for the help set).
struct Screen_caption {
    QString menu;  // without its "(&X)"
    std::vector<QString> tabs;
};
std::vector<Screen_caption> Screen_captions();

// What the input screens contribute to start-up and to the screen switch.
// No-ops until the screens are plugged in (the window alone, in its tests).
struct Screen_hooks {
    std::function<void()> Fsk_sidelist = [] {};
    std::function<void()> Pile_lists = [] {};
    std::function<void()> Hk_serieslist = [] {};
    // Start-up step that shows the limit-state inputs of the screens.
    std::function<void()> Show_limit_state_controls = [] {};
    // Every option rule of screen 1, applied from the options as they stand.
    std::function<void()> Option_rules = [] {};
    // Hides and disables the pile screen's button "杭断面諸元の設定".
    std::function<void()> Hide_Cmd_gm8 = [] {};
    std::function<void()> Screen_store_current = [] {};
    // False when the shown screen cannot be stored as it stands (the user
    // has been told and stays on it): the command ends.
    std::function<bool()> Screen_can_store = [] { return true; };
    // Whether it could be stored as it stands; nothing is said or changed.
    std::function<bool()> Screen_would_store = [] { return true; };
    std::function<void(int16_t)> Screen_load = [](int16_t) {};
    // The screens' own switch; empty: the window's placeholder runs.
    std::function<void(int)> Toolbar2_ButtonClick;
    // Empties the schematic's model (both its counts to 0), as New does.
    std::function<void()> Section_clear = [] {};
    // Another document is loaded: the grids' undo histories of the one
    // before end (New, Open, a recent file).
    std::function<void()> Forget_edits = [] {};
    // Another document is loaded: the commands that a wrong table of the
    // one before locked are free again.
    std::function<void()> Release_locks = [] {};
    // The nine frames' drop handlers are wired by the screens that own them.
};

class frmMain : public QMainWindow, public Frontend_hooks {
public:
    // How start-up ended.
    enum class Start { shown, second_instance, failed };

    // `prog_path` is the program folder as the file system names it (UTF-8).
    frmMain(tqr::forms::Form_runtime& rt, std::string prog_path);
    ~frmMain() override;

    // Start-up: true to go on with the event loop; otherwise the program ends
    // with exit_code() before the window is shown.
    Start Form_Load();
    int exit_code() const { return exit_code_; }
    // The end of a start-up whose screens 2 to 9 were left for after screen
    // 1 shows: `build` makes them (false: they were made already, nothing
    // to do); then the start-up's steps that set their controls run again,
    // so the window ends as a start-up that built them all first.
    void finish_start(const std::function<bool()>& build);
    // Close request: cancel = true keeps the window open.
    void Form_QueryUnload(bool& cancel, int unload_mode);
    void Form_Unload();
    // Drop on an element of one of the nine input frames.
    void Frame_DragDrop(int index);

    // Menu and tool-bar handlers.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileOver_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuRecentFile_Click(int index);
    void mnuEnd_Click();
    void mnuDataIn_Click(int index);
    void mnuRunCal_Click();
    void mnuRunDisp_Click();
    void mnuHelpH_Click();
    void mnuHelpV_Click();
    void Toolbar1_ButtonClick(int index);
    // The help context of the shown screen's inner tab (F1), the contents
    // when no input screen is shown.
    int Help_context_shown() const;
    // The help buttons of the screens' inner tabs.
    void Cmd_Help_Click(int index);
    void Cmd_Help2_Click(int index);
    // The screen switch; until the screens arrive, it shows tab_gm(n - 1)
    // and records Cur_screen.
    void Toolbar2_ButtonClick(int n);

    // Frontend_hooks.
    void message_box(const std::string& text, const std::string& caption, Icon icon) override;
    void message_box_help(const std::string& text, const std::string& caption, Icon icon,
                          const std::string& help_file, int help_context) override;
    void set_title(const std::string& title) override;
    std::string title() const override { return title_; }
    void set_wait_cursor(bool on) override;
    Answer ask_yes_no_cancel(const std::string& text, const std::string& caption) override;
    bool open_dialog(const File_dialog& dialog, std::string* path, std::string* file_title) override;
    bool save_dialog(const File_dialog& dialog, std::string* path, std::string* file_title) override;
    std::string recent_caption(int index) const override;
    void set_recent_caption(int index, const std::string& caption) override;
    void set_recent_visible(int index, bool visible) override;
    void Screen_store_current() override { screens.Screen_store_current(); }
    void Screen_load(int16_t screen) override { screens.Screen_load(screen); }

    // The record, the shared state and the controls, for the screens and tests.
    Project prj;
    Pile_catalogues catalogues;
    Screen_hooks screens;
    int16_t Format_sw = 0;
    // The schematic's rubber band: -1 off, 0 ready, 1 open; its corners in
    // picture pixels, the first also in metres (kept across a pan); the
    // zoom mode -1 none, 0 enlarge, 1 reduce.
    int16_t Mouse_sw = -1;
    int16_t Mouse_xa = 0, Mouse_ya = 0;
    int16_t Mouse_xb = 0, Mouse_yb = 0;
    double Mouse_kx = 0, Mouse_ky = 0;
    int16_t Disp_mode = -1;
    // The window's size in twips, as start-up set it.
    int Width_twips = 0;
    int Height_twips = 0;

    QMenu* mnuFile = nullptr;
    QMenu* mnuData = nullptr;
    QMenu* mnuRun = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction *mnuFileNew = nullptr, *mnuFileOpen = nullptr, *mnuFileOver = nullptr, *mnuFileSaveAs = nullptr,
            *mnuSepa1 = nullptr, *mnuFilePrint = nullptr, *mnuSepa3 = nullptr, *mnuEnd = nullptr,
            *mnuRunCal = nullptr, *mnuRunDisp = nullptr, *mnuHelpH = nullptr, *mnuSepa4 = nullptr,
            *mnuHelpV = nullptr;
    tqr::forms::Control_array<QAction> mnuRecentFile;  // 0 the separator, 1 .. 5
    tqr::forms::Control_array<QAction> mnuDataIn;      // 0 .. 8
    QToolBar* Toolbar1 = nullptr;
    tqr::forms::Control_array<QAction> Toolbar1_buttons;  // 1 .. 8, 4 and 7 separators
    QToolBar* Toolbar2 = nullptr;
    tqr::forms::Control_array<QAction> Toolbar2_buttons;  // 1 .. 9
    QLabel* StatusBar1_panel1 = nullptr;
    QScrollArea* screen_area = nullptr;
    tqr::forms::Control_array<QTabWidget> tab_gm;  // 0 .. 8
    // The splash window while start-up runs.
    QPointer<frmSplash> splash;

    tqr::forms::Form_runtime& runtime() { return rt_; }
    // The program folder as the file system names it.
    const std::string& prog_path() const { return prog_path_fs_; }
    // True while a program of a run or the viewer runs: the close box is
    // refused until it has ended.
    bool Program_running = false;
    // The report viewer while the print command waits for it; a close
    // request meanwhile ends it and closes the window after it.
    QPointer<QProcess> Printing_viewer;
    bool Close_after_program = false;
    // Whose results the program folder holds: another document's from
    // start-up, New and Open until this document's run writes its header.
    bool Results_of_other = true;
    // The folder's last run, of this document, stopped before its results
    // were whole: there is nothing to show or print.
    bool Results_stopped = false;
    // What the engine that stopped this session's last run said (CP932),
    // empty when it ran to its end or said nothing.
    std::string Results_stop_reason;
    // The document the last run's "CAL_DATA" names (CP932), empty when none.
    std::string Results_document() const;
    // Before a command that leaves the document (New, Open, a recent file,
    // closing). A screen that can be stored is stored, and the command asks
    // its own save question (`ask`). One that cannot (a gap row, an emptied
    // field) does not keep the user in: the save question comes first, and
    // only Yes checks the screen, naming what stops the save (`stay`); No
    // leaves the document unsaved (`discard`).
    enum class Leave { ask, discard, stay };
    Leave Leave_document();
    // A run's document name as the user reads it: "無題" for a document
    // never saved (also for "UNTITLED", as an earlier version named it).
    static QString Results_name(const std::string& cal_data_name);
    enum class Results_use { print, show };
    enum class Results_choice { show, ran, stop };
    // Before the report or the results window: when the folder's results are
    // not of the open document as it stands, says whose they are and offers
    // to run this one first. `show` to go on with them, `ran` after a
    // complete run of this document, `stop` to end the command.
    Results_choice Results_check(Results_use use);
    // The message that a stopped run left no results, with the engine's
    // reason and where to mend it.
    QString stopped_run_text(const std::string& reason) const;
    // Where to mend a stop that names a file installed in the program
    // folder (its path, and what to do); empty for any other stop.
    QString installed_file_advice(const std::string& reason) const;
    // The help window's owner; the runtime's help hook shows through it.
    std::unique_ptr<tqr::help::Help_system> help;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menus();
    void build_toolbars();
    void build_screens();
    void show_screen_1();
    void start_from_document();
    void show_recent_names();
    void show_limit_state_inputs();
    // A critical box naming an installed file that start-up cannot read.
    Start installed_file_missing(const std::string& file, const std::string& why);
    void close_splash();
    void end_program();
    void centre_on_screen();
    void install_help_key();

    tqr::forms::Form_runtime& rt_;
    std::string prog_path_fs_;
    std::unique_ptr<tqr::forms::Single_instance> instance_;
    bool refused_ = false;  // a refused second instance: the close handlers do nothing
    int exit_code_ = 0;
    // Wait-cursor requests made while the window was not shown, not yet ended.
    int hidden_waits_ = 0;
    std::string title_;
    QActionGroup* screen_group_ = nullptr;
};
