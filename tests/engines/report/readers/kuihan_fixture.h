// Hand-made pile result files in the calculation engine's layouts, one per
// calculation method. Every value is a small function of its case, pile row
// and place, so a test can tell which line and position a reader took it
// from.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kuihan_fixture {

// The order carries meaning: methods up to FRM get the pile layouts, and those from CHN on get the
// sheet-pile layouts and the section below the joint. A new value placed in between would change
// those comparisons.
enum Method { HNI = 0, FRM = 1, CHN = 2, KKN = 3 };

// The defaults give two cases of two rows. Zero cases is allowed and leaves the per-case blocks
// out. Any dasetu other than 1 switches the bearing blocks to another label and a shorter line,
// and h_section has no effect for CHN and KKN.
struct Options {
    Method method = HNI;
    int rows = 2;
    int cases = 2;
    bool h_section = false;  // H-section piles (methods 0 and 1 only)
    int neg_flag = 1;        // flag line of the negative-skin-friction section
    int dasetu = 1;          // installation method of the design-condition head
    int layers = 2;          // layer lines of each bearing and negative-friction block
};

// The values the fixture writes where the tests look.
inline double axial(int c, int r) { return (r == 1 && c % 2 == 1) ? -(150.0 + c) : 800.0 + 10 * c + r; }
inline double weight(int c, int r) { return 50.0 + c + 0.5 * r; }
// Written both in the stress records and in the last line of each bearing block, so the two places
// agree for the same case and row: case 1, row 1 gives 13.25.
inline double curtain_w(int c, int r) { return 12.0 + c + 0.25 * r; }
inline double ru(int c, int r) { return 3000.0 + 100 * c + r; }
// Derived from axial() so that the flag and the force in a bearing block cannot disagree. Row 1 of
// an odd case pulls: axial(1, 1) is -151 and gives 1, while axial(0, 1) is 801 and gives 0.
inline int pull(int c, int r) { return axial(c, r) < 0 ? 1 : 0; }
// Top displacements of a sheet pile before and after corrosion: case 0
// before corrosion larger, case 1 a tie, later cases after corrosion larger.
inline double yhen(int c, int r, int s) {
    // For row 0 the pairs are 4.5 and 3.5 in case 0, 2.25 twice in case 1, and 1.0 and 1.75 from
    // case 2 on, so a choice of the larger state is tried both ways and on a tie.
    if (c == 0) return s == 0 ? 4.5 + r : 3.5 + r;
    if (c == 1) return 2.25 + r;
    return s == 0 ? 1.0 + r : 1.75 + r;
}

// Builds the whole file in one string, with each section method appending its part. The string is
// not cleared, so text() is to be called once per Writer; a second call would return the file
// twice over.
class Writer {
public:
    explicit Writer(const Options& o) : o_(o) {}

    // The call order is the order of the sections in the file. The section below the joint comes
    // last and belongs to the sheet-pile methods alone.
    std::string text() {
        settings();
        head();
        for (int c = 0; c < o_.cases; ++c) per_case(c);
        stresses();
        bearing();
        negative();
        if (o_.method >= CHN) below_joint();
        return s_;
    }

private:
    Options o_;
    std::string s_;
    bool pile() const { return o_.method <= FRM; }

    void line(const std::string& l) { s_ += l + "\r\n"; }
    // The attribute counts the hidden object argument as the first, so the format is number 2 and
    // the values start at 3. A line longer than 511 bytes would be cut. Text that does not end in
    // a newline is added as it is, which lets two calls build one line.
    void fmt(const char* f, ...) __attribute__((format(printf, 2, 3))) {
        char b[512];
        va_list ap;
        va_start(ap, f);
        std::vsnprintf(b, sizeof b, f, ap);
        va_end(ap);
        std::string t = b;
        // Puts the carriage return before the final newline, so "1 2\n" becomes "1 2\r\n"; a
        // newline inside the format would stay bare.
        if (!t.empty() && t.back() == '\n') t.insert(t.size() - 1, "\r");  // the engine's text mode
        s_ += t;
    }
    // The four case functions give the case lines of all sections the same values. Cases 0 and 1
    // are "H.W.L" at 1.6, 2 and 3 "L.W.L" at 0.1, then the names repeat with jisin 1, while kind
    // alternates: case 5 is "H.W.L", 1.6, 1, 2.
    static std::string nm(int c) { return c % 4 < 2 ? "H.W.L" : "L.W.L"; }
    static double lv(int c) { return c % 4 < 2 ? 1.6 : 0.1; }
    static int jisin(int c) { return c >= 4 ? 1 : 0; }
    static int kind(int c) { return c % 2 + 1; }

