/*
 * Formats an input error, cut to 1023 bytes if longer, and hands it to err_stop.
 */
#include <cstdarg>
#include <cstdio>

#include "eng_shell.h"
#include "inp_gaibu.h"

void inp_err(const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    err_stop(text);
}
