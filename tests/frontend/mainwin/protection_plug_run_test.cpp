// Whole calculation runs of SAMPLE where a typed value lies outside the
// rule it feeds: cathodic protection coded on steel above the level where
// it acts, and an open pipe's closure ratio above what its embedment into
// the bearing layer supports. The chain takes the standard's value, and the
// check list, the report and the summary say so.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"
#include "tqr_text.h"

namespace {

using tqr::test::read_bytes;
using tqr::test::u8s;
using tqr::test::write_bytes;

std::string sample_text() { return read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn"); }

// The first corrosion zone of both pile rows (SAMPLE: +3.000 down to the
// next zone's -1.000, 0.120 mm/year, bare) with another rate and code.
std::string with_top_zone(std::string text, double rate, int prot) {
    const std::string old_line = "     3.000     0.120         0\r\n";
    char line[64];
    std::snprintf(line, sizeof line, "     3.000%10.3f%10d\r\n", rate, prot);
    int replaced = 0;
    for (size_t at = text.find(old_line); at != std::string::npos; at = text.find(old_line, at + 1)) {
        text.replace(at, old_line.size(), line);
        ++replaced;
    }
    EXPECT_EQ(replaced, 2);  // both pile rows
    return text;
}

// The closure ratio alpha of both rows (columns 9-16 of the line of the
// mean N over four diameters).
std::string with_alpha(std::string text, double alpha) {
    const std::string label = tqr::text::utf8_to_cp932_lossy(u8s(u8"$杭先端上に杭径４倍高さの平均Ｎ値"));
    char field[16];
    std::snprintf(field, sizeof field, "%8.2f", alpha);
    int replaced = 0;
    for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const size_t line = text.rfind('\n', at) + 1;
        text.replace(line + 8, 8, field);
        ++replaced;
    }
    EXPECT_EQ(replaced, 2);
    return text;
}

struct Chain {
    tqr::test::ProgramFolder folder;
    tqr::test::ProgramFolder::Run run;

    explicit Chain(const std::string& document) {
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) folder.add_program(p);
        folder.add_all_data();
        tqr::test::TempFolder docs;
        const std::string path = docs.file("plan.pxn");
        write_bytes(path, document);
        run = folder.run("tqr_run", {path});
    }
    // A text file of the run, shown as UTF-8.
    std::string text(const std::string& name) const {
        return tqr::text::cp932_to_utf8_lossy(read_bytes(folder.file(name)));
    }
    std::string check_list() const {
        std::string all;
        for (int n = 0; tqr::test::exists(folder.file("CHKLST" + std::to_string(n) + ".PFM")); ++n)
            all += text("CHKLST" + std::to_string(n) + ".PFM");
        return all;
    }
    // The run's last two lines, the verdict and the governing check, without
    // their page numbers (a note on the conditions page moves the pages).
    std::string last_lines() const {
        const size_t end = run.out.rfind("verdict:");
        return std::regex_replace(end == std::string::npos ? run.out : run.out.substr(end), std::regex("P\\.[0-9]+"), "P.");
    }
};

bool has(const std::string& text, const char8_t* words) { return text.find(u8s(words)) != std::string::npos; }

// The port standard's cathodic protection acts below about 1 m under the
// L.W.L. (SAMPLE: L.W.L. 0.000, so below -1.000). A zone from +3.000 down to
// -1.000 coded as protected lies wholly above it: its 0.300 mm/year stands
// undivided, 0.300 x 50 = 15 mm off the 25 mm wall, as the same zone bare
// (the measure on the former chain: bare 1.005 OUT, head
// displacement, where the protection was taken at 90 % for 50 years, 1.5 mm,
// and ran "all OK" 0.867). Both runs end alike, and the protected one
// notes the part where the protection cannot act.
TEST(ProtectionAndPlugRun, ProtectionAboveItsLevelCorrodesUndivided) {
    const Chain bare(with_top_zone(sample_text(), 0.300, 0));
    const Chain coded(with_top_zone(sample_text(), 0.300, 1));
    ASSERT_EQ(bare.run.exit_code, 0) << bare.run.err;
    ASSERT_EQ(coded.run.exit_code, 0) << coded.run.err;
    EXPECT_NE(bare.last_lines().find("ratio 1.005"), std::string::npos) << bare.last_lines();
    EXPECT_NE(bare.last_lines().find("OUT"), std::string::npos) << bare.last_lines();
    EXPECT_EQ(coded.last_lines(), bare.last_lines());

    for (const std::string& page : {coded.check_list(), coded.text("CW_SKJ04.PFM")}) {
        EXPECT_TRUE(has(page, u8"※ 電気防食は L.W.L.-1m (-1.000) 以深で有効")) << page;
        EXPECT_TRUE(has(page, u8"+3.000 ～ -1.000 は防食なしとして計算")) << page;
    }
    const std::string summary = coded.text("CW_32KEK.PDT");
    EXPECT_TRUE(has(summary, u8"※ 電気防食の範囲が L.W.L.-1m より上に及ぶ")) << summary;
    EXPECT_TRUE(has(summary, u8"前杭 +3.000～-1.000 電気防食の上端 (m) = 3.000 > -1.000 : P.")) << summary;
    EXPECT_TRUE(has(summary, u8"後杭 +3.000～-1.000 電気防食の上端 (m) = 3.000 > -1.000 : P.")) << summary;
    EXPECT_FALSE(has(bare.check_list(), u8"以深で有効"));
    EXPECT_FALSE(has(bare.text("CW_SKJ04.PFM"), u8"以深で有効"));
}

