// Probe for the shell's fatal paths: "stop" writes part of a file and stops;
// "quote" reads a line with an unclosed quote.
#include <cstring>

#include "eng_shell.h"

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "stop") == 0) {
        FILE* fp = eng_fopen("partial.txt", "w");
        std::fprintf(fp, "first line\n");
        err_stop("報告書作成用ファイル(CAL_DATA)が見つかりません。");
    }
    if (std::strcmp(what, "quote") == 0) {
        char line[LINE_LEN] = "'A B\n";
        char tok[LINE_LEN];
        get_token(line, tok);
    }
    return 0;
}
