/*
 * Turns a marker such as [15] into 15 blanks and copies the rest; a bracket without a closed
 * number, or with one like [12345], stays as text.
 */
#include <cctype>

#include "wave_text.h"

std::string expand_blanks(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '[' && std::isdigit(static_cast<unsigned char>(p[1]))) {
            const char* q = p + 1;
            int n = 0;
            while (std::isdigit(static_cast<unsigned char>(*q)) && n < 1000) n = n * 10 + (*q++ - '0');
            if (*q == ']') {
                out.append(static_cast<size_t>(n), ' ');
                p = q;
                continue;
            }
        }
        out.push_back(*p);
    }
    return out;
}
