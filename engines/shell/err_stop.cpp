#include <cstdio>
#include <cstdlib>
#include <string>

#include "eng_shell.h"

void err_stop(const char* text) {
    // The message box of the original platform becomes stderr: the caption,
    // then the text. The front end shows it in a box captioned "error".
    std::string shown = tqr::text::cp932_to_utf8_lossy(text ? text : "");
    std::fprintf(stderr, "error\n%s\n", shown.c_str());
    std::fflush(nullptr);
    std::exit(1);  // normal exit: partly written files keep what they hold
}
