/*
 * Steps through both strings together; reaching the end of a decides.
 */
#include "eng_shell.h"

int cmp_head(const char* a, const char* b) {
    while (*a != '\0' && *b != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == '\0' ? 1 : 0;
}
