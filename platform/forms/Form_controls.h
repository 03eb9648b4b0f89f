// The intrinsic controls of the input screens as the form runtime knew them:
// thin objects over Qt widgets that keep the runtime's own properties and
// raise the runtime's events themselves. A value set from code raises the
// same handler as the user's action, synchronously and nested, before the
// setter returns; the Qt widget is updated with its signals blocked, so no
// Qt signal arrives late, twice or out of order.
//
// Controls belong to control arrays (name + 16-bit index, gaps allowed); one
// set of handlers serves a whole array and receives the element's index.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;
class QAbstractButton;

namespace tqr::forms {

class Form_runtime;
class Frame;
class Form_controls;

enum class Kind { option, check, text, combo, label, frame, button, image, scroll, tabs, picture };
const char* kind_name(Kind kind);

// The events of one control array; an unset handler is no handler.
struct Array_events {
    std::function<void(int16_t)> Click, Change, GotFocus, LostFocus, MouseMove;
    // SSTab: Click(Index, PreviousTab).
    std::function<void(int16_t, int16_t)> Tab_click;
};

// What every control has: its array and index, its own Visible and Enabled
// (as the runtime returns them, whatever the frames around it), and the
// effective state for tests.
class Control {
public:
    Control(Form_controls& form, Kind kind, std::string array, int16_t index, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& array() const { return array_; }
    int16_t index() const { return index_; }
    QWidget* widget() const { return widget_; }
    Frame* frame() const { return frame_; }

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    // "Shown with value v": Visible := v, then Enabled := v.
    void Show_with(bool v) { setVisible(v), setEnabled(v); }
    // Seen: it and every frame around it visible; Usable: all enabled.
    bool Seen() const;
    bool Usable() const;

    // Position in twips: a rule that sets Left or Top moves the control.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void setLeft(int twips);
    void setTop(int twips);
    void place(int left, int top, int width, int height);  // twips

protected:
    friend class Form_controls;
    Array_events& events() const;
    // The receiver of this control's connections: they end with it, even
    // when the widget outlives the control.
    QObject* ctx() const { return ctx_.get(); }
    Form_controls& form_;

private:
    Kind kind_;
    std::string array_;
    int16_t index_;
    QWidget* widget_;
    std::unique_ptr<QObject> ctx_;
    Frame* frame_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A frame: a container with a caption and a border, or none. Hiding or
// disabling it hides or disables everything inside; the children keep their
// own flags. Its option buttons are one exclusive group.
class Frame : public Control {
public:
    Frame(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool border);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool border() const { return border_; }
    QWidget* inner() const { return widget(); }

private:
    QString caption_;
    bool border_;
};

class Option_button : public Control {
public:
    Option_button(Form_controls& form, std::string array, int16_t index, QWidget* parent);
    bool Value() const { return value_; }
    // True from False clears the others of its frame and raises Click(index)
    // before it returns; False raises nothing; the same value raises nothing.
    void setValue(bool v);
    QString Caption() const;
    void setCaption(const QString& c);

private:
    void show_value();
    bool value_ = false;
};

class Check_box : public Control {
public:
    Check_box(Form_controls& form, std::string array, int16_t index, QWidget* parent);
    int16_t Value() const { return value_; }
    // 0 or 1 (any other value counts as 1); a change raises Click.
    void setValue(int16_t v);
    QString Caption() const;
    void setCaption(const QString& c);

private:
    int16_t value_ = 0;
};

// How MaxLength counts: CP932 bytes (a full-width character 2) or characters.
enum class Length_unit { characters, bytes };

// The decimals of a typed number that carry a value: "12.50" has one,
// "12." and "12" none.
int significant_decimals(const QString& typed);

class Text_box : public Control {
public:
    Text_box(Form_controls& form, std::string array, int16_t index, QWidget* parent);
    QString Text() const { return text_; }
    // A different text raises Change; the same text raises nothing. Code may
    // set any text (MaxLength limits typing only, as in the runtime).
    void setText(const QString& t);
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    int MaxLength() const { return max_length_; }  // 0 = no limit
    void setMaxLength(int n, Length_unit unit = Length_unit::characters);
    Length_unit length_unit() const { return unit_; }
    // The user's edit: refused (the box keeps its text) when a character
    // has no CP932 form, the text holds a line break or is longer than
    // MaxLength, else taken
    // as typed (Change). Typing, pasting and the test driver come here.
    bool user_edit(const QString& t);

    // A number field, named for the user (screen, frame and caption): the
    // user types freely; an entry that is no whole number ("2,50", "3a5",
    // "1e3") is refused whole when it is left (settle). Code may still set
    // any text.
    void setNumber(const QString& field_name);
    // The same with the name made when a message first needs it: a screen
    // names its fields from its table, which start-up need not read.
    void setNumber(std::function<QString()> field_name);
    bool is_number() const { return static_cast<bool>(name_of_); }
    const QString& field_name() const;
    // An entry that is no whole number ("-", "2,50", "1.2.3", "1e3") goes
    // back to the number (or empty text) the box held before it, with the
    // message in the status bar; true when it did. Losing the focus and
    // storing a screen come here.
    bool settle();
    // The user's edit left the box empty (a text set by code clears it).
    bool Emptied() const { return emptied_; }
    // The decimals the record keeps of the field, where it keeps fewer than
    // the box shows (a whole number: 0); -1, the default, keeps all. An
    // entry finer than that is refused when it is left, as a text is, so
    // the box never shows a value that the document does not hold.
    void setKeptDecimals(int digits) { kept_decimals_ = digits; }
    int KeptDecimals() const { return kept_decimals_; }
    // The field's own check of a number entered (its range, as the input
    // checks hold it): the message that refuses it, empty when it is taken.
    // Run when the box is left; the box then goes back to its value.
    std::function<QString(double value, const QString& typed)> check_value;

private:
    bool fits(const QString& t) const;
    void refuse_number(const QString& typed);
    // Why a whole number typed is not taken: finer than kept, or the field's
    // check; empty when it is taken.
    QString refusal_of(const QString& typed) const;
    // A refusal as the status bar shows it: one line, the field's name first
    // (the bar cuts a long text at its right edge).
    QString placed(const QString& why) const;
    int kept_decimals_ = -1;
    std::function<QString()> name_of_;
    mutable std::optional<QString> field_name_;
    QString last_number_;  // the value before the entry: the last settled or code-set number (or empty)
    QString text_;
    bool emptied_ = false;
    int max_length_ = 0;
    Length_unit unit_ = Length_unit::characters;
};

// A drop-down list (only entries) or the editable drop-down box.
class Combo_box : public Control {
public:
    Combo_box(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool editable);
    bool editable() const { return editable_; }
    void Clear();
    void AddItem(const QString& item);
    QString List(int i) const;  // "" outside 0 .. ListCount - 1
    int ListCount() const { return static_cast<int>(items_.size()); }
    int ListIndex() const { return list_index_; }
    // A number the program keeps with each entry (0 until set; outside the
    // list: 0 read, nothing written).
    int32_t ItemData(int i) const;
    void setItemData(int i, int32_t data);
    // -1 = none; a change of selection raises Click; outside the list is a
    // programming error (std::out_of_range).
    void setListIndex(int i);
    QString Text() const;
    // An entry's text selects it; another text changes nothing in a list
    // (the editable box shows it, with no entry chosen).
    void setText(const QString& t);

private:
    void show_state();
    QComboBox* box() const;
    bool editable_;
    QStringList items_;
    std::vector<int32_t> item_data_;
    int list_index_ = -1;
    QString edit_text_;
};

class Label : public Control {
public:
    Label(Form_controls& form, std::string array, int16_t index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);

private:
    QString caption_;
};

class Command_button : public Control {
public:
    Command_button(Form_controls& form, std::string array, int16_t index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    void press();  // the user's click: raises Click

private:
    QString caption_;
};

// An image control, or a picture box (the figures draw on its widget).
class Image : public Control {
public:
    Image(Form_controls& form, std::string array, int16_t index, QWidget* parent, Kind kind = Kind::image);
    ~Image() override;
    const QPixmap& Picture() const;
    void setPicture(const QPixmap& p);
    // A picture of the given size drawn when it is first needed: when the
    // image first paints or its picture is asked for. Until then the image
    // takes the picture's room, so the layout is that of the drawn one;
    // figures of screens that start hidden cost nothing at start-up.
    void setPicture(QSize size, std::function<QPixmap()> draw);

private:
    class Show_filter;
    void draw_pending() const;

    mutable QPixmap picture_;
    mutable std::function<QPixmap()> pending_;
    std::unique_ptr<Show_filter> filter_;
};

class Scroll_bar : public Control {
public:
    Scroll_bar(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool horizontal);
    int Value() const { return value_; }
    // A change raises Change, also when its handler sets it again (nested).
    void setValue(int v);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void setSmallChange(int v);
    void setLargeChange(int v);

private:
    QScrollBar* bar() const;
    int value_ = 0, min_ = 0, max_ = 32767, small_ = 1, large_ = 1;
};

// The tabbed dialog control: inner tabs with their own visible, enabled
// and caption; setting Tab from code raises no Click, a user selection
// raises Click(index, previous tab).
class SSTab : public Control {
public:
    SSTab(Form_controls& form, std::string array, int16_t index, QWidget* parent, const QStringList& captions);
    // Over a tab widget that a window made already, its tabs as they are.
    SSTab(Form_controls& form, std::string array, int16_t index, QTabWidget* existing);
    int Tabs() const { return static_cast<int>(tabs_.size()); }
    int Tab() const { return tab_; }
    void setTab(int t);
    bool TabVisible(int t) const { return tab_at(t).visible; }
    void setTabVisible(int t, bool v);
    bool TabEnabled(int t) const { return tab_at(t).enabled; }
    void setTabEnabled(int t, bool v);
    QString TabCaption(int t) const { return tab_at(t).caption; }
    void setTabCaption(int t, const QString& c);
    // The caption of the current tab.
    QString Caption() const { return TabCaption(tab_); }
    void setCaption(const QString& c) { setTabCaption(tab_, c); }
    // The page widget of inner tab t, parent of its controls.
    QWidget* page(int t) const;
    // The user's choice of an inner tab: refused (false) when it is hidden
    // or disabled, else Tab := t and Click(index, previous).
    bool user_select(int t);
    QTabWidget* tabs() const;

private:
    struct Inner {
        QString caption;
        bool visible = true;
        bool enabled = true;
    };
    const Inner& tab_at(int t) const;
    void show_tabs();
    void connect_tabs();
    std::vector<Inner> tabs_;
    int tab_ = 0;
};

// A tool-bar button or a menu entry of the main window, over its QAction.
class Action_item {
public:
    explicit Action_item(QAction* action) : action_(action) {}
    bool Value() const;
    void setValue(bool pressed);
    bool Enabled() const;
    void setEnabled(bool v);
    QString Caption() const;
    void setCaption(const QString& c);
    QAction* action() const { return action_; }

private:
    QAction* action_;
};

// The controls of one form: they live as long as it, in arrays by name.
class Form_controls {
public:
    explicit Form_controls(Form_runtime& rt);
    ~Form_controls();
    Form_runtime& runtime() { return rt_; }

    // Makes a control of `kind` as element `index` of `array` in `parent`
    // (a frame, or nullptr for a page or the form's own widget `host`).
    // An index given twice, or an array of another kind, is a programming
    // error (std::logic_error).
    template <class T, class... Args>
    T& add(Frame* frame, QWidget* host, std::string array, int16_t index, Args&&... args) {
        QWidget* parent = frame ? frame_inner(frame) : host;
        auto c = std::make_unique<T>(*this, array, index, parent, std::forward<Args>(args)...);
        T& ref = *c;
        adopt(std::move(c), frame);
        return ref;
    }

    // The element; an unknown array or index, or another kind, is a
    // programming error (std::out_of_range).
    Control& at(const std::string& array, int16_t index) const;
    template <class T>
    T& get(const std::string& array, int16_t index) const {
        auto* c = dynamic_cast<T*>(&at(array, index));
        if (!c) throw std::out_of_range("control " + array + "(" + std::to_string(index) + "): another kind");
        return *c;
    }
    Option_button& opt(const std::string& a, int16_t i) const { return get<Option_button>(a, i); }
    Check_box& chk(const std::string& a, int16_t i) const { return get<Check_box>(a, i); }
    Text_box& txt(const std::string& a, int16_t i) const { return get<Text_box>(a, i); }
    Combo_box& cbo(const std::string& a, int16_t i) const { return get<Combo_box>(a, i); }
    Label& lbl(const std::string& a, int16_t i) const { return get<Label>(a, i); }
    Frame& fra(const std::string& a, int16_t i) const { return get<Frame>(a, i); }
    SSTab& tab(const std::string& a, int16_t i) const { return get<SSTab>(a, i); }
    Image& img(const std::string& a, int16_t i) const { return get<Image>(a, i); }
    Scroll_bar& scr(const std::string& a, int16_t i) const { return get<Scroll_bar>(a, i); }
    Command_button& cmd(const std::string& a, int16_t i) const { return get<Command_button>(a, i); }

    // Takes a window's tab widget over as element `index` of `array`.
    SSTab& adopt_tabs(const std::string& array, int16_t index, QTabWidget* existing);

    // A control that a screen not built yet will make. Until it is made, a
    // lookup of it gets a stand-in of its kind, held by a hidden widget: the
    // rules of a shown screen, which also set controls of other screens, can
    // then run before those are built (and run again once they are). `make`
    // makes the stand-in, a child of `holder`, on its first lookup.
    using Stand_in_maker = std::function<std::unique_ptr<Control>(Form_controls&, QWidget* holder)>;
    void expect(const std::string& array, int16_t index, Stand_in_maker make);
    // Forgets every expected control and deletes the stand-ins: from now on
    // a lookup finds only the controls made.
    void drop_stand_ins();

    // Only the controls made, never a stand-in.
    bool has(const std::string& array, int16_t index) const;
    bool has_array(const std::string& array) const { return arrays_.count(array) != 0; }
    // Indexes of an array in ascending order.
    std::vector<int16_t> indexes(const std::string& array) const;
    // Every control in the order it was made.
    const std::vector<std::unique_ptr<Control>>& all() const { return controls_; }

    // The handlers of an array (made on first use, so a screen may wire its
    // handlers before or after its controls exist).
    Array_events& on(const std::string& array) { return events_[array]; }

    // The option buttons of one group (the same frame, or the same page).
    std::vector<Option_button*> group_of(const Option_button& o) const;

    // The focus as the runtime moves it: the control that has it loses it
    // (LostFocus), then `c` gets it (GotFocus). Qt's focus events and the
    // test driver both come here; nullptr only takes it away.
    void move_focus(Control* c);
    // settle() on every number field; true when any went back.
    bool settle_numbers();
    Control* focused() const { return focused_; }

private:
    friend class Control;
    QWidget* frame_inner(Frame* f) const;
    void adopt(std::unique_ptr<Control> c, Frame* frame);
    void install_filter(Control& c);

    Form_runtime& rt_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, std::map<int16_t, Control*>> arrays_;
    std::map<std::string, Kind> kinds_;
    std::map<std::string, Array_events> events_;
    Control* focused_ = nullptr;
    QObject* filter_ = nullptr;
    // The expected controls and the stand-ins looked up so far; the holder
    // goes after its stand-ins, which do not own their widgets.
    using Key = std::pair<std::string, int16_t>;
    Control* stand_in(const std::string& array, int16_t index) const;
    std::map<Key, Stand_in_maker> expected_;
    mutable std::unique_ptr<QWidget> holder_;
    mutable std::map<Key, std::unique_ptr<Control>> stand_ins_;
};

}  // namespace tqr::forms
