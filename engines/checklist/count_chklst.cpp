// The page counts "CHKCNT.TMP": the number of lines of each page of the page
// list after its marker line, and the kind of each page.
#include <cstring>
#include <string>
#include <vector>

#include "chk.h"

namespace {

// The kind of a page marker "@-n": the place of its third character in
// "123456789", or 9 for any other character.
int marker_kind(const std::string& line) {
    static const char digits[] = "123456789";
    if (line.size() < 3 || line[2] == '\0') return 9;
    const char* p = std::strchr(digits, line[2]);
    return p == nullptr ? 9 : static_cast<int>(p - digits);
}

}  // namespace

// The lines of a file this engine wrote itself; fatal when it is missing.
std::vector<std::string> chk_read_back(const char* name) {
    std::vector<std::string> lines;
    if (!eng_read_lines(name, &lines)) {
        const std::string msg = std::string("報告書作成用ファイル(") + name + ")が見つかりません。";
        err_stop(msg.c_str());
    }
    return lines;
}

void count_chklst(Chk& ck) {
    const std::vector<std::string> lines = chk_read_back("CHKLIST.TMP");
    FILE* fp = rep_create("CHKCNT.TMP");
    ck.chk_kind.clear();
    int count = 0;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '@') {
            if (!ck.chk_kind.empty()) rep_printf(fp, "%d\n", count);
            ck.chk_kind.push_back(marker_kind(line));
            count = 0;
        } else {
            ++count;
        }
    }
    rep_printf(fp, "%d\n", count);
    rep_close(fp, "CHKCNT.TMP");
}
