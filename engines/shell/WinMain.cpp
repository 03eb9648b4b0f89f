// Entry of every batch engine. On the original platform this registered a
// window class and created a window that was never shown; nothing in the
// engines uses it, so here the shell only makes the program folder current,
// runs the engine's run step, gives its outputs their names and ends with
// exit code 0. An engine started by hand while a run works in the folder
// stops before it touches anything there.
#include <cstdlib>

#include "Run_lock.h"
#include "eng_shell.h"
#include "tqr_process.h"
#include "tqr_text.h"

void TQR_RUN_STEP();

int main() {
    tqr::process::enter_program_folder();
    Run_lock::Lock own;
    if (const std::string refused = Run_lock::Join_run(own); !refused.empty()) err_stop(refused.c_str());
    // The run syncs its program folder once after its last program.
    if (!own.Held()) tqr::text::leave_folder_syncs_to_run();
    eng_stage_outputs();
    TQR_RUN_STEP();
    eng_commit_outputs();
    // Streams the run step left open (their files are committed, flushed
    // first) are closed: the end leaves nothing open behind it.
    tqr::text::close_open_streams();
    std::exit(0);
}
