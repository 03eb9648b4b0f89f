// The negative skin friction chapter on whole calculation runs. The main
// sample is run here with its H.H.W.L. studied without uplift: both rows
// then keep their marked cohesive layer (the engine drops negative skin
// friction when every studied tide has uplift). The frame-method sample
// keeps its marked layer as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using tqr::test::u8s;

// A sample's text with one line replaced (CP932 bytes).
std::string sample_with(const std::string& from, const std::string& to, const char* sample = "SAMPLE.pxn") {
    std::string doc = tqr::test::read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/" + sample);
    const size_t at = doc.find(from);
    EXPECT_NE(at, std::string::npos) << "line not found";
    if (at != std::string::npos) doc.replace(at, from.size(), to);
    return doc;
}

// The uplift switches of the four tides: H.H.W.L. without uplift.
const std::string UPLIFT_ALL = "       1       1       1       1    $揚圧力SW";
const std::string UPLIFT_NOT_FIRST = "       2       1       1       1    $揚圧力SW";
// The front row's cohesive layer, marked (2) or not (1).
const std::string FRONT_MARKED = " -16.000  40.000   2.000   2   6   4";
const std::string FRONT_PLAIN = " -16.000  40.000   2.000   1   6   4";

// A calculation run of a document in hand, as SampleRun runs a sample.
struct DocRun {
    tqr::test::ProgramFolder folder;
    tqr::test::ProgramFolder::Run run;
    explicit DocRun(const std::string& bytes) {
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) {
            if (tqr::test::exists(tqr::test::build_program_folder() + "/" + p)) folder.add_program(p);
        }
        folder.add_all_data();
        const std::string dir = folder.file("doc");
        std::filesystem::create_directory(dir);
        tqr::test::write_bytes(dir + "/NEG.pxn", bytes);
        run = folder.run("tqr_run", {dir + "/NEG.pxn"});
    }
    std::vector<std::string> doc(const std::string& name) const { return report_test::read_lines(folder.file(name)); }
};

// The value lines after the n-th placing of a page.
std::vector<std::string> slots(const std::vector<std::string>& doc, const std::string& page, int nth = 0) {
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind("$0  " + page, 0) != 0 && doc[i].rfind("$1  " + page, 0) != 0) continue;
        if (nth-- > 0) continue;
        std::vector<std::string> out;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j) out.push_back(doc[j]);
        return out;
    }
    ADD_FAILURE() << page << " not placed";
    return {};
}

double value(const std::vector<std::string>& lines, const char* key) {
    for (const auto& l : lines)
        if (l.rfind(key, 0) == 0) return std::atof(l.c_str() + 4);
    ADD_FAILURE() << "slot " << key << " missing";
    return 0.0;
}

TEST(SymSamples, MarkedLayerGivesTheChapterAndItsNumbersHoldTogether) {
    const DocRun r(sample_with(UPLIFT_ALL, UPLIFT_NOT_FIRST));
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
    // Ten load cases (without uplift at H.H.W.L. two crests carry it):
    // CW_19SIJ and CW_20SYM.
    const auto names = report_test::pdt_names(r.folder.path());
    ASSERT_NE(std::find(names.begin(), names.end(), "CW_20SYM.PDT"), names.end());
    const auto doc = r.doc("CW_20SYM.PDT");
    ASSERT_GE(doc.size(), 8u);
    EXPECT_EQ(doc[0], u8s(u8"負の周面摩擦の検討"));
    EXPECT_EQ(doc[5], "$0  CW_SYM00.PFM    CW_SYM00.PZK");
    EXPECT_EQ(doc[6], u8s(u8"00  ψ"));
    EXPECT_EQ(doc.back(), "$E");
    // Front row: Rnf,max = (Σ of the zone rows' two products) x U.
    const int zone_rows = 3;
    double sum = 0.0;
    for (int i = 0; i < zone_rows; ++i) {
        const auto row = slots(doc, "CW_SYM03.PFM", i);
        for (const char* k : {"03", "05"}) {
            for (const auto& l : row)
                if (l.rfind(k, 0) == 0 && l.find(u8s(u8"─")) == std::string::npos) sum += std::atof(l.c_str() + 4);
        }
    }
    const auto per = slots(doc, "CW_SYM06.PFM");
    const double u = value(per, "01"), rnf = value(per, "04");
    EXPECT_GT(rnf, 0.0);
    EXPECT_NEAR(sum * u, rnf, 0.051);
    // The stability check: Rp / 1.2 - Rnf,max as printed.
    const auto st = slots(doc, "CW_SYM24.PFM");
    EXPECT_NEAR(value(st, "01") / 1.2 - value(st, "02"), value(st, "03"), 0.051);
    EXPECT_NEAR(value(st, "02"), rnf, 1e-9);
    // Both rows are checked.
    EXPECT_EQ(slots(doc, "CW_SYM24.PFM", 1).size(), 15u);
}

