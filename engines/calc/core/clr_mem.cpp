#include <cstdio>
#include <cstring>

#include "cwdk.h"

void clr_mem(void* p, int n) {
    // The limit bounds every block the engine clears this way; a larger count
    // means a corrupted size, not a larger record.
    if (n > 65000) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "配列の０クリヤールーチンで n が大きすぎる  n=%d\n", n);
        err_stop(msg);
    }
    if (n > 0) std::memset(p, 0, static_cast<std::size_t>(n));
}
