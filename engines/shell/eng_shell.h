// The start-up shell shared by the four batch engines and the line-file
// helpers they read their inputs with.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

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
// modes, names matched without regard to case. Once the engine's entry has
// called eng_stage_outputs, a file opened for writing is written beside its
// name and takes it when the run step ends (eng_commit_outputs); a fatal
// stop discards it (eng_discard_outputs), so a run that stops leaves the
// previous run's outputs whole. Reads of the run see its own outputs.
FILE* eng_fopen(const char* name, const char* mode);
void eng_stage_outputs();
void eng_commit_outputs();
void eng_discard_outputs();

// A test's hook into the commit: called with the index of each rename
// before it is made, and with the count of outputs after the last. Programs
// never set it.
using eng_commit_seam = void (*)(std::size_t step);
void eng_set_commit_seam(eng_commit_seam seam);

// The files of the folder matching `patterns`, written by an earlier engine
// of the run, must be its whole outputs (see Run_set): otherwise the run
// stops, naming each file that is missing or not of that engine's whole
// commit. `own` are the engine's own outputs among them; `kind` names the
// files ("計算結果ファイル").
void eng_require_committed(const std::vector<std::string>& patterns, const std::vector<std::string>& own,
                           const char* kind);

// What the engine's outputs are called in its messages: "報告書作成用ファイル"
// unless the run step names them otherwise (the calculation's results).
void eng_output_kind(const char* kind);
const std::string& eng_output_kind_text();

// Why the last open failed, as "(ディスクの空き領域が足りません)"; empty when
// none did.
std::string eng_open_cause();

// Opens an output for writing; one that cannot be opened stops the run with
// "<kind>(name)を作成できません。(cause)".
FILE* eng_create(const char* name, const char* mode);
[[noreturn]] void eng_output_stop(const char* name);

// The run's own outputs read back, written whole, and deleted by pattern,
// through the same staging as eng_fopen.
bool eng_read_lines(const char* name, std::vector<std::string>* lines);
bool eng_write_output(const char* name, const std::string& bytes, std::string* error);
int eng_delete_outputs(const char* pattern);

// Line and token buffers of the line-file convention.
constexpr int LINE_LEN = 256;
