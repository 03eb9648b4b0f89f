// Message boxes and the open and save dialogs, all through one interface:
// the program shows real dialogs, the tests answer them from a script and
// record what was asked, so no modal dialog ever opens in a test.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

class QFileDialog;

namespace tqr::forms {

enum class Icon { none, exclamation, question, critical, information };
enum class Buttons { ok, yes_no, yes_no_cancel };
enum class Answer { ok, yes, no, cancel };

// Help context meaning "no Help button".
inline constexpr int No_help = -1;

struct Message {
    QString text;
    QString caption;  // empty: the application title
    Icon icon = Icon::none;
    Buttons buttons = Buttons::ok;
    int default_button = 0;     // 0-based among the buttons, left to right
    int help_context = No_help;  // a Help button that calls the help hook
};

// An open or save dialog. `filter` holds "description|pattern" pairs
// separated by "|" as the file commands give them.
struct File_request {
    QString file_name;  // the name proposed
    QString filter;
    QString folder;     // start folder
};

class Dialog_sink {
public:
    virtual ~Dialog_sink() = default;
    virtual Answer message_box(const Message& message) = 0;
    // The chosen full path; nullopt when cancelled.
    virtual std::optional<QString> open_file(const File_request& request) = 0;
    virtual std::optional<QString> save_file(const File_request& request) = 0;
};

// The real dialogs of Qt. Button texts are set in Japanese here, so no
// translation package is needed.
class Qt_dialog_sink : public Dialog_sink {
public:
    // `parent` owns the boxes; `app_title` captions a box without title;
    // `help` is called with the context number of a pressed Help button.
    Qt_dialog_sink(QWidget* parent, QString app_title, std::function<void(int)> help);
    Answer message_box(const Message& message) override;
    std::optional<QString> open_file(const File_request& request) override;
    std::optional<QString> save_file(const File_request& request) override;
    void set_parent(QWidget* parent) { parent_ = parent; }

private:
    QWidget* parent_;
    QString app_title_;
    std::function<void(int)> help_;
};

// Answers from a script, in order, and records every box and dialog. A box
// beyond the script answers OK when it has only OK and Cancel otherwise; a
// dialog beyond the script is cancelled: an unscripted question never
// discards or overwrites anything.
class Scripted_sink : public Dialog_sink {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> files;
    std::vector<Message> messages;
    struct Request {
        bool save;
        File_request request;
    };
    std::vector<Request> requests;

    Answer message_box(const Message& message) override;
    std::optional<QString> open_file(const File_request& request) override;
    std::optional<QString> save_file(const File_request& request) override;

private:
    std::optional<QString> next_file(bool save, const File_request& request);
};

// The open (save false) or save dialog the window shows: Qt's own, the same
// on every desktop, with Japanese labels, the type of a folder said as
// フォルダ and its columns as wide as their texts. Shown with exec().
std::unique_ptr<QFileDialog> make_file_dialog(QWidget* parent, const File_request& request, bool save);

// The caption a box shows: its own, else the application title.
QString caption_of(const Message& message, const QString& app_title);

// "name|pattern|name|pattern" as Qt's filter list ("name (patterns)" joined
// by ";;"), each pattern matching without regard to case ("*.pxn" lists
// "A.PXN" too).
QString qt_filter(const QString& pairs);

}  // namespace tqr::forms
