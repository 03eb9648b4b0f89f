#include <cstdio>
#include <cstdlib>

#include "eng_shell.h"
#include "inp_gaibu.h"
#include "jijyu.h"

namespace {

// First token of the next line that is not a "$" line; false at the end of
// the file.
bool next_token(std::FILE* fp, char* tok) {
    char line[LINE_LEN];
    line[0] = '\0';
    if (std::fgets(line, LINE_LEN, fp) == nullptr) return false;
    while (line[0] == '$') {
        if (std::fgets(line, LINE_LEN, fp) == nullptr) return false;
    }
    tok[0] = '\0';
    top_cmd(line, tok);
    return true;
}

void say(std::FILE* trace, const char* text) {
    if (trace != nullptr) std::fprintf(trace, "%s\n", text);
}

}  // namespace

int jijyu_dat(jijyu& rec, std::FILE* trace) {
    std::FILE* fp = eng_fopen("JIJYU.DAT", "r");
    if (fp == nullptr) return 0;
    char tok[LINE_LEN];
    int applied = 0;
    if (next_token(fp, tok) && std::atoi(tok) == 1) {
        char msg[160];
        const int count = next_token(fp, tok) ? std::atoi(tok) : -1;
        if (count != rec.count) {
            std::snprintf(msg, sizeof msg,
                          "JIJYU.DATを使用しません: 要素数%dが分割の要素数%dと異なります", count,
                          rec.count);
            say(trace, msg);
        } else {
            // All or nothing: a file that ends early or holds no number where a
            // unit weight belongs leaves every unit weight as it was.
            std::vector<double> w(count);
            int read = 0;
            for (; read < count && next_token(fp, tok); ++read) {
                char* end = tok;
                w[read] = std::strtod(tok, &end);
                if (end == tok) break;
            }
            if (read < count) {
                std::snprintf(msg, sizeof msg,
                              "JIJYU.DATを使用しません: 単位体積重量が%d個しか読めません(要素数%d)",
                              read, count);
                say(trace, msg);
            } else {
                for (int i = 0; i < count; ++i) rec.w0[i] = w[i];
                applied = 1;
            }
        }
    }
    std::fclose(fp);
    return applied;
}
