// The result-case file: its line formats, the governing stress and bearing
// values per pile row, and the whole path from a pile result file through
// the report generator's writer to the summary engine that reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Kekka_record.h"
#include "engine_stop.h"
#include "kernel/report_test_util.h"
#include "kork.h"
#include "ksho_pages.h"
#include "kuihan_fixture.h"
#include "report.h"
#include "tqr_text.h"

namespace {

using report_test::crlf;
using report_test::InFolder;

const std::string sep(70, '=');

// One case and one pile row with a pushed-in driven pile.
Report one_case(int rows = 1) {
    Report rp;
    rp.kui_hon = rows;
    rp.n_case = 1;
    rp.n_kui = rows;
    rp.gaibu.hen_a0 = 5.0;
    rp.gaibu.hen_a1 = 10.0;
    rp.gaibu.dasetu_sw = 1;
    rp.kou.resize(1);
    rp.kour.resize(1);
    rp.khs.resize(1);
    rp.ksj.resize(1);
    Kou& k = rp.kou[0];
    k.nm = "H.W.L";
    k.lv = 1.6;
    k.kind = 1;
    for (int r = 0; r < rows; ++r) {
        k.strs[r].N = 800.0;
        k.strs[r].hi = 0.3;
        k.strs[r].st = 12.0;
        k.strs[r].sta = 185.0;
        k.strs[r].sta_t = 185.0;
        rp.kour[0].strs[r].hi = 0.45;
        rp.kour[0].strs[r].st = 20.0;
        rp.kour[0].strs[r].sta = 140.0;
        rp.kour[0].strs[r].sta_t = 140.0;
        rp.khs[0].hen[r] = 1.1 + r;
        Ksj& j = rp.ksj[0];
        j.n[r] = 800.0;
        j.weight[r].used = 50.0;
        j.ru[r] = 3000.0;
        j.ra[r] = 1200.0;
        j.fa[r] = 2.5;
        j.cw[r].wc = 12.0;
    }
    rp.khs[0].hen_a = 3.0;
    return rp;
}

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    std::istringstream in(bytes);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

std::string kekka(Report& rp) {
    InFolder dir;
    make_kekka_dat(rp);
    return dir.get("CW_KEKKA.DAT");
}

TEST(KekkaDat, LineFormatsOfOneCase) {
    Report rp = one_case();
    // Hand calculation: Fs = Ru / (N + W) = 3000 / (800 + 50) = 3.529412,
    // shown in the case table and judged nowhere else: Fs >= Fa is the
    // inequality Ra >= R of the bearing page. No chapter recorded a check,
    // so none follows the case (the head displacement is judged on the
    // case's reactions page, which writes its own verdict).
    EXPECT_EQ(kekka(rp), crlf({"1 1 5.000000 10.000000", sep, "H.W.L", "1.600000 0 1",
                               "0 0.300000 1.000000 12.000000 185.000000", "3.000000", "1.100000000",
                               "0 1200.000000 850.000000 2.500000 3000.000000 3.529412 50.000000", "0", "0"}));
}

TEST(KekkaDat, ChecksOfTheChaptersFollowTheCases) {
    Report rp = one_case();
    rp.kei_sw = 2;  // a sheet-pile method: its pages judge the displacement themselves
    set_check_where(rp, "H.H.W.L 波の山 後杭");
    record_check(rp, nullptr, "杭頭 水平支圧応力度", 10.06, 7.20, CheckSense::at_most, false, {"N/mm$U2$Z", 2, 2});
    record_check(rp, nullptr, "杭頭 水平支圧応力度", 0.88, 7.20, CheckSense::at_most, true, {"N/mm$U2$Z", 2, 2});
    set_check_where(rp, "");
    record_check(rp, nullptr, "上部工の剛体条件", 38.230102, 1.333333, CheckSense::at_least, true, {"", 3, 3});
    const auto l = lines_of(kekka(rp));
    ASSERT_EQ(l.size(), 8u + 1 + 6 + 1);
    // 10.06 / 7.20 = 1.397222; 1.333333 / 38.230102 = 0.034877. A stream
    // without a document name stands as "-", as does an empty place. The
    // name carries after tabs the unit ("-" for a ratio) and the decimals
    // the page prints value and limit with. No
    // page noted anything: the count of the notes ends the file.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 8, l.end()),
              (std::vector<std::string>{"2", "杭頭 水平支圧応力度\tN/mm$U2$Z\t2\t2", "H.H.W.L 波の山 後杭",
                                        "0 0 2 1 10.060000 7.200000 1.397222 - -", "上部工の剛体条件\t-\t3\t3", "-",
                                        "1 1 1 0 38.230102 1.333333 0.034877 -", "0"}));
}

