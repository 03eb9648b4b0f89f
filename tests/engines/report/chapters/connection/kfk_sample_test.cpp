// The allowable-stress connection and curtain-wall chapters on whole runs of
// the bundled samples: the documents are there under their numbers, the
// template family follows the method, and the curtain-wall stresses agree
// with the formulas of their page recomputed from the printed values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

class KfkSamples : public ::testing::Test {
protected:
    static std::map<std::string, std::unique_ptr<SampleRun>>& runs() {
        static std::map<std::string, std::unique_ptr<SampleRun>> r;
        return r;
    }
    static const SampleRun& run(const std::string& sample) {
        auto& r = runs()[sample];
        if (!r) r = std::make_unique<SampleRun>(sample);
        return *r;
    }
    static void TearDownTestSuite() { runs().clear(); }
};

bool has_doc(const SampleRun& run, const std::string& name) {
    const auto names = report_test::pdt_names(run.folder().path());
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The value of slot `key` after the first placing of `page`.
std::string slot(const Lines& doc, const std::string& page, const std::string& key) {
    auto it = std::find(doc.begin(), doc.end(), page);
    for (++it; it < doc.end() && (*it)[0] != '$'; ++it) {
        if (it->compare(0, 4, key + "  ") == 0) return it->substr(4);
    }
    return "";
}

double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

TEST_F(KfkSamples, SampleHasBothDocumentsAndItsStressesFollowTheFormulas) {
    const SampleRun& r = run("SAMPLE.pxn");
    ASSERT_EQ(r.exit_code(), 0) << r.output();
    // Eleven cases (the three crests with the uplift among them): the
    // connection and curtain-wall chapters follow as CW_22 and CW_23.
    EXPECT_TRUE(has_doc(r, "CW_22KFK.PDT"));
    ASSERT_TRUE(has_doc(r, "CW_23CWD.PDT"));
    const Lines doc = report_test::read_lines(r.file("CW_23CWD.PDT"));
    const std::string page = "$1  CW_CWDM0.PFM    CW_CWDM0.PZK";
    const double M = num(slot(doc, page, "04")), k = num(slot(doc, page, "12")), j = num(slot(doc, page, "13"));
    const double d = num(slot(doc, page, "08")), As = num(slot(doc, page, "10"));
    ASSERT_GT(M, 0.0);
    // sigma_c = 2M / (k j b d^2), sigma_s = M / (As j d), b = 1000 mm, M in
    // kN.m (x 10^6 N.mm); the printed values are rounded, so within half a
    // unit of the last printed digit and the rounding of k and j.
    const double sc = 2.0 * M * 1e6 / (k * j * 1000.0 * d * d);
    const double ss = M * 1e6 / (As * j * d);
    EXPECT_NEAR(num(slot(doc, page, "14")), sc, 0.01 + sc * 0.005);
    EXPECT_NEAR(num(slot(doc, page, "18")), ss, 0.5 + ss * 0.005);
    EXPECT_EQ(slot(doc, page, "17"), "OK ");
}

TEST_F(KfkSamples, OneRowCurtainSamplesNameThePileAndShowTheirChecks) {
    // The chapters follow the case documents: KURODA has ten cases,
    // HSECTION nine (the crests with the uplift among them).
    struct Case {
        const char *sample, *kfk, *cwd;
    };
    for (const Case& c : {Case{"KURODA.pxn", "CW_21KFK.PDT", "CW_22CWD.PDT"},
                          Case{"HSECTION.pxn", "CW_20KFK.PDT", "CW_21CWD.PDT"}}) {
        SCOPED_TRACE(c.sample);
        const SampleRun& r = run(c.sample);
        ASSERT_EQ(r.exit_code(), 0) << r.output();
        ASSERT_TRUE(has_doc(r, c.kfk));
        EXPECT_TRUE(has_doc(r, c.cwd));
        const Lines doc = report_test::read_lines(r.file(c.kfk));
        EXPECT_EQ(doc[0], u8s(u8"杭とﾌｰﾁﾝｸﾞの結合計算"));
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_KFK06.PFM"), 0);
        EXPECT_EQ(slot(doc, "$0  CW_KFK09.PFM", "50"), u8s(u8" 杭 "));
        EXPECT_GT(std::count(doc.begin(), doc.end(), "$0  CW_KFK04.PFM"), 0);
        EXPECT_EQ(doc.back(), "$E");
    }
}

TEST_F(KfkSamples, HSectionPagesCarryWebAndFlange) {
    const SampleRun& r = run("HSECTION.pxn");
    ASSERT_EQ(r.exit_code(), 0) << r.output();
    EXPECT_EQ(report_test::read_lines(r.file("CW_KFK01.PFM"))[1], "58");
    const Lines doc = report_test::read_lines(r.file("CW_20KFK.PDT"));
    const auto push = std::find(doc.begin(), doc.end(), "$0  CW_KFK02.PFM");
    const auto pull = std::find(doc.begin(), doc.end(), "$0  CW_KFK03.PFM");
    const auto page = push != doc.end() ? push : pull;
    ASSERT_NE(page, doc.end());
    EXPECT_FALSE(slot(doc, *page, "20").empty());
    EXPECT_NE(slot(doc, *page, "02"), slot(doc, *page, "20"));
}

TEST_F(KfkSamples, ChangTakesTheSheetPileFamilyAndHasNoCurtainWall) {
    const SampleRun& r = run("CHANG.pxn");
    ASSERT_EQ(r.exit_code(), 0) << r.output();
    EXPECT_EQ(report_test::read_lines(r.file("CW_KFK01.PFM"))[1], "24");
    EXPECT_FALSE(tqr::test::exists(r.file("CW_KFK04.PFM")));
    EXPECT_TRUE(tqr::test::exists(r.file("CW_CWDM0.PFM")));
    EXPECT_TRUE(tqr::test::exists(r.file("CW_CWDM0.PZK")));
    const auto names = report_test::pdt_names(r.folder().path());
    for (const auto& n : names) EXPECT_EQ(n.find("CWD"), std::string::npos) << n;
    ASSERT_TRUE(has_doc(r, "CW_22KFK.PDT"));
    const Lines doc = report_test::read_lines(r.file("CW_22KFK.PDT"));
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_KFK04.PFM"), 0);
    EXPECT_EQ(slot(doc, "$0  CW_KFK09.PFM", "50"), u8s(u8"鋼管矢板"));
}

// The allowable-stress samples whose connection chapter prints the bearing
// allowable on its case pages, with the document number of the chapter.
struct RaisedCase {
    const char* sample;
    const char* doc;
};

// Every printed allowable of every case page, by kind: the bearing allowable
// (push-in page slot 04, horizontal bearing page slot 05) and the shear
// allowables (push-in slot 09, pull-out slot 05, edge punching slot 05),
// each with the case heading it stands under.
struct PrintedAllowable {
    std::string heading;
    bool bearing;
    double value;
};

std::vector<PrintedAllowable> printed_allowables(const Lines& doc) {
    std::vector<PrintedAllowable> out;
    std::string heading, page;
    for (const std::string& l : doc) {
        if (l.rfind("$M2 ", 0) == 0) heading = l;
        if (l[0] == '$') {
            page = l;
            continue;
        }
        if (heading.empty() || l.size() < 5) continue;
        const std::string key = l.substr(0, 2);
        const double v = num(l.substr(4));
        if ((page == "$0  CW_KFK02.PFM" || page == "$1  CW_KFK02.PFM") && key == "04") out.push_back({heading, true, v});
        if ((page == "$0  CW_KFK02.PFM" || page == "$1  CW_KFK02.PFM") && key == "09") out.push_back({heading, false, v});
        if ((page == "$0  CW_KFK03.PFM" || page == "$1  CW_KFK03.PFM") && key == "05") out.push_back({heading, false, v});
        if (page == "$0  CW_KFK04.PFM" && key == "05") out.push_back({heading, true, v});
        if (page == "$0  CW_KFK05.PFM" && key == "05") out.push_back({heading, false, v});
    }
    return out;
}

// The calculation raises the bearing allowable in the earthquake cases and
// in the wave-trough cases of a tide with uplift, whose heading says so.
// The earthquake and the trough with the uplift (a temporary load) take the
// raised allowable; the crest with the uplift is the design wave itself and
// takes the ordinary one.
bool raised_case(const std::string& heading) {
    return heading.rfind(u8s(u8"$M2 地震時"), 0) == 0 || heading.find(u8s(u8"波の谷が作用（揚圧力が作用）")) != std::string::npos;
}

bool crest_with_uplift(const std::string& heading) {
    return heading.find(u8s(u8"波の山が作用（揚圧力が作用）")) != std::string::npos;
}

// Hand values: every sample's footing concrete has sigma_ck = 24 N/mm2, so
// the allowable bearing stress is 0.3 x 24 = 7.20 N/mm2 and, raised by 1.5
// in the earthquake and the uplift-trough cases, 10.80 N/mm2; the punching
// shear allowable at 24 N/mm2 is 0.90 N/mm2 and is never raised (Japanese
// Specifications for Highway Bridges, Part IV, allowable stresses of
// concrete at the pile head: 0.3 sigma_ck, tau_a 0.8/0.9/1.0 at 18/24/30).
constexpr double SIGMA_CA = 7.20, SIGMA_CA_RAISED = 10.80, TAU_A = 0.90;

TEST_F(KfkSamples, RaisedBearingAllowableIsTheOneTheNoteNames) {
    for (const RaisedCase& c : {RaisedCase{"SAMPLE.pxn", "CW_22KFK.PDT"}, RaisedCase{"KURODA.pxn", "CW_21KFK.PDT"},
                                RaisedCase{"FRAME.pxn", "CW_24KFK.PDT"}, RaisedCase{"CHANG.pxn", "CW_22KFK.PDT"}}) {
        SCOPED_TRACE(c.sample);
        const SampleRun& r = run(c.sample);
        ASSERT_EQ(r.exit_code(), 0) << r.output();
        ASSERT_TRUE(has_doc(r, c.doc));
        // The note under the allowable-stress table names both kinds of case
        // that use the raised value, and the factor.
        const Lines note = report_test::read_lines(r.file("CW_KFK11.PFM"));
        std::string text;
        for (const std::string& l : note) text += l;
        EXPECT_NE(text.find(u8s(u8"地震時")), std::string::npos) << text;
        EXPECT_NE(text.find(u8s(u8"揚圧力が作用する波の谷")), std::string::npos) << text;
        EXPECT_NE(text.find(u8s(u8"許容支圧応力度を")), std::string::npos) << text;
        EXPECT_NE(text.find("1.5"), std::string::npos) << text;

        const Lines doc = report_test::read_lines(r.file(c.doc));
        const std::string table = slot(doc, "$0  CW_KFK10.PFM", "01");  // "σca =   7.20 N/mm2"
        ASSERT_NE(table.find('='), std::string::npos) << table;
        EXPECT_NEAR(num(table.substr(table.find('=') + 1)), SIGMA_CA, 1e-9);
        int raised_uplift = 0, ordinary_uplift = 0;
        const auto printed = printed_allowables(doc);
        ASSERT_FALSE(printed.empty());
        for (const PrintedAllowable& a : printed) {
            SCOPED_TRACE(a.heading);
            if (!a.bearing) {
                EXPECT_NEAR(a.value, TAU_A, 1e-9);
                continue;
            }
            const bool raised = raised_case(a.heading);
            EXPECT_NEAR(a.value, raised ? SIGMA_CA_RAISED : SIGMA_CA, 1e-9);
            if (raised && a.heading.rfind(u8s(u8"$M2 波圧時"), 0) == 0) ++raised_uplift;
            if (crest_with_uplift(a.heading)) ++ordinary_uplift;
        }
        // The pile structures print the raised value in an uplift trough (on
        // the horizontal bearing page); the sheet piles' uplift troughs pull
        // out and print the shear allowable only.
        if (std::string(c.sample) != "CHANG.pxn") {
            EXPECT_GT(raised_uplift, 0);
            EXPECT_GT(ordinary_uplift, 0);
        }
    }
}

}  // namespace
