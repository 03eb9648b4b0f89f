#include "Form_controls.h"
#include "Typed_number.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <stdexcept>

#include "Cp932_text.h"
#include "Form_runtime.h"
#include "control_events.h"

namespace tqr::forms {

Text_box::Text_box(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::text, std::move(array), index, new QLineEdit(parent)) {
    auto* e = static_cast<QLineEdit*>(widget());
    e->setMaxLength(1 << 30);  // the runtime's limit is MaxLength, counted here
    QObject::connect(e, &QLineEdit::textEdited, ctx(), [this](const QString& t) { user_edit(t); });
}

namespace {

bool settled_number(const QString& t) { return t.trimmed().isEmpty() || is_typed_number(t); }

}  // namespace

int significant_decimals(const QString& typed) {
    const QString t = typed.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    qsizetype end = t.size();
    while (end > point + 1 && t[end - 1] == QLatin1Char('0')) --end;
    return static_cast<int>(end - point - 1);
}

QString Text_box::refusal_of(const QString& typed) const {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return {};
    // The place first: the status bar cuts a long text at its right edge.
    if (kept_decimals_ == 0 && significant_decimals(t) > 0)
        return QStringLiteral("%2：「%1」は整数ではありません。整数を入力してください（小数は保存されません）。")
            .arg(t, field_name());
    if (kept_decimals_ > 0 && significant_decimals(t) > kept_decimals_)
        return QStringLiteral("%2：「%1」は小数第%3位より細かい値です。小数第%3位までの数値を入力してください"
                              "（それより下の桁は保存されません）。")
            .arg(t, field_name())
            .arg(kept_decimals_);
    if (check_value) return check_value(QLocale::c().toDouble(t), t);
    return {};
}

QString Text_box::placed(const QString& why) const {
    const QString line = QString(why).replace(QLatin1Char('\r'), QStringLiteral("　"));
    const QString& name = field_name();
    return name.isEmpty() || line.startsWith(name) ? line : name + QStringLiteral("：") + line;
}

void Text_box::setNumber(const QString& field_name) {
    if (field_name.isEmpty()) {
        name_of_ = nullptr;
        field_name_.reset();
        return;
    }
    setNumber([field_name] { return field_name; });
}

void Text_box::setNumber(std::function<QString()> field_name) {
    name_of_ = std::move(field_name);
    field_name_.reset();
    last_number_ = settled_number(text_) ? text_ : QString();
}

const QString& Text_box::field_name() const {
    static const QString none;
    if (!name_of_) return none;
    if (!field_name_) field_name_ = name_of_();
    return *field_name_;
}

void Text_box::refuse_number(const QString& typed) {
    form_.runtime().status_refusal(QStringLiteral("%2：「%1」は数値ではありません。数値を入力してください。")
                                       .arg(typed.trimmed(), field_name()));
}

// The entry is judged whole: a refused key never leaves the keys around it
// to make a number the user did not type ("2,50" is not 250).
bool Text_box::settle() {
    if (!is_number()) return false;
    if (settled_number(text_)) {
        // Taken only when the value entered is one the field holds.
        if (text_ != last_number_) {
            if (const QString why = refusal_of(text_); !why.isEmpty()) {
                form_.runtime().status_refusal(placed(why));
                setText(last_number_);
                return true;
            }
        }
        last_number_ = text_;
        return false;
    }
    refuse_number(text_);
    setText(last_number_);
    return true;
}

void Text_box::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    emptied_ = false;
    // A text set from code is the value an entry starts from.
    if (is_number() && settled_number(t)) last_number_ = t;
    {
        QSignalBlocker block(widget());
        static_cast<QLineEdit*>(widget())->setText(t);
    }
    raise(events().Change, index());
}

bool Text_box::fits(const QString& t) const {
    if (max_length_ <= 0) return true;
    if (unit_ == Length_unit::characters) return t.size() <= max_length_;
    const auto bytes = to_cp932(t);
    return bytes && static_cast<int>(bytes->size()) <= max_length_;
}

bool Text_box::user_edit(const QString& t) {
    auto* e = static_cast<QLineEdit*>(widget());
    QString refused;
    if (!to_cp932(t, &refused)) {
        // The message names the character; the box keeps its text.
        const int cursor = e->cursorPosition();
        {
            QSignalBlocker block(e);
            e->setText(text_);
            e->setCursorPosition(std::min<int>(cursor, text_.size()));
        }
        form_.runtime().accept_cp932(t, field_name());
        return false;
    }
    // A line break is no character of a one-line field (a pasted block of
    // lines): refused like a text too long.
    const bool line_break = t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'));
    if (line_break || !fits(t)) {
        const int cursor = e->cursorPosition();
        QSignalBlocker block(e);
        e->setText(text_);
        e->setCursorPosition(std::min<int>(cursor, text_.size()));
        return false;
    }
    // A number field takes every key as typed; the entry is judged whole
    // when it is left (settle).
    if (t == text_) return true;
    text_ = t;
    emptied_ = t.trimmed().isEmpty();
    if (e->text() != t) {
        QSignalBlocker block(e);
        e->setText(t);
    }
    raise(events().Change, index());
    return true;
}

int Text_box::SelStart() const {
    auto* e = static_cast<QLineEdit*>(widget());
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void Text_box::setSelStart(int s) {
    auto* e = static_cast<QLineEdit*>(widget());
    e->setCursorPosition(std::clamp<int>(s, 0, text_.size()));
}

int Text_box::SelLength() const { return static_cast<QLineEdit*>(widget())->selectedText().size(); }

void Text_box::setSelLength(int n) {
    auto* e = static_cast<QLineEdit*>(widget());
    const int start = e->cursorPosition();
    e->setSelection(start, std::clamp<int>(n, 0, text_.size() - start));
}

void Text_box::setMaxLength(int n, Length_unit unit) {
    max_length_ = n < 0 ? 0 : n;
    unit_ = unit;
}

}  // namespace tqr::forms
