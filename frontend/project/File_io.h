// Project documents and the calculation input: one line-oriented CP932 text
// format with CR LF, written by WriteCalcInput and read back by ReadDocument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Frontend_hooks.h"
#include "Project_input.h"

namespace File_io {

// The text of the record in the document / calculation-input format, every
// line formatted and checked. False, with a message (CP932) naming the
// field, when a value does not fit its field, a count exceeds its table or
// a text line would break the format; `bytes` is then unspecified.
//
// A test writes a calculation input from the template record with
//   Project prj; prj.inp = Default_input(); prj.Ver_num = 10110;  // "1.1.0"
//   Silent_hooks ui; File_io::WriteCalcInput(prj, "DMV_WIN.CAL", 1, ui);
bool BuildCalcInput(const Project& prj, std::string* bytes, std::string* error);

// One numeric field of the format as the writer puts it: the record's name
// of the field with its indices ("Kui_dia(0)",
// "Doso_data(1).Doso_elev(3)"), its value, its width, and where it stands in
// the text (1-based line and first column); `fits` when it is written with
// at least one blank before it, which the engines need to tell it from the
// value before it.
struct Layout_field {
    std::string field;
    double value;
    int width;
    int line;
    int column;
    bool fits;
    int decimals = -1;  // the decimals its pattern writes
};

// The decimals the document keeps of a field ("Doso_data(0).Doso_nval(3)"
// keeps 0), as the writer's pattern gives them, whichever record writes
// it; -1 for a field the document does not hold as a number.
int Written_decimals(const std::string& field);

// Every numeric field of the record's text, in the order the writer puts
// them, on the lines the record's counts and switches call for. A value
// that would stop the writing is listed too (it stands as "#" in `text`).
// False when a count lies beyond its table: the list then ends there.
bool Layout_fields(const Project& prj, std::vector<Layout_field>* fields, std::string* text = nullptr);

// Writes the record to `path`. Mode 0 writes a project document and then
// makes it the current document (Doc_folder, Doc_name, the window title,
// Changed_save cleared); any other mode writes the calculation input and
// changes nothing else. The file is replaced only when the whole text was
// built and written: a failure leaves the previous file as it was, shows
// the reason in a message box and returns false.
bool WriteCalcInput(Project& prj, const std::string& path, int16_t mode, Frontend_hooks& ui);

// The engines read their input lines into a 256-byte buffer: a line of
// more bytes (without its line end) would reach them in pieces.
constexpr size_t Max_line_bytes = 254;

// The decimal-prefix number of a text: blanks and tabs skipped wherever
// they stand, an optional sign, digits with at most one point and an
// optional E or D exponent; the first other character ends it; no number
// gives 0. False when the number does not fit a double.
bool Val(std::string_view text, double* value);

// Loads a document of the current format into the record, as the mirror of
// WriteCalcInput: fixed columns, counts read from the file, the rules for
// documents of earlier versions and the defaults of fields the format does
// not carry. On success the record holds the document, Doc_version its
// version, Changed_save is clear and the window title names Doc_name (as
// the caller set it); a count beyond its table is cut to the table and the
// user told. A file that cannot be opened, or that ends early or holds a
// line no writer produces, is reported and changes nothing: false.
bool ReadDocument(Project& prj, const std::string& path, Frontend_hooks& ui);

}  // namespace File_io