    void settings() {
        line("$gaibu.h    外部変数の印刷");
        // The number of settings lines grows with the rows: two rows give 15 lines, starting with
        // 90 to 104.
        for (int k = 0; k < 11 + 2 * o_.rows; ++k) fmt("%d 0 0\n", 90 + k);
    }

    void head() {
        line("$ケース数と杭本数");
        fmt("%d %d\n", o_.cases, o_.rows);
        line("$変形法による杭反力　　　設計条件");
        fmt("%d %d %d\n", 2, o_.dasetu, 50);
        for (int r = 0; r < o_.rows; ++r) {
            // Row 0 alone has a value here. Both format calls write it as fixed text, so changing
            // 12.5 does not change the file unless that text is changed too. Zero goes out as
            // "0.0", not in the six-decimal form.
            const double tug = r == 0 ? 12.5 : 0.0;
            // The H-section line has 17 values and the other form 16, so a reader that takes the
            // wrong form is off by one place from there on.
            if (o_.h_section && pile()) {
                fmt("%f %f %f %f %f %f %f %f %f %f %f %f %d %f %f %f %s\n", 400.0 + r, 300.0 + r, 12.0, 18.0,
                    24.0 + r, 6.0 + r, 50000.0 + r, 180.0 + r, 1.5 + 3 * r, 10.0 * r, 48000.0 + r, 170.0 + r, 1,
                    2.5, 0.85, 0.8, tug > 0 ? "12.500000" : "0.0");
            } else {
                fmt("%f %f %f %f %f %f %f %f %f %f %f %d %f %f %f %s\n", 1000.0 + r, 14.0, 24.0 + r, 6.0 + r,
                    500000.0 + r, 430.0 + r, 1.5 + 3 * r, 10.0 * r, 12.0, 420000.0 + r, 370.0 + r, 1, 2.5, 0.85, 0.8,
                    tug > 0 ? "12.500000" : "0.0");
            }
        }
        line("$各層での杭の諸常数");
        for (int r = 0; r < o_.rows; ++r) {
            line(r == 0 ? "$ 前杭" : "$ 後杭");
            // The layer count differs by row, two for row 0 and three for row 1, so a reader that
            // reuses the first row's count loses its place. The H-section form has nine values a
            // line, the other seven.
            fmt("%d\n", 2 + r);
            for (int j = 0; j < 2 + r; ++j) {
                if (o_.h_section && pile())
                    fmt("%f %f %f %f %f %f %f %f %f\n", 3.0 - j, 2.0 - j, 1.0, 400.0, 300.0, 12.0, 18.0,
                        170.0 + j, 4000.0 + 10 * r + j);
                else
                    fmt("%f %f %f %f %f %f %f\n", 3.0 - j, 2.0 - j, 1.0, 998.0, 13.0, 420.0 + j, 4000.0 + 10 * r + j);
            }
        }
    }

