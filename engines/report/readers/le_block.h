// A fixed-size binary record read whole from a file of the program folder:
// little-endian int32 and IEEE double fields taken by byte offset, each
// checked as it is taken so that a damaged file stops with a message naming
// the file and the field instead of printing a wrong number.
#pragma once

#include <cstddef>
#include <string>

class LeBlock {
public:
    // Reads `size` bytes of `file` starting at byte `start`. A missing file
    // stops with "報告書作成用ファイル(<file>)が見つかりません。", a file
    // that ends before the block does with the file and the byte counts.
    LeBlock(const char* file, size_t start, size_t size);

    // An int32 at `off` that must lie in lo..hi.
    int code(size_t off, int lo, int hi, const char* field) const;
    // A finite double at `off`.
    double real(size_t off, const char* field) const;
    // `n` doubles from `off` into v (one array row or a whole array).
    void reals(size_t off, double* v, int n, const char* field) const;
    // A text of at most `len` bytes, cut at its first NUL.
    std::string text(size_t off, size_t len) const;

private:
    [[noreturn]] void bad(size_t off, const char* field) const;
    std::string file_;
    std::string bytes_;
};
