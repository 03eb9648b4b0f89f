// tqr_win_shots DIR [document]: starts the main window offscreen (its own
// lock and settings folders, so a running TQR_Win and the user's recent
// list are not touched), optionally opens a document through FileOpen, and
// writes PNG pictures: the main window on every screen and inner tab, the
// load diagram with a load table, the schematic of the document (also zoomed
// with a band open), screen 4's section figure for two shapes, and every
// small window. Messages that would be boxes go to stderr.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Cp932_text.h"
#include "Dialog_sink.h"
#include "File_commands.h"
#include "Form_runtime.h"
#include "Frontend_hooks.h"
#include "Help_system.h"
#include "Input_grid.h"
#include "Picture_box.h"
#include "frmAbout.h"
#include "Dan_draw.h"
#include "Screens.h"
#include "frmKek.h"
#include "frmMsg.h"
#include "frmEIsgn.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "screen2/Direct_loads.h"
#include "tqr_process.h"

namespace {

// Answers every box with its default and writes it to stderr.
class Logging_sink : public tqr::forms::Scripted_sink {
public:
    tqr::forms::Answer message_box(const tqr::forms::Message& m) override {
        std::fprintf(stderr, "%s\n%s\n", m.caption.toStdString().c_str(), m.text.toStdString().c_str());
        return Scripted_sink::message_box(m);
    }
};

// A result-case file for the results window: two pile rows, the front
// pile's stress ratio over its limit, everything else within.
const char* const Results_fixture =
    "2 2 10.000000 15.000000\r\n"
    "======================================================================\r\n"
    "H.W.L\r\n"
    "1.500000 0 2\r\n"
    "0 1.052000 1.000000 0.000000 140.000000\r\n"
    "1 0.412000 1.000000 35.600000 140.000000\r\n"
    "10.000000\r\n"
    "-4.125000\r\n"
    "-4.118000\r\n"
    "0 2350.400000 1890.250000 2.500000 5876.000000 3.108000 153.200000\r\n"
    "1 820.000000 412.300000 3.000000 2460.000000 5.966000 153.200000\r\n"
    "======================================================================\r\n"
    "L.W.L\r\n"
    "-0.500000 1 2\r\n"
    "0 0.731000 1.000000 0.000000 140.000000\r\n"
    "0 0.655000 1.000000 0.000000 140.000000\r\n"
    "15.000000\r\n"
    "6.250000\r\n"
    "6.240000\r\n"
    "0 2350.400000 1620.000000 2.500000 5876.000000 3.627000 153.200000\r\n"
    "0 2350.400000 1410.800000 2.500000 5876.000000 4.165000 153.200000\r\n";

// The checks after the cases (UTF-8 here, written in CP932): the front
// pile's stress over its limit, the others within.
const char* const Results_checks =
    "4\r\n"
    "杭の応力度 (合成)\r\n"
    "H.W.L 波の谷 前杭\r\n"
    "0 0 4 1 1.052000 1.000000 1.052000 CW_08HAN CW_08HAN\r\n"
    "杭の支持力 (押込み)\r\n"
    "H.W.L 波の谷 前杭\r\n"
    "1 0 3 0 1890.250000 2350.400000 0.804204 CW_12SIJ\r\n"
    "杭頭変位量\r\n"
    "H.W.L 波の谷\r\n"
    "1 0 2 0 4.125000 10.000000 0.412500 CW_08HAN\r\n"
    "杭頭 水平支圧応力度\r\n"
    "L.W.L 地震港外 後杭\r\n"
    "1 0 4 0 5.120000 7.200000 0.711111 CW_14KFK\r\n";

bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    const bool ok = w.grab().save(path, "PNG");
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.toStdString().c_str());
    return ok;
}

// A load table for the load diagram: three rows down the front face, the
// last one a triangle, all within the room left of the face (elevations
// between the levels of the samples).
const char* const Load_fixture[3][4] = {{"2.500", "20.000", "1.500", "30.000"},
                                        {"1.500", "30.000", "0.000", "40.000"},
                                        {"0.000", "40.000", "-1.500", "0.000"}};

// Screen 2, inner tab 1, with the load table typed into the grid of the
// case shown; the table is not stored.
bool load_diagram_shot(frmMain& window, screens::Screens& s, const QString& path) {
    window.mnuDataIn_Click(1);
    window.tab_gm.at(1)->setCurrentIndex(1);
    if (!s.direct_loads || !s.direct_loads->GridofGPow) return false;
    tqr::grid::Input_grid& g = *s.direct_loads->GridofGPow;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) g.CellText(r + 1, c + 1, QString::fromLatin1(Load_fixture[r][c]));
    s.direct_loads->GridofGPow_Changed(0);
    const bool ok = save(window, path);
    s.direct_loads->GPow_show(g, window.prj.GPow_cur);  // the record's table back
    return ok;
}

