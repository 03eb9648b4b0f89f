// Field help and field formatting of the input screens. The help procedures
// each serve the controls of one screen area: they take the element index
// and the kind of control, find the control's sentence in the screens'
// tables and write it into panel 1 of the status bar; an index without a
// sentence leaves the panel as it was. The focus and mouse events of the
// fields call them, and a text box's focus loss rewrites its number in the
// box's display pattern.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace screens {

class Screens;

void Help_gm1(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm2(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
// IsText is not looked at: the screen's only text boxes have their own procedure.
void Help_gm3(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm4(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm6(Screens& s, int16_t Index);
void Help_gm7(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm8(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption, int16_t IsCombo);
void Help_gm9(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
// One text table for both soil sides (txt_gm10 and txt_gm16).
void Help_gm10(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm11(Screens& s, int16_t Index);
// The option kind is the pile-head check boxes chk_gm13.
void Help_gm13(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm14(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);
void Help_gm15(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption);

// The columns of one control of the screens' tables ("" when it has none
// or no such control exists).
const std::string& field_pattern(const std::string& array, int16_t index);
const std::string& field_help(const std::string& array, int16_t index);

// A box's text in a display pattern: a number is rewritten, any other text
// (also an empty one) comes back as it is.
QString shown_in_pattern(const QString& text, const std::string& pattern);

// Wires the focus and mouse events of every field that has help or a
// pattern, and the screens' help buttons.
void install_field_events(Screens& s);

}  // namespace screens