    // The order of the blocks is the same for all methods, but some are left out: the K lines are
    // for the pile methods, the lines after the reactions for HNI, and KKN has no moment profile.
    void per_case(int c) {
        line("$***********  検討パターン毎の杭反力データ  *******");
        line("$ka_case.h  杭群中心と合力の偏心距離 ");
        fmt("%s %f %d %d\n", nm(c).c_str(), lv(c), jisin(c), kind(c));
        fmt("%f %f\n", 1.5, o_.rows > 1 ? 4.5 : 0.0);
        fmt("%f %f\n", 6.0, 3.0);
        fmt("%f %f %f %f %f %f %f\n", 100.0 + c, -20.0 - c, 900.0 + c, 300.0 + c, 2.9, 0.1, 7.0 + c);
        line("$kui_elm.h  L,Kh,β");
        for (int r = 0; r < o_.rows; ++r) {
            fmt("$第 %d 列の杭\n", r);
            if (pile()) {
                fmt("%d\n", 3);
                for (int j = 0; j < 3; ++j) fmt("%f %f %f\n", 1.0, 1000.0 * (j + 1), 0.2 + 0.01 * r);
            } else {
                for (int t = 0; t < 2; ++t) {
                    fmt("%d\n", 2 + t);
                    for (int j = 0; j < 2 + t; ++j) fmt("%f %f %f %f %f\n", 1.0, 1.0, 0.01, 5000.0 + 10 * t + j, 0.3);
                }
            }
        }
        if (pile()) {
            line("$K1 K2 K3 K4 Kv");
            // The last value marks case and row and survives the %e form with its six decimals:
            // case 1, row 1 is 501001, written 5.010010e+05.
            for (int r = 0; r < o_.rows; ++r) fmt("%e %e %e %e %e\n", 1e5, 2e5, 3e5, 4e5, 5e5 + 1000 * c + r);
        }
        line("$  杭反力と杭頭作用力 ");
        fmt("%f %f %f %f %f %f %f\n", 300.0 + c, 900.0 + c, 63.0, 1.2, 0.3, 0.001, 3.0 + c);
        for (int r = 0; r < o_.rows; ++r) {
            // The axial force is seventh of eight values for a pile but second of three for a
            // sheet pile, whose own block follows at once, before the next row.
            if (pile()) {
                fmt("%f %f %f %f %f %f %f %f\n", 1.1 + c + 0.1 * r, 0.2, 150.0, 450.0, 70.0, 140.0 + r,
                    axial(c, r), 40.0 + 10 * c + r);
            } else {
                fmt("%f %f %f\n", 140.0 + r, axial(c, r), 40.0 + 10 * c + r);
                sheet_block(c, r);
            }
        }
        if (o_.method == HNI) {
            for (int r = 0; r < o_.rows; ++r) fmt("%f %f %f\n", 5.0 + r, 6.0 + r, 60.0 + c + 0.5 * r);
        }
        // KKN ends its case here, so the next line is the next case or the stress section.
        if (o_.method == KKN) return;
        line("$最大モーメントと１ｍおきのＭ，Ｓ ");
        fmt("%d\n", o_.rows);
        for (int r = 0; r < o_.rows; ++r) {
            const int n = 3;
            fmt("%d %d\n", r + 1, n);
            // CHN has one more line between the point count and the points. It holds whole numbers
            // and ends in a blank before the line end.
            if (o_.method == CHN) fmt("%.0f %.0f %.0f \n", 2.0, 1.0, 2.0);
            for (int i = 0; i < n; ++i) {
                const double x = i, mom = 10.0 * (i + 1) + c, sen = -5.0 * i;
                // Six columns for HNI, four for FRM and three for CHN, which leaves out the 0.1 x
                // i column. The moment is 10 x (i + 1) + c, so point 2 of case 1 has 31, and HNI's
                // last column has half of that.
                if (o_.method == HNI) fmt("%f %f %f %f %f %f\n", x, 0.1 * i, mom, sen, x, mom / 2);
                else if (o_.method == FRM) fmt("%f %f %f %f\n", x, 0.1 * i, mom, sen);
                else fmt("%f %f %f\n", x, mom, sen);
            }
            if (o_.method == HNI) fmt("%f %f %f %f %f %f\n", 2.5, 35.0 + c, 2.4, 17.5 + c, 2.7, 36.0 + c);
            else fmt("%f %f\n", 2.5, 35.0 + c);
            // A closing line follows the maximum for HNI and FRM; CHN goes straight on to the next
            // row.
            if (o_.method == HNI) fmt("%f %f %f %f %f %f\n", 0.004, 1.1 + c, 0.005, 1.3, 6.5 + r, 17.0 + c);
            else if (o_.method == FRM) fmt("%f %f %f %f\n", 0.004, 1.1 + c, 6.5 + r, 17.0 + c);
        }
    }

