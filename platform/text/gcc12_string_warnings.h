// GCC 12 at -O3 warns inside its own inlined std::string code where no
// fault can be (GCC bugs 105329, 105651, 106199): a length "between
// 9223372036854775810 and 18446744073709551615" in a copy of a short
// string, an offset past a string's small buffer, a read past a literal,
// an overlap of a string with itself. The few functions that meet them say so with these two
// lines around them; every other place keeps the warnings.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define TQR_GCC12_STRING_WARNINGS_OFF                                                                       \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")              \
        _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"") _Pragma("GCC diagnostic ignored \"-Warray-bounds\"") \
            _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define TQR_GCC12_STRING_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define TQR_GCC12_STRING_WARNINGS_OFF
#define TQR_GCC12_STRING_WARNINGS_ON
#endif
