#include <cstdio>

#include "eng_shell.h"

int read_line(char* buf, FILE* fp) {
    // A line beginning with "$" is a comment or label line; only the first
    // character decides. At end of file the buffer keeps what it held.
    for (;;) {
        if (std::fgets(buf, LINE_LEN, fp) == nullptr) return 0;
        if (buf[0] != '$') return 0;
    }
}
