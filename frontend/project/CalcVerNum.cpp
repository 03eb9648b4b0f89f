/*
 * Packs three digits of the version text into one number.
 */
#include "GetSysVer.h"

namespace GetVerNum {
namespace {

int digit_at(const std::string& text, size_t position) {
    // Positions count from 1; one past the end reads as 0.
    if (position > text.size()) return 0;
    const char c = text[position - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void CalcVerNum(Project& prj) {
    const std::string& v = prj.Sys_ver;
    // "6.1.3" gives 600 + 10 + 3 + 10000 = 10613.
    prj.Ver_num = static_cast<float>(100 * digit_at(v, 1) + 10 * digit_at(v, 3) + digit_at(v, 5) + 10000);
}

}  // namespace GetVerNum
