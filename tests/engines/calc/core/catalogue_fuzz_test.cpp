// Truncated and garbage catalogues and ground-table lines: every reader
// either reads or stops with its message; none crashes or reads out of bounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cwdk.h"
#include "test_support.h"

namespace {

const std::string kData = std::string(TQR_SOURCE_DIR) + "/data";

// Deterministic bytes: printable text, digits, blanks, "$", quotes, commas,
// CP932 lead bytes and line ends.
std::string garbage(std::uint32_t seed, std::size_t n) {
    static const char kAlphabet[] = "0123456789 .-+eE$'\",#\r\n\x81\x82\xE0x";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        s += kAlphabet[(seed >> 24) % (sizeof kAlphabet - 1)];
    }
    return s;
}

// Cut after the given number of lines.
std::string first_lines(const std::string& bytes, int lines) {
    std::size_t p = 0;
    for (int i = 0; i < lines && p != std::string::npos; ++i) {
        p = bytes.find('\n', p);
        if (p != std::string::npos) ++p;
    }
    return p == std::string::npos ? bytes : bytes.substr(0, p);
}

class CatalogueFuzz : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

// A read that succeeds also ends through err_stop, so every outcome is exit
// code 1 with the caption line first; a crash or a sanitizer report is not.
void read_both_then_stop() {
    kt_kui kt;
    hk_kui hk;
    read_kt_kui(kt);
    read_hk_kui(hk);
    err_stop("read");
}

TEST_F(CatalogueFuzz, TruncatedAndGarbageFilesReadOrStop) {
    const std::string kt = tqr::test::read_bytes(kData + "/Kt_s_jpn.kui");
    const std::string hk = tqr::test::read_bytes(kData + "/Hk_s_jpn.kui");
    std::vector<std::pair<std::string, std::string>> inputs;
    for (int lines : {1, 2, 5, 40, 100}) inputs.push_back({first_lines(kt, lines), hk});
    for (int lines : {1, 2, 3, 9, 30}) inputs.push_back({kt, first_lines(hk, lines)});
    inputs.push_back({kt.substr(0, kt.size() / 2), hk.substr(0, 101)});  // cut inside lines
    for (std::uint32_t seed : {1u, 2u, 3u}) inputs.push_back({garbage(seed, 600), garbage(seed + 10, 600)});
    for (const auto& [k, h] : inputs) {
        tqr::test::write_bytes(dir_.file("Kt_s_jpn.kui"), k);
        tqr::test::write_bytes(dir_.file("Hk_s_jpn.kui"), h);
        EXPECT_EXIT(read_both_then_stop(), testing::ExitedWithCode(1), "^error\n");
    }
}

TEST_F(CatalogueFuzz, GroundTableLinesOfGarbage) {
    std::string bytes;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) bytes += garbage(seed, 300) + "\n";
    tqr::test::write_bytes(dir_.file("G.MST"), bytes);
    FILE* fp = eng_fopen("G.MST", "rt");
    ASSERT_NE(fp, nullptr);
    char fields[3][MST_FIELD_LEN] = {};
    char texts[2][MST_TEXT_LEN] = {};
    int lines = 0;
    while (get_mst_line(fp, fields, 3, texts, 2) != -1 && lines < 1000) {
        for (const auto& f : fields) EXPECT_LT(std::string(f).size(), std::size_t(MST_FIELD_LEN));
        for (const auto& t : texts) EXPECT_LT(std::string(t).size(), std::size_t(MST_TEXT_LEN));
        ++lines;
    }
    std::fclose(fp);
    EXPECT_GT(lines, 0);
    EXPECT_LT(lines, 1000);
}

}  // namespace
