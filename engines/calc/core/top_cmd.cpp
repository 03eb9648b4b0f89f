#include <cstring>

#include "eng_shell.h"
#include "inp_gaibu.h"

int top_cmd(char* line, char* tok) {
    char* p = line;
    while (*p == ' ') ++p;

    char* t = tok;
    if (*p == '\'') {
        *t++ = *p++;
        while (*p != '\'' && *p != '\0') *t++ = *p++;
        char stop = *p;
        if (stop != '\'') {
            *t = '\0';
            err_stop("top_cmdのリテラルの入力で’の終りがない");
        }
        *t++ = stop;
        ++p;
    } else {
        // The line feed belongs to the token: only a blank or the end stops it.
        while (*p != ' ' && *p != '\0') *t++ = *p++;
    }
    *t = '\0';

    // A lone "-" stays first on the line, so every later value reads 0.
    if (std::strcmp(tok, "-") == 0) return 0;

    std::memmove(line, p, std::strlen(p) + 1);
    return 0;
}
