// Line reading shared by the two catalogue readers: the next data line of a
// catalogue, cut at its line end, and its tokens converted as the line-file
// convention does. Every failure stops the run naming the file.
#pragma once

#include <cstdio>
#include <string>

#include "eng_shell.h"

class KuiLines {
public:
    // Opens the catalogue; a missing or unreadable file stops the run.
    KuiLines(const char* file, const char* routine);
    ~KuiLines();
    KuiLines(const KuiLines&) = delete;
    KuiLines& operator=(const KuiLines&) = delete;

    // Fetches the next line that does not begin with "$"; a file that ends
    // before the counts it announces stops the run.
    void next();
    // Next token of the current line, as an integer, a real or a text. A
    // number must be a plain finite number within its type: the catalogues
    // are installed files, and a damaged value stops the run.
    int integer();
    double real();
    std::string text();
    // A count of the file: negative is malformed and stops the run.
    int count();
    // Stops the run naming the file with what is wrong.
    [[noreturn]] void fail(const char* what);
    // The same, naming the line and the value last taken.
    [[noreturn]] void fail_at(const char* what);

private:
    std::string file_, routine_;
    FILE* fp_ = nullptr;
    char line_[LINE_LEN] = {};
    char tok_[LINE_LEN] = {};
    int lno_ = 0;  // line of the file, headings counted
    int fld_ = 0;  // values taken from the current line
};
