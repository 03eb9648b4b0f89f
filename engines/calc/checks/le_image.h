// Builder of the fixed-layout binary images: each field is put at its offset
// as little-endian 4-byte integers or 8-byte IEEE doubles; the image starts
// zero-filled, so padding and the rest of a text field stay zero.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class le_image {
public:
    explicit le_image(std::size_t size) : b_(size, '\0') {}

    // bytes: the size of the field (a scalar or an array of any rank).
    void ints(std::size_t off, const int* v, std::size_t bytes) {
        for (std::size_t k = 0; k < bytes / 4; ++k)
            put(off + 4 * k, static_cast<std::uint32_t>(v[k]), 4);
    }
    void dbls(std::size_t off, const double* v, std::size_t bytes) {
        for (std::size_t k = 0; k < bytes / 8; ++k)
            put(off + 8 * k, std::bit_cast<std::uint64_t>(v[k]), 8);
    }
    // Up to the terminator, at most width - 1 bytes; the rest stays zero.
    void text(std::size_t off, const char* s, std::size_t width) {
        for (std::size_t k = 0; k + 1 < width && s[k] != '\0'; ++k) b_[off + k] = s[k];
    }
    const std::string& bytes() const { return b_; }

private:
    void put(std::size_t off, std::uint64_t v, int n) {
        for (int k = 0; k < n; ++k) b_[off + k] = static_cast<char>((v >> (8 * k)) & 0xff);
    }
    std::string b_;
};

// Field helpers by record type and field name.
#define LE_INT(im, T, r, f) (im).ints(offsetof(T, f), reinterpret_cast<const int*>(&(r).f), sizeof((r).f))
#define LE_DBL(im, T, r, f) \
    (im).dbls(offsetof(T, f), reinterpret_cast<const double*>(&(r).f), sizeof((r).f))
