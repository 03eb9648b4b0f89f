// What the project procedures need of the main window: message boxes, the
// window title and the wait cursor. The Qt front end implements it; the
// command-line entry and the tests use their own small implementations.
#pragma once

#include <string>

// Caption of the message boxes that carry the application's title.
inline constexpr const char* App_title = "TQR_Win";
// Prefix of the main window's title before the document name.
inline constexpr const char* Title_prefix = "ネビラ - ";

class Frontend_hooks {
public:
    enum class Icon { none, exclamation, critical, information };

    virtual ~Frontend_hooks() = default;
    // A modal message box with an OK button. Texts are CP932.
    virtual void message_box(const std::string& text, const std::string& caption, Icon icon) = 0;
    // The main window's title (CP932).
    virtual void set_title(const std::string& title) = 0;
    virtual std::string title() const = 0;
    // The screen-wide wait cursor while a document is read or written.
    virtual void set_wait_cursor(bool on) = 0;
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
