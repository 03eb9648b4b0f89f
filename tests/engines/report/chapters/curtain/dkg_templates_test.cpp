// The template family of the limit-state curtain-wall chapter: every file
// byte for byte in the order of writing, the same bytes on every run, and
// only limit-state runs write it. The expected lines are transcribed from
// the page layouts, blank for blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dkg.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;
using Expected = std::vector<std::pair<std::string, Lines>>;

// Design conditions and section forces.
const Expected COND = {
    {"WS_DKG00.PFM",
     {"WS_DKG00.PFM",
      "5",
      "a) 終局限界状態",
      "",
      "〔波圧作用時〕",
      "   最大波圧は$02^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
      "      P = γ$Sf$Z・Pw = $03^ x$04^^^^                     = $05^^^^ (kN/m$U2$Z)"}},
    {"CW_DKG01.PFM",
     {"CW_DKG01.PFM",
      "8",
      "",
      "〔地震時〕",
      "   カーテンウォールの慣性力は版厚部分のみを考慮する",
      "      P$S1$Z = $06^ x $07^ x $08^ = $09^^^ (kN/m$U2$Z)",
      "   最大動水圧",
      "      P$S2$Z = $10^^^^ (kN/m$U2$Z)",
      "",
      "      P = γ$Sf$Z・(P$S1$Z + P$S2$Z)  = $11^ x ($09^^^ +$10^^^^)  = $12^^^^ (kN/m$U2$Z)"}},
    {"CW_DKG02.PFM",
     {"CW_DKG02.PFM",
      "6",
      "",
      "",
      "b) 使用限界状態",
      "      P = γ$Sf$Z・Pw = $13^ x$23^^^^                     = $14^^^^ (kN/m$U2$Z)",
      "",
      ""}},
    {"CW_DKG13.PFM",
     {"CW_DKG13.PFM",
      "24",
      "",
      "a) 終局限界状態",
      "",
      "〔波圧作用時〕",
      "              P・l$U2$Z    $05^^^^ x $16^^$U2$Z",
      "     Mmax = ──── = ─────────             = $17^^^^ (kN・m)",
      "               2               2",
      "",
      "     Smax =   P・l = $05^^^^ x $16^^                  = $18^^^^ (kN)",
      "",
      "〔地震時〕",
      "              P・l$U2$Z    $12^^^^ x $16^^$U2$Z",
      "     Mmax = ──── = ─────────             = $19^^^^ (kN・m)",
      "               2               2",
      "",
      "     Smax =   P・l = $12^^^^ x $16^^                  = $20^^^^ (kN)",
      "",
      "",
      "b) 使用限界状態",
      "              P・l$U2$Z    $14^^^^ x $16^^$U2$Z",
      "     Mmax = ──── = ─────────             = $21^^^^ (kN・m)",
      "               2               2",
      "",
      "     Smax =   P・l = $14^^^^ x $16^^                  = $22^^^^ (kN)"}},
    {"CW_DKG14.PFM",
     {"CW_DKG14.PFM",
      "17",
      "",
      "a) 終局限界状態",
      "",
      "〔波圧作用時〕",
      "              P・l$U2$Z    $05^^^^ x $16^^$U2$Z",
      "     Mmax = ──── = ─────────             = $17^^^^ (kN・m)",
      "               2               2",
      "",
      "     Smax =   P・l = $05^^^^ x $16^^                  = $18^^^^ (kN)",
      "",
      "",
      "b) 使用限界状態",
      "              P・l$U2$Z    $14^^^^ x $16^^$U2$Z",
      "     Mmax = ──── = ─────────             = $21^^^^ (kN・m)",
      "               2               2",
      "",
      "      Smax =  P・l =  $14^^^^ x $16^^                  = $22^^^^ (kN)"}},
    {"CW_DKG15.PFM",
     {"CW_DKG15.PFM",
      "19,6,1",
      "4,14,10,10,10,10",
      "2,@,@,@,@,@",
      " 使用限界状態検討時,@,@,@,@,@",
      "0000,@,@,@,@,@",
      "3,@,1,1,1,1",
      " 潮     位      ,@,$00 ,$20 ,$40 ,$60 ",
      "1011,@,1111,1111,1111,1111",
      "3,@,1,1,1,1",
      "                ,@,$01 ,$21 ,$41 ,$61 ",
      "1110,@,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "波,H$SD$Z       (m),$02 ,$22 ,$42 ,$62 ",
      "1011,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "の,T        (s),$03 ,$23 ,$43 ,$63 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "山,L        (m),$04 ,$24 ,$44 ,$64 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,h$Sb$Z       (m),$05 ,$25 ,$45 ,$65 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,α$S1$Z         ,$06 ,$26 ,$46 ,$66 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,α$S2$Z         ,$07 ,$27 ,$47 ,$67 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,α$S3$Z         ,$08 ,$28 ,$48 ,$68 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,η$U*$Z      (m),$09 ,$29 ,$49 ,$69 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p$S1$Z   (kN/m$U2$Z),$10 ,$30 ,$50 ,$70 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p$S2$Z   (kN/m$U2$Z),$11 ,$31 ,$51 ,$71 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p$S3$Z   (kN/m$U2$Z),$12 ,$32 ,$52 ,$72 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,3,3,3,3",
      "  ,最大波圧強度,,,,",
      "1010,1011,1011,1011,1011,1011",
      "3,3,1,1,1,1",
      "  ,p$Sa$Z   (kN/m$U2$Z),$13 ,$33 ,$53 ,$73 ",
      "1110,1110,1110,1110,1110,1110",
      "3,3,1,1,1,1",
      "波,p$Sn$Z   (kN/m$U2$Z),$14 ,$34 ,$54 ,$74 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,3,3,3,3",
      "の,最大波圧強度,,,,",
      "1010,1011,1011,1011,1011,1011",
      "3,3,1,1,1,1",
      "谷,p$Sa$Z   (kN/m$U2$Z),$15 ,$35 ,$55 ,$75 ",
      "1110,1110,1110,1110,1110,1110",
      "1110,1110,1110,1110,1110,1110"}},
    {"CW_DKG16.PFM",
     {"CW_DKG16.PFM",
      "18,6,1",
      "4,14,10,10,10,10",
      "2,@,@,@,@,@",
      " 使用限界状態検討時,@,@,@,@,@",
      "0000,@,@,@,@,@",
      "3,@,1,1,1,1",
      " 潮     位      ,@,$00 ,$20 ,$40 ,$60 ",
      "1011,@,1111,1111,1111,1111",
      "3,@,1,1,1,1",
      "                ,@,$01 ,$21 ,$41 ,$61 ",
      "1110,@,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "波,H$SD$Z       (m),$02 ,$22 ,$42 ,$62 ",
      "1011,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "の,T        (s),$03 ,$23 ,$43 ,$63 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "山,L        (m),$04 ,$24 ,$44 ,$64 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,δ$S0$Z      (m),$05 ,$25 ,$45 ,$65 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p$Sb$Z   (kN/m$U2$Z),$06 ,$26 ,$46 ,$66 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p$S1$Z   (kN/m$U2$Z),$07 ,$27 ,$47 ,$67 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p$S2$Z   (kN/m$U2$Z),$08 ,$28 ,$48 ,$68 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "  ,p    (kN/m$U2$Z),$09 ,$29 ,$49 ,$69 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,3,3,3,3",
      "  ,最大波圧強度,,,,",
      "1010,1011,1011,1011,1011,1011",
      "3,3,1,1,1,1",
      "  ,p$Sa$Z   (kN/m$U2$Z),$10 ,$30 ,$50 ,$70 ",
      "1110,1110,1110,1110,1110,1110",
      "3,3,1,1,1,1",
      "波,p$S1$Z'  (kN/m$U2$Z),$11 ,$31 ,$51 ,$71 ",
      "1011,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "の,p$S2$Z'  (kN/m$U2$Z),$12 ,$32 ,$52 ,$72 ",
      "1010,1111,1111,1111,1111,1111",
      "3,3,1,1,1,1",
      "谷,p$Sn$Z   (kN/m$U2$Z),$13 ,$33 ,$53 ,$73 ",
      "1110,1111,1111,1111,1111,1111",
      "3,3,3,3,3,3",
      "  ,最大波圧強度,,,,",
      "1010,1011,1011,1011,1011,1011",
      "3,3,1,1,1,1",
      "  ,p$Sa$Z   (kN/m$U2$Z),$14 ,$34 ,$54 ,$74 ",
      "1110,1110,1110,1110,1110,1110",
      "1110,1110,1110,1110,1110,1110"}},
};

