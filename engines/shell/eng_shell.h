// The start-up shell shared by the four batch engines and the line-file
// helpers they read their inputs with.
#pragma once

#include <cstdio>

#include "tqr_text.h"

// Fatal stop: writes the caption "error" and the text (CP932, shown as
// UTF-8) to stderr and ends the process with exit code 1. Buffered output
// already written to files reaches the disk.
[[noreturn]] void err_stop(const char* text);

// Next line that does not begin with "$" into the 256-byte buffer.
int read_line(char* buf, FILE* fp);

// Every line feed among the first len bytes becomes NUL, and byte len - 1.
int cut_nl(char* buf, int len);

// Next blank-separated token of the line into tok; a quoted token keeps its
// quotes; a lone "-" is left on the line and returned again on every call.
int get_token(char* line, char* tok);

// 1 when a equals b or is a prefix of b (the empty string included).
int cmp_head(const char* a, const char* b);

// fopen with the program folder's rules: CP932 text with CR LF in text
// modes, names matched without regard to case.
inline FILE* eng_fopen(const char* name, const char* mode) { return tqr::text::open(name, mode); }

// Line and token buffers of the line-file convention.
constexpr int LINE_LEN = 256;
