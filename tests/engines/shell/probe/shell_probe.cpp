// Probe for the shell's fatal paths: "stop" writes part of a file and stops;
// "quote" reads a line with an unclosed quote; "staged-stop" and
// "staged-end" write an output as an engine's entry has them written (beside
// its name) and stop, or end and give it its name.
//
// "commit K" writes a small report set (a template, a document and the
// result-case file) as the report generator does and commits it; with K a
// number the process is killed (SIGKILL) at step K of the commit: before
// rename K, or after the last rename for K equal to the count.
#include <signal.h>

#include <cstdlib>
#include <cstring>

#include "eng_num.h"
#include "eng_shell.h"

namespace {

long kill_at = -1;

void kill_at_step(std::size_t step) {
    if (static_cast<long>(step) == kill_at) ::raise(SIGKILL);
}

}  // namespace

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "commit") == 0) {
        eng_stage_outputs();
        if (argc > 2) {
            kill_at = std::strtol(argv[2], nullptr, 10);
            eng_set_commit_seam(kill_at_step);
        }
        const char* const names[] = {"T.PFM", "CW_00A.PDT", "CW_KEKKA.DAT"};
        const char* const texts[] = {"T.PFM\n1\nnew line\n",
                                     "title\n  26  12  16  15  33  36        NEW\n$M0 head\n$0  T.PFM\n$E\n",
                                     "0 1 4.000000 8.000000\n"};
        for (int i = 0; i < 3; ++i) {
            FILE* fp = eng_create(names[i], "w");
            std::fputs(texts[i], fp);
            close_result(fp, names[i]);
        }
        eng_commit_outputs();
        return 0;
    }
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
