#include <cstdio>
#include <cstdlib>
#include <string>

#include "eng_shell.h"

void err_stop(const char* text) {
    // The message box of the original platform becomes stderr: the caption,
    // then the text. The front end shows it in a box captioned "error".
    // Lines parted by a bare CR (as in a message box) are parted by a line
    // feed on stderr, so a terminal shows each of them.
    std::string shown = tqr::text::cr_lines_to_lf(tqr::text::cp932_to_utf8_lossy(text ? text : ""));
    std::fprintf(stderr, "error\n%s\n", shown.c_str());
    std::fflush(nullptr);
    // The streams the run step still holds (an output it was writing, an
    // input it was reading) are closed before their staged files go: a stop
    // leaves nothing open behind it.
    tqr::text::close_open_streams();
    // What the run wrote so far is no result: the previous run's outputs stay.
    eng_discard_outputs();
    std::exit(1);
}
