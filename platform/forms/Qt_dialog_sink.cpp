/*
 * Shows message boxes and file dialogs through Qt with Japanese texts and hands the user's choice
 * back as a plain value. A message goes through tables that turn its icon and button set into
 * Qt's, runs modally, and the button pressed is mapped back to an Answer. Opening and saving share
 * one builder, which sets up Qt's own file dialog; the two callers only run it and take the path.
 * Each call blocks until its dialog closes, and no dialog outlives its call.
 */
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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

// The order matters to message_box: default_button counts from 0 in this list, and the last entry
// becomes the escape button, so it must match closed_answer. The list is never empty, which
// pushed.back() relies on.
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

// The type column in Japanese: Qt's translation leaves "Folder" and
// "pxn File" in English.
class Japanese_types : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        // Folders are told apart first, so a folder with a dot in its name is still a folder. For
        // files only the part after the last dot counts: "a.tar.gz" gives "GZ ファイル".
        if (info.isDir()) return QStringLiteral("フォルダ");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix.toUpper() + QStringLiteral(" ファイル");
    }
};

Japanese_types& japanese_types() {
    // One instance serves every dialog and lives until the program ends, because a file dialog
    // does not take ownership of its icon provider.
    static Japanese_types types;
    return types;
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
    // An index outside the choices is ignored and Qt picks the default. With yes_no_cancel, 2
    // makes Cancel the default and 3 sets nothing.
    if (message.default_button >= 0 && message.default_button < static_cast<int>(pushed.size()))
        box.setDefaultButton(pushed[static_cast<size_t>(message.default_button)]);
    // Escape and the window's close button then count as a press of the last choice.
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
    // pushed and choices run in step, so the position of the clicked button finds its answer. The
    // help button is not in pushed and can never be taken for an answer.
    for (size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i]) return choices[i].answer;
    return closed_answer(message.buttons);
}

std::unique_ptr<QFileDialog> make_file_dialog(QWidget* parent, const File_request& request, bool save) {
    // The slash is added only when missing: "/a" and "/a/" with "b.txt" both give "/a/b.txt".
    const QString start = request.folder + (request.folder.endsWith('/') ? "" : "/") + request.file_name;
    auto d = std::make_unique<QFileDialog>(parent);
    // The desktop's dialog speaks the desktop's language and may be missing
    // on a bare machine; Qt's own has every text set here.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setOption(QFileDialog::HideNameFilterDetails);
    // The file commands ask before overwriting, in their own words.
    if (save) d->setOption(QFileDialog::DontConfirmOverwrite);
    d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setWindowTitle(save ? QStringLiteral("名前を付けて保存") : QStringLiteral("ファイルを開く"));
    d->setLabelText(QFileDialog::LookIn, QStringLiteral("場所："));
    d->setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名："));
    d->setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類："));
    d->setLabelText(QFileDialog::Accept, save ? QStringLiteral("保存(&S)") : QStringLiteral("開く(&O)"));
    d->setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    d->setIconProvider(&japanese_types());
    d->setNameFilter(qt_filter(request.filter));
    // A request without a name opens in its folder with the name box empty
    // (the folder is no file to open or save under).
    if (request.file_name.isEmpty()) {
        d->setDirectory(QDir(request.folder.isEmpty() ? QDir::currentPath() : request.folder).absolutePath());
    } else {
        // The directory comes from the joined path, not from request.folder, so a name that
        // carries a subfolder opens there: "/a" with "sub/b.txt" opens in "/a/sub".
        d->setDirectory(QFileInfo(start).absolutePath());
        d->selectFile(start);
    }
    d->setViewMode(QFileDialog::Detail);
    // The view and the splitter below are found by the object names Qt gives them inside its own
    // dialog. If a name is not found, that adjustment is skipped and the dialog still works.
    if (auto* list = d->findChild<QTreeView*>(QStringLiteral("treeView")))
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the four columns of the detail view and for the places'
    // names at the left.
    constexpr int Places_width = 170, Least_width = 760, Least_height = 440;
    // The size must be set before the splitter, which shares out d->width(): at 760 the places get
    // 170 and the file list 590.
    d->resize(std::max(d->sizeHint().width(), Least_width), std::max(d->sizeHint().height(), Least_height));
    if (auto* split = d->findChild<QSplitter*>(QStringLiteral("splitter")))
        split->setSizes({Places_width, d->width() - Places_width});
    return d;
}

std::optional<QString> Qt_dialog_sink::open_file(const File_request& request) {
    const auto d = make_file_dialog(parent_, request, false);
    // Cancelling gives nullopt. ExistingFile mode lets the user choose a single file, so the first
    // entry is the whole selection.
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return std::nullopt;
    return d->selectedFiles().front();
}

std::optional<QString> Qt_dialog_sink::save_file(const File_request& request) {
    // No default suffix is set on the dialog, so a name typed without one comes back without one.
    const auto d = make_file_dialog(parent_, request, true);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return std::nullopt;
    return d->selectedFiles().front();
}

}  // namespace tqr::forms
