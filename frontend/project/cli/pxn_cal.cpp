// pxn_cal DOCUMENT OUTPUT: writes the calculation input of a project
// document, as the calculation run of the front end does, for running the
// engines without the window. The version number comes from the program
// folder's "SYSVER.DAT" as at the front end's start-up.
#include <cstdio>
#include <string>

#include "File_io.h"
#include "GetSysVer.h"
#include "tqr_process.h"
#include "tqr_text.h"

namespace {

// Messages go to stderr (UTF-8) under the caption, as the engines report.
class Cli_hooks : public Silent_hooks {
public:
    void message_box(const std::string& text, const std::string& caption, Icon) override {
        std::fprintf(stderr, "%s\n%s\n", tqr::text::cp932_to_utf8_lossy(caption).c_str(),
                     tqr::text::cp932_to_utf8_lossy(text).c_str());
        ++count;
    }
    int count = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pxn_cal DOCUMENT OUTPUT\n");
        return 2;
    }
    Cli_hooks ui;
    Project prj;
    prj.Prog_path = tqr::process::program_folder();
    std::string error;
    if (!GetSysVer::ReadSysVer(prj, &error)) {
        ui.message_box(error, App_title, Frontend_hooks::Icon::critical);
        return 1;
    }
    GetVerNum::CalcVerNum(prj);

    const std::string document = argv[1];
    prj.Doc_name = document.substr(document.find_last_of('/') + 1);
    if (!File_io::ReadDocument(prj, document, ui)) return 1;
    return File_io::WriteCalcInput(prj, argv[2], 1, ui) ? 0 : 1;
}
