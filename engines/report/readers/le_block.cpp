/*
 * Copies the file up to the end of the wanted block into memory in the constructor, then decodes
 * numbers and texts from that copy. The numeric reads check their bounds first and end in bad(),
 * which does not return, so callers need no error handling. Offsets count from the block's start,
 * in messages too.
 */
#include "le_block.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "eng_shell.h"

LeBlock::LeBlock(const char* file, size_t start, size_t size) : file_(file) {
    FILE* fp = eng_fopen(file, "rb");
    if (fp == nullptr) {
        const char* why = errno == EISDIR ? "がファイルではなくフォルダです。" : "が見つかりません。";
        err_stop(("報告書作成用ファイル(" + file_ + ")" + why).c_str());
    }
    std::string all;
    char buf[4096];
    size_t got = 0;
    while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0 && all.size() < start + size) all.append(buf, got);
    std::fclose(fp);
    // Held at 0 because the sizes are unsigned: with start 200 and a file of 100 bytes the
    // difference would wrap to a huge count and pass the check below.
    const size_t have = all.size() > start ? all.size() - start : 0;
    if (have < size) {
        const std::string msg = "報告書作成用ファイル(" + file_ + ")が途中で終わっています。(" +
                                std::to_string(start + size) + " バイトのうち " + std::to_string(all.size()) +
                                " バイト)";
        err_stop(msg.c_str());
    }
    bytes_ = all.substr(start, size);
}

void LeBlock::bad(size_t off, const char* field) const {
    const std::string msg = "報告書作成用ファイル(" + file_ + ")の " + field + " (" + std::to_string(off) +
                            " バイト目) の値が不正です。";
    err_stop(msg.c_str());
}

int LeBlock::code(size_t off, int lo, int hi, const char* field) const {
    if (off + 4 > bytes_.size()) bad(off, field);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + off);
    // Built byte by byte, so the host's byte order and alignment do not matter; FF FF FF FF
    // becomes -1 through the memcpy.
    const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    int32_t v = 0;
    std::memcpy(&v, &u, sizeof v);
    if (v < lo || v > hi) bad(off, field);
    return v;
}

double LeBlock::real(size_t off, const char* field) const {
    if (off + 8 > bytes_.size()) bad(off, field);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + off);
    uint64_t u = 0;
    // Runs from the last byte down so that p[7] ends on top: 00 00 00 00 00 00 F0 3F gives 1.0.
    for (int i = 7; i >= 0; --i) u = u << 8 | p[i];
    double v = 0;
    std::memcpy(&v, &u, sizeof v);
    if (!std::isfinite(v)) bad(off, field);
    return v;
}

void LeBlock::reals(size_t off, double* v, int n, const char* field) const {
    for (int i = 0; i < n; ++i) v[i] = real(off + 8 * size_t(i), field);
}

std::string LeBlock::text(size_t off, size_t len) const {
    // Unlike a number, a text that reaches past the block yields an empty string and no stop.
    if (off + len > bytes_.size()) return std::string();
    const char* p = bytes_.data() + off;
    return std::string(p, strnlen(p, len));
}