    // The first line has three values for CHN and five for KKN, followed by two element lines in
    // both. Then each of the two states has a group of its own, five lines for CHN and eleven for
    // KKN. The top displacement from yhen() ends the third line of a CHN group and the ninth of a
    // KKN group.
    void sheet_block(int c, int r) {
        if (o_.method == CHN) fmt("%d %f %f\n", 2, 0.75 + c, 8.0);
        else fmt("%d %f %f %f %f\n", 2, 0.75 + c, 8.0, 4.0 + r, 120.0 + c);
        for (int e = 0; e < 2; ++e) fmt("%d %f %f %f %f %f\n", 5, 0.5, 4.0, 60.0 + e, 0.208, 12.5 + e);
        if (o_.method == CHN) {
            for (int s = 0; s < 2; ++s) {
                fmt("%f %f %f\n", 1.0, 0.02, 0.004 - 0.001 * s);
                fmt("%f %f %f %f %f %.10f %f\n", 9000.0, 0.25 + 0.01 * s, 4.0, 99.0, 2.0e8, 0.004 - 0.001 * s, 1.0);
                fmt("%f %f %f %f\n", 1.0, 0.5, 0.25, yhen(c, r, s));
                fmt("%f %f %f %f\n", 3.0 + s, 100.0 + s, 250.0 + s + 10 * c, 5.0);
                fmt("%f %f\n", 125.0, 6.0);
            }
        } else {
            // These two lines stand once, ahead of the groups, and hold for both states.
            fmt("%f %f %f\n", 6.0, 0.15, 1500.0 + c);
            fmt("%f %f %f %f\n", 1.2, 0.079, 0.9, -0.046);
            for (int s = 0; s < 2; ++s) {
                fmt("%f %f %f\n", 1.0, 0.02, 0.004 - 0.001 * s);
                fmt("%f %f %f %f %f %f\n", 2.0 + s, 0.3, 0.4, 0.5, 0.6 + s, 0.7 + s);
                fmt("%f\n", 1.9 + s);
                fmt("%f %f %f %f %f\n", 1.8, 2.1, 0.5, 0.1, -2.0);
                fmt("%f %f %f %f %f\n", 2.0, 2.3, 0.6, 0.2, -1.9);
                fmt("%f %f %f %f\n", 2.2, 0.55, 0.15, -1.95);
                fmt("%f %f %f %f\n", 2.4, 0.6, 0.2, -1.9);
                fmt("%f %f %f %f\n", 251.0 + s, 4.0, 1.6, 0.013);
                fmt("%f %f %f %f\n", 1.0, 0.5, 0.25, yhen(c, r, s));
                fmt("%f %f\n", 250.0, 6.0 + s);
                // The first zero of the moment: table rows, logarithms, depth.
                fmt("%f %f %f %f %f\n", 0.62, 0.71, 0.66, 0.68, 4.7 + s);
            }
        }
    }

    // With below set, 0.5 is added to some values so that the two records of a row can be told
    // apart: the first value of the third line is 0.31 for case 1, row 1, and 0.81 below. With
    // short_last the fifth line has one value in place of ten.
    void stress_record(int c, int r, bool below, bool short_last) {
        const double off = below ? 0.5 : 0.0;
        fmt("%d %f %f %f %f %f %f %f\n", r + 1, axial(c, r), 70.0 + c, 2400.0, 34.0, 70.6, 185.0 + off, 140.0 + r);
        fmt("%f %f %f %f\n", 430.0, 10500.0, 18.6, 6.7);
        fmt("%f %f %f %f %f\n", 0.2 + 0.1 * c + 0.01 * r + off, 12.0 + c + off, 185.0, 0.0, 185.0);
        fmt(" %d %d %d %d %d %d %d %d %d %f\n", 18, 185, 0, 92, 185, 0, 0, 0, 6700, 1.2);
        if (short_last) fmt("%f\n", 1200000.0 + r);
        else fmt("%f %f %f %d %f %f %f %f %f %f\n", 1200000.0 + r, curtain_w(c, r), section_x(c, r, below),
                 below ? 1 : 0, 0.0, 0.0, 0.0, 0.0, below ? 0.0 : 0.9 + 0.01 * r, below ? 0.0 : 0.5);
    }

