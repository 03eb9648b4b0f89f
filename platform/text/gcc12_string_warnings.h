// GCC 12 at -O3 warns inside its own inlined std::string code where no
// fault can be (GCC bugs 105329, 105651, 106199): a length "between
// 9223372036854775810 and 18446744073709551615" in a copy of a short
// string, an offset past a string's small buffer, a read past a literal,
// an overlap of a string with itself. The optimised builds of GCC 12 leave
// three of these warnings off for all code (the top CMakeLists.txt says
// which and why); these two lines mark the functions that met them first,
// and keep the fourth, -Wstringop-overread, off there too. The sanitizer
// build keeps every warning on everywhere.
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
