// Context help. The help set is a folder "pxn_win.help" in the program
// folder: UTF-8 HTML pages, read only by our help window, and "map.txt",
// one line per context, "<number> <page>". Help_Show opens the page of a
// context in one help window that is reused and raised on the next call;
// it is not modal. An unmapped context opens the contents page (context 1).
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <string>

#include "Form_runtime.h"

class QTextBrowser;
class QToolButton;

namespace tqr::help {

constexpr const char* Help_set = "pxn_win.help";
constexpr const char* Help_map = "map.txt";
constexpr int Contents_context = 1;

// The help path: the program folder, "/" unless it ends with one, the help
// set's name; the bare name when no such folder exists there.
std::string Help_path(const std::string& prog_path);

// The map of a help set: context to page file; empty when it cannot be read.
std::map<int, std::string> Read_help_map(const std::string& help_set);

class Help_window : public QWidget {
public:
    Help_window();
    void show_page(const QString& file, const QString& contents);

    QTextBrowser* browser = nullptr;
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    QToolButton* contents = nullptr;

private:
    QString contents_page_;
};

class Help_system {
public:
    Help_system(tqr::forms::Form_runtime& rt, std::string prog_path);
    ~Help_system();

    void Help_Show(int context);
    // The help window once opened (nullptr before).
    Help_window* window() const { return window_.data(); }

private:
    tqr::forms::Form_runtime& rt_;
    std::string prog_path_;
    QPointer<Help_window> window_;
};

}  // namespace tqr::help
