/*
 * Reads SYSVER.DAT as a whole from Prog_path, or from the current directory when that is empty,
 * and keeps its version item in the project; a failed read leaves Sys_ver unchanged.
 */
#include <cstdio>

#include "GetSysVer.h"
#include "System_version.h"
#include "tqr_text.h"

namespace GetSysVer {

bool ReadSysVer(Project& prj, std::string* error) {
    const std::string path = (prj.Prog_path.empty() ? std::string() : prj.Prog_path + "/") + "SYSVER.DAT";
    std::string bytes;
    if (!tqr::text::read_bytes(path, &bytes)) {
        if (error) *error = path + " ﾌｧｲﾙを開けません";
        return false;
    }
    prj.Sys_ver = tqr::text::system_version_item(bytes);
    return true;
}

}  // namespace GetSysVer
