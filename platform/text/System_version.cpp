/*
 * Cuts the first item out of bytes the caller has read; a quoted item keeps its commas and blanks,
 * and an empty or blank first line gives an empty item.
 */
#include "System_version.h"

namespace tqr::text {

std::string system_version_item(const std::string& bytes) {
    const std::string line = bytes.substr(0, bytes.find_first_of("\r\n"));
    size_t i = line.find_first_not_of(" \t");
    std::string item;
    if (i != std::string::npos && line[i] == '"') {
        const size_t close = line.find('"', i + 1);
        item = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    } else if (i != std::string::npos) {
        // Without a comma the length is still past the line's end, so substr takes the rest.
        item = line.substr(i, line.find(',', i) - i);
        const size_t last = item.find_last_not_of(" \t");
        item.erase(last == std::string::npos ? 0 : last + 1);
    }
    return item;
}

}  // namespace tqr::text
