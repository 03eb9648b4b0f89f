// The fatigue section of the limit-state curtain-wall chapter on fatigue
// records written with the calculation engine's writer: wave pages, row
// labels, the summaries and the detail blocks of the governing checks that
// fail, the power-of-ten form, and the stops on bad records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cwd_ls_fixture.h"

namespace {

using namespace cwd_test;
using tqr::test::u8s;

// n waves of the Goda form, wave i of height 1 + i.
cw_hirou_rec waves(int n) {
    cw_hirou_rec f = no_waves();
    f.n = n;
    f.tide = 1.5;
    for (int i = 0; i < n; ++i) {
        f.h_in[i] = 1.0 + i;
        f.n_occ[i] = 1000.0 * (i + 1);
        f.p_cw[i][0] = 10.0 + i, f.p_cw[i][1] = 5.0 + i;
    }
    return f;
}

cw_hirou2_rec results() {
    cw_hirou2_rec r;
    for (int i = 0; i < HIROU_MAX; ++i)
        for (int t = 0; t < 2; ++t) r.nc[i][t] = r.ns[i][t] = r.nv[i][t] = 3.0e7;
    return r;
}

Lines hirou_doc(const cw_hirou_rec& f, const cw_hirou2_rec& r) {
    InFolder dir;
    put_hirou(dir, "CW_HIROU.SIK", f, r);
    put_siyou(dir, "CW_SIYOU.SIK", goda());
    Report rp = report(0);
    make_pdt_cwd_ls(rp);
    const Lines doc = body(dir);
    const auto head = std::find(doc.begin(), doc.end(), "$M1 疲労限界状態の検討");
    return head == doc.end() ? Lines{} : Lines(head, doc.end());
}

TEST(CwdLsHirou, WavePagesFiveToAPage) {
    struct Case {
        int n, pages;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 1}, Case{6, 2}, Case{20, 4}}) {
        const Lines doc = hirou_doc(waves(c.n), results());
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH02.PFM"), c.pages) << c.n;
        // Every wave has a row in the stress and the shear tables, per phase.
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH05.PFM"), c.n > 0 ? 2 : 0) << c.n;
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH06.PFM"), c.n > 0 ? 2 * (c.n - 1) : 0) << c.n;
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH13.PFM"), c.n > 0 ? 2 * (c.n - 1) : 0) << c.n;
    }
    const Lines six = hirou_doc(waves(6), results());
    const Lines second = values_of(six, "$0  CW_DKH02.PFM", 1);
    ASSERT_EQ(second.size(), 15u);  // the sixth wave alone, in the first column
    EXPECT_EQ(second[0], "00      6000");
}

TEST(CwdLsHirou, RowLabels) {
    auto labels = [](int n) {
        Lines out;
        const Lines doc = hirou_doc(waves(n), results());
        for (const std::string& l : doc)
            if (l.rfind("99  ", 0) == 0) out.push_back(l);
        return out;
    };
    // Stress table then shear table, crest then trough.
    EXPECT_EQ(labels(2), (Lines{"99  山", "99    ", "99  谷", "99    ", "99  山", "99    ", "99  谷", "99    "}));
    const Lines three = labels(3);
    ASSERT_EQ(three.size(), 12u);
    EXPECT_EQ(Lines(three.begin(), three.begin() + 6), (Lines{"99  波", "99  の", "99  山", "99  波", "99  の", "99  谷"}));
    const Lines four = labels(4);
    EXPECT_EQ(four[3], "99    ");
}

TEST(CwdLsHirou, NothingFailsNoDetails) {
    const Lines doc = hirou_doc(waves(3), results());
    const Lines summary = values_of(doc, "$0  CW_DKH07.PFM");
    ASSERT_EQ(summary.size(), 12u);
    EXPECT_EQ(summary[1], "01  3.000 x 10$U7 $Z ＞  2.0 x 10$U6$Z");
    EXPECT_EQ(summary[2], "02  疲労破壊しない");
    EXPECT_NE(std::find(doc.begin(), doc.end(), "00    疲労寿命は全て200万回を越えているため疲労に対する検討を省略する"),
              doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "00    疲労寿命は全て200万回を越えているため、疲労に対する検討を省略する"),
              doc.end());
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH08.PFM"), 0);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH16.PFM"), 0);
}

// The trough of the concrete fails at its governing wave 1: one detail
// block; wave 0, whose own life is long, shows no equivalent count.
TEST(CwdLsHirou, TroughOnlyDetailBlock) {
    cw_hirou2_rec r = results();
    r.sc_idx[1] = 1;
    r.nc[1][1] = 1.5e6, r.nc_sw[1][1] = 1, r.eqc[1][1] = 1333.3333;
    r.eqc_sum[1] = 1333.3333, r.frd[1] = 10.0, r.sc_max[1] = 8.0, r.c_ratio[1] = 1.0;
    const Lines doc = hirou_doc(waves(2), r);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH08.PFM"), 1);
    EXPECT_EQ(values_of(doc, "$0  CW_DKH08.PFM"), (Lines{"00  コンクリート〔波の谷〕"}));
    EXPECT_EQ(values_of(doc, "$0  CW_DKH07.PFM")[4], "04  1.500 x 10$U6 $Z ≦  2.0 x 10$U6$Z");
    // The screen does not decide a life below 2.0 x 10^6: it hands the wave
    // to the detailed check below (never "fails" beside a detail that passes).
    EXPECT_EQ(values_of(doc, "$0  CW_DKH07.PFM")[5], "05  詳細照査を行う");
    const auto keep = std::find(doc.begin(), doc.end(), "$R  10");
    ASSERT_NE(keep, doc.end());
    EXPECT_EQ(*(keep + 1), "$0  CW_DKH08.PFM");
    EXPECT_EQ(values_of(doc, "$0  CW_DKH09.PFM", 0)[4], "04            $U  $Z");
    EXPECT_EQ(values_of(doc, "$0  CW_DKH09.PFM", 1)[4], "04  1.333 x 10$U3 $Z");
    const Lines sum = values_of(doc, "$0  CW_DKH10.PFM");
    ASSERT_GE(sum.size(), 6u);
    EXPECT_EQ(sum[0], "12         f$Srd$Z  (N/mm$U2$Z) ");
    EXPECT_EQ(sum[5], "04  ≦ 1.0  OK ");  // a ratio of exactly 1.0 passes
}

