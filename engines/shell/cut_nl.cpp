#include "eng_shell.h"

int cut_nl(char* buf, int len) {
    // The whole buffer is scanned, not only up to the first NUL.
    for (int i = 0; i < len; ++i) {
        if (buf[i] == '\n') buf[i] = '\0';
    }
    buf[len - 1] = '\0';
    return 0;
}
