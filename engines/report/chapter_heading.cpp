// The heading of a chapter with the method of design it is worked by.
#include <string>

#include "report.h"

std::string chapter_heading(const Report& rp, const char* title, bool limit_state) {
    if (rp.sekkei_sw != 1) return title;
    return std::string(title) + (limit_state ? " (限界状態設計法)" : " (許容応力度法)");
}