    // Position of a check section, length from the pile head (m).
    static double section_x(int c, int r, bool below) { return (below ? 20.0 : 10.0) + c + 0.5 * r; }

    void case_header(int c) { fmt("%s %f %d %d %d\n", nm(c).c_str(), lv(c), jisin(c), kind(c), 2); }

    // Each case has two lists, the second with below set, and each list opens with its own row
    // count. A reader must go through both before the next case line.
    void stresses() {
        line(o_.method >= CHN ? "$ 応力を求める " : "$ 杭の応力を求める ");
        for (int c = 0; c < o_.cases; ++c) {
            case_header(c);
            fmt("%d\n", o_.rows);
            for (int r = 0; r < o_.rows; ++r) stress_record(c, r, false, false);
            fmt("%d\n", o_.rows);
            for (int r = 0; r < o_.rows; ++r) stress_record(c, r, true, false);
        }
    }

    void bearing() {
        line("$  支持力に対する検討");
        for (int c = 0; c < o_.cases; ++c) {
            case_header(c);
            fmt("%d\n", o_.rows);
            for (int r = 0; r < o_.rows; ++r) {
                // The installation method picks both this label and the line after the layers,
                // which has nine values for 1 and five otherwise. The flag that opens the next
                // line follows the sign of the axial force.
                line(o_.dasetu == 1 ? "$ 打ち込み鋼管杭 " : "$   中堀杭");
                fmt("%d %d %d %d %d %d\n", pull(c, r), 0, o_.layers, r, 1, 0);
                for (int j = 0; j < o_.layers; ++j) fmt("%f %f %f %f %f %d\n", 2.0 + j, 10.0, 40.0, 0.0, 0.0, 0);
                fmt("%f  %f\n", 300.0, 0.0);
                if (o_.dasetu == 1) fmt("%f %f %f %f %f %f %f %f %f\n", 40.0, 30.0, 0.785, 35.0, 0.0, 1.0, 1.0, 5.0, 1.0);
                else fmt("%f %f %f %f %f\n", 0.785, 5000.0, 35.0, 5.0, 1.0);
                fmt("%d %f %f %f %f %f %f\n", 1, 77.0, 10.1, 0.043, 24.0, 18.0, 71.0);
                fmt("%f %f %f %f %f\n", 0.0, 0.0, 0.0, 0.0, 71.0);
                fmt("%f %f %f\n", 71.0, 70.0, weight(c, r));
                // The third value is 2.5, and 3.0 from case 4 on, where jisin() turns to 1.
                fmt("%f %f %f %f %f %f\n", 1.0, 3.14, 2.5 + 0.5 * jisin(c), ru(c, r), 1200.0 + c + r, axial(c, r));
                fmt("%f %f %f %f %f %f\n", 0.5, 24.0, 3.0, 10.1, 1.0, curtain_w(c, r));
            }
        }
    }