// The notes after the checks, one line per topic and subject with its
// largest value and the line of the page that prints it (the first of
// equal values), read back by the summary engine and listed under its
// checks: the rear pile's l/r of 143.057 (LIMIT2's rolled H section) in
// two cases, a front pile's 125.0 then 131.2 below its joint.
TEST(KekkaDat, NotesFollowTheChecksAndReachTheSummary) {
    const std::string topic = "※ 細長比";
    tqr::test::ProgramFolder folder;
    folder.add_program("tqrrlt");
    {
        InFolder dir;
        Report rp = one_case();
        // A check of no document stands as "-": the summary reads on past it.
        record_check(rp, nullptr, "杭の応力度", 0.3, 1.0, CheckSense::at_most, true, {"", 3, 3});
        FILE* fp = rep_create("CW_12KRK.PDT");
        const auto note = [&](const char* page_line, const std::string& subject, double lr) {
            std::fputs(page_line, fp);
            record_note(rp, fp, topic, subject, lr, 120.0, {3, 0});
        };
        std::fputs("KRK\n  24   5   7   9   3  58  x\n$1  BLANK00.PFM\n", fp);
        note("$0  CW_KORK01.PFM\n00   ※後杭 l/r = 143.1\n", "後杭 l/r", 143.057);  // line 5
        note("$0  CW_KORK01.PFM\n00   ※前杭 l/r = 125.0\n", "前杭(継手より下) l/r", 125.0);
        note("$0  CW_KORK01.PFM\n00   ※後杭 l/r = 143.1\n", "後杭 l/r", 143.057);
        note("$0  CW_KORK01.PFM\n00   ※前杭 l/r = 131.2\n", "前杭(継手より下) l/r", 131.2);  // line 11
        std::fputs("$E\n", fp);
        rep_close(fp, "CW_12KRK.PDT");
        make_kekka_dat(rp);
        tqr::test::write_bytes(folder.file("CW_KEKKA.DAT"), dir.get("CW_KEKKA.DAT"));
    }
    const auto l = lines_of(tqr::test::read_bytes(folder.file("CW_KEKKA.DAT")));
    ASSERT_EQ(l.size(), 8u + 4 + 7);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 12, l.end()),
              (std::vector<std::string>{"2", topic, "後杭 l/r\t3\t0", "143.057000 120.000000 CW_12KRK:5", topic,
                                        "前杭(継手より下) l/r\t3\t0", "131.200000 120.000000 CW_12KRK:11"}));
    tqr::test::write_bytes(folder.file("CAL_DATA"), "SAMPLE\r\n");
    tqr::test::write_bytes(folder.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    const auto run = folder.run("tqrrlt");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The report's documents are not in this folder: the note names its document.
    const std::string doc = tqr::test::read_bytes(folder.file("CW_32KEK.PDT"));
    EXPECT_NE(doc.find("$R   3\r\n$0  CW_KEK08.PFM\r\n00  " + topic + "\r\n$0  CW_KEK08.PFM\r\n"
                       "00      後杭 l/r = 143.057 > 120 : CW_12KRK\r\n$0  CW_KEK08.PFM\r\n"
                       "00      前杭(継手より下) l/r = 131.200 > 120 : CW_12KRK\r\n$E\r\n"),
              std::string::npos)
        << doc;
}

