/*
 * Copies a name into a fixed buffer, cutting an overlong one between characters, never inside a
 * double-byte pair.
 */
#include "inp_gaibu.h"

namespace {

bool is_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

void copy_name(char* dst, int size, const char* src) {
    int i = 0;
    while (src[i] != '\0') {
        int w = (is_lead(static_cast<unsigned char>(src[i])) && src[i + 1] != '\0') ? 2 : 1;
        // One byte stays reserved for the terminator.
        if (i + w > size - 1) break;
        for (int k = 0; k < w; ++k) dst[i + k] = src[i + k];
        i += w;
    }
    dst[i] = '\0';
}