    void negative() {
        line("$ 負の周辺摩擦の検討");
        fmt("%d\n", o_.neg_flag);
        // Without the check the section ends at its flag line. With it there is a block for each
        // row, even in a file with no cases.
        if (o_.neg_flag == 0) return;
        for (int r = 0; r < o_.rows; ++r) {
            line("$ 打ち込み鋼管杭 ");
            // The first call ends in a blank and no newline, so the second call completes the same
            // line. The layer count is one more than the option because the line written ahead of
            // the loop, with six values, is a layer too; those in the loop have five.
            fmt("%d %d %d %d %d ", 0, 0, o_.layers + 1, 1, r);
            fmt("%s %f %d %d %d %d\n", "H.W.L", 1.6, 0, 1, 0, r + 1);
            fmt("%f %f %f %f %f %d\n", 3.0, 2.0, 12.0, 0.0, 0.0, 0);
            for (int j = 0; j < o_.layers; ++j) fmt("%f %f %f %f %f\n", 4.0 + j, 30.0, 240.0, 0.0, 0.0);
            fmt("%f  %f\n", 480.0 + r, 0.0);
            fmt("%f  %f\n", 12.0 + r, 0.0);
            fmt("%f  %f  %f  %f\n", 1.0, 3.14, 0.785, 0.9);
            fmt("%f %f %f %f %f\n", 40.0, 30.0, 35.0, 0.0, 1.0);
            fmt("%f %f %f\n", 150.0 + r, 9000.0, 1400.0);
            fmt("%f %f %f %f %f\n", 140.0, 210.0, 210000.0, 0.043, 0.972);
            fmt("%f %f\n", 7350.0 - r, 8880.0 + r);
        }
    }

    void below_joint() {
        line("$ 応力を求める(継手以降) ");
        for (int c = 0; c < o_.cases; ++c) {
            case_header(c);
            fmt("%d\n", o_.rows);
            // The records repeat those of the second list in stresses() except for the shortened
            // last line.
            for (int r = 0; r < o_.rows; ++r) stress_record(c, r, true, true);
        }
    }
};

inline std::string kuihan(const Options& o) { return Writer(o).text(); }

}  // namespace kuihan_fixture

namespace kuihan_fixture {

// The pile result files of a run with no load case, for tests that run the
// report generator on result files of their own: "KUIHAN.SIK" in the
// method's layout, the section checks for the methods that have them and
// the frame files of the frame method.
inline std::vector<std::pair<std::string, std::string>> run_files(int kui_hon, int kei_sw) {
    Options o;
    o.rows = kui_hon;
    // With no cases the loops over cases write nothing, and neg_flag 0 drops the row blocks that
    // would be written even so. What is left is the settings, the head with its row constants, and
    // the labels.
    o.cases = 0;
    // Values below 0 count as HNI and values above 2 as KKN, but the section-check file is added
    // for 0 to 2 alone, so a negative kei_sw gets "KUIHAN.SIK" only.
    o.method = kei_sw <= 0 ? HNI : kei_sw == 1 ? FRM : kei_sw == 2 ? CHN : KKN;
    o.neg_flag = 0;
    std::vector<std::pair<std::string, std::string>> files = {{"KUIHAN.SIK", kuihan(o)}};
    if (kei_sw >= 0 && kei_sw <= 2) {
        // The header states no cases but the true row count, and one zero section count for each
        // row has to follow it.
        std::string k2 = "$各断面での応力照査\r\n0 0 " + std::to_string(kui_hon) + "\r\n";
        for (int r = 0; r < kui_hon; ++r) k2 += "0\r\n";
        files.push_back({"KUIHAN2.SIK", k2});
    }
    if (kei_sw == 1) {
        files.push_back({"frm_sgn.sik", "0\r\n"});
        files.push_back({"frm_dat.sik", "0\r\n"});
    }
    return files;
}

// The pile rows and the calculation method in the settings line of a result file.
inline std::pair<int, int> rows_and_method(const std::string& sik) {
    // The text must have CRLF line ends and at least nine fields in its second line, as at()
    // throws on fewer. The settings lines that Writer makes have three, so its own output does not
    // qualify.
    const size_t at = sik.find("\r\n") + 2;  // after the label line
    std::istringstream in(sik.substr(at, sik.find("\r\n", at) - at));
    std::vector<std::string> v;
    for (std::string t; in >> t;) v.push_back(t);
    // Fields are counted from 0: "0 0 0 0 0 0 2 0 1" gives two rows and method 1.
    return {std::stoi(v.at(6)), std::stoi(v.at(8))};
}

}  // namespace kuihan_fixture
