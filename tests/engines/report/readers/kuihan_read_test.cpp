// The pile result readers of every calculation method on hand-made files in
// the engine's layouts, and their stops on missing, truncated and damaged
// files.
#include <gtest/gtest.h>

#include <string>

#include "kernel/report_test_util.h"
#include "kuihan_fixture.h"
#include "report.h"

namespace {

using namespace kuihan_fixture;
using report_test::InFolder;
using tqr::test::u8s;

// Indexed by Options::method, so the order here must stay that of the fixture's Method values:
// HNI, FRM, CHN, KKN. The death tests also step through it with the plain numbers 0 to 3.
void (*const readers[])(Report&) = {read_kuihan_hni, read_kuihan_frm, read_kuihan_chn, read_kuihan_kkn};

// Writes the text as KUIHAN.SIK and runs the reader of the chosen method on a fresh Report. The
// switches must be set before the call: the reader checks the file's pile rows against kui_hon,
// and the code of the negative-friction check depends on kijun_sw.
Report read(const InFolder& dir, const Options& o, const std::string& file) {
    dir.put("KUIHAN.SIK", file);
    Report rp;
    rp.kui_hon = o.rows;
    rp.hkui_sw = o.h_section ? 1 : 0;
    rp.kei_sw = o.method;
    rp.gaibu.kijun_sw = 2;
    readers[o.method](rp);
    return rp;
}

// One parameter set: the text goes into the failure messages, the options shape both the generated
// file and the expected values.
struct MethodCase {
    const char* what;
    Options o;
};

// Empty on purpose: it only carries the MethodCase parameter to the test body.
class KuihanMethods : public ::testing::TestWithParam<MethodCase> {};

// Compares the fields with formulas in c (case) and r (row). As many values differ from case to
// case and row to row, a record stored in the wrong place shows up as a wrong number, not only a
// lost one.
TEST_P(KuihanMethods, EveryRecordFromItsLineAndPlace) {
    const Options o = GetParam().o;
    InFolder dir;
    const Report rp = read(dir, o, kuihan(o));
    // pile holds for the displacement and frame methods. hsec is masked with it, so a sheet-pile
    // run with the H-section flag still expects the pipe values, for example a1 = 430 and not 180
    // in row 0.
    const bool pile = o.method <= FRM, hsec = o.h_section && pile;

    EXPECT_EQ(rp.n_case, o.cases);
    EXPECT_EQ(rp.n_kui, o.rows);
    EXPECT_EQ(rp.gaibu.sentan_sw, 2);
    EXPECT_EQ(rp.gaibu.dasetu_sw, o.dasetu);
    for (int r = 0; r < o.rows; ++r) {
        const Kua& a = rp.kua[r];
        EXPECT_DOUBLE_EQ(a.teigen1, 85.0);  // 0.85 in the file
        EXPECT_DOUBLE_EQ(a.teigen2, 80.0);
        EXPECT_DOUBLE_EQ(a.tugite, r == 0 ? 12.5 : 0.0);
        EXPECT_DOUBLE_EQ(a.x, 1.5 + 3 * r);
        // The row number is added to each dimension: a pipe has 430 in row 0 and 431 in row 1.
        // Fields of the other section kind must read as zero.
        EXPECT_DOUBLE_EQ(a.a1, (hsec ? 180.0 : 430.0) + r);
        EXPECT_DOUBLE_EQ(a.a2, (hsec ? 170.0 : 370.0) + r);
        EXPECT_DOUBLE_EQ(a.d, hsec ? 0.0 : 1000.0 + r);
        EXPECT_DOUBLE_EQ(a.t2, hsec ? 0.0 : 12.0);
        EXPECT_DOUBLE_EQ(a.h, hsec ? 400.0 + r : 0.0);
        EXPECT_DOUBLE_EQ(a.tf, hsec ? 18.0 : 0.0);
        const Kub& b = rp.kub[r];
        // The section table grows with the row, two entries in row 0 and three in row 1. An
        // assertion, because b.n is the index of the next check: the last entry of row 1 is 4000 +
        // 10 + 3 - 1 = 4012.
        ASSERT_EQ(b.n, 2 + r);
        EXPECT_DOUBLE_EQ(b.i[b.n - 1], 4000.0 + 10 * r + b.n - 1);
        EXPECT_DOUBLE_EQ(b.a[1], hsec ? 171.0 : 421.0);
    }
    for (int c = 0; c < o.cases; ++c) {
        const std::string what = std::string(GetParam().what) + " case " + std::to_string(c);
        const Kuh& h = rp.kuh[c];
        // Water levels change every two cases and the kind alternates: cases 0 and 1 are H.W.L
        // with kinds 1 and 2, case 2 is L.W.L with kind 1 again.
        EXPECT_EQ(h.nm, c % 4 < 2 ? "H.W.L" : "L.W.L") << what;
        EXPECT_EQ(h.kind, c % 2 + 1) << what;
        EXPECT_DOUBLE_EQ(h.v, 900.0 + c) << what;
        EXPECT_DOUBLE_EQ(h.m, 7.0 + c) << what;
        // The distance of the last row equals its x checked above: 1.5 for a single row, 1.5 + 3 =
        // 4.5 for the second.
        EXPECT_DOUBLE_EQ(h.ll[o.rows - 1], o.rows == 2 ? 4.5 : 1.5) << what;
        const Khs& k = rp.khs[c];
        EXPECT_DOUBLE_EQ(k.hen_a, 3.0 + c) << what;
        for (int r = 0; r < o.rows; ++r) {
            // The same axial(c, r) is expected again in the stress check and in the bearing record
            // below, so the three sections must agree on case and row.
            EXPECT_DOUBLE_EQ(k.pn[r], axial(c, r)) << what;
            EXPECT_DOUBLE_EQ(k.pm[r], 40.0 + 10 * c + r) << what;
            if (pile) {
                EXPECT_DOUBLE_EQ(k.hen[r], 1.1 + c + 0.1 * r) << what;
                // Thousands count the case and ones the row: case 1, row 1 is 501001, which no
                // other case and row gives.
                EXPECT_DOUBLE_EQ(rp.kba[c].kv[r], 5e5 + 1000 * c + r) << what;
                EXPECT_DOUBLE_EQ(rp.kba[c].kk[r][2], 3000.0) << what;
            } else {
                // The larger top displacement; on a tie the state after corrosion.
                EXPECT_DOUBLE_EQ(k.hen[r], std::max(yhen(c, r, 0), yhen(c, r, 1))) << what;
            }
            if (o.method == HNI) {
                EXPECT_DOUBLE_EQ(k.ms[r], 60.0 + c + 0.5 * r) << what;
            }
            if (o.method != KKN) {
                const Kms& m = rp.kms[c];
                // Stops here on a wrong point count, since the checks below index the last of the
                // three points.
                ASSERT_EQ(m.n[r], 3) << what;
                EXPECT_DOUBLE_EQ(m.mom[r][2], 30.0 + c) << what;
                EXPECT_DOUBLE_EQ(m.sen[r][2], -10.0) << what;
                EXPECT_DOUBLE_EQ(m.mmax[r], 35.0 + c) << what;
                if (o.method == HNI) {
                    // The second moment line is half the first at this point, (30 + c) / 2, while
                    // its maximum is 17.5 + c. Mixing up the two curves fails from case 0 on, with
                    // 15 against 30.
                    EXPECT_DOUBLE_EQ(m.momp[r][2], (30.0 + c) / 2) << what;
                    EXPECT_DOUBLE_EQ(m.mmaxp[r], 17.5 + c) << what;
                    EXPECT_DOUBLE_EQ(m.mgr_x[r], 2.7) << what;
                    EXPECT_DOUBLE_EQ(m.mgr[r], 36.0 + c) << what;
                }
                if (pile) {
                    EXPECT_DOUBLE_EQ(m.dlt[r][2], 0.2) << what;
                    EXPECT_DOUBLE_EQ(m.hen[r], 1.1 + c) << what;
                    EXPECT_DOUBLE_EQ(m.mhalf_x[r], 6.5 + r) << what;
                    EXPECT_DOUBLE_EQ(m.mhalf[r], 17.0 + c) << what;
                } else {
                    // The segment list: two segments ending at points 1 and 2.
                    EXPECT_DOUBLE_EQ(m.dlt[r][0], 2.0) << what;
                    // In the sheet-pile methods dlt holds the number of segments at index 0 and
                    // their end points after it, so index 2 is the end of the second segment.
                    EXPECT_DOUBLE_EQ(m.dlt[r][2], 2.0) << what;
                }
            }
            if (o.method == CHN) {
                const ChnKui& b = rp.chn_kui[c][r];
                // Turns to 1 from case 4 on, which only the five-case Chang run reaches.
                EXPECT_EQ(b.jisin, c >= 4 ? 1 : 0) << what;
                EXPECT_EQ(b.tab[1].n, 3) << what;
                EXPECT_DOUBLE_EQ(b.tab[1].v[2][3], 5012.0) << what;
                EXPECT_DOUBLE_EQ(b.load_v[1][4], 13.5) << what;
                EXPECT_DOUBLE_EQ(b.mmax[1], 251.0 + 10 * c) << what;
                EXPECT_DOUBLE_EQ(b.h0, 4.0) << what;  // the state after corrosion stays
                EXPECT_DOUBLE_EQ(b.i[1], 0.003) << what;
            }
            if (o.method == KKN) {
                const KknKui& b = rp.kkn_kui[c][r];
                EXPECT_DOUBLE_EQ(b.q0, 0.75 + c) << what;
                EXPECT_DOUBLE_EQ(b.h, 4.0 + r) << what;
                EXPECT_DOUBLE_EQ(b.t, 120.0 + c) << what;
                EXPECT_DOUBLE_EQ(b.kcs, 1500.0 + c) << what;
                EXPECT_DOUBLE_EQ(b.lr_bk, -0.046) << what;
                EXPECT_DOUBLE_EQ(b.lr_y[1], 1.7) << what;
                EXPECT_DOUBLE_EQ(b.crv[1][1][4], -1.9) << what;
                EXPECT_DOUBLE_EQ(b.res[1][0], 252.0) << what;
                EXPECT_DOUBLE_EQ(b.res[1][2], 1.6) << what;
                EXPECT_DOUBLE_EQ(b.l_emb[1], 7.0) << what;
                // The depth column is that of the first zero of the moment,
                // from its own line, not the depth of the maximum.
                EXPECT_DOUBLE_EQ(b.crv[1][0][2], 0.62) << what;
                EXPECT_DOUBLE_EQ(b.crv[1][1][2], 0.71) << what;
                EXPECT_DOUBLE_EQ(b.crv[1][1][1], 2.3) << what;
                EXPECT_DOUBLE_EQ(b.ls[1][1], 0.66) << what;
                EXPECT_DOUBLE_EQ(b.lp[1][1], 0.68) << what;
                EXPECT_DOUBLE_EQ(b.res[1][1], 5.7) << what;
            }
            // kou and kour hold two checks of the same pile row. Both are compared, so that
            // swapping them or reading one twice is noticed: x starts at 10 in the first and at 20
            // in the second.
            const Kou& s = rp.kou[c];
            EXPECT_DOUBLE_EQ(s.strs[r].N, axial(c, r)) << what;
            EXPECT_DOUBLE_EQ(s.strs[r].hi, 0.2 + 0.1 * c + 0.01 * r) << what;
            EXPECT_EQ(s.strs[r].kt[8], 6700) << what;
            EXPECT_DOUBLE_EQ(s.strs[r].kb, 1200000.0 + r) << what;
            EXPECT_DOUBLE_EQ(rp.kour[c].strs[r].sta, 185.5) << what;
            EXPECT_DOUBLE_EQ(rp.kour[c].strs[r].st, 12.5 + c) << what;
            // Where each check lies, and that the one below is the joint.
            EXPECT_DOUBLE_EQ(s.strs[r].x, 10.0 + c + 0.5 * r) << what;
            EXPECT_EQ(s.strs[r].at_joint, 0) << what;
            EXPECT_DOUBLE_EQ(rp.kour[c].strs[r].x, 20.0 + c + 0.5 * r) << what;
            EXPECT_EQ(rp.kour[c].strs[r].at_joint, 1) << what;
            // The compression flange of a check with lateral-torsional
            // buckling, and none below.
            EXPECT_DOUBLE_EQ(s.strs[r].ltb_b, 0.9 + 0.01 * r) << what;
            EXPECT_DOUBLE_EQ(s.strs[r].ltb_awac, 0.5) << what;
            EXPECT_EQ(rp.kour[c].strs[r].ltb_b, 0.0) << what;
            const Ksj& j = rp.ksj[c];
            EXPECT_EQ(j.sj_kind[r], pull(c, r)) << what;
            EXPECT_EQ(j.nsou[r], o.layers) << what;
            EXPECT_DOUBLE_EQ(j.weight[r].used, weight(c, r)) << what;
            EXPECT_DOUBLE_EQ(j.ru[r], ru(c, r)) << what;
            EXPECT_DOUBLE_EQ(j.n[r], axial(c, r)) << what;
            EXPECT_DOUBLE_EQ(j.cw[r].wc, curtain_w(c, r)) << what;
        }
        EXPECT_EQ(rp.kou[c].kbn, 2) << what;
        EXPECT_EQ(rp.kour[c].jisin, c >= 4 ? 1 : 0) << what;
    }
    // The list has two entries even when the file has one pile row. Only the rows in use are
    // compared.
    ASSERT_EQ(rp.fsm.size(), 2u);
    for (int r = 0; r < o.rows; ++r) {
        const Fsm& f = rp.fsm[r];
        // One more layer than the bearing record has, so the run without soil layers still expects
        // one here.
        EXPECT_EQ(f.nsou, o.layers + 1);
        EXPECT_EQ(f.nsou1, 1);
        EXPECT_EQ(f.row, r + 1);
        EXPECT_DOUBLE_EQ(f.sum2[0], 480.0 + r);
        EXPECT_DOUBLE_EQ(f.sum1[0], 12.0 + r);
        EXPECT_DOUBLE_EQ(f.d, 1.0);
        // The height of an H-section: every method's file carries it.
        EXPECT_DOUBLE_EQ(f.h, 0.9);
        EXPECT_DOUBLE_EQ(f.ap, 0.785);
        EXPECT_DOUBLE_EQ(f.rnf, 150.0 + r);
        EXPECT_DOUBLE_EQ(f.di, 0.972);
        EXPECT_DOUBLE_EQ(f.lim2, 8880.0 + r);
        EXPECT_EQ(f.kbn, 1);  // driven pile under the fishing-port standard
    }
}

// The braces start with method, pile rows, cases and H-section flag, and end with the number of
// soil layers. Each method runs with one row and with two, because the row count changes the
// layout of the file.
MethodCase method_cases[] = {
    {"displacement, pipe, two rows", {HNI, 2, 2, false, 1, 1, 2}},
    {"displacement, H-section, one row", {HNI, 1, 2, true, 1, 1, 2}},
    {"frame, pipe, one row", {FRM, 1, 3, false, 1, 1, 1}},
    {"frame, H-section, two rows", {FRM, 2, 2, true, 1, 1, 3}},
    // The sheet-pile writers have no H-section lines, whatever the pile kind.
    {"Chang, two rows, H-section flag", {CHN, 2, 3, true, 1, 1, 2}},
    {"Chang, one row, no soil layer", {CHN, 1, 5, false, 1, 1, 0}},
    {"ground method, two rows", {KKN, 2, 3, false, 1, 1, 2}},
    {"ground method, one row", {KKN, 1, 2, false, 1, 1, 1}},
};
// GoogleTest numbers the instances by their place in the array, so inserting an entry in the
// middle renumbers the later ones in test filters.
INSTANTIATE_TEST_SUITE_P(Readers, KuihanMethods, ::testing::ValuesIn(method_cases));

TEST(KuihanRead, NegativeFrictionSectionOnlyWhenAnyRowHasIt) {
    InFolder dir;
    Options o;
    o.neg_flag = 0;
    Report rp = read(dir, o, kuihan(o));
    EXPECT_TRUE(rp.fsm.empty());
    // The last case and row still in use by a two-by-two file show that the earlier sections are
    // stored although the negative-friction section is absent.
    EXPECT_EQ(rp.ksj[1].sj_kind[1], 1);  // the sections before are read as usual
}

TEST(KuihanRead, InstallationCodeOfTheNegativeFrictionCheck) {
    struct {
        int dasetu, kijun, kbn;
    } cases[] = {{1, 1, 0}, {1, 2, 1}, {2, 1, 2}, {3, 2, 3}};
    // Installation code 1 gives 0 or 1 depending on the standard; codes 2 and 3 come back as
    // themselves in the pairs tried here. The second row is checked, so the code must reach each
    // row's record.
    for (const auto& t : cases) {
        InFolder dir;
        Options o;
        o.dasetu = t.dasetu;
        dir.put("KUIHAN.SIK", kuihan(o));
        Report rp;
        rp.kui_hon = 2;
        rp.gaibu.kijun_sw = t.kijun;
        read_kuihan_hni(rp);
        EXPECT_EQ(rp.fsm[1].kbn, t.kbn) << t.dasetu << " " << t.kijun;
    }
}

// ---- files that are not there, cut short or damaged ----------------------

void expect_stop(const std::string& file, int method, const std::string& message, int rows = 2) {
    InFolder dir;
    // An empty text means that no file is written at all, not that an empty one is.
    if (!file.empty()) dir.put("KUIHAN.SIK", file);
    Report rp;
    rp.kui_hon = rows;
    // The reader ends the process, so it runs in a child process that must exit with code 1. The
    // message is a regular expression searched in the error output: ASCII parentheses need
    // escaping, the full-width ones do not.
    EXPECT_EXIT(readers[method](rp), ::testing::ExitedWithCode(1), message);
}

// Changes only the first match, so callers include line ends or a label to pin the place. If the
// text is not found, the failure names it and replace then throws out_of_range.
std::string replace_line(const std::string& file, const std::string& from, const std::string& to) {
    std::string s = file;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

TEST(KuihanReadDeath, MissingFile) {
    for (int m = 0; m < 4; ++m) expect_stop("", m, u8s(u8"報告書作成用ファイル\\(KUIHAN.SIK\\)が見つかりません。"));
}

TEST(KuihanReadDeath, FileCutShortAnywhere) {
    // Line boundaries spread over every method's file, and the last line.
    for (int m = 0; m < 4; ++m) {
        // A single case keeps the files short, since every cut starts a process of its own.
        Options o;
        o.method = static_cast<Method>(m);
        o.cases = 1;
        const std::string whole = kuihan(o);
        // The sheet-pile files end with a section that is not read.
        const size_t end = m >= CHN ? whole.find("$ 応力を求める(継手以降)") : whole.size();
        std::vector<size_t> cuts;
        for (size_t at = 0, k = 0; (at = whole.find("\r\n", at)) != std::string::npos; at += 2, ++k) {
            // Takes the 4th, 15th, 26th line end and so on. The step of 11 is a sample, not every
            // line. Adding 2 puts the cut behind the CR LF, so the remaining text ends with a
            // whole line.
            if (at + 2 < end && k % 11 == 3) cuts.push_back(at + 2);
        }
        // Searching from end - 3 skips the line end that closes the part being read and finds the
        // one before it, so this cut removes exactly the last line.
        cuts.push_back(whole.rfind("\r\n", end - 3) + 2);
        for (size_t cut : cuts) {
            // A cut just before a label line leaves the data lines complete.
            if (whole.compare(cut, 1, "$") == 0 && whole.find("\r\n", cut) + 2 >= end) continue;
            SCOPED_TRACE("method " + std::to_string(m) + " cut at " + std::to_string(cut));
            expect_stop(whole.substr(0, cut), m, u8s(u8"報告書作成用ファイル\\(KUIHAN.SIK\\)が途中で終わっています。"));
        }
    }
}

TEST(KuihanReadDeath, CountsOutsideTheirTables) {
    Options o;
    o.cases = 1;
    const std::string f = kuihan(o);
    // Each entry damages one count or value of a good file. The messages for bad numbers contain
    // the line number, so lines added to the fixture ahead of them must be followed here.
    struct {
        const char* what;
        std::string file;
        int method;
        const char8_t* message;
    } cases[] = {
        {"case count", replace_line(f, "\r\n1 2\r\n", "\r\n100000 2\r\n"), HNI, u8"ケース数 100000 が範囲外です（"},
        {"negative case count", replace_line(f, "\r\n1 2\r\n", "\r\n-1 2\r\n"), HNI, u8"ケース数 -1 が範囲外です（"},
        {"pile rows of the file", replace_line(f, "\r\n1 2\r\n", "\r\n1 1\r\n"), HNI, u8"杭本数 1 が範囲外です（"},
        {"layer count", replace_line(f, "$ 前杭\r\n2\r\n", "$ 前杭\r\n-7\r\n"), HNI, u8"層数 -7 が範囲外です（"},
        {"element count", replace_line(f, "$第 0 列の杭\r\n3\r\n", "$第 0 列の杭\r\n2147483647\r\n"), HNI,
         u8"要素数 2147483647 が範囲外です（"},
        {"points", replace_line(f, "\r\n1 3\r\n", "\r\n1 99999999\r\n"), HNI, u8"点数 99999999 が範囲外です（"},
        {"bearing layers", replace_line(f, "\r\n0 0 2 0 1 0\r\n", "\r\n0 0 21 0 1 0\r\n"), HNI,
         u8"層数 21 が範囲外です（"},
        {"negative-friction layers", replace_line(f, "0 0 3 1 0 H.W.L", "0 0 21 1 0 H.W.L"), HNI,
         u8"層数 21 が範囲外です（"},
        {"a number that is none", replace_line(f, "\r\n6.000000 3.000000\r\n", "\r\nnan 3.000000\r\n"), HNI,
         u8"の 37 行目の 1 番目の値 \"nan\" が正しくありません。"},
        {"an infinite number", replace_line(f, "0.004000 1.100000", "0.004000 1e999"), HNI,
         u8"の 66 行目の 2 番目の値 \"1e999\" が正しくありません。"},
        {"leading negative-friction layers", replace_line(f, "0 0 3 1 0 H.W.L", "0 0 3 4 0 H.W.L"), HNI,
         u8"負の周辺摩擦の層数 4 が範囲外です（"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_stop(c.file, c.method, u8s(c.message));
    }
    // Sheet-pile tables of fixed size.
    Options s;
    // The counts 32 and 41 are positive and harmless as numbers; they must be refused because the
    // tables have no room for them. The negative segment count tests the lower end.
    s.method = CHN;
    s.cases = 1;
    const std::string chn = kuihan(s);
    expect_stop(replace_line(chn, "$第 0 列の杭\r\n2\r\n", "$第 0 列の杭\r\n32\r\n"), CHN,
                u8s(u8"要素数 32 が範囲外です（"));
    expect_stop(replace_line(chn, "2 0.750000 8.000000", "41 0.750000 8.000000"), CHN, u8s(u8"荷重の数 41 が範囲外です（"));
    expect_stop(replace_line(chn, "2 1 2 \r\n", "-3 1 2 \r\n"), CHN, u8s(u8"区間数 -3 が範囲外です（"));
    // A load's kind chooses its label (earthquake 1-3 and 7, other force 4,
    // wave pressure 5, hydrodynamic pressure 6): another kind would print
    // the loads after it under the label before.
    for (const char* kind : {"0", "8", "999999999"})
        expect_stop(replace_line(chn, "\r\n5 0.500000 4.000000 60.000000", std::string("\r\n") + kind + " 0.500000 4.000000 60.000000"),
                    CHN, u8s(u8"荷重の種類 ") + kind + u8s(u8" が範囲外です（"));
    // The pile rows of the main result file.
    expect_stop(f, HNI, u8s(u8"杭列数 3 が範囲外です（"), 3);
}

TEST(KuihanRead, SegmentListLongerThanTheProfile) {
    // More segments than points: the list still has its room.
    Options s;
    s.method = CHN;
    s.cases = 1;
    s.rows = 1;
    InFolder dir;
    // Five segments on three points: the count and five end points need six places, twice the
    // length of the profile. The moment at the last point is checked to show that the longer list
    // did not disturb it.
    Report rp = read(dir, s, replace_line(kuihan(s), "2 1 2 \r\n", "5 1 1 1 2 2 \r\n"));
    ASSERT_GE(rp.kms[0].dlt[0].size(), 6u);
    EXPECT_DOUBLE_EQ(rp.kms[0].dlt[0][0], 5.0);
    EXPECT_DOUBLE_EQ(rp.kms[0].dlt[0][5], 2.0);
    EXPECT_DOUBLE_EQ(rp.kms[0].mom[0][2], 30.0);
}

TEST(KuihanReadDeath, GarbageFiles) {
    const std::string cut = u8s(u8"途中で終わっています。");
    for (int m = 0; m < 4; ++m) {
        // One long line of no numbers: longer than any line a writer makes.
        expect_stop(std::string(3000, 'x') + "\r\n", m, u8s(u8"の 1 行目が壊れています。"));
        std::string bytes;
        // A fixed sequence, so a failure can be repeated. The values run from 1 to 251: no zero
        // byte, but CR and LF occur, which breaks the bytes into lines.
        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251 + 1);
        expect_stop(bytes, m, "");  // any message, but a clean stop
        // Labels hold no data, so a file with nothing else counts as cut short and not as damaged.
        expect_stop("$ only labels\r\n$ more\r\n", m, cut);
    }
}

}  // namespace
