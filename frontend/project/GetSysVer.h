// The version text of the program, read at start-up from "SYSVER.DAT".
#pragma once

#include <string>

#include "Project_input.h"

namespace GetSysVer {

// Sys_ver := the first item of "SYSVER.DAT" in prj.Prog_path: the first
// line up to a comma or the line end, leading blanks skipped, a text in
// double quotes without its quotes. False with a message (CP932) when the
// file cannot be read; the front end cannot start without it.
bool ReadSysVer(Project& prj, std::string* error);

}  // namespace GetSysVer

namespace GetVerNum {

// Ver_num := 10000 + 100 a + 10 b + c, a, b, c the digits at the character
// positions 1, 3 and 5 of Sys_ver (any other character, or a position
// beyond the end, counts 0).
void CalcVerNum(Project& prj);

}  // namespace GetVerNum