// The summary engine run on the file `rp` writes, in a program folder of
// its own; its exit and its document.
struct Summary {
    int exit_code = -1;
    std::string err, doc;
};
Summary summary_of(Report& rp) {
    tqr::test::ProgramFolder folder;
    folder.add_program("tqrrlt");
    {
        InFolder dir;
        make_kekka_dat(rp);
        tqr::test::write_bytes(folder.file("CW_KEKKA.DAT"), dir.get("CW_KEKKA.DAT"));
    }
    tqr::test::write_bytes(folder.file("CAL_DATA"), "SAMPLE\r\n");
    tqr::test::write_bytes(folder.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    const auto run = folder.run("tqrrlt");
    return {run.exit_code, run.err, tqr::test::read_bytes(folder.file("CW_32KEK.PDT"))};
}

// The text lines of the summary's notes (CW_KEK08 lines), joined.
std::string note_lines(const std::string& doc) {
    std::string out;
    const std::string key = "$0  CW_KEK08.PFM\r\n00  ";
    for (size_t at = doc.find(key); at != std::string::npos; at = doc.find(key, at + 1)) {
        const size_t from = at + key.size();
        out += doc.substr(from, doc.find("\r\n", from) - from) + "\n";
    }
    return out;
}

// Every topic the report's notes stand under, of every structure (the
// buckling length of the protrusion alone of one row and two, free-standing
// or not; the compression side of a pulled pile and of a pulled sheet pile,
// each in its member's words), with the longest subject a pile row gives: each fits the
// record's room, is written and read back by the summary, and stands on
// its page whole, broken at a blank where it is wider than a line.
TEST(KekkaDat, EveryNoteTopicIsWrittenAndReadBack) {
    std::vector<std::string> topics = kork_note_topics();
    for (const std::string& t : ksho_note_topics()) topics.push_back(t);
    ASSERT_EQ(topics.size(), 9u);
    for (const std::string& topic : topics) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(kekka_text_fits(Kekka_line::note_topic, topic)) << topic.size();
        Report rp = one_case();
        record_check(rp, nullptr, "杭の応力度", 0.3, 1.0, CheckSense::at_most, true, {"", 3, 3});
        record_note(rp, nullptr, topic, "後杭(継手より下) σbc-|σt|", 162.04, 150.0, {1, 1});
        const Summary s = summary_of(rp);
        ASSERT_EQ(s.exit_code, 0) << s.err;
        const std::string notes = note_lines(s.doc);
        // The topic's words in order, over as many lines as it needs, each
        // within the note line, before the note's own (indented by four).
        std::string joined;
        std::istringstream in(notes);
        int lines = 0;
        for (std::string l; std::getline(in, l) && l.rfind("    ", 0) != 0; ++lines) {
            EXPECT_LE(l.size(), KEKKA_NOTE_LINE) << l;
            // A line after the first stands under the topic's mark.
            if (lines > 0) {
                EXPECT_EQ(l.substr(0, 2), "  ") << l;
            }
            joined += lines == 0 ? l : " " + l.substr(2);
        }
        EXPECT_EQ(joined, topic);
        EXPECT_EQ(lines, topic.size() > KEKKA_NOTE_LINE ? 2 : 1);
        // The page's digits: 162.0 against 150.0, as the note prints them.
        EXPECT_NE(notes.find("後杭(継手より下) σbc-|σt| = 162.0 > 150.0 : -"), std::string::npos) << notes;
    }
}

// A topic beyond the record's room, or a subject with a tab, stops the
// writer naming the text: the summary could not read the file it leaves.
TEST(KekkaDat, ATextBeyondItsRoomStopsTheWriterNamingIt) {
    const std::string topic = "※ " + std::string(KEKKA_NOTE_TOPIC_ROOM - 2, 'x');
    ASSERT_EQ(topic.size(), KEKKA_NOTE_TOPIC_ROOM + 1);
    struct Case {
        std::string topic, subject, named;
    } cases[] = {{topic, "後杭 l/r", topic.substr(0, 20)}, {"※ 細長比", "後杭\tl/r", "後杭"}};
    for (const Case& c : cases) {
        InFolder dir;
        Report rp = one_case();
        record_note(rp, nullptr, c.topic, c.subject, 130.0, 120.0, {3, 0});
        // The stop leaves the staged file to the engine's end, which closes
        // and discards it; here the test does.
        const auto r = tqr::test::read_catching_stop([&] { make_kekka_dat(rp); });
        tqr::text::close_open_streams();
        EXPECT_NE(r.message.find(tqr::text::cp932_to_utf8_lossy(c.named)), std::string::npos) << r.message;
    }
    // At its room the topic is written.
    InFolder dir;
    Report rp = one_case();
    record_note(rp, nullptr, topic.substr(0, KEKKA_NOTE_TOPIC_ROOM), "後杭 l/r", 130.0, 120.0, {3, 0});
    EXPECT_TRUE(tqr::test::read_catching_stop([&] { make_kekka_dat(rp); }).accepted);
}