// SAMPLE under a design wave of 4.0 m at every tide: every case pulls the
// front pile. The negative skin friction drags the pile down under its
// permanent load, and the port standard's check (negative skin friction of
// piles: Ra + Rnf,max within Rp / 1.2 and within sigma_f Ae) takes Ra, the
// allowable push-in capacity of the ordinary situation, whatever the case
// of the row's figures does to the pile: the front pile's Ru pushed is
// (2 x 10 x 4 + 46 x 6 + 2 x 30 x 6 + 2 x 50 x 3) x 5.017 + 300 x (50 +
// 39.4) / 2 x 2.003 x 0.37 = 5097.3 + 9938.3 = 15035.6 kN (SAMPLE's
// closure ratio 0.37, what its 3.0 m in the bearing layer supports: 3.0 /
// 5 x 1.6 = 0.375), Ra = 15035.6 / 2.5 = 6014.2 kN, where the pull-out
// allowable 2224.1 kN was taken. Ae is the section as computed: pi / 4
// (1.597^2 - 1.562^2) = 0.0868378 m2. sigma_f is 1.5 times the long-term
// allowable axial compressive stress of that tip section, bounded by its
// local buckling (the road-bridge rule for a circular tube, 490 class: 185 -
// 0.57 (R/t - 40) beyond R/t 40): t = (1597 - 1562) / 2 = 17.5 mm, R/t =
// 1579.5 / 35 = 45.129, sigma_cal = 182.1 N/mm2, sigma_f = 1.5 x 182.1 =
// 273.15 -> 273150 kN/m2, and 273150 x 0.086838 - 1384.7 = 22335.1 kN. With
// the push-in Ra the front row governs the body's check: 6014.2 / 22335.1 =
// 0.269 (the rear's 5229.7, 0.234).
TEST(SymSamples, PulledRowKeepsThePushInAllowable) {
    const DocRun r(sample_with("   3.600   3.600   3.600   3.600    $", "   4.000   4.000   4.000   4.000    $"));
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
    std::string name;
    for (const std::string& n : report_test::pdt_names(r.folder.path()))
        if (n.size() > 7 && n.compare(n.size() - 7, 7, "SYM.PDT") == 0) name = n;
    ASSERT_FALSE(name.empty());
    const auto doc = r.doc(name);
    EXPECT_EQ(doc[7].rfind(u8s(u8"$M1 〔前 杭〕"), 0), 0u) << doc[7];
    const auto st = slots(doc, "CW_SYM24.PFM");
    ASSERT_EQ(st.size(), 15u);
    EXPECT_EQ(st[0], "00  6014.2");
    EXPECT_EQ(st[9], "09  0.086838");
    EXPECT_EQ(st[10], "10  22335.1");
    // The summary's row of the body's check names the front pile.
    const auto kek = r.doc("CW_32KEK.PDT");
    bool seen = false;
    for (size_t i = 0; i + 3 < kek.size(); ++i) {
        if (kek[i] != u8s(u8"00  負の周面摩擦(杭体)")) continue;
        seen = true;
        EXPECT_EQ(kek[i + 1], u8s(u8"01  前杭"));
        EXPECT_EQ(kek[i + 2], "02  6014.2");
        EXPECT_EQ(kek[i + 3], "03  22335.1");
    }
    EXPECT_TRUE(seen);
}

// Our rule: a structure marked on its rear row only is checked as well.
TEST(SymSamples, RearRowOnlyMarkedStillGetsTheChapter) {
    std::string bytes = sample_with(UPLIFT_ALL, UPLIFT_NOT_FIRST);
    const size_t at = bytes.find(FRONT_MARKED);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, FRONT_MARKED.size(), FRONT_PLAIN);
    const DocRun r(bytes);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
    const auto doc = r.doc("CW_20SYM.PDT");
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc.back(), "$E");
    const auto rear = u8s(u8"$M1 〔後 杭〕");
    bool found = false;
    for (const auto& l : doc) found = found || l.rfind(rear, 0) == 0;
    EXPECT_TRUE(found);
}

// The frame-method sample marks the clay of its front row and studies its
// M.S.L. without uplift, so its own run keeps negative skin friction.
TEST(SymSamples, FrameSampleFrontRow) {
    const report_test::SampleRun r("FRAME.pxn");
    ASSERT_EQ(r.exit_code(), 0) << r.output();
    const int n_case = std::atoi(tqr::test::read_bytes(r.file("CW_KEKKA.DAT")).c_str());
    char name[32];
    std::snprintf(name, sizeof name, "CW_%02dSYM.PDT", n_case + 10);
    // Four studied tides with crest and trough, and the earthquake pair:
    // 4 x 2 + 3 + 2 = 13 cases (the three tides with uplift add their
    // crests with it), so the chapter is CW_23SYM.
    EXPECT_STREQ(name, "CW_23SYM.PDT");
    const auto names = report_test::pdt_names(r.folder().path());
    ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const auto doc = report_test::read_lines(r.file(name));
    ASSERT_GE(doc.size(), 8u);
    EXPECT_EQ(doc[7].rfind(u8s(u8"$M1 〔前 杭〕"), 0), 0u) << doc[7];
    // Rnf,max = (Σ2・Nsi・Li + Σqui・Li/2) x U over the printed zone rows,
    // which run up to the zone totals.
    double sum = 0.0;
    size_t i = 8;
    for (; i < doc.size() && doc[i].rfind("$0  CW_SYM04.PFM", 0) != 0; ++i) {
        if ((doc[i].rfind("03  ", 0) == 0 || doc[i].rfind("05  ", 0) == 0) && doc[i].find(u8s(u8"─")) == std::string::npos)
            sum += std::atof(doc[i].c_str() + 4);
    }
    ASSERT_LT(i, doc.size());
    const auto per = slots(doc, "CW_SYM06.PFM");
    const double u = value(per, "01"), rnf = value(per, "04");
    EXPECT_GT(rnf, 0.0);
    EXPECT_NEAR(sum * u, rnf, 0.051);
}

}  // namespace
