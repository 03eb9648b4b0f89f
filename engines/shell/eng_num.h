// Strict number reading and checked closing of result files, for the engines' readers and writers.
#pragma once

#include <cstdio>

// Strict reading of one value of a file that the system itself writes: the
// whole token must be a plain decimal number ("-12", "3.5", "1.2e-3"; a line
// end after it is allowed), finite and within the type. Hexadecimal, "inf",
// "nan", a number with text after it and a value beyond the double or int
// range are refused: such a value is damage, never a value to read as 0.
// Both return false and leave v unchanged when the token is refused.
bool strict_real(const char* tok, double& v);
bool strict_int(const char* tok, int& v);

// Closes a result file of the run; a write that failed (a full disk) or a
// failed close stops the run with "報告書作成用ファイル(name)に書き込めません。".
void close_result(std::FILE* fp, const char* name);