// A fatigue life far beyond any count of waves (LIMIT2's rebar with a 1.0 m
// plate: 4.45 x 10^15 cycles) is written at the bound of counts, 10^12
// cycles, and listed as beyond it, passing: 2.0 x 10^6 / 10^12 = 0.000.
TEST(KekkaDat, ALifeBeyondTheBoundOfCountsIsWrittenAtItAndListedBeyondIt) {
    Report rp = one_case();
    record_check(rp, nullptr, "ｶｰﾃﾝｳｫｰﾙ 疲労(鉄筋)", 4.45e9, 2.0, CheckSense::at_least, true, {"回", 3, 1, true});
    InFolder dir;
    make_kekka_dat(rp);
    const auto l = lines_of(dir.get("CW_KEKKA.DAT"));
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[11], "1 1 1 0 1000000.000000 2.000000 0.000000 -");
    const Summary s = summary_of(rp);
    ASSERT_EQ(s.exit_code, 0) << s.err;
    EXPECT_NE(s.doc.find("01  -\r\n02  > 10$U12$Z\r\n03  2.0E6\r\n04  0.000\r\n05  OK"), std::string::npos)
        << s.doc;
}

TEST(KekkaDat, BearingLinesByInstallationAndDirection) {
    struct {
        const char* what;
        int dasetu, cw_jyu, kind;
        double n;
        const char* line;
    } cases[] = {
        // Hand calculations with W = 50, Wc = 12, Ru = 3000.
        {"driven, push-in, curtain plate: R = 800 + 50 + 12, Fs = 3000 / 862", 1, 1, 0, 800.0,
         "0 1200.000000 862.000000 2.500000 3000.000000 3.480278 50.000000"},
        {"inner excavation, pull-out, curtain plate: Fs = 3000 / (150 - 50 - 12)", 2, 1, 1, -150.0,
         "1 1200.000000 150.000000 2.500000 3000.000000 34.090909 50.000000"},
        {"driven, pull-out: Fs = 3000 / (150 - 50)", 1, 0, 1, -150.0,
         "1 1200.000000 150.000000 2.500000 3000.000000 30.000000 50.000000"},
        {"fishing-port excavation, push-in: R = |N|, Fs = 3000 / 862", 3, 1, 0, 800.0,
         "0 1200.000000 800.000000 2.500000 3000.000000 3.480278 50.000000"},
        {"fishing-port excavation, pull-out: Fs = 3000 / (150 - 50)", 3, 0, 1, -150.0,
         "1 1200.000000 150.000000 2.500000 3000.000000 30.000000 50.000000"},
        {"no net pull-out: |N| 40 below W + Wc", 1, 1, 1, -40.0,
         "1 1200.000000 40.000000 2.500000 3000.000000 999.999000 50.000000"},
        {"no net pull-out: |N| equal to W", 2, 0, 1, -50.0,
         "1 1200.000000 50.000000 2.500000 3000.000000 999.999000 50.000000"},
    };
    for (const auto& c : cases) {
        Report rp = one_case();
        rp.gaibu.dasetu_sw = c.dasetu;
        rp.gaibu.cw_jyu_sw = c.cw_jyu;
        rp.ksj[0].sj_kind[0] = c.kind;
        rp.ksj[0].n[0] = c.n;
        EXPECT_EQ(lines_of(kekka(rp)).at(7), c.line) << c.what;
    }
}

// The case table's safety factor is worked from the bearing page's printed
// values: SAMPLE's front pile pulled at the H.H.W.L. crest (before the drag
// took g 9.81), Ru 4778.2449 kN printed 4778.2, |N| 702.516, W 216.333 and
// Wc 234.440 kN; hand: 4778.2 / (702.516 - 216.333 - 234.440) = 4778.2 /
// 251.743 = 18.980468, where the unrounded values gave 18.980677 (printed
// 18.981 beside a page that gives 18.980).
TEST(KekkaDat, SafetyFactorFromThePagesPrintedValues) {
    Report rp = one_case();
    rp.gaibu.cw_jyu_sw = 1;
    Ksj& j = rp.ksj[0];
    j.sj_kind[0] = 1;
    j.n[0] = -702.5163, j.weight[0].used = 216.3334, j.cw[0].wc = 234.4403, j.ru[0] = 4778.2449;
    const std::string line = lines_of(kekka(rp)).at(7);
    EXPECT_EQ(line, "1 1200.000000 702.516000 2.500000 4778.200000 18.980468 216.333000");
}