// SAMPLE's open pipes of D 1.600 m enter the N 50 bearing layer by 3.0 m
// (front, tip -31.000 under a layer top of -28.000) and 2.5 m (rear, under
// -28.500). The road-bridge rule for driven open-ended steel pipe piles
// (Specifications for Highway Bridges, Part IV: qd = 60 N L/D up to 300 N
// at L/D = 5) supports alpha = L / 5D: 3.0 / 8.0 = 0.375 and 2.5 / 8.0 =
// 0.3125. Typed 1.00 (the sample as it stood), the calculation takes these.
// Hand, rear row, ordinary push-in (corroded tip D 1.597 m: 0.03 mm/year x
// 50 years off the outside in the mud): A = pi 1.597^2 / 4 = 2.003 m2,
// U = pi 1.597 = 5.017 m, qd = 300 (50 + 37.8) / 2 = 13170 kN/m2, skin
// friction 2 x 10 x 4.5 + 46 x 6 + 2 x 30 x 6 + 2 x 50 x 2.5 = 976 kN/m
// (clay c = 40 + 2 z, mean 46 over its 6 m), so
//   Ru = 976 x 5.017 + 13170 x 2.003 x 0.3125 = 4896.6 + 8243.6 = 13140.2,
//   Ra = 13140.2 / 2.5 = 5256.1 kN (with alpha 1: 12510.7);
// the negative friction's Ru' = 2 x 50 x 2.5 x 5.017 + 8243.6 = 9497.8,
// PNF = 46 x 6 x 5.017 = 1384.7: Ru' / 1.2 - PNF = 6530.1, 5256.1 / 6530.1 =
// 0.805 (with alpha 1: 0.578). The check list, the bearing page and the
// summary name the clause.
TEST(ProtectionAndPlugRun, OpenPipeTakesTheClosureRatioItsEmbedmentSupports) {
    const Chain run(with_alpha(sample_text(), 1.00));
    ASSERT_EQ(run.run.exit_code, 0) << run.run.err;
    EXPECT_NE(run.last_lines().find("all checks OK"), std::string::npos) << run.last_lines();

    const std::string chk = run.check_list();
    EXPECT_TRUE(has(chk, u8"※前杭 閉塞率 α 1.00 > L/5D = 0.375 (L/D = 3.000 / 1.600 = 1.875)")) << chk;
    EXPECT_TRUE(has(chk, u8"※後杭 閉塞率 α 1.00 > L/5D = 0.3125 (L/D = 2.500 / 1.600 = 1.563)")) << chk;
    EXPECT_TRUE(has(chk, u8"L : 支持層への根入れ長、計算は α = 0.3125 (道路橋示方書 IV 開端杭)")) << chk;

    std::string sij;
    for (const auto& e : std::filesystem::directory_iterator(run.folder.path()))
        if (e.path().filename().string().ends_with("SIJ.PDT")) sij = run.text(e.path().filename().string());
    EXPECT_TRUE(has(sij, u8"30  0.3125\r\n31  (L/D = 2.500 / 1.600 = 1.563、L/5D = 0.3125)\r\n")) << sij;
    EXPECT_TRUE(has(sij, u8"30  0.375\r\n31  (L/D = 3.000 / 1.600 = 1.875、L/5D = 0.375)\r\n")) << sij;
    EXPECT_TRUE(has(sij, u8"32  L : 支持層への根入れ長、α ≦ L/5D ≦ 1 (道路橋示方書 IV 開端杭)\r\n"
                         u8"33  ※ 入力の閉塞率 1.00 > L/5D : 計算は α = 0.3125")) << sij;
    EXPECT_TRUE(has(sij, u8"08  13140.2\r\n09  2.5\r\n10   5256.1")) << sij;
    EXPECT_FALSE(has(sij, u8"12510.7")) << sij;

    const std::string summary = run.text("CW_32KEK.PDT");
    EXPECT_TRUE(has(summary, u8"※ 入力の閉塞率 α が支持層への根入れ L/D で定まる値を超える")) << summary;
    EXPECT_TRUE(has(summary, u8"前杭 閉塞率 α = 1.00 > 0.375 : P.")) << summary;
    EXPECT_TRUE(has(summary, u8"後杭 閉塞率 α = 1.00 > 0.3125 : P.")) << summary;
    EXPECT_TRUE(has(summary, u8"03  5256.1\r\n04  0.")) << summary;
    EXPECT_TRUE(has(summary, u8"02  5256.1\r\n03  6530.1")) << summary;
    // SAMPLE's protected zone starts at -1.000, where the protection acts.
    EXPECT_FALSE(has(chk, u8"以深で有効"));
}

}  // namespace
