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

namespace tqr::forms {

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::option: return "option";
        case Kind::check: return "check";
        case Kind::text: return "text";
        case Kind::combo: return "combo";
        case Kind::label: return "label";
        case Kind::frame: return "frame";
        case Kind::button: return "button";
        case Kind::image: return "image";
        case Kind::scroll: return "scroll";
        case Kind::tabs: return "tabs";
        case Kind::picture: return "picture";
    }
    return "?";
}

namespace {

void raise(const std::function<void(int16_t)>& handler, int16_t index) {
    if (handler) handler(index);
}

// Focus and mouse events of the controls' widgets, turned into the
// runtime's events.
class Event_filter : public QObject {
public:
    explicit Event_filter(Form_controls& form) : QObject(nullptr), form_(form) {}
    std::map<QObject*, Control*> owners;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto it = owners.find(watched);
        if (it == owners.end()) return false;
        Control* c = it->second;
        switch (event->type()) {
            case QEvent::FocusIn:
                form_.move_focus(c);
                break;
            case QEvent::FocusOut: {
                // A popup of a list, the menu bar or leaving the program's
                // window is no change of focus between the controls: a menu
                // command reads a text box as it stands, with no LostFocus.
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                    reason != Qt::MenuBarFocusReason &&
                    form_.focused() == c)
                    form_.move_focus(nullptr);
                break;
            }
            case QEvent::MouseMove:
                form_.on(c->array()).MouseMove ? form_.on(c->array()).MouseMove(c->index()) : void();
                break;
            default:
                break;
        }
        return false;
    }

private:
    Form_controls& form_;
};

}  // namespace

// ---- Control ----

Control::Control(Form_controls& form, Kind kind, std::string array, int16_t index, QWidget* widget)
    : form_(form), kind_(kind), array_(std::move(array)), index_(index), widget_(widget), ctx_(new QObject) {}

Control::~Control() = default;

Array_events& Control::events() const { return form_.on(array_); }

void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    widget_->setEnabled(v);
}

bool Control::Seen() const {
    for (const Control* c = this; c; c = c->frame_)
        if (!c->visible_) return false;
    return true;
}

bool Control::Usable() const {
    for (const Control* c = this; c; c = c->frame_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setLeft(int twips) { place(twips, top_, width_, height_); }
void Control::setTop(int twips) { place(left_, twips, width_, height_); }

void Control::place(int left, int top, int width, int height) {
    left_ = left, top_ = top, width_ = width, height_ = height;
    form_.runtime().place_twips(widget_, left, top, width, height);
}

// ---- Frame ----

namespace {

// A frame drawn without a border: only its caption, if any, and no room
// kept around its contents. Frames inside it are drawn the same way, with
// or without their own border. Drawn by the style itself rather than
// through a style sheet, which would bring every control inside the frame
// under the much slower style-sheet style.
class Borderless_frame : public QGroupBox {
public:
    explicit Borderless_frame(QWidget* parent) : QGroupBox(parent) {
        setFlat(true);
        no_margins();
    }
    // The group box sets its margins again whenever its caption, font or
    // style changes.
    void no_margins() { setContentsMargins(0, 0, 0, 0); }

    // Room for the caption and one blank, and for what the frame holds;
    // nothing for a border.
    QSize minimumSizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        const QSize caption(metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(QLatin1Char(' ')),
                            metrics.height());
        return caption.expandedTo(QWidget::minimumSizeHint());
    }

protected:
    void changeEvent(QEvent* event) override {
        QGroupBox::changeEvent(event);
        no_margins();
    }
    // The caption stands where the style puts a caption, centred in the
    // width of the caption and one blank.
    void paintEvent(QPaintEvent*) override {
        if (title().isEmpty()) return;
        QPainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        QRect room = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        room.setWidth(fontMetrics().size(Qt::TextShowMnemonic, title() + QLatin1Char(' ')).width());
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) alignment |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, room, alignment, palette(), isEnabled(), title(), QPalette::WindowText);
    }
};