TEST(KekkaDat, StressLineSources) {
    // Tension flag from kou; methods 3 and 4 take their values from kour.
    for (int kei : {0, 2, 3, 4}) {
        Report rp = one_case(2);
        rp.kei_sw = kei;
        rp.kou[0].strs[0].N = -0.5;
        rp.kou[0].strs[1].N = 0.0;
        rp.kour[0].strs[0].N = 10.0;
        const auto l = lines_of(kekka(rp));
        const bool below = kei >= 3;
        // Pulled: the ratio of its tension side, 20 / 140 or 12 / 185.
        EXPECT_EQ(l.at(4), below ? "1 0.142857 1.000000 20.000000 140.000000" : "1 0.064865 1.000000 12.000000 185.000000")
            << kei;
        EXPECT_EQ(l.at(5).substr(0, 2), "0 ") << kei;
        EXPECT_EQ(l.at(8), "2.100000000") << kei;
    }
}

// A row with a joint reports the part whose check uses more of its
// allowable stress: below the joint kour's 0.45 against kou's 0.3; under a
// pull by the tension side, 20 / 140 = 0.143 below against 12 / 185 = 0.065
// above, and the part above again when its 30 / 185 = 0.162 is more. A
// pulled row keeps the ratio of the side that governs, not a combined one.
TEST(KekkaDat, ARowWithAJointReportsThePartThatGoverns) {
    struct Case {
        const char* what;
        int joint;
        double n, st_above;
        const char* line;
    };
    const Case cases[] = {
        {"no joint: above", 0, 800.0, 12.0, "0 0.300000 1.000000 12.000000 185.000000"},
        {"joint, compression: below", 1, 800.0, 12.0, "0 0.450000 1.000000 20.000000 140.000000"},
        {"joint, tension: below", 1, -800.0, 12.0, "1 0.142857 1.000000 20.000000 140.000000"},
        {"joint, tension: above", 1, -800.0, 30.0, "1 0.162162 1.000000 30.000000 185.000000"},
    };
    for (const Case& c : cases) {
        Report rp = one_case(1);
        rp.gaibu.tugite_umu[0] = c.joint;
        rp.kou[0].strs[0].N = rp.kour[0].strs[0].N = c.n;
        rp.kou[0].strs[0].st = c.st_above;
        EXPECT_EQ(lines_of(kekka(rp)).at(4), c.line) << c.what;
    }
}

TEST(KekkaDat, StressFromTheSectionTables) {
    Report rp = one_case(2);
    rp.kh2_sw = 1;
    rp.kh2_kui.resize(2);
    Kh2Kui& k = rp.kh2_kui[0];
    k.n = 3;
    k.sec.assign(10, std::vector<Kh2Sec>(3));
    const double hi[3] = {0.4, 0.7, 0.7}, st[3] = {1.0, 2.0, 3.0}, sba[3] = {100.0, 110.0, 120.0};
    for (int s = 0; s < 3; ++s) k.sec[0][s] = Kh2Sec{0, 0, sba[s], 0, 0, 0, hi[s], st[s], sba[s], 0, 0, 0, {}, 0, 0, 0};
    const auto l = lines_of(kekka(rp));
    // Equal largest ratios: the first of them.
    EXPECT_EQ(l.at(4), "0 0.700000 1.000000 2.000000 110.000000");
    // The rear row has no sections: its pile stress check stands.
    EXPECT_EQ(l.at(5), "0 0.300000 1.000000 12.000000 185.000000");
    // Pulled, the row lists the side that uses most of all sections, its
    // tension side 3 / 120 = 0.025 (against 2 / 110 = 0.018 of the section
    // of the largest ratio), with that ratio.
    rp.kou[0].strs[0].N = -800.0;
    EXPECT_EQ(lines_of(kekka(rp)).at(4), "1 0.025000 1.000000 3.000000 120.000000");
}

// A pulled row is named by the side that governs: its tension side (kind
// 1) against the allowable tensile stress, or its compression side sbc -
// |sc| against the allowable bending stress (kind 2) where that uses more,
// as an H pile's flange that buckles laterally: tension 30 / 185 = 0.162,
// compression 90 / 78.8 = 1.142132; a tension side of 150 / 185 = 0.810811
// governs over 60 / 78.8 = 0.761421.
TEST(KekkaDat, APulledRowNamesTheSideThatGoverns) {
    struct Case {
        double st, ss;
        const char* line;
    };
    const Case cases[] = {
        {30.0, 90.0, "2 1.142132 1.000000 90.000000 78.800000"},
        {150.0, 60.0, "1 0.810811 1.000000 150.000000 185.000000"},
    };
    for (const Case& c : cases) {
        Report rp = one_case(1);
        Kou& k = rp.kou[0];
        k.strs[0].N = -800.0, k.strs[0].hi = -54.56;  // a combined ratio of no use
        k.strs[0].st = c.st, k.strs[0].sta_t = 185.0, k.strs[0].ss = c.ss, k.strs[0].sta = 78.8;
        EXPECT_EQ(lines_of(kekka(rp)).at(4), c.line) << c.st;
    }
}

