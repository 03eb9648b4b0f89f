// The input checks made before a document is saved and before every
// calculation run: combinations of the project input that the calculation
// cannot handle are refused, one message at a time, naming what to correct.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Frontend_hooks.h"
#include "Project_input.h"

namespace File_io {

// Runs the checks in their fixed order and stops at the first that fails:
// its message is shown (critical icon, OK and Help at the check's help
// context) and 1 is returned. 0 when every check passed; nothing is shown
// then. Changes no input value.
int16_t CheckInputs(Project& prj, Frontend_hooks& ui);

// The remaining-thickness check: false in Corr_ok when some pile row would
// lose its whole wall in some corrosion zone during the service life, with
// the zone in Corr_msg1 and the thickness in Corr_msg2.
void CheckCorrosion(Project& prj);

// Where the remaining-thickness check failed: the zone's rate and the
// thickness, as field names of the record.
struct Corr_place {
    std::string zone_field;       // "Fsk_data(0).Fsk_rate(2)"
    std::string thickness_field;  // "Kui_t1(0)", "Hsec_tw(1)"
};
void CheckCorrosion(Project& prj, Corr_place* place);

// A message of the checks that has a help topic of its own: its help
// context, box title, the texts it can show and the screen to correct.
struct Check_message {
    int16_t help_context;
    const char* title;
    std::vector<std::string> texts;
    const char* screen;
};
// The checks' messages of contexts 16 to 29, in context order.
const std::vector<Check_message>& Check_messages();

}  // namespace File_io