bool borderless_or_inside_one(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (dynamic_cast<const Borderless_frame*>(w)) return true;
    return false;
}

QGroupBox* make_frame(QWidget* parent, bool border) {
    if (!border || borderless_or_inside_one(parent)) return new Borderless_frame(parent);
    return new QGroupBox(parent);
}

}  // namespace

Frame::Frame(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool border)
    : Control(form, Kind::frame, std::move(array), index, make_frame(parent, border)), border_(border) {}

void Frame::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QGroupBox*>(widget())->setTitle(c);
    if (auto* borderless = dynamic_cast<Borderless_frame*>(widget())) borderless->no_margins();
}

// ---- Option_button ----

Option_button::Option_button(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::option, std::move(array), index, new QRadioButton(parent)) {
    auto* b = static_cast<QRadioButton*>(widget());
    b->setAutoExclusive(false);
    // A user's click comes through the setter; the widget shows the value
    // the setter leaves (a click on an option already on changes nothing).
    QObject::connect(b, &QAbstractButton::clicked, ctx(), [this] {
        show_value();
        setValue(true);
    });
}

void Option_button::show_value() {
    QSignalBlocker block(widget());
    static_cast<QRadioButton*>(widget())->setChecked(value_);
}

void Option_button::setValue(bool v) {
    if (v == value_) return;
    value_ = v;
    show_value();
    if (!v) return;
    for (Option_button* o : form_.group_of(*this)) {
        if (o != this && o->value_) {
            o->value_ = false;
            o->show_value();
        }
    }
    raise(events().Click, index());
}

QString Option_button::Caption() const { return static_cast<QRadioButton*>(widget())->text(); }
void Option_button::setCaption(const QString& c) { static_cast<QRadioButton*>(widget())->setText(c); }

// ---- Check_box ----

Check_box::Check_box(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::check, std::move(array), index, new QCheckBox(parent)) {
    auto* b = static_cast<QCheckBox*>(widget());
    QObject::connect(b, &QAbstractButton::clicked, ctx(), [this, b] {
        {
            QSignalBlocker block(b);
            b->setChecked(value_ != 0);
        }
        setValue(value_ ? 0 : 1);
    });
}

void Check_box::setValue(int16_t v) {
    const int16_t nv = v ? 1 : 0;
    if (nv == value_) return;
    value_ = nv;
    {
        QSignalBlocker block(widget());
        static_cast<QCheckBox*>(widget())->setChecked(nv != 0);
    }
    raise(events().Click, index());
}

QString Check_box::Caption() const { return static_cast<QCheckBox*>(widget())->text(); }
void Check_box::setCaption(const QString& c) { static_cast<QCheckBox*>(widget())->setText(c); }

// ---- Text_box ----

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

// ---- Combo_box ----

Combo_box::Combo_box(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool editable)
    : Control(form, Kind::combo, std::move(array), index, new QComboBox(parent)), editable_(editable) {
    auto* b = box();
    b->setEditable(editable);
    if (editable) b->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(b, &QComboBox::activated, ctx(), [this](int i) { setListIndex(i); });
    if (editable) {
        // The typed text holds only characters with a CP932 form.
        form.runtime().guard_cp932(b->lineEdit());
        QObject::connect(b, &QComboBox::editTextChanged, ctx(), [this](const QString& t) {
            edit_text_ = t;
            const int i = static_cast<int>(items_.indexOf(t));
            if (i != list_index_) {
                list_index_ = i;
                if (i >= 0) raise(events().Click, this->index());
            }
        });
    }
}

QComboBox* Combo_box::box() const { return static_cast<QComboBox*>(widget()); }

void Combo_box::show_state() {
    QSignalBlocker block(box());
    box()->clear();
    box()->addItems(items_);
    box()->setCurrentIndex(list_index_);
    if (editable_) box()->setEditText(list_index_ >= 0 ? items_[list_index_] : edit_text_);
}

