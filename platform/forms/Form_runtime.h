// The form runtime's state and services for the windows of the front end:
// twips, fonts, placement, the wait cursor and the dialog sink. One object
// lives for the program (or for a test) and is passed by reference.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Dialog_sink.h"

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace tqr::forms {

// A Qt logical pixel is 1/96 inch: 1440 / 96 twips. Qt scales logical pixels
// to the device, so the windows are laid out in logical pixels on every screen.
inline constexpr int Production_twips_per_pixel = 15;

class Refusal_release;

class Form_runtime {
public:
    explicit Form_runtime(Dialog_sink& sink);
    ~Form_runtime();

    int Twips_per_pixel_x() const { return twips_x_; }
    int Twips_per_pixel_y() const { return twips_y_; }
    // Tests try other screens (12 twips per pixel is a 120 dpi screen).
    void set_twips_per_pixel(int x, int y) { twips_x_ = x, twips_y_ = y; }

    // Twips to logical pixels, to the nearest pixel.
    int to_pixels_x(int twips) const;
    int to_pixels_y(int twips) const;
    QRect to_pixels(const QRect& twips) const;
    // Places a window or control given in twips (left, top, width, height).
    void place_twips(QWidget* w, int left, int top, int width, int height) const;

    Dialog_sink& sink() { return *sink_; }
    void set_sink(Dialog_sink& sink) { sink_ = &sink; }

    // The message box of the system; a box without caption shows the
    // application title.
    Answer message_box(const QString& text, const QString& caption = {}, Icon icon = Icon::none,
                       Buttons buttons = Buttons::ok, int default_button = 0, int help_context = No_help);

    // The CP932 form of a text typed or chosen; nullopt after a message
    // naming the first character that has none, and the field (`place`,
    // when given) it was typed into.
    std::optional<std::string> accept_cp932(const QString& text, const QString& place = {});
    // Refuses, as it is typed, a character without a CP932 form in a text
    // box: the box keeps its previous text and the message names the
    // character and, when `place` is given, the field.
    void guard_cp932(QLineEdit* box, std::function<QString()> place = {});

    // The screen-wide wait cursor (nested calls count).
    void set_wait_cursor(bool on);

    // A sentence for the status bar (a refused entry says why there); a
    // no-op until the main window plugs its status bar in.
    std::function<void(const QString&)> status_hook = [](const QString&) {};
    // A refused entry's sentence: it stays in the status bar until the
    // user's next key or click, so the help of the field the focus moves to
    // does not replace it.
    void status_refusal(const QString& text);
    bool status_held() const { return status_held_; }
    // The one writer of help into a status panel (a field's sentence, a
    // button's hint, the clearing over a screen's tabs): nothing while a
    // refused entry's sentence is held there, or without a panel.
    void status_help(QLabel* panel, const QString& text) const;
    // Help with a context number; a no-op until the help layer is plugged in.
    std::function<void(int)> help_hook = [](int) {};
    // Shows a window modally and returns its result; tests record the
    // window instead, so no modal window opens in a test.
    std::function<int(QDialog&)> exec_modal;

private:
    Dialog_sink* sink_;
    bool status_held_ = false;
    std::unique_ptr<Refusal_release> status_release_;
    int twips_x_ = Production_twips_per_pixel;
    int twips_y_ = Production_twips_per_pixel;
    int wait_depth_ = 0;
};

// Font substitution, in one place: the faces of the original forms become
// the Noto CJK families of Debian.
QString substitute_family(const QString& face);
// A font of the forms: face, size in points, bold, italic. "Impact" is the
// UI font in bold.
QFont form_font(const QString& face, double points, bool bold = false, bool italic = false);
// The application font: Noto Sans CJK JP 9 pt.
QFont application_font();

// Rounds to the nearest integer, a half to the even neighbour (the rounding
// of the form runtime's integer conversion).
int round_even(double value);

}  // namespace tqr::forms

namespace tqr::forms {

// The substituted fonts run wider than the original faces, so a control
// placed at its twips size can cut its text. Widens `w` (a label or text
// box) to its text and its font's height, to the right, or to the left for
// right-aligned text, never beyond the pixel columns [min_left, max_right]
// of its parent.
void widen_to_text(QWidget* w, const QString& text, int min_left, int max_right);

}  // namespace tqr::forms
