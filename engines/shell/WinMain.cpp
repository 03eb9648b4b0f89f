// Entry of every batch engine. On the original platform this registered a
// window class and created a window that was never shown; nothing in the
// engines uses it, so here the shell only makes the program folder current,
// runs the engine's run step and ends with exit code 0.
#include <cstdlib>

#include "eng_shell.h"
#include "tqr_process.h"

void TQR_RUN_STEP();

int main() {
    tqr::process::enter_program_folder();
    TQR_RUN_STEP();
    std::exit(0);  // the normal exit flushes and closes every open stream
}