void Combo_box::Clear() {
    items_.clear();
    item_data_.clear();
    list_index_ = -1;
    edit_text_.clear();
    show_state();
}

void Combo_box::AddItem(const QString& item) {
    items_.append(item);
    item_data_.push_back(0);
    QSignalBlocker block(box());
    box()->addItem(item);
    box()->setCurrentIndex(list_index_);
    if (editable_ && list_index_ < 0) box()->setEditText(edit_text_);
}

QString Combo_box::List(int i) const { return i >= 0 && i < items_.size() ? items_[i] : QString(); }

int32_t Combo_box::ItemData(int i) const {
    return i >= 0 && i < static_cast<int>(item_data_.size()) ? item_data_[i] : 0;
}

void Combo_box::setItemData(int i, int32_t data) {
    if (i >= 0 && i < static_cast<int>(item_data_.size())) item_data_[i] = data;
}

void Combo_box::setListIndex(int i) {
    if (i < -1 || i >= items_.size())
        throw std::out_of_range("list " + array() + "(" + std::to_string(index()) + "): ListIndex " +
                                std::to_string(i) + " outside the list");
    if (i == list_index_) return;
    list_index_ = i;
    if (i >= 0) edit_text_ = items_[i];
    show_state();
    raise(events().Click, index());
}

QString Combo_box::Text() const {
    if (editable_) return edit_text_;
    return list_index_ >= 0 ? items_[list_index_] : QString();
}

void Combo_box::setText(const QString& t) {
    const int i = static_cast<int>(items_.indexOf(t));
    if (i >= 0) {
        setListIndex(i);
        return;
    }
    if (!editable_) return;
    edit_text_ = t;
    list_index_ = -1;
    show_state();
}

// ---- Label, Command_button, Image ----

Label::Label(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::label, std::move(array), index, new QLabel(parent)) {}

void Label::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QLabel*>(widget())->setText(c);
}

Command_button::Command_button(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::button, std::move(array), index, new QPushButton(parent)) {
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, ctx(), [this] { press(); });
}

void Command_button::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QPushButton*>(widget())->setText(c);
}

void Command_button::press() { raise(events().Click, index()); }

// Draws a pending picture as the image is first painted, so that a figure
// of the first screen is drawn once its window is on the screen.
class Image::Show_filter : public QObject {
public:
    explicit Show_filter(const Image& image) : image_(image) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == image_.widget()) image_.draw_pending();
        return false;
    }

private:
    const Image& image_;
};

namespace {

// The label of an image. While its picture waits to be drawn it asks the
// layout for the picture's room, as the drawn picture will, without holding
// any pixels: a blank of that size would cost its memory and its filling for
// every figure of every screen at start-up.
class Image_label : public QLabel {
public:
    using QLabel::QLabel;
    void hold_room(QSize room) {
        room_ = room;
        updateGeometry();
    }
    QSize sizeHint() const override { return room_.isValid() ? room_ : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return room_.isValid() ? room_ : QLabel::minimumSizeHint(); }

private:
    QSize room_;
};

}  // namespace

