// The whole observable state of the assembled front end as text, for tests
// that must prove two ways of reaching a state end in exactly the same one.
// One line per observable item, in a fixed order:
//   the controls of the screens, sorted by array and index, each with its
//   kind, value, flags, Qt state, geometry, parent and font, then the inner
//   tabs of a tab control and the entries of a list;
//   every other widget under the window (grids with all their cells), in an
//   order that does not depend on the order the widgets were made;
//   the menus' and tool bars' actions, the status bar and the title;
//   the record as the document writer would save it (without storing the
//   shown screen first), then the project's and the window's shared state
//   (flags, current screen and load case, the schematic's mouse state).
// Floating-point values are printed so that they read back exactly.
// Reading changes nothing (a figure that waits to be drawn stays undrawn).
// Take it at rest, once the posted events are handled
// (QCoreApplication::processEvents()): a layout that start-up posted and
// that has not run yet leaves the geometry of hidden widgets apart.
#pragma once

#include <string>
#include <vector>

class frmMain;
namespace screens {
class Screens;
}

std::vector<std::string> window_state(frmMain& window, screens::Screens& s);

// The widgets under the window that are not a control's own widget, as
// window_state lists them: walked in child order (which is the order they
// were made), and the same widgets sorted by their path and geometry.
std::vector<std::string> widget_state_in_child_order(frmMain& window, screens::Screens& s);
std::vector<std::string> widget_state_sorted(frmMain& window, screens::Screens& s);

// The lines of `after` that `before` does not have.
std::vector<std::string> new_lines(const std::vector<std::string>& before, const std::vector<std::string>& after);
// Where two dumps part, for a readable failure: the lines found in one
// only (the first few of each); empty when they are equal.
std::string differences(const std::vector<std::string>& a, const std::vector<std::string>& b);
