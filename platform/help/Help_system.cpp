/*
 * Opens help pages by context number in one window that is kept between calls. Help_Show finds the
 * help folder, reads its map afresh, turns the context into an existing page file and hands it,
 * with the contents page, to the window. From there the browser's own signals drive the buttons
 * and the title.
 */
#include "Help_system.h"

#include <QKeySequence>
#include <QShortcut>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

#include "Cp932_text.h"

namespace tqr::help {

// An empty program path also gets the slash, so the set is then looked for at the file system
// root. The bare name returned on a miss is relative and so means the current folder.
std::string Help_path(const std::string& prog_path) {
    std::string path = prog_path;
    if (path.empty() || path.back() != '/') path += '/';
    path += Help_set;
    if (!QFileInfo(QString::fromStdString(path)).isDir()) return Help_set;
    return path;
}

std::map<int, std::string> Read_help_map(const std::string& help_set) {
    std::map<int, std::string> map;
    std::ifstream in(help_set + "/" + Help_map);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Each line is parsed on its own, so a malformed one is skipped without upsetting the
        // next. "12 print.html extra" maps 12 to print.html; a later line for 12 replaces it.
        std::istringstream fields(line);
        int context = 0;
        std::string page;
        // A page is a bare file name of the set: nothing outside it opens.
        if (fields >> context >> page && page.find('/') == std::string::npos && page != "..")
            map[context] = page;
    }
    return map;
}

Help_window::Help_window() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("Help_window"));
    setWindowTitle(QStringLiteral("ネビラ ヘルプ"));
    resize(640, 480);
    back = new QToolButton(this);
    back->setText(QStringLiteral("戻る"));
    forward = new QToolButton(this);
    forward->setText(QStringLiteral("進む"));
    contents = new QToolButton(this);
    contents->setText(QStringLiteral("目次"));
    browser = new QTextBrowser(this);
    // Links of the set open in this window; nothing goes to a web browser.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser);
    // There is no history yet; the signals connected below switch these on and off.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // Closed from the keyboard too, as a dialog is: Esc anywhere in it.
    auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close_key->setContext(Qt::WindowShortcut);
    connect(close_key, &QShortcut::activated, this, &QWidget::close);
    connect(contents, &QToolButton::clicked, this, [this] {
        if (!contents_page_.isEmpty()) browser->setSource(QUrl::fromLocalFile(contents_page_));
    });
    // Links and history moves come through here as well as show_page, so the title follows the
    // page shown.
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("ネビラ ヘルプ") : QStringLiteral("ネビラ ヘルプ - ") + title);
    });
}

void Help_window::show_page(const QString& file, const QString& contents) {
    contents_page_ = contents;
    browser->setSource(QUrl::fromLocalFile(file));
}

Help_system::Help_system(tqr::forms::Form_runtime& rt, std::string prog_path)
    : rt_(rt), prog_path_(std::move(prog_path)) {}

// The window has no parent to delete it; the QPointer is null if it is already gone.
Help_system::~Help_system() { delete window_.data(); }

void Help_system::Help_Show(int context) {
    const std::string path = Help_path(prog_path_);
    // Made absolute because the set may be a bare relative name, while the file URLs need full
    // paths.
    const QString set = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const auto map = Read_help_map(set.toStdString());
    // Empty both for an unmapped context and for a mapped page whose file is missing, so both fall
    // back to the contents page.
    const auto page_of = [&](int c) -> QString {
        const auto it = map.find(c);
        if (it == map.end()) return {};
        const QString file = set + QLatin1Char('/') + QString::fromStdString(it->second);
        return QFileInfo(file).isFile() ? file : QString();
    };
    const QString contents = page_of(Contents_context);
    QString page = page_of(context);
    if (page.isEmpty()) page = contents;
    if (page.isEmpty()) {
        rt_.message_box(QStringLiteral("ヘルプファイルが見つかりません\r\r") + QString::fromStdString(path), QString(),
                        tqr::forms::Icon::exclamation);
        return;
    }
    // Closing only hides the window, so its history survives until the next call.
    if (!window_) window_ = new Help_window;
    window_->show_page(page, contents);
    window_->show();
    // Showing a window that is already visible does not bring it forward.
    window_->raise();
    window_->activateWindow();
}

}  // namespace tqr::help