Image::Image(Form_controls& form, std::string array, int16_t index, QWidget* parent, Kind kind)
    : Control(form, kind, std::move(array), index, new Image_label(parent)), filter_(std::make_unique<Show_filter>(*this)) {
    auto* l = static_cast<QLabel*>(widget());
    l->setScaledContents(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->installEventFilter(filter_.get());
}

// Qt forgets a filter object when it goes.
Image::~Image() = default;

const QPixmap& Image::Picture() const {
    draw_pending();
    return picture_;
}

void Image::setPicture(const QPixmap& p) {
    pending_ = nullptr;
    picture_ = p;
    auto* l = static_cast<Image_label*>(widget());
    l->hold_room(QSize());
    l->setPixmap(p);
}

void Image::setPicture(QSize size, std::function<QPixmap()> draw) {
    picture_ = QPixmap();
    auto* l = static_cast<Image_label*>(widget());
    l->clear();
    l->hold_room(size);
    pending_ = std::move(draw);
    if (widget()->isVisible()) draw_pending();
}

void Image::draw_pending() const {
    if (!pending_) return;
    const std::function<QPixmap()> draw = std::move(pending_);
    pending_ = nullptr;
    picture_ = draw();
    auto* l = static_cast<Image_label*>(widget());
    l->hold_room(QSize());
    l->setPixmap(picture_);
}

// ---- Scroll_bar ----

Scroll_bar::Scroll_bar(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool horizontal)
    : Control(form, Kind::scroll, std::move(array), index,
              new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent)) {
    auto* b = bar();
    b->setRange(min_, max_);
    QObject::connect(b, &QScrollBar::valueChanged, ctx(), [this](int v) { setValue(v); });
}

QScrollBar* Scroll_bar::bar() const { return static_cast<QScrollBar*>(widget()); }

void Scroll_bar::setValue(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    {
        QSignalBlocker block(bar());
        bar()->setValue(v);
    }
    raise(events().Change, index());
}

void Scroll_bar::setMin(int v) {
    min_ = v;
    QSignalBlocker block(bar());
    bar()->setRange(std::min(min_, max_), std::max(min_, max_));
}

void Scroll_bar::setMax(int v) {
    max_ = v;
    QSignalBlocker block(bar());
    bar()->setRange(std::min(min_, max_), std::max(min_, max_));
}

void Scroll_bar::setSmallChange(int v) {
    small_ = v;
    bar()->setSingleStep(v);
}

void Scroll_bar::setLargeChange(int v) {
    large_ = v;
    bar()->setPageStep(v);
}

// ---- SSTab ----

SSTab::SSTab(Form_controls& form, std::string array, int16_t index, QWidget* parent, const QStringList& captions)
    : Control(form, Kind::tabs, std::move(array), index, new QTabWidget(parent)) {
    auto* w = tabs();
    for (const QString& c : captions) {
        tabs_.push_back({c, true, true});
        w->addTab(new QWidget, c);
    }
    connect_tabs();
}

SSTab::SSTab(Form_controls& form, std::string array, int16_t index, QTabWidget* existing)
    : Control(form, Kind::tabs, std::move(array), index, existing) {
    for (int t = 0; t < existing->count(); ++t) tabs_.push_back({existing->tabText(t), true, true});
    tab_ = std::max(0, existing->currentIndex());
    connect_tabs();
}

void SSTab::connect_tabs() {
    auto* w = tabs();
    w->tabBar()->setMouseTracking(true);
    QObject::connect(w, &QTabWidget::currentChanged, ctx(), [this](int t) {
        if (!user_select(t)) show_tabs();
    });
}

QTabWidget* SSTab::tabs() const { return static_cast<QTabWidget*>(widget()); }

const SSTab::Inner& SSTab::tab_at(int t) const {
    if (t < 0 || t >= Tabs())
        throw std::out_of_range("tab control " + array() + "(" + std::to_string(index()) + "): no inner tab " +
                                std::to_string(t));
    return tabs_[static_cast<size_t>(t)];
}

QWidget* SSTab::page(int t) const {
    tab_at(t);
    return tabs()->widget(t);
}

namespace {

// A tab bar keeps the width of a caption changed while the tab widget was
// hidden (a screen not shown), so a longer caption is cut when the screen
// comes up. The bar is measured afresh, at once or when the widget is shown.
class Tab_measure : public QObject {
public:
    explicit Tab_measure(QTabWidget* w) : QObject(w) {
        setObjectName(QStringLiteral("tqr_tab_measure"));
        w->installEventFilter(this);
    }

