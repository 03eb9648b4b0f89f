// The pile wave force file "kui_nami.sik" between its writer and its reader:
// the calculation's writer puts records, the report's reader takes them back
// field by field, and both follow the one table of the record's fields.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kui_nami_record.h"
#include "cwdk.h"
#include "engine_stop.h"
#include "kernel/report_test_util.h"
#include "kui_nami.h"
#include "p_cwall.h"
#include "report.h"

namespace {

// Two records of distinct values in every field (six decimals at most, what
// the file keeps): a formula case of the front row under the crest, and a
// user's case of the rear row with its own loads below the plate bottom.
std::vector<kui_nami> two_records() {
    kui_nami a;
    a.on = 1;
    a.src = NAMI_SRC_FORMULA;
    a.top_kind = NAMI_TOP_SWL;
    a.kase = 3;
    a.row = 0;
    a.phase = NAMI_CREST;
    a.h_sec = 1;
    a.H = 6.25, a.T = 11.5, a.L = 98.125, a.h = 14.5, a.ht = 2.75;
    a.k = 0.064032, a.omega = 0.546364, a.rho = 1.049949;
    a.cd = 2.0, a.cm = 2.19, a.b = 0.4;
    a.z1 = 2.75, a.z2 = 17.25;
    a.u1 = 3.141593, a.u2 = 1.414214, a.f1 = 10.362, a.f2 = 1.7071;
    a.F = 61.875, a.zf = 6.5;
    kui_nami b = a;
    b.on = 0;
    b.src = NAMI_SRC_USER_ROWS;
    b.top_kind = NAMI_TOP_HEAD;
    b.kase = 39;
    b.row = 1;
    b.phase = NAMI_TROUGH;
    b.h_sec = 0;
    b.H = 0.5, b.ht = -0.625, b.z1 = 0.125, b.z2 = 20.0, b.F = -12.375, b.zf = 9.875;
    return {a, b};
}

// The elevation the file holds for a depth below the superstructure bottom.
constexpr double REF_EL = 4.5;
double el(double depth) { return REF_EL - depth; }

TEST(KuiNamiRecord, TheReaderTakesBackEveryFieldTheWriterPuts) {
    report_test::InFolder dir;
    gaibu g;
    g.ref_el = REF_EL;
    const std::vector<kui_nami> in = two_records();
    p_kui_nami(g, in);

    Report rp;
    read_kui_nami(rp);
    ASSERT_EQ(rp.kui_nami.size(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const kui_nami& w = in[i];
        const KuiNami& r = rp.kui_nami[i];
        // What the record is to hold: levels as elevations, the rest as worked.
        const Kui_nami_record want{w.kase, w.row, w.phase, w.h_sec, w.src, w.top_kind,
                                   w.H, w.T, w.L, w.h, el(w.ht), w.k, w.omega,
                                   w.rho, w.cd, w.cm, w.b, el(w.z1), el(w.z2),
                                   w.u1, w.u2, w.f1, w.f2, w.F, el(w.zf)};
        for (const Kui_nami_field& f : KUI_NAMI_FIELDS) {
            if (f.code != nullptr) EXPECT_EQ(r.*f.code, want.*f.code) << "record " << i << " " << f.what;
            else EXPECT_NEAR(r.*f.value, want.*f.value, 5e-7) << "record " << i << " line " << f.line;
        }
    }
}

TEST(KuiNamiRecord, TheWriterPutsTheFieldsTheReaderExpects) {
    report_test::InFolder dir;
    gaibu g;
    g.ref_el = REF_EL;
    p_kui_nami(g, two_records());
    std::istringstream file(dir.get(KUI_NAMI_FILE));
    std::string line;
    // A line without its line end (CR LF).
    const auto next = [&] {
        if (!std::getline(file, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    ASSERT_TRUE(next());
    EXPECT_EQ(line.rfind("$kui_nami ", 0), 0u) << line;
    ASSERT_TRUE(next());
    EXPECT_EQ(line, "2");
    // Every record: its lines with the count of values the table gives each.
    int total = 0;
    for (int rec = 0; rec < 2; ++rec) {
        for (int l = 0; l < KUI_NAMI_LINES; ++l) {
            ASSERT_TRUE(next()) << rec << " " << l;
            std::istringstream values(line);
            int n = 0;
            for (std::string v; values >> v;) ++n;
            EXPECT_EQ(n, kui_nami_line_fields(l)) << "record " << rec << " line " << l << ": " << line;
            total += n;
        }
    }
    EXPECT_EQ(total, 2 * static_cast<int>(KUI_NAMI_FIELDS.size()));
    EXPECT_FALSE(next()) << line;
    // The first record as the file's layout states it, byte for byte:
    // codes as integers, reals with six decimals, one blank between, the
    // lines ended as every result file's.
    const std::string bytes = dir.get(KUI_NAMI_FILE);
    const std::string first_record =
        "3 0 1 1 0 1\r\n"
        "6.250000 11.500000 98.125000 14.500000 1.750000 0.064032 0.546364\r\n"
        "1.049949 2.000000 2.190000 0.400000 1.750000 -12.750000\r\n"
        "3.141593 1.414214 10.362000 1.707100 61.875000 -2.000000\r\n";
    EXPECT_NE(bytes.find("\r\n2\r\n" + first_record), std::string::npos) << bytes;
}

// A file of a run before the cases without their own drag were recorded
// ends the first line after the pile kind: the reader leaves a formula case
// loaded from the plate bottom; a line holding only one of the two later
// codes is damaged and stops the run.
TEST(KuiNamiRecord, TheLaterCodesComeBothOrNone) {
    const std::string rest =
        "6.250000 11.500000 98.125000 14.500000 1.750000 0.064032 0.546364\n"
        "1.049949 2.000000 2.190000 0.400000 1.750000 -12.750000\n"
        "3.141593 1.414214 10.362000 1.707100 61.875000 -2.000000\n";
    {
        report_test::InFolder dir;
        dir.put(KUI_NAMI_FILE, std::string(KUI_NAMI_TITLE) + "\n1\n3 0 1 1\n" + rest);
        Report rp;
        read_kui_nami(rp);
        ASSERT_EQ(rp.kui_nami.size(), 1u);
        EXPECT_EQ(rp.kui_nami[0].src, NAMI_SRC_FORMULA);
        EXPECT_EQ(rp.kui_nami[0].top_kind, NAMI_TOP_PLATE);
        EXPECT_DOUBLE_EQ(rp.kui_nami[0].zf, -2.0);
    }
    report_test::InFolder dir;
    dir.put(KUI_NAMI_FILE, std::string(KUI_NAMI_TITLE) + "\n1\n3 0 1 1 2\n" + rest);
    const auto read = tqr::test::read_catching_stop([] {
        Report rp;
        read_kui_nami(rp);
    });
    EXPECT_FALSE(read.accepted);
    // The first line's sixth value, the top of the loaded part, is missing.
    EXPECT_NE(read.message.find("kui_nami.sik"), std::string::npos) << read.message;
    EXPECT_NE(read.message.find(" 6 "), std::string::npos) << read.message;
}

}  // namespace
