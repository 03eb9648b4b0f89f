#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <unistd.h>

#include "Cp932_text.h"
#include "File_commands.h"
#include "GetSysVer.h"
#include "Recent_files.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "tqr_text.h"

using tqr::forms::to_qstring;

namespace {

constexpr int Design_width_px = 800;
constexpr int Design_height_px = 600;
constexpr int16_t Figure_font_points = 9;
constexpr int Twips_per_point = 20;
constexpr int Screen_left = 60;
constexpr int Screen_top = 1140;
constexpr int Screen_width = 11760;
// Down to the help button under the curtain-wall figure (Top 6600, 420
// high) and a margin below it.
constexpr int Screen_height = 7080;
constexpr const char* Lock_name = "TQR_Win.lock";

// A text of the system (CP932) from a file-system name; nullopt when the
// name has no CP932 form.
std::optional<std::string> system_text(const std::string& fs_name) {
    try {
        return tqr::text::utf8_to_cp932(fs_name);
    } catch (const tqr::text::EncodingError&) {
        return std::nullopt;
    }
}

// A window mapped by the display shows nothing (black) until it is painted:
// the start-up waits, a short bounded while, for the display to map it, so
// the splash is never seen empty. The display's expose event paints it (the
// window's content is drawn and handed to the display as the event is
// taken), so once it is exposed nothing is left to draw. The wait sleeps
// until the display answers (or the bound runs out): spinning would take the
// processor from the display server that it waits for.
void show_painted(QWidget* w) {
    w->show();
    constexpr int Map_wait_ms = 300;
    QTimer bound;
    bound.setSingleShot(true);
    bound.start(Map_wait_ms);
    while (w->windowHandle() && !w->windowHandle()->isExposed() && bound.isActive())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The user's documents folder as the desktop names it (XDG_DOCUMENTS_DIR,
// else ~/Documents), with a trailing slash; the home folder when that
// folder does not exist: a first-run machine has made no folder of ours.
std::string documents_folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder.toStdString();
}

}  // namespace

frmMain::Start frmMain::installed_file_missing(const std::string& file, const std::string& why) {
    close_splash();
    QString text = QStringLiteral("インストールされたファイル %1 を読めません。").arg(to_qstring(file));
    if (!why.empty()) text += QStringLiteral("\n") + to_qstring(why);
    text += QStringLiteral("\nプログラムフォルダ：%1").arg(QString::fromStdString(prog_path_fs_));
    rt_.message_box(text, {}, tqr::forms::Icon::critical);
    exit_code_ = 1;
    refused_ = true;  // nothing was loaded: closing must not offer to save
    return Start::failed;
}

// In the centre of the screen, and never beyond its room: a window larger
// than the screen (a large scale factor) keeps its menu bar at the top left
// of the room, where the user reaches it.
void frmMain::centre_on_screen() {
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // Never larger than the room (a large scale factor): the screens then
    // scroll inside the window rather than lie off the screen.
    const QSize margins = frameGeometry().size() - size();
    const QSize fits = size().boundedTo(room.size() - margins);
    if (fits != size()) resize(fits);
    QRect frame = frameGeometry();
    frame.moveCenter(room.center());
    if (frame.right() > room.right()) frame.moveRight(room.right());
    if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
    if (frame.left() < room.left()) frame.moveLeft(room.left());
    if (frame.top() < room.top()) frame.moveTop(room.top());
    move(frame.topLeft());
}

void frmMain::close_splash() {
    if (splash) delete splash.data();
}

