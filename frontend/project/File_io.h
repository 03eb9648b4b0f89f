// Project documents and the calculation input: one line-oriented CP932 text
// format with CR LF, written by WriteCalcInput and read back by ReadDocument.
#pragma once

#include <cstdint>
#include <string>

#include "Frontend_hooks.h"
#include "Project_input.h"

namespace File_io {

// The text of the record in the document / calculation-input format, every
// line formatted and checked. False, with a message (CP932) naming the
// field, when a value does not fit its field, a count exceeds its table or
// a text line would break the format; `bytes` is then unspecified.
bool BuildCalcInput(const Project& prj, std::string* bytes, std::string* error);

// Writes the record to `path`. Mode 0 writes a project document and then
// makes it the current document (Doc_folder, Doc_name, the window title,
// Changed_save cleared); any other mode writes the calculation input and
// changes nothing else. The file is replaced only when the whole text was
// built and written: a failure leaves the previous file as it was, shows
// the reason in a message box and returns false.
bool WriteCalcInput(Project& prj, const std::string& path, int16_t mode, Frontend_hooks& ui);

}  // namespace File_io