TEST(CwdLsHirou, RatioAboveOneFails) {
    cw_hirou2_rec r = results();
    r.s_idx[0] = 0;
    r.nv[0][0] = 1.0e5, r.nv_sw[0][0] = 1, r.v_ratio[0] = 1.0001;
    const Lines doc = hirou_doc(waves(1), r);
    const Lines sum = values_of(doc, "$0  CW_DKH17.PFM");
    ASSERT_GE(sum.size(), 5u);
    EXPECT_EQ(sum[4], "04  ＞ 1.0  OUT");
    EXPECT_EQ(values_of(doc, "$0  CW_DKH16.PFM"), (Lines{"00  〔波の山〕"}));
}

TEST(CwdLsHirou, PowerOfTenForm) {
    cw_hirou_rec f = waves(1);
    f.n_occ[0] = 0.5;
    cw_hirou2_rec r = results();
    r.nc[0][0] = 1.5e7;
    const Lines doc = hirou_doc(f, r);
    EXPECT_EQ(values_of(doc, "$0  CW_DKH07.PFM")[1], "01  1.500 x 10$U7 $Z ＞  2.0 x 10$U6$Z");
    // A count of zero or less is printed as it is.
    cw_hirou2_rec z = results();
    z.nc[0][0] = 0.0;
    EXPECT_EQ(values_of(hirou_doc(f, z), "$0  CW_DKH07.PFM")[1], "01  0.000 x 10$U0 $Z ＞  2.0 x 10$U6$Z");
    z.nc[0][0] = 0.5;
    EXPECT_EQ(values_of(hirou_doc(f, z), "$0  CW_DKH07.PFM")[1], "01  0.500 x 10$U0 $Z ＞  2.0 x 10$U6$Z");
}

// A wave with a zero steel stress range has an unlimited life: the record
// the engine writes for it reads, and the summary says so and finds no
// fatigue break.
TEST(CwdLsHirou, UnlimitedLifePrinted) {
    cw_hirou2_rec r = results();
    r.ns[0][0] = NF_UNLIMITED;
    const Lines doc = hirou_doc(waves(1), r);
    const Lines summary = values_of(doc, "$0  CW_DKH07.PFM");
    ASSERT_EQ(summary.size(), 12u);
    EXPECT_EQ(summary[7], "07     ∞      $U  $Z ＞  2.0 x 10$U6$Z");
    EXPECT_EQ(summary[8], "08  疲労破壊しない");
}

TEST(CwdLsHirouDeath, BadRecords) {
    struct Case {
        cw_hirou_rec f;
        cw_hirou2_rec r;
        const char8_t* message;
    };
    cw_hirou_rec many = waves(0);
    many.n = 21;
    cw_hirou2_rec far = results();
    far.sc_idx[0] = 3;  // only waves 0 to 2
    cw_hirou2_rec far_v = results();
    far_v.s_idx[1] = -1;
    const Case cases[] = {
            {many, results(), u8"CW_HIROU1.SIK\\)の n \\(0 バイト目\\) の値が不正です。"},
            {waves(3), far, u8"CW_HIROU1.SIK\\)の imax_c \\(2032 バイト目\\) の値が不正です。"},
            {waves(3), far_v, u8"CW_HIROU1.SIK\\)の imax_v \\(4900 バイト目\\) の値が不正です。"},
    };
    for (const Case& c : cases) {
        InFolder dir;
        put_siyou(dir, "CW_SIYOU0.SIK", goda());
        put_hirou(dir, "CW_HIROU1.SIK", c.f, c.r);
        put_siyou(dir, "CW_SIYOU1.SIK", goda());
        Report rp = report(1);
        EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1), u8s(c.message)) << u8s(c.message);
    }
    for (size_t size : {size_t{0}, size_t{4744}, size_t{10000}}) {
        InFolder dir;
        put_siyou(dir, "CW_SIYOU0.SIK", goda());
        put_siyou(dir, "CW_SIYOU1.SIK", goda());
        dir.put("CW_HIROU1.SIK", cw_hirou_image(waves(2), results()).substr(0, size));
        Report rp = report(1);
        const std::string msg = u8s(u8"CW_HIROU1.SIK\\)が途中で終わっています。\\(") +
                                (size < 4744 ? "4744" : "10504") + u8s(u8" バイトのうち ") + std::to_string(size);
        EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1), msg) << size;
    }
    InFolder dir;
    put_siyou(dir, "CW_SIYOU0.SIK", goda());
    dir.put("CW_SIYOU1.SIK", cw_siyou_image(goda()));
    Report rp = report(1);
    EXPECT_EXIT(make_pdt_cwd_ls(rp), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(CW_HIROU1.SIK\\)が見つかりません。"));
}

}  // namespace