frmMain::Start frmMain::Form_Load() {
    // 1.
    prj.Corr_ok = Flag_true;
    // 2. One instance: a second start says so and ends without touching a file.
    instance_ = std::make_unique<tqr::forms::Single_instance>(QString::fromLatin1(Lock_name));
    if (!instance_->acquire()) {
        refused_ = true;
        rt_.message_box(QStringLiteral("このアプリケーションはすでに開かれています"), QStringLiteral("ﾛｰﾄﾞｴﾗｰ"),
                        tqr::forms::Icon::exclamation);
        exit_code_ = 0;
        return Start::second_instance;
    }
    // 3. The program folder, current from now on; inside the system a CP932 text.
    const auto prog_path = system_text(prog_path_fs_);
    if (!prog_path || ::chdir(prog_path_fs_.c_str()) != 0) {
        refused_ = true;
        rt_.message_box(QStringLiteral("プログラムフォルダ %1 を使えません。").arg(QString::fromStdString(prog_path_fs_)),
                        {}, tqr::forms::Icon::critical);
        exit_code_ = 1;
        return Start::failed;
    }
    prj.Prog_path = *prog_path;
    prj.Docs_home = system_text(documents_folder()).value_or(std::string());
    // The recent-file list of this user (the path is a CP932 text too).
    prj.Settings_file = system_text(File_io::Default_settings_file()).value_or(std::string());

    // 4. Installed files read before anything is shown.
    std::string error;
    if (!GetSysVer::ReadSysVer(prj, &error)) return installed_file_missing("SYSVER.DAT", error);
    GetVerNum::CalcVerNum(prj);
    if (!File_io::ReadHkoName(prj.Prog_path, prj.Hko_flag, error)) return installed_file_missing("Hko_name.dat", error);

    // 5. The splash stays up during the rest of the start-up.
    splash = new frmSplash(rt_, to_qstring(App_title), to_qstring(prj.Sys_ver));
    show_painted(splash);

    // 6. 800 x 600 pixels, kept in twips as the forms measure.
    Width_twips = Design_width_px * rt_.Twips_per_pixel_x();
    Height_twips = Design_height_px * rt_.Twips_per_pixel_y();
    resize(rt_.to_pixels_x(Width_twips), rt_.to_pixels_y(Height_twips));
    centre_on_screen();
    // 7.
    prj.Font_pt = Figure_font_points;
    prj.Font_twip = static_cast<int16_t>(prj.Font_pt * Twips_per_point);
    prj.Font_pix = static_cast<int16_t>(tqr::forms::round_even(static_cast<double>(prj.Font_twip) / rt_.Twips_per_pixel_x()));
    // 8. The screens: Top 1140, Left 60 twips of the window's inside, all hidden.
    //    The tool bars stand in that band, so inside the screen area the
    //    screens begin where the tool bars end.
    const int bars = Toolbar1->sizeHint().height() + Toolbar2->sizeHint().height();
    const QRect place = rt_.to_pixels(QRect(Screen_left, Screen_top, Screen_width, Screen_height));
    //    A screen's controls are placed from the top of its page, below the
    //    strip of inner tabs, while the designed positions count from the
    //    top of the tab control: each screen is taller by its strip and
    //    frame, so that the page holds the designed height and nothing at
    //    the bottom of a screen is cut.
    const int top = std::max(0, place.top() - bars);
    int screen_height = place.height();
    for (int i : tab_gm.indexes()) {
        QTabWidget* tab = tab_gm.at(i);
        const int frame = tab->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tab);
        screen_height = std::max(screen_height, place.height() + tab->tabBar()->sizeHint().height() + 2 * frame);
    }
    for (int i : tab_gm.indexes()) {
        tab_gm.at(i)->setGeometry(place.left(), top, place.width(), screen_height);
        tab_gm.at(i)->hide();
    }
    screen_area->widget()->setFixedSize(place.left() * 2 + place.width(), top + screen_height + place.left());
    //    The designed size held the screens between the slimmer bars of the
    //    original platform; ours are taller, so the window grows by what the
    //    screens lack (it never shrinks), and no screen is cut or scrolled.
    const int needed = menuBar()->sizeHint().height() + bars + screen_area->widget()->height() +
                       statusBar()->sizeHint().height();
    if (needed > this->height()) resize(width(), needed);
    centre_on_screen();
    // 9. and 13. (the borderless frames) come with the screens.
    // 10.
    screens.Fsk_sidelist();
    // 11. Both steel catalogues.
    if (!File_io::ReadPileTableKt(prj.Prog_path + "/Kt_s_jpn.kui", catalogues.Kt_n, catalogues.Kt_tab, error))
        return installed_file_missing("Kt_s_jpn.kui", error);
    if (!File_io::ReadPileTableHk(prj.Prog_path + "/Hk_s_jpn.kui", catalogues.Hk_n, catalogues.Hk_tab, error))
        return installed_file_missing("Hk_s_jpn.kui", error);
    prj.catalogues = &catalogues;
    // 12.
    screens.Pile_lists();
    screens.Hk_serieslist();
    // 14.
    prj.GPow_cur = -1;
    // 15.
    File_io::LoadRecentFiles(prj, *this);
    // 16.
    Format_sw = 0;
    prj.Changed_save = 0;
    prj.Changed_calc = 0;
    // 17. A new document from the template; without it there is nothing to edit.
    std::string template_bytes;
    if (!tqr::text::read_bytes(prj.Prog_path + "/" + File_io::Template_doc, &template_bytes))
        return installed_file_missing(File_io::Template_doc, {});
    File_io::FileNew(prj, *this);
    // 18.
    prj.Cur_screen = -1;
    show_screen_1();
    // 19.
    Mouse_sw = -1;
    // 20. The dialogs start in the folder of the newest recent file, else in
    //     the user's documents folder (never among the program's files).
    if (recent_caption(1) != "RecentFile1") {
        std::string folder, name;
        File_io::SplitPath(recent_caption(1), folder, name);
        prj.Doc_folder = folder;
    } else {
        prj.Doc_folder = prj.Docs_home;
    }
    // 21. and 22.
    show_limit_state_inputs();
    // 23.
    close_splash();
    return Start::shown;
}

// The limit-state inputs are shown (TabVisible); the option rules decide
// whether they are usable (TabEnabled). The pile screen's section button
// stays hidden.
void frmMain::show_limit_state_inputs() {
    tab_gm.at(0)->setTabVisible(2, true);
    tab_gm.at(3)->setTabVisible(2, true);
    screens.Show_limit_state_controls();
    screens.Hide_Cmd_gm8();
}
