// Entry of every batch engine. On the original platform this registered a
// window class and created a window that was never shown; nothing in the
// engines uses it, so here the shell only makes the program folder current,
// runs the engine's run step, gives its outputs their names and ends with
// exit code 0.
#include <cstdlib>

#include "eng_shell.h"
#include "tqr_process.h"

void TQR_RUN_STEP();

int main() {
    tqr::process::enter_program_folder();
    eng_stage_outputs();
    TQR_RUN_STEP();
    eng_commit_outputs();
    // Streams the run step left open (their files are committed, flushed
    // first) are closed: the end leaves nothing open behind it.
    tqr::text::close_open_streams();
    std::exit(0);
}
