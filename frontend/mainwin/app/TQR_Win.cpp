// TQR_Win: the front end. Starts the main window in the program folder;
// a second start while one runs only says so.
#include <QApplication>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QTranslator>

#include <thread>

#include "Before_input.h"
#include "Cp932_text.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Form_style.h"
#include "Frontend_hooks.h"
#include "Qt_translation.h"
#include "Toolbar1_icons.h"
#include "Dan_draw.h"
#include "Screens.h"
#include "frmMain.h"
#include "tqr_process.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TQR_Win"));
    // Qt's own dialogs (open, save, print) in Japanese, whatever the locale.
    QTranslator qt_japanese;
    tqr::forms::install_qt_japanese(qt_japanese);
    // The first widget made starts the accessibility bridge, which waits for
    // the session bus: the bus is reached on a thread of its own meanwhile,
    // as this one loads the font that every window shows its words in.
    std::jthread session_bus([] { QDBusConnection::sessionBus(); });
    QApplication::setStyle(new tqr::forms::Form_style);
    QApplication::setFont(tqr::forms::application_font());
    QFontMetrics(QApplication::font()).height();
    QApplication::setWindowIcon(QIcon(Program_icon(32)));

    // A box's Help button calls the help layer of the runtime.
    tqr::forms::Form_runtime* runtime = nullptr;
    tqr::forms::Qt_dialog_sink sink(nullptr, tqr::forms::to_qstring(App_title), [&runtime](int context) {
        if (runtime) runtime->help_hook(context);
    });
    tqr::forms::Form_runtime rt(sink);
    runtime = &rt;
    frmMain window(rt, tqr::process::program_folder());
    // Screen 1 is built before start-up shows it; the other screens and
    // their figures once it shows, before the user's first input.
    screens::Screens input_screens(window, screens::Screens::Build::first_screen);
    sink.set_parent(&window);
    if (window.Form_Load() != frmMain::Start::shown) return window.exit_code();
    window.show();
    Before_input rest_of_start(&window, [&] {
        window.finish_start([&] {
            if (!input_screens.build_rest()) return false;
            figures::install_figures(input_screens);
            return true;
        });
    });
    return app.exec();
}
