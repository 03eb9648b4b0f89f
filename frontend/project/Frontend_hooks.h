// What the project procedures need of the main window: message boxes, the
// window title and the wait cursor; for the file commands also the Yes /
// No / Cancel question, the open and save dialogs, the recent-file menu and
// the screen store and load. The Qt front end implements it; the
// command-line entry and the tests use their own small implementations.
// The methods added for the file commands have defaults that lose nothing
// (a question answers Cancel, a dialog is cancelled), so a caller without
// a window can never have a document discarded or overwritten.
#pragma once

#include <cstdint>
#include <string>

// The application title, the product name: caption of the message boxes
// that carry the application's title, of the splash and the version window.
// Defined once in CP932, so the Qt code (UTF-8 literals) reads the same bytes.
extern const char* const App_title;
// Prefix of the main window's title before the document name.
extern const char* const Title_prefix;

class Frontend_hooks {
public:
    enum class Icon { none, exclamation, critical, information };

    virtual ~Frontend_hooks() = default;
    // A modal message box with an OK button. Texts are CP932.
    virtual void message_box(const std::string& text, const std::string& caption, Icon icon) = 0;
    // The same box with a Help button beside OK that opens the help file
    // `help_file` at `help_context` and leaves the box open until OK (the
    // input checks). A front end without a help layer shows the plain box.
    virtual void message_box_help(const std::string& text, const std::string& caption, Icon icon,
                                  const std::string& help_file, int help_context) {
        (void)help_file;
        (void)help_context;
        message_box(text, caption, icon);
    }
    // The main window's title (CP932).
    virtual void set_title(const std::string& title) = 0;
    virtual std::string title() const = 0;
    // The screen-wide wait cursor while a document is read or written.
    virtual void set_wait_cursor(bool on) = 0;

    // A question with Yes, No and Cancel and the exclamation icon; closing
    // the box answers Cancel.
    enum class Answer { yes, no, cancel };
    virtual Answer ask_yes_no_cancel(const std::string& text, const std::string& caption) {
        (void)text;
        (void)caption;
        return Answer::cancel;
    }

    // The platform's open or save file dialog. `filter` holds pairs of
    // description and pattern separated by "|"; the read-only box is hidden,
    // nothing is asked before overwriting, the file need not exist and no
    // extension is appended. False when cancelled; otherwise the chosen
    // full path and its name without folder (the file title).
    struct File_dialog {
        std::string file_name;  // the name proposed in the dialog
        std::string filter;
        std::string folder;     // start folder
    };
    virtual bool open_dialog(const File_dialog& dialog, std::string* path, std::string* file_title) {
        (void)dialog, (void)path, (void)file_title;
        return false;
    }
    virtual bool save_dialog(const File_dialog& dialog, std::string* path, std::string* file_title) {
        (void)dialog, (void)path, (void)file_title;
        return false;
    }

    // The recent-file entries of the File menu: element 0 the separator,
    // 1 .. 5 the entries with the design-time captions "RecentFile1" ..
    // "RecentFile5"; all hidden until the list is loaded.
    static constexpr int Recent_menu_last = 5;
    virtual std::string recent_caption(int index) const { return "RecentFile" + std::to_string(index); }
    virtual void set_recent_caption(int index, const std::string& caption) { (void)index, (void)caption; }
    virtual void set_recent_visible(int index, bool visible) { (void)index, (void)visible; }

    // The input screens (1 .. 8): compare the shown screen with the record,
    // which sets both modified flags on a difference, and store it; load a
    // screen from the record. The window calls them around the file commands.
    virtual void Screen_store_current() {}
    virtual void Screen_load(int16_t screen) { (void)screen; }
};

// Remembers the title, shows nothing: for callers without a window that
// report failures by their return values.
class Silent_hooks : public Frontend_hooks {
public:
    void message_box(const std::string&, const std::string&, Icon) override {}
    void set_title(const std::string& t) override { title_ = t; }
    std::string title() const override { return title_; }
    void set_wait_cursor(bool) override {}

private:
    std::string title_;
};