// The whole family in the order of writing.
Expected family() {
    Expected all;
    for (const Expected* part : {&COND}) all.insert(all.end(), part->begin(), part->end());
    return all;
}

const std::vector<std::string> ORDER = {
        "WS_DKG00.PFM", "CW_DKG01.PFM", "CW_DKG02.PFM", "CW_DKG13.PFM",
        "CW_DKG14.PFM", "CW_DKG15.PFM", "CW_DKG16.PFM",
};

TEST(DkgTemplates, IndexOrder) {
    std::vector<std::string> names;
    for (const DkgFile& f : dkg_index()) names.push_back(f.name);
    EXPECT_EQ(names, ORDER);
}

TEST(DkgTemplates, EveryFileByteForByte) {
    InFolder dir;
    Report rp;
    rp.sekkei_sw = 1;
    make_pfm_dkg(rp);
    for (const auto& [name, lines] : family()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_cp932_lines(dir.file(name)), lines);
    }
}

// Each writer of the index creates the file it is listed under, and only it.
TEST(DkgTemplates, EachEntryWritesItsOwnFile) {
    for (const DkgFile& f : dkg_index()) {
        SCOPED_TRACE(f.name);
        InFolder dir;
        f.write(f.name);
        const auto here = std::filesystem::current_path();
        std::vector<std::string> made;
        for (const auto& e : std::filesystem::directory_iterator(here)) made.push_back(e.path().filename().string());
        EXPECT_EQ(made, std::vector<std::string>{f.name});
    }
}