// Screen 9 with the document's schematic as entering the screen prepares
// it, then zoomed into the piles' heads with a band drawn over the zoomed
// view, as the mouse leaves it.
bool schematic_shot(frmMain& window, screens::Screens& s, const QString& dir) {
    window.mnuDataIn_Click(8);
    QApplication::processEvents();
    auto& pic = s.form.get<tqr::forms::Picture_box>("pic_gm12", 0);
    bool ok = save(window, dir + QStringLiteral("/screen9-tab0.png")) &
              save(*pic.widget(), dir + QStringLiteral("/schematic.png"));
    s.form.opt("opt_gm12", 0).setValue(true);
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    pic.mouse_down(tqr::forms::Button_left, 0, w * 0.15, h * 0.05);
    pic.mouse_move(0, 0, w * 0.7, h * 0.5);
    pic.mouse_down(tqr::forms::Button_left, 0, w * 0.7, h * 0.5);
    pic.mouse_down(tqr::forms::Button_left, 0, w * 0.3, h * 0.25);
    pic.mouse_move(0, 0, w * 0.65, h * 0.7);
    ok &= save(window, dir + QStringLiteral("/screen9-zoom-band.png"));
    s.form.cmd("cmd_gm12", 0).press();  // the whole view again
    return ok;
}

// Screen 4's inner tab 1 for a shape typed into the boxes (not stored).
struct Curtain_shot {
    int16_t option;            // opt_gm7 index
    const char* boxes[7];      // txt_gm7 0 .. 5 and 14
    const char* name;
};
constexpr Curtain_shot Curtain_shots[] = {
    {0, {"0.500", "1.500", "3.500", "", "", "5.000", ""}, "screen4-tab1-type1.png"},
    {4, {"0.800", "2.500", "0.600", "2.200", "0.600", "0.500", "0.200"}, "screen4-tab1-type5.png"},
};

bool curtain_shots(frmMain& window, screens::Screens& s, const QString& dir) {
    bool ok = true;
    for (const Curtain_shot& c : Curtain_shots) {
        window.mnuDataIn_Click(3);
        s.form.opt("opt_gm7", c.option).setValue(true);
        const int16_t box[7] = {0, 1, 2, 3, 4, 5, 14};
        for (int i = 0; i < 7; ++i) s.form.txt("txt_gm7", box[i]).setText(QString::fromLatin1(c.boxes[i]));
        s.tab_gm(3).user_select(1);
        ok &= save(window, dir + QLatin1Char('/') + QString::fromLatin1(c.name));
        window.mnuDataIn_Click(0);  // leave the screen: the next shot loads it afresh
    }
    return ok;
}

// The screens an option change reshapes, pictured after the user's click on
// the option (not after a load), one picture per screen and inner tab.
struct Live_change {
    const char* name;
    const char* array;
    int16_t index;
    int tab;  // screen 1's inner tab that holds the option
    std::vector<std::pair<int, int>> screens;  // (screen, inner tab)
};

