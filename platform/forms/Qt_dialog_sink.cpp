#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "Dialog_sink.h"

namespace tqr::forms {
namespace {

QMessageBox::Icon qt_icon(Icon icon) {
    switch (icon) {
        case Icon::exclamation: return QMessageBox::Warning;
        case Icon::question: return QMessageBox::Question;
        case Icon::critical: return QMessageBox::Critical;
        case Icon::information: return QMessageBox::Information;
        case Icon::none: break;
    }
    return QMessageBox::NoIcon;
}

struct Button_choice {
    QString text;
    Answer answer;
    QMessageBox::ButtonRole role;
};

std::vector<Button_choice> buttons_of(Buttons buttons) {
    switch (buttons) {
        case Buttons::yes_no:
            return {{QStringLiteral("はい(&Y)"), Answer::yes, QMessageBox::YesRole},
                    {QStringLiteral("いいえ(&N)"), Answer::no, QMessageBox::NoRole}};
        case Buttons::yes_no_cancel:
            return {{QStringLiteral("はい(&Y)"), Answer::yes, QMessageBox::YesRole},
                    {QStringLiteral("いいえ(&N)"), Answer::no, QMessageBox::NoRole},
                    {QStringLiteral("キャンセル"), Answer::cancel, QMessageBox::RejectRole}};
        case Buttons::ok: break;
    }
    return {{QStringLiteral("OK"), Answer::ok, QMessageBox::AcceptRole}};
}

// Closing the box without a button answers its last choice: Cancel, No or OK.
Answer closed_answer(Buttons buttons) {
    return buttons == Buttons::yes_no_cancel ? Answer::cancel
           : buttons == Buttons::yes_no      ? Answer::no
                                             : Answer::ok;
}

}  // namespace

Qt_dialog_sink::Qt_dialog_sink(QWidget* parent, QString app_title, std::function<void(int)> help)
    : parent_(parent), app_title_(std::move(app_title)), help_(std::move(help)) {}

Answer Qt_dialog_sink::message_box(const Message& message) {
    QMessageBox box(qt_icon(message.icon), caption_of(message, app_title_), message.text,
                    QMessageBox::NoButton, parent_);
    const auto choices = buttons_of(message.buttons);
    std::vector<QPushButton*> pushed;
    for (const auto& s : choices) pushed.push_back(box.addButton(s.text, s.role));
    if (message.default_button >= 0 && message.default_button < static_cast<int>(pushed.size()))
        box.setDefaultButton(pushed[static_cast<size_t>(message.default_button)]);
    box.setEscapeButton(pushed.back());
    if (message.help_context != No_help) {
        QPushButton* help = box.addButton(QStringLiteral("ヘルプ(&H)"), QMessageBox::HelpRole);
        // The Help button opens the topic and leaves the box open.
        help->disconnect();
        const int context = message.help_context;
        QObject::connect(help, &QPushButton::clicked, [this, context] {
            if (help_) help_(context);
        });
    }
    box.exec();
    for (size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i]) return choices[i].answer;
    return closed_answer(message.buttons);
}

std::optional<QString> Qt_dialog_sink::open_file(const File_request& request) {
    const QString start = request.folder + (request.folder.endsWith('/') ? "" : "/") + request.file_name;
    const QString path = QFileDialog::getOpenFileName(parent_, QString(), start, qt_filter(request.filter),
                                                      nullptr, QFileDialog::HideNameFilterDetails);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> Qt_dialog_sink::save_file(const File_request& request) {
    const QString start = request.folder + (request.folder.endsWith('/') ? "" : "/") + request.file_name;
    // The file commands ask before overwriting, in their own words.
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString(), start, qt_filter(request.filter), nullptr,
                                     QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace tqr::forms