    static void after_rename(QTabWidget* w) {
        if (w->isVisible()) {
            measure(w);
            return;
        }
        auto* found = w->findChild<QObject*>(QStringLiteral("tqr_tab_measure"), Qt::FindDirectChildrenOnly);
        auto* m = found ? static_cast<Tab_measure*>(found) : new Tab_measure(w);
        m->pending_ = true;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (pending_ && e->type() == QEvent::Show && o == parent()) {
            pending_ = false;
            measure(static_cast<QTabWidget*>(o));
        }
        return false;
    }

private:
    static void measure(QTabWidget* w) {
        QEvent font(QEvent::FontChange);
        QCoreApplication::sendEvent(w->tabBar(), &font);
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(w, &layout);
    }

    bool pending_ = false;
};

}  // namespace

// Qt moves the selection away from a tab that is hidden or disabled; the
// runtime keeps it, so the widget is put back to Tab after every change.
// Only the tab widget's own signal is blocked: its tab bar's signal is what
// turns the page.
void SSTab::show_tabs() {
    auto* w = tabs();
    QSignalBlocker block(w);
    bool renamed = false;
    for (int t = 0; t < Tabs(); ++t) {
        if (w->tabText(t) != tabs_[t].caption) {
            w->setTabText(t, tabs_[t].caption);
            renamed = true;
        }
        w->setTabVisible(t, tabs_[t].visible || t == tab_);
        w->setTabEnabled(t, tabs_[t].enabled || t == tab_);
    }
    w->setCurrentIndex(tab_);
    if (renamed) Tab_measure::after_rename(w);
}

void SSTab::setTab(int t) {
    tab_at(t);
    tab_ = t;
    show_tabs();
}

void SSTab::setTabVisible(int t, bool v) {
    tab_at(t);
    tabs_[t].visible = v;
    show_tabs();
}

void SSTab::setTabEnabled(int t, bool v) {
    tab_at(t);
    tabs_[t].enabled = v;
    show_tabs();
}

void SSTab::setTabCaption(int t, const QString& c) {
    tab_at(t);
    tabs_[t].caption = c;
    show_tabs();
}

bool SSTab::user_select(int t) {
    if (t < 0 || t >= Tabs() || !tabs_[t].visible || !tabs_[t].enabled || !Usable()) return false;
    if (t == tab_) return true;
    const int previous = tab_;
    tab_ = t;
    show_tabs();
    if (events().Tab_click) events().Tab_click(index(), static_cast<int16_t>(previous));
    return true;
}

// ---- Action_item ----

bool Action_item::Value() const { return action_->isChecked(); }
void Action_item::setValue(bool pressed) {
    QSignalBlocker block(action_);
    action_->setChecked(pressed);
}
bool Action_item::Enabled() const { return action_->isEnabled(); }
void Action_item::setEnabled(bool v) { action_->setEnabled(v); }
QString Action_item::Caption() const { return action_->text(); }
void Action_item::setCaption(const QString& c) { action_->setText(c); }

// ---- Form_controls ----

SSTab& Form_controls::adopt_tabs(const std::string& array, int16_t index, QTabWidget* existing) {
    auto c = std::make_unique<SSTab>(*this, array, index, existing);
    SSTab& ref = *c;
    adopt(std::move(c), nullptr);
    return ref;
}

Form_controls::Form_controls(Form_runtime& rt) : rt_(rt), filter_(new Event_filter(*this)) {}

Form_controls::~Form_controls() {
    // The widgets belong to their Qt parents; the filter must not outlive
    // this object while they still send events.
    // A deleted filter is skipped by the widgets that outlive it.
    delete filter_;
}

QWidget* Form_controls::frame_inner(Frame* f) const { return f->inner(); }

void Form_controls::adopt(std::unique_ptr<Control> c, Frame* frame) {
    const std::string& name = c->array();
    auto kind = kinds_.find(name);
    if (kind != kinds_.end() && kind->second != c->kind())
        throw std::logic_error("control array " + name + ": a " + kind_name(c->kind()) + " among " +
                               kind_name(kind->second) + " elements");
    auto& elements = arrays_[name];
    if (elements.count(c->index()))
        throw std::logic_error("control " + name + "(" + std::to_string(c->index()) + ") made twice");
    kinds_[name] = c->kind();
    c->frame_ = frame;
    elements[c->index()] = c.get();
    install_filter(*c);
    controls_.push_back(std::move(c));
}

