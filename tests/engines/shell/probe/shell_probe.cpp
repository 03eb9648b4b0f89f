// Probe for the shell's fatal paths: "stop" writes part of a file and stops;
// "quote" reads a line with an unclosed quote; "staged-stop" and
// "staged-end" write an output as an engine's entry has them written (beside
// its name) and stop, or end and give it its name.
#include <cstring>

#include "eng_num.h"
#include "eng_shell.h"

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "stop") == 0) {
        FILE* fp = eng_fopen("partial.txt", "w");
        std::fprintf(fp, "first line\n");
        err_stop("報告書作成用ファイル(CAL_DATA)が見つかりません。");
    }
    if (std::strncmp(what, "staged-", 7) == 0) {
        eng_stage_outputs();
        FILE* fp = eng_fopen("partial.txt", "w");
        std::fprintf(fp, "new line\n");
        // The run reads what it wrote so far.
        std::fflush(fp);
        FILE* in = eng_fopen("partial.txt", "r");
        char back[LINE_LEN] = {};
        if (in == nullptr || std::fgets(back, sizeof back, in) == nullptr || std::strcmp(back, "new line\n") != 0)
            err_stop("read back failed");
        std::fclose(in);
        if (std::strcmp(what, "staged-stop") == 0) err_stop("stopped");
        close_result(fp, "partial.txt");
        eng_commit_outputs();
        return 0;
    }
    if (std::strcmp(what, "quote") == 0) {
        char line[LINE_LEN] = "'A B\n";
        char tok[LINE_LEN];
        get_token(line, tok);
    }
    return 0;
}
