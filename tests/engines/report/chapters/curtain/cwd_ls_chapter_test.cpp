// The limit-state curtain-wall chapter on hand-filled curtain-wall records
// and serviceability records written by the calculation engine's writer:
// the document frame of one and two sides, the design pressures, the
// serviceability wave tables of both forms, the section forces, and the
// stops on missing, short and damaged record files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cwd_ls_fixture.h"

namespace {

using namespace cwd_test;
using tqr::test::u8s;

// Expected slots for `goda()` with no shift, in page order rather than record order: 09 is `eta`,
// 10 to 12 are `p1`, `p2`, `p3`, and `pt` (12.000, slot 13 in the list's numbering is 28.500 from
// `p_cw[0][0]`) comes at 14, before `p_cw[0][1]` at 15.
const Lines GODA_COLUMN = {
        "00     H.W.L", "01     1.800", "02     3.200", "03     8.500", "04    70.250", "05    10.000",
        "06     0.900", "07     0.100", "08     0.800", "09     4.800", "10    30.000", "11    15.000",
        "12    24.000", "13    28.500", "14    12.000", "15    12.500",
};

// Pins the document from the line after title and date through the section forces, and then its
// last line. `put_siyou` also writes a fatigue record without waves, which the chapter needs to
// run on to `$E`.
TEST(CwdLsChapter, OneSideDocument) {
    InFolder dir;
    Report rp = report(0);
    put_siyou(dir, "CW_SIYOU.SIK", goda());
    make_pdt_cwd_ls(rp);
    // The record's numbers agree with each other, so a line can be checked by hand: 1.2 x 50 = 60
    // in slot 05, and 0.40 x 24.0 x 0.20 = 1.920 in slot 09. The thickness is held in centimetres
    // (`h_cm` 40.0) and printed in metres.
    Lines expected = {
            "$M0 カーテンウォールの断面計算 (限界状態設計法)",
            "$1  BLANK00.PFM",
            "$M1 設計条件",
            "$0  BLANK00.PFM",
            "$0  WS_DKG00.PFM",
            "02  H.W.L( +1.800m) 波の山が作用する場合に発生する",
            "03  1.20",
            "04   50.000",
            "05   60.000",
            "$0  CW_DKG01.PFM",
            "06  0.40",  // 40 cm
            "07  24.0",
            "08  0.20",
            "09   1.920",
            // one decimal in the one-side document, or the digits P was
            // worked from: hand 1.00 x (1.920 + 12.34) = 14.260
            "10    12.34",
            "11  1.00",
            "12   14.260",
            "$0  CW_DKG02.PFM",
            "13  1.00",
            "14   40.000",
            "23   40.000",
            "$0  CW_DKG15.PFM",
    };
    expected.insert(expected.end(), GODA_COLUMN.begin(), GODA_COLUMN.end());
    // Slots 05, 12 and 14 repeat the three design pressures; after the length in 16 come moment
    // and shear in pairs, from `md[0]`, `vd[0]` up to `md[2]`, `vd[2]`. The first pair is 60 x 2.5
    // x 2.5 / 2 = 187.5 and 60 x 2.5 = 150. Slots 19 and 20 show the record's 44.5 and 35.6 as
    // filled in, where the same sums on 14.26 would give 44.56 and 35.65.
    const Lines forces = {
            "$0  BLANK00.PFM", "$M1 設計断面力", "$0  CW_DKG13.PFM", "05   60.000", "12   14.260", "14   40.000",
            "16  2.500",       "17  187.500",    "18  150.000",      "19   44.500", "20   35.600", "21  125.000",
            "22  100.000",
    };
    expected.insert(expected.end(), forces.begin(), forces.end());
    const Lines doc = body(dir);
    // Must stop the test on a short document, since the next line builds a range of
    // `expected.size()` lines from its start.
    ASSERT_GE(doc.size(), expected.size());
    EXPECT_EQ(Lines(doc.begin(), doc.begin() + expected.size()), expected);
    EXPECT_EQ(doc.back(), "$E");
}

// With two sides the side's name takes the `$M1` heading and the sections move down to `$M2`. File
// number 0 belongs to the sea side and 1 to the land side.
TEST(CwdLsChapter, TwoSidesReadTheirOwnFiles) {
    InFolder dir;
    Report rp = report(1);
    // The two sources are told apart separately: this level marks the land side's curtain-wall
    // record, and the shift of 1.0 below marks its serviceability file (1.8 + 1.0 = 2.800).
    rp.cw_kg[1].lv = -0.5;
    put_siyou(dir, "CW_SIYOU0.SIK", goda(0.0));
    put_siyou(dir, "CW_SIYOU1.SIK", goda(1.0));
    make_pdt_cwd_ls(rp);
    const Lines doc = body(dir);
    const Lines head = {"$M0 カーテンウォールの断面計算 (限界状態設計法)", "$1  BLANK00.PFM", "$M1 海側", "$0  BLANK00.PFM",
                        "$M2 設計条件"};
    ASSERT_GE(doc.size(), head.size());
    EXPECT_EQ(Lines(doc.begin(), doc.begin() + head.size()), head);
    const auto land = std::find(doc.begin(), doc.end(), "$M1 陸側");
    ASSERT_NE(land, doc.end());
    EXPECT_EQ(*(land + 1), "$1  BLANK00.PFM");  // the land side starts on a new page
    EXPECT_EQ(*(land + 2), "$M2 設計条件");
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$M2 設計断面力"), 2);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$M1 設計条件"), 0);
    // Three decimals for the dynamic water pressure in the two-side document.
    EXPECT_EQ(values_of(doc, "$0  CW_DKG01.PFM")[4], "10   12.340");
    EXPECT_EQ(values_of(doc, "$0  WS_DKG00.PFM", 1)[0], "02  H.W.L( -0.500m) 波の山が作用する場合に発生する");
    EXPECT_EQ(values_of(doc, "$0  CW_DKG15.PFM", 0)[1], "01     1.800");
    EXPECT_EQ(values_of(doc, "$0  CW_DKG15.PFM", 1)[1], "01     2.800");  // from CW_SIYOU1.SIK
}