void Form_controls::install_filter(Control& c) {
    auto* f = static_cast<Event_filter*>(filter_);
    QWidget* w = c.widget();
    if (c.kind() == Kind::tabs) w = static_cast<SSTab&>(c).tabs()->tabBar();
    if (c.kind() == Kind::text) w->setMouseTracking(true);
    f->owners[w] = &c;
    w->installEventFilter(f);
    if (c.kind() == Kind::combo && static_cast<Combo_box&>(c).editable()) {
        QWidget* edit = static_cast<QComboBox*>(c.widget())->lineEdit();
        f->owners[edit] = &c;
        edit->installEventFilter(f);
    }
}

bool Form_controls::has(const std::string& array, int16_t index) const {
    auto it = arrays_.find(array);
    return it != arrays_.end() && it->second.count(index);
}

Control& Form_controls::at(const std::string& array, int16_t index) const {
    auto it = arrays_.find(array);
    if (it != arrays_.end()) {
        auto e = it->second.find(index);
        if (e != it->second.end()) return *e->second;
    }
    if (Control* c = stand_in(array, index)) return *c;
    if (it == arrays_.end()) throw std::out_of_range("no control array " + array);
    throw std::out_of_range("control array " + array + " has no element " + std::to_string(index));
}

void Form_controls::expect(const std::string& array, int16_t index, Stand_in_maker make) {
    expected_[{array, index}] = std::move(make);
}

Control* Form_controls::stand_in(const std::string& array, int16_t index) const {
    const Key key{array, index};
    if (auto made = stand_ins_.find(key); made != stand_ins_.end()) return made->second.get();
    auto e = expected_.find(key);
    if (e == expected_.end()) return nullptr;
    // Never shown, so a stand-in made visible maps no window.
    if (!holder_) holder_ = std::make_unique<QWidget>();
    auto& c = stand_ins_[key];
    c = e->second(const_cast<Form_controls&>(*this), holder_.get());
    return c.get();
}

void Form_controls::drop_stand_ins() {
    expected_.clear();
    stand_ins_.clear();
    holder_.reset();
}

std::vector<int16_t> Form_controls::indexes(const std::string& array) const {
    std::vector<int16_t> out;
    auto it = arrays_.find(array);
    if (it != arrays_.end())
        for (const auto& e : it->second) out.push_back(e.first);
    return out;
}

std::vector<Option_button*> Form_controls::group_of(const Option_button& o) const {
    std::vector<Option_button*> out;
    QWidget* parent = o.widget()->parentWidget();
    for (const auto& c : controls_)
        if (c->kind() == Kind::option && c->widget()->parentWidget() == parent)
            out.push_back(static_cast<Option_button*>(c.get()));
    return out;
}

void Form_controls::move_focus(Control* c) {
    if (c == focused_) return;
    Control* old = focused_;
    focused_ = nullptr;
    if (old && old->kind() == Kind::text) static_cast<Text_box*>(old)->settle();
    if (old) raise(on(old->array()).LostFocus, old->index());
    focused_ = c;
    if (!c) return;
    if (c->kind() == Kind::text) {
        // Select all, so the first key typed replaces the old value.
        auto& t = static_cast<Text_box&>(*c);
        t.setSelStart(0);
        t.setSelLength(t.Text().size());
    }
    raise(on(c->array()).GotFocus, c->index());
}

bool Form_controls::settle_numbers() {
    bool any = false;
    for (const auto& c : controls_)
        if (c->kind() == Kind::text && static_cast<Text_box&>(*c).settle()) any = true;
    return any;
}

}  // namespace tqr::forms
