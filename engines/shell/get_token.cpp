#include <cstring>

#include "eng_shell.h"

int get_token(char* line, char* tok) {
    char* p = line;
    while (*p == ' ') ++p;  // only the blank separates; a tab is a character

    char* t = tok;
    if (*p == '\'') {
        *t++ = *p++;
        while (*p != '\'' && *p != '\0' && *p != '\n') *t++ = *p++;
        char stop = *p;
        *t++ = stop;
        if (stop != '\'') {
            *t = '\0';
            err_stop("対応する ' がない !!!");
        }
        ++p;
    } else {
        while (*p != ' ' && *p != '\0' && *p != '\n') *t++ = *p++;
    }
    *t = '\0';

    // A lone "-" stays on the line: every later value of the line reads 0.
    if (tok[0] != '\0' && cmp_head(tok, "-") == 1) return 0;

    std::memmove(line, p, std::strlen(p) + 1);
    return 0;
}