bool live_change_shots(frmMain& window, screens::Screens& s, const QString& dir) {
    const Live_change changes[] = {
        {"free-standing", "opt_gm1", 5, 0, {{1, 0}, {4, 0}, {5, 0}, {7, 0}}},
        {"chang", "opt_gm2", 9, 1, {{7, 0}, {7, 1}}},
        {"c-type", "opt_gm2", 10, 1, {{7, 0}, {7, 1}}},
        {"s-type", "opt_gm2", 11, 1, {{7, 0}, {7, 1}}},
        {"limit-state-on", "opt_gm1", 3, 0, {{1, 2}, {4, 2}}},
        {"limit-state-off", "opt_gm1", 2, 0, {{1, 0}, {4, 0}}},
        {"curtain", "opt_gm1", 4, 0, {{5, 0}, {7, 0}}},
    };
    bool ok = true;
    for (const Live_change& c : changes) {
        window.mnuDataIn_Click(0);
        s.tab_gm(0).user_select(c.tab);
        s.form.opt(c.array, c.index).widget()->setFocus();
        static_cast<QAbstractButton*>(s.form.opt(c.array, c.index).widget())->click();
        for (const auto& [n, t] : c.screens) {
            window.mnuDataIn_Click(n - 1);
            if (!s.tab_gm(static_cast<int16_t>(n - 1)).user_select(t)) continue;
            ok &= save(window, dir + QStringLiteral("/live-%1-screen%2-tab%3.png").arg(QString::fromLatin1(c.name)).arg(n).arg(t));
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // An option is never a folder: "--help" once became one, full of pictures.
    const bool asks_option = argc >= 2 && argv[1][0] == '-';
    if (argc < 2 || argc > 3 || asks_option) {
        std::fprintf(stderr, "usage: tqr_win_shots DIR [document]\n");
        return asks_option && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir private_dirs;
    if (!private_dirs.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    QDir(private_dirs.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(private_dirs.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::setenv("XDG_RUNTIME_DIR", (private_dirs.path() + QStringLiteral("/runtime")).toLocal8Bit().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", private_dirs.path().toLocal8Bit().constData(), 1);

    QApplication app(argc, argv);
    QApplication::setFont(tqr::forms::application_font());
    const QString out_dir = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QDir().mkpath(out_dir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QString document = argc == 3 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() : QString();

    Logging_sink sink;
    tqr::forms::Form_runtime rt(sink);
    frmMain window(rt, tqr::process::program_folder());
    // The input screens, built once before start-up shows screen 1.
    screens::Screens input_screens(window);
    figures::install_figures(input_screens);
    if (window.Form_Load() != frmMain::Start::shown) return 1;
    if (!document.isEmpty()) {
        const auto path = rt.accept_cp932(document);
        if (!path || File_io::FileOpen(window.prj, 1, *path, window) < 0) return 1;
        // As the Open command goes on: screen 1 shown afresh from the
        // document, not stored over it from the start-up's template.
        window.prj.GPow_cur = -1;
        window.prj.Cur_screen = -1;
        window.mnuDataIn_Click(0);
    }
    window.show();

    bool ok = true;
    // The main window as it starts, then every screen and inner tab.
    ok &= save(window, out_dir + QStringLiteral("/main-window.png"));
    for (int n = 1; n <= 9; ++n) {
        window.mnuDataIn_Click(n - 1);
        QTabWidget* tab = window.tab_gm.at(n - 1);
        for (int t = 0; t < tab->count(); ++t) {
            // A disabled tab cannot be shown: the window would stay on the
            // tab before it, and the picture would carry the wrong name.
            if (!tab->isTabEnabled(t)) continue;
            tab->setCurrentIndex(t);
            ok &= save(window, out_dir + QStringLiteral("/screen%1-tab%2.png").arg(n).arg(t));
        }
    }
    ok &= load_diagram_shot(window, input_screens, out_dir + QStringLiteral("/screen2-tab1-loads.png"));
    ok &= schematic_shot(window, input_screens, out_dir);
    ok &= curtain_shots(window, input_screens, out_dir);

    // Screen 1 with the help sentence of the focused level box in the status bar.
    window.mnuDataIn_Click(0);
    window.tab_gm.at(0)->setCurrentIndex(0);
    input_screens.form.move_focus(&input_screens.form.txt("txt_gm1", 1));
    ok &= save(window, out_dir + QStringLiteral("/status-help.png"));
    input_screens.form.move_focus(nullptr);

    // The small windows, one line each.
    const QString title = tqr::forms::to_qstring(App_title);
    const QString version = tqr::forms::to_qstring(window.prj.Sys_ver);
    const std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> windows = {
        {QStringLiteral("splash"), [&] { return std::make_unique<frmSplash>(rt, title, version); }},
        {QStringLiteral("about"), [&] { return std::make_unique<frmAbout>(rt, title, version, &window); }},
        {QStringLiteral("section-property"), [&] { return std::make_unique<frmEIsgn>(rt, &window); }},
    };
    for (const auto& [name, make] : windows) {
        auto w = make();
        w->show();
        ok &= save(*w, out_dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The results window on the folder of a finished run when one is named
    // (TQR_SHOTS_RESULTS: the window names the report pages of its
    // verdicts), else on a fixture of its own (the program folder's results
    // are not touched); the progress window and the help window.
    std::string results_dir = qEnvironmentVariable("TQR_SHOTS_RESULTS").toStdString();
    if (results_dir.empty()) {
        results_dir = (private_dirs.path() + QStringLiteral("/results")).toStdString();
        QDir().mkpath(QString::fromStdString(results_dir));
        if (FILE* f = std::fopen((results_dir + "/CW_KEKKA.DAT").c_str(), "wb")) {
            std::fputs(Results_fixture, f);
            std::fputs(tqr::forms::to_cp932(QString::fromUtf8(Results_checks)).value_or("").c_str(), f);
            std::fclose(f);
        }
    }
    {
        frmKek results(rt, results_dir, &window);
        results.show();
        ok &= save(results, out_dir + QStringLiteral("/results.png"));
    }
    {
        frmMsg progress(rt, &window);
        progress.show();
        ok &= save(progress, out_dir + QStringLiteral("/progress.png"));
    }
    window.help->Help_Show(1);
    if (tqr::help::Help_window* help = window.help->window()) ok &= save(*help, out_dir + QStringLiteral("/help.png"));
    else ok = false;
    // The help page of the first inner tab of screen 1.
    window.help->Help_Show(2);
    if (tqr::help::Help_window* help = window.help->window())
        ok &= save(*help, out_dir + QStringLiteral("/help-screen1.png"));
    // Last, as they change the document's options.
    ok &= live_change_shots(window, input_screens, out_dir);
    window.prj.Changed_save = 0;  // nothing to save: the pictures changed nothing
    return ok ? 0 : 1;
}
