// tqr_win_shots DIR [document]: starts the main window offscreen (its own
// lock and settings folders, so a running TQR_Win and the user's recent
// list are not touched), optionally opens a document through FileOpen, and
// writes PNG pictures: the main window on every screen and inner tab, and
// every small window. Messages that would be boxes go to stderr.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "Cp932_text.h"
#include "Dialog_sink.h"
#include "File_commands.h"
#include "Form_runtime.h"
#include "Frontend_hooks.h"
#include "frmAbout.h"
#include "frmEIsgn.h"
#include "frmMain.h"
#include "frmSplash.h"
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

bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    const bool ok = w.grab().save(path, "PNG");
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.toStdString().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tqr_win_shots DIR [document]\n");
        return 2;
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
    if (window.Form_Load() != frmMain::Start::shown) return 1;
    if (!document.isEmpty()) {
        const auto path = rt.accept_cp932(document);
        if (!path || File_io::FileOpen(window.prj, 1, *path, window) < 0) return 1;
    }
    window.show();

    bool ok = true;
    // The main window as it starts, then every screen and inner tab.
    ok &= save(window, out_dir + QStringLiteral("/main-window.png"));
    for (int n = 1; n <= 9; ++n) {
        window.mnuDataIn_Click(n - 1);
        QTabWidget* tab = window.tab_gm.at(n - 1);
        for (int t = 0; t < tab->count(); ++t) {
            tab->setCurrentIndex(t);
            ok &= save(window, out_dir + QStringLiteral("/screen%1-tab%2.png").arg(n).arg(t));
        }
    }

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
    window.prj.Changed_save = 0;  // nothing to save: the pictures changed nothing
    return ok ? 0 : 1;
}