// The acceptance sample: two pile rows, eight cases, read from a pile
// result file, written, and read again by the summary engine.
TEST(KekkaDat, TwoRowsEightCasesFromThePileResultsToTheSummary) {
    using namespace kuihan_fixture;
    tqr::test::ProgramFolder folder;
    folder.add_program("tqrrlt");
    Options o;
    o.cases = 8;
    Report rp;
    rp.kui_hon = 2;
    rp.gaibu.hen_a0 = 5.0;
    rp.gaibu.hen_a1 = 10.0;
    rp.gaibu.cw_jyu_sw = 1;
    {
        InFolder dir;
        dir.put("KUIHAN.SIK", kuihan(o));
        read_kuihan_hni(rp);
        make_kekka_dat(rp);
        tqr::test::write_bytes(folder.file("CW_KEKKA.DAT"), dir.get("CW_KEKKA.DAT"));
    }
    const auto l = lines_of(tqr::test::read_bytes(folder.file("CW_KEKKA.DAT")));
    // The cases, then the checks of a report without chapters: none (the
    // safety factor of the case table is the bearing page's Ra >= R).
    ASSERT_EQ(l.size(), 1u + 8 * (3 + 2 + 1 + 2 + 2) + 2);
    EXPECT_EQ(l[81], "0");
    EXPECT_EQ(l[82], "0");
    EXPECT_EQ(l[0], "8 2 5.000000 10.000000");
    char b[256];
    for (int c = 0; c < 8; ++c) {
        const size_t at = 1 + c * 10;
        EXPECT_EQ(l[at], sep);
        EXPECT_EQ(l[at + 1], rp.kou[c].nm);
        std::snprintf(b, sizeof b, "%f %d %d", rp.kou[c].lv, rp.kou[c].jisin, rp.kou[c].kind);
        EXPECT_EQ(l[at + 2], b);
        std::snprintf(b, sizeof b, "%f", rp.khs[c].hen_a);
        EXPECT_EQ(l[at + 5], b);
        for (int r = 0; r < 2; ++r) {
            const Kou& k = rp.kou[c];
            // A pulled row with the ratio of its tension side, st / sta.
            const bool pulled = k.strs[r].N < 0;
            const double ratio = pulled ? k.strs[r].st / k.strs[r].sta : k.strs[r].hi;
            std::snprintf(b, sizeof b, "%d %f %f %f %f", pulled ? 1 : 0, ratio, 1.0, k.strs[r].st, k.strs[r].sta);
            EXPECT_EQ(l[at + 3 + r], b) << c << " " << r;
            // the displacement with nine decimals, as the pile result file has it
            std::snprintf(b, sizeof b, "%.9f", rp.khs[c].hen[r]);
            EXPECT_EQ(l[at + 6 + r], b);
            // Push-in: R = N + W + Wc; pull-out: R = |N|, Fs = Ru / (|N| - W - Wc).
            const double n = axial(c, r), w = weight(c, r), wc = curtain_w(c, r);
            const bool push = n >= 0;
            const double load = push ? n + w + wc : std::fabs(n) - w - wc;
            std::snprintf(b, sizeof b, "%d %f %f %f %f %f %f", push ? 0 : 1, 1200.0 + c + r, push ? n + w + wc : -n,
                          2.5 + 0.5 * (c >= 4), ru(c, r), ru(c, r) / load, w);
            EXPECT_EQ(l[at + 8 + r], b) << c << " " << r;
        }
    }
    tqr::test::write_bytes(folder.file("CAL_DATA"), "SAMPLE\r\n");
    tqr::test::write_bytes(folder.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    const auto run = folder.run("tqrrlt");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");  // no case skipped
    const std::string doc = tqr::test::read_bytes(folder.file("CW_32KEK.PDT"));
    EXPECT_NE(doc.find("〔 H.W.L  1.600 m 〕"), std::string::npos);
    EXPECT_NE(doc.find("〔 L.W.L  0.100 m 〕"), std::string::npos);
    EXPECT_NE(doc.find("地震時（港内側から作用）"), std::string::npos);
}

}  // namespace
