// The program's version as "SYSVER.DAT" of the program folder gives it, for
// the front end's windows and the report's PDF alike.
#pragma once

#include <string>

namespace tqr::text {

// The first item of the file's bytes: the first line up to a comma or the
// line end, leading blanks skipped, a text in double quotes without its
// quotes ("1.1.0").
std::string system_version_item(const std::string& bytes);

}  // namespace tqr::text
