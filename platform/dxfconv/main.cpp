// Entry of the DXF converter "DXF_PLT". Like every program of the system it
// works in its own folder and takes no arguments: the parameter file there
// names the plot file and the drawing to write. Exit code 0 when the
// drawing was written, 1 after a message on stderr.
#include <cstdio>
#include <string>

#include "Run_lock.h"
#include "dxfconv.h"
#include "tqr_process.h"
#include "tqr_text.h"

int main() {
    tqr::process::enter_program_folder();
    // Started by hand while a run works in the folder, the converter would
    // convert a plot the run is still writing, or replace its drawing.
    Run_lock::Lock own;
    try {
        if (const std::string refused = Run_lock::Join_run(own); !refused.empty()) throw dxfconv::ConvError(refused);
        // The run syncs its program folder once after its last program.
        if (!own.Held()) tqr::text::leave_folder_syncs_to_run();
        dxfconv::convert_plot(dxfconv::PARAM_FILE);
    } catch (const std::exception& e) {
        // The same form as an engine's fatal stop: the caption, then the text.
        std::string shown = tqr::text::cp932_to_utf8_lossy(e.what());
        std::fprintf(stderr, "error\n%s\n", shown.c_str());
        return 1;
    }
    return 0;
}