TEST(CwdLsChapter, WithoutEarthquake) {
    InFolder dir;
    Report rp = report(0);
    rp.cw_kg[0].jisin = 0;
    put_siyou(dir, "CW_SIYOU.SIK", goda());
    make_pdt_cwd_ls(rp);
    const Lines doc = body(dir);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKG01.PFM"), 0);
    // The ultimate wave case's four lines, then straight to the serviceability page.
    const auto ws = std::find(doc.begin(), doc.end(), "$0  WS_DKG00.PFM");
    ASSERT_LT(ws + 5, doc.end());
    EXPECT_EQ(*(ws + 5), "$0  CW_DKG02.PFM");
    // The section forces move from page CW_DKG13 to CW_DKG14 when there is no earthquake case.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKG13.PFM"), 0);
    // The earthquake lines 12, 19 and 20 stay, though the page has no slot for them.
    EXPECT_EQ(values_of(doc, "$0  CW_DKG14.PFM"),
              (Lines{"05   60.000", "12   14.260", "14   40.000", "16  2.500", "17  187.500", "18  150.000",
                     "19   44.500", "20   35.600", "21  125.000", "22  100.000"}));
}

// Phases 0 and 2 print the crest text, 1 and 3 the trough text.
TEST(CwdLsChapter, PhaseTexts) {
    struct Case {
        int phase;
        const char* text;
    };
    for (const Case& c : {Case{0, "波の山"}, Case{1, "波の谷"}, Case{2, "波の山"}, Case{3, "波の谷"}}) {
        SCOPED_TRACE(c.phase);
        InFolder dir;
        Report rp = report(0);
        rp.cw_kg[0].phase = c.phase;
        put_siyou(dir, "CW_SIYOU.SIK", goda());
        make_pdt_cwd_ls(rp);
        EXPECT_EQ(values_of(body(dir), "$0  WS_DKG00.PFM")[0],
                  std::string("02  H.W.L( +1.800m) ") + c.text + "が作用する場合に発生する");
    }
}

