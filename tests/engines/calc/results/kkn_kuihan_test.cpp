// "kuihan.sik" of the C-type and S-type ground methods from a whole tqrcal
// run on the free-standing wall: the file walked line by line as the report
// generator reads it, and the checks of both sections tied to the method's
// record of the same case and row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Kui_strs_record.h"
#include "calc_input_util.h"
#include "loads_util.h"

namespace {

using Fields = std::vector<double>;

// The data lines of the file (the "$" label lines left out), split into
// numbers.
struct Lines {
    std::vector<std::string> text;
    std::size_t at = 0;

    Fields next(std::size_t fields) {
        Fields f;
        if (at >= text.size()) {
            ADD_FAILURE() << "the file ends at data line " << at + 1;
            return Fields(fields, 0.0);
        }
        std::istringstream in(text[at++]);
        for (std::string t; in >> t;) f.push_back(std::atof(t.c_str()));
        EXPECT_EQ(f.size(), fields) << "data line " << at << ": " << text[at - 1];
        f.resize(fields, 0.0);
        return f;
    }
    int count() { return static_cast<int>(next(1)[0]); }
    // Lines whose fields this test does not look at.
    void pass(int n) { at += static_cast<std::size_t>(n); }
    void skip(int n, std::size_t fields) {
        for (int k = 0; k < n; ++k) next(fields);
    }
};

std::vector<std::string> labels_and_data(const std::string& bytes, Lines& data) {
    std::vector<std::string> labels;
    for (const std::string& l : calc_test::split_lines(bytes)) {
        if (!l.empty() && l[0] == '$') {
            labels.push_back(l);
        } else {
            data.text.push_back(l);
        }
    }
    return labels;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
        if (x == s) return true;
    return false;
}

// The method's record of one case and row: the ground coefficient, the
// ratios and per state the section, the moment and its depth, the required
// embedment and the depth of the first zero of the moment.
struct Knre {
    double k, hr;
    double d[2], a[2], i[2], mmax_c[2];
    double lm[2], neire[2], lm1[2];
};

Knre knre_lines(Lines& in) {
    Knre r{};
    r.k = in.next(3)[2];
    r.hr = in.next(4)[0];
    for (int s = 0; s < 2; ++s) {
        const Fields sec = in.next(3);
        r.d[s] = sec[0], r.a[s] = sec[1], r.i[s] = sec[2];
        in.next(6);
        in.next(1);
        in.skip(2, 5);  // the two table rows
        in.skip(2, 4);
        r.lm[s] = in.next(4)[1];
        in.next(5);  // y1 y3 y2 y, and the free length's I_e
        const Fields emb = in.next(2);
        r.mmax_c[s] = emb[0];
        r.neire[s] = emb[1];
        r.lm1[s] = in.next(5)[4];
    }
    return r;
}

// The first of the five lines of a stress check, and the rest.
struct Strs {
    double N, M, r, A, Z;
};

Strs strs_lines(Lines& in, bool kb_only) {
    const Fields l1 = in.next(8);
    const Fields l2 = in.next(4);
    in.next(5);
    in.next(10);
    // kb, then the plate weight, the section's position, its joint flag and
    // the four dimensions of the section checked, then the compression flange
    // of lateral-torsional buckling (none on a pipe), then the axes of
    // buckling and what the length is made of, and the layers of the sum of
    // beta l.
    in.next(kb_only ? 1 : 20 + 2 * KUI_STRS_BL_MAX);
    return {l1[1], l1[2], l1[4], l2[0], l2[1]};
}

TEST(KknKuihan, FileOfBothGroundTypesAsTheReportReadsIt) {
    for (int method : {3, 4}) {
        SCOPED_TRACE(method);
        Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
        d.Struct_type = 1;
        d.Pile_rows = 1;
        d.Calc_method = static_cast<int16_t>(method);
        d.Design_method = 0;
        d.Cs_method = 0;
        d.Cs_value1 = 3000.0;
        tqr::test::ProgramFolder pf;
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        const auto run = pf.run("tqrcal");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_FALSE(tqr::test::exists(pf.file("kuihan2.sik")));

        Lines in;
        const auto labels = labels_and_data(tqr::test::read_bytes(pf.file("kuihan.sik")), in);
        EXPECT_TRUE(has(labels, "$港研方式による反力           設計条件"));
        EXPECT_TRUE(has(labels, "$各層での諸常数"));
        EXPECT_TRUE(has(labels, "$ 応力を求める "));
        EXPECT_TRUE(has(labels, "$ 応力を求める(継手以降) "));
        // No springs and no moment profile.
        EXPECT_FALSE(has(labels, "$K1 K2 K3 K4 Kv"));
        EXPECT_FALSE(has(labels, "$最大モーメントと１ｍおきのＭ，Ｓ "));

        // Head: the settings block (read from the main result file), the
        // counts, the design conditions and the layer constants of the row.
        in.pass(2 * 1 + 11);
        const Fields counts = in.next(2);
        const int nc = static_cast<int>(counts[0]);
        ASSERT_GT(nc, 2);
        EXPECT_EQ(counts[1], 1.0);
        in.next(3);
        in.next(16);
        in.skip(in.count(), 7);

        std::vector<Knre> rec(static_cast<std::size_t>(nc));
        std::vector<double> n_tou(static_cast<std::size_t>(nc));
        for (int c = 0; c < nc; ++c) {
            // The resultant; the element models before and after corrosion.
            in.next(4);
            in.next(2);
            in.next(2);
            in.next(7);
            in.skip(in.count(), 5);
            in.skip(in.count(), 5);
            // Reactions: no shear and no moment at the head; the loads; the
            // record. The load-height ratio is the height of the resultant
            // over the 1 m of the standard pile.
            in.next(7);
            const Fields head = in.next(3);
            EXPECT_EQ(head[0], 0.0);
            EXPECT_EQ(head[2], 0.0);
            n_tou[c] = head[1];
            const Fields loads = in.next(5);
            in.skip(static_cast<int>(loads[0]), 6);
            rec[c] = knre_lines(in);
            EXPECT_EQ(rec[c].k, 3000.0);
            EXPECT_EQ(rec[c].hr, loads[3]);
            // The embedment field holds 1.5 times the depth of the first
            // zero of the moment (to 3 decimals), which lies below the
            // maximum.
            for (int s = 0; s < 2; ++s) {
                EXPECT_NEAR(rec[c].neire[s], 1.5 * rec[c].lm1[s], 5.0001e-4) << c << " " << s;
                EXPECT_GT(rec[c].lm1[s], rec[c].lm[s]) << c << " " << s;
            }
        }

        // The stress checks: state 0 in the first group with its own moment
        // and section, the head's axial force; r = sqrt(I / A), Z = 2 I / D.
        // The record prints A and I in m2 and m4 with 6 decimals, which
        // leaves them good to about 0.1 %. The second group holds the section
        // after corrosion that governs, at a moment no larger than the
        // maximum after corrosion.
        const auto section = [](const Strs& s, const Knre& r, int st, double N) {
            EXPECT_EQ(s.N, N);
            EXPECT_NEAR(s.M, r.mmax_c[st], 5e-7);
            EXPECT_NEAR(s.A / (r.a[st] * 1e4), 1.0, 1e-3);
            EXPECT_NEAR(s.r / (std::sqrt(r.i[st] / r.a[st]) * 100), 1.0, 2e-3);
            EXPECT_NEAR(s.Z / (2 * r.i[st] / r.d[st] * 1e6), 1.0, 1e-3);
        };
        for (int c = 0; c < nc; ++c) {
            in.next(5);
            ASSERT_EQ(in.count(), 1);
            section(strs_lines(in, false), rec[c], 0, n_tou[c]);
            ASSERT_EQ(in.count(), 1);
            const Strs s1 = strs_lines(in, false);
            EXPECT_EQ(s1.N, n_tou[c]);
            EXPECT_LE(s1.M, std::fabs(rec[c].mmax_c[1]) + 5e-7);
        }

        // The last section repeats the second group with the shorter last
        // line.
        in.at = in.text.size() - static_cast<std::size_t>(nc) * 7;
        for (int c = 0; c < nc; ++c) {
            in.next(5);
            ASSERT_EQ(in.count(), 1);
            const Strs s1 = strs_lines(in, true);
            EXPECT_EQ(s1.N, n_tou[c]);
            EXPECT_LE(s1.M, std::fabs(rec[c].mmax_c[1]) + 5e-7);
        }
        EXPECT_EQ(in.at, in.text.size());
    }
}

}  // namespace