TEST(DkgTemplates, WaveTablesEndWithOneFurtherBorder) {
    InFolder dir;
    Report rp;
    make_pfm_dkg(rp);
    // Name, head, widths, three lines a row, one further border.
    const Lines goda = read_cp932_lines(dir.file("CW_DKG15.PFM"));
    const Lines hiroi = read_cp932_lines(dir.file("CW_DKG16.PFM"));
    EXPECT_EQ(goda.size(), 3u + 3 * 19 + 1);
    EXPECT_EQ(hiroi.size(), 3u + 3 * 18 + 1);
    EXPECT_EQ(goda.back(), "1110,1110,1110,1110,1110,1110");
    EXPECT_EQ(hiroi.back(), "1110,1110,1110,1110,1110,1110");
}

TEST(DkgTemplates, SameBytesEveryRun) {
    std::vector<std::string> first, second;
    for (auto* out : {&first, &second}) {
        InFolder dir;
        Report rp;
        make_pfm_dkg(rp);
        for (const DkgFile& f : dkg_index()) out->push_back(dir.get(f.name));
    }
    EXPECT_EQ(first, second);
}

// The driver writes the family in limit-state runs only, for both structure types.
TEST(DkgTemplates, WrittenInLimitStateRunsOnly) {
    const auto& steps = report_steps();
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [](const ReportStep& s) { return std::string(s.name) == "make_pfm_dkg"; });
    ASSERT_NE(it, steps.end());
    for (int kozo : {0, 1}) {
        Report rp;
        rp.kozo_sw = kozo;
        rp.kei_sw = kozo == 0 ? 0 : 2;
        rp.sekkei_sw = 0;
        EXPECT_FALSE(it->when(rp)) << kozo;
        rp.sekkei_sw = 1;
        EXPECT_TRUE(it->when(rp)) << kozo;
    }
}

}  // namespace