// Phase 4 is the first value past the four known ones. The stop names CWALL2.SIK, not the
// serviceability file, which is present and valid here.
TEST(CwdLsChapterDeath, PhaseOutsideItsTable) {
    InFolder dir;
    Report rp = report(0);
    rp.cw_kg[0].phase = 4;
    put_siyou(dir, "CW_SIYOU.SIK", goda());
    EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1), u8s(u8"CWALL2.SIK"));
}

// Checked tides fill the columns from the first: no gap for a tide not checked.
TEST(CwdLsChapter, CheckedTidesTakeTheNextColumn) {
    // A column takes 16 lines but its slot numbers advance by 20: column k runs from 20k to 20k +
    // 15. With tides 1 and 3 checked, T1 fills 00 to 15 and T3 fills 20 to 35, 32 lines in all.
    struct Case {
        std::vector<int> chk;
        std::vector<std::string> names;  // the name lines in order
    };
    const Case cases[] = {
            {{0, 1, 0, 1}, {"00        T1", "20        T3"}},
            {{1, 1, 1, 1}, {"00        T0", "20        T1", "40        T2", "60        T3"}},
            {{0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        InFolder dir;
        Report rp = report(0);
        cw_siyou_rec r;
        r.hats_sw = 1;
        for (int i = 0; i < 4; ++i) {
            const std::string nm = "T" + std::to_string(i);
            goda_tide(r, i, nm.c_str(), 0.0);
            // Has to follow `goda_tide`, which sets the flag to 1. Unchecked tides therefore still
            // carry full values, and would show up if the chapter printed them.
            r.chk[i] = c.chk[i];
        }
        put_siyou(dir, "CW_SIYOU.SIK", r);
        make_pdt_cwd_ls(rp);
        const Lines v = values_of(body(dir), "$0  CW_DKG15.PFM");
        EXPECT_EQ(v.size(), 16 * c.names.size());
        // The size check above does not stop the test, so the loop also bounds itself by the lines
        // really there.
        for (size_t k = 0; k < c.names.size() && 16 * k < v.size(); ++k) {
            EXPECT_EQ(v[16 * k], c.names[k]);
            EXPECT_EQ(v[16 * k + 15].substr(0, 2), std::to_string(20 * k + 15));
        }
    }
}

// The Hiroi form: each switch decides its own rows, for its own tide.
TEST(CwdLsChapter, HiroiFormDashes) {
    // `crest` fills `kind[0][0]` and governs slots 05 to 09; `trough` fills `kind[0][1]` and
    // governs 11 to 13. At 1 the crest prints 05 to 08 and dashes 09, otherwise the reverse, so
    // `p_h` (40.000) moves from slot 06 to 09. The trough likewise swaps 11 and 12 (`p1t`, `p2t`)
    // for 13 (`pt`). Slots 10 and 14 hold the `p_cw` pair in each case.
    struct Case {
        int crest, trough;
        Lines slots5to14;
    };
    const Case cases[] = {
            {1, 1,
             {"05     0.600", "06    40.000", "07    30.000", "08    15.000", "09   ------ ", "10    28.500",
              "11    22.000", "12    11.000", "13   ------ ", "14    12.500"}},
            {0, 0,
             {"05   ------ ", "06   ------ ", "07   ------ ", "08   ------ ", "09    40.000", "10    28.500",
              "11   ------ ", "12   ------ ", "13    12.000", "14    12.500"}},
            // The engine's 2 is a form other than 1.
            {2, 1,
             {"05   ------ ", "06   ------ ", "07   ------ ", "08   ------ ", "09    40.000", "10    28.500",
              "11    22.000", "12    11.000", "13   ------ ", "14    12.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crest * 10 + c.trough);
        InFolder dir;
        Report rp = report(0);
        cw_siyou_rec r = goda();
        // Form 2 selects page CW_DKG16 with 15 slots, in place of the 16 on CW_DKG15.
        r.hats_sw = 2;
        r.kind[0][0] = c.crest, r.kind[0][1] = c.trough;
        r.eta_c[0] = 0.6, r.p_h[0] = 40.0, r.p1t[0] = 22.0, r.p2t[0] = 11.0;
        put_siyou(dir, "CW_SIYOU.SIK", r);
        make_pdt_cwd_ls(rp);
        const Lines v = values_of(body(dir), "$0  CW_DKG16.PFM");
        ASSERT_EQ(v.size(), 15u);
        EXPECT_EQ(Lines(v.begin(), v.begin() + 5),
                  (Lines{"00     H.W.L", "01     1.800", "02     3.200", "03     8.500", "04    70.250"}));
        EXPECT_EQ(Lines(v.begin() + 5, v.end()), c.slots5to14);
    }
}

// `EXPECT_EXIT` runs the chapter in a child process, so the document read afterwards is what that
// process had written to disk before it exited. The message is a regular expression, hence the
// escaped parentheses.
TEST(CwdLsChapterDeath, MissingLandSideFileStopsAfterTheSeaSide) {
    InFolder dir;
    Report rp = report(1);
    put_siyou(dir, "CW_SIYOU0.SIK", goda());
    EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(CW_SIYOU1.SIK\\)が見つかりません。"));
    const Lines doc = body(dir);
    ASSERT_FALSE(doc.empty());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 陸側"), doc.end());
    EXPECT_EQ(doc.back(), "23   40.000");  // the land side's serviceability pressure, the last line before the read
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKG15.PFM"), 1);
}

TEST(CwdLsChapterDeath, MissingOneSideFile) {
    InFolder dir;
    Report rp = report(0);
    EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(CW_SIYOU.SIK\\)が見つかりません。"));
}

// Short and damaged records stop with the file named; nothing of another
// side's record is printed.
TEST(CwdLsChapterDeath, ShortAndDamagedRecords) {
    std::string bytes = cw_siyou_image(goda());
    // The cases below rest on this size: their byte offsets and the expected "of 1184 bytes" text
    // change with the record's layout.
    ASSERT_EQ(bytes.size(), 1184u);
    struct Case {
        std::string file;
        const char8_t* message;
    };
    std::string nan_hd = bytes;
    const double nan = std::nan("");
    // Overwrites one double in the raw image, as the writer's bytes are otherwise valid. The
    // message must give the same field and offset, here `hd` at byte 568.
    std::memcpy(&nan_hd[568], &nan, 8);
    std::string bad_chk = bytes;
    bad_chk[4] = 7;
    std::string bad_formula = bytes;
    bad_formula[16] = 9;
    const Case cases[] = {
            {bytes.substr(0, 500), u8"CW_SIYOU1.SIK\\)が途中で終わっています。\\(1184 バイトのうち 500 バイト\\)"},
            {std::string(), u8"CW_SIYOU1.SIK\\)が途中で終わっています。\\(1184 バイトのうち 0 バイト\\)"},
            {nan_hd, u8"CW_SIYOU1.SIK\\)の hd \\(568 バイト目\\) の値が不正です。"},
            {bad_chk, u8"CW_SIYOU1.SIK\\)の chk \\(4 バイト目\\) の値が不正です。"},
            {bad_formula, u8"CW_SIYOU1.SIK\\)の hats_sw \\(16 バイト目\\) の値が不正です。"},
    };
    for (const Case& c : cases) {
        InFolder dir;
        Report rp = report(1);
        put_siyou(dir, "CW_SIYOU0.SIK", goda());
        // Written with `put` rather than `put_siyou`, so the land side has no fatigue record. The
        // expected message still names CW_SIYOU1.SIK, which means that file is read and checked
        // first.
        dir.put("CW_SIYOU1.SIK", c.file);
        EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1), u8s(c.message)) << u8s(c.message);
        const Lines doc = body(dir);
        // The one table page is the sea side's: a bad land record stops the run before its own
        // page is placed.
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKG15.PFM"), 1);
    }
}

}  // namespace
