// Writes the standard-curve tables of the sheet-pile methods on C-type and
// S-type ground:
//   CGATA.MST  C-type ground, soil reaction p = k y^0.5
//   SGATA.MST  S-type ground, soil reaction p = k x y^0.5
// The standard pile: a long free-headed pile loaded by a horizontal force P at
// 1 m above the ground, bending stiffness EI = 10000 kN m2, ground coefficient
// k = 1000. x is the depth below the ground (m), y the deflection (m) and p the
// soil reaction on the pile per metre of its length (kN/m): the coefficient
// acts on the pile as a whole, with no width factor, because the engine scales
// the table to a real pile by k / 1000 alone. Its unit is kN/m^1.5 on C-type
// ground and kN/m^2.5 on S-type ground.
//
// Every row solves the nonlinear beam equation EI y'''' = -p below the ground
// for one load; the last field, the depth of the first zero of the moment
// below its maximum, is what the required embedment is measured from.
// Usage: kkn_gen <folder>. The output is the same bytes on every run; a test
// regenerates the tables and compares them with the committed files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kkn_beam.h"
#include "tqr_text.h"

namespace {

constexpr double kEi = 10000.0;  // kN m2
constexpr double kK = 1000.0;    // kN/m^1.5 (C-type), kN/m^2.5 (S-type)
constexpr double kH = 1.0;       // load height above the ground, m

// Field 0 runs from the largest to the smallest log P0 in steps of a tenth:
// wide enough for real piles from EI 10^4 to 10^8 kN m2, load heights from
// 0.5 to 40 m, loads from 1 to 10^4 kN and ground coefficients from 100 to
// 20000.
constexpr int kLogTop = 140;      // log P0 = 14.0
constexpr int kLogBottom = -160;  // log P0 = -16.0

// A field of at most 10 characters.
std::string field(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    std::string s = buf;
    if (s == "-0.00000") s = "0.00000";
    if (s.size() > 10) {
        std::fprintf(stderr, "kkn_gen: field %s is longer than 10 characters\n", s.c_str());
        std::exit(1);
    }
    return s;
}

std::string table(int depth_power, const char* title) {
    std::string out;
    const auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    line(std::string("# ") + title);
    line("# Standard pile: horizontal load P at 1 m above the ground, EI = 10000 kN m2,");
    line(depth_power == 0 ? "# ground coefficient k = 1000 kN/m^1.5, p = k y^0.5 (kN per metre of pile)"
                          : "# ground coefficient k = 1000 kN/m^2.5, p = k x y^0.5 (kN per metre of pile)");
    line("# (k acts on the pile as a whole: no width factor; x depth, y deflection in m).");
    line("# Fields: log P (kN), P (kN), log Mmax (kN m), log depth of Mmax (m),");
    line("#         log deflection at the ground (m), deflection at the ground (cm),");
    line("#         log slope at the ground (rad), log depth of the first zero of the moment");
    line("#         below its maximum (m). Depths are below the ground; logarithms are decimal.");
    for (int i = kLogTop; i >= kLogBottom; --i) {
        const double log_p = i / 10.0;
        const double p = std::pow(10.0, log_p);
        const kkn::Response r = kkn::standard_pile(depth_power, p, kEi, kK, kH);
        std::string row = field("%.5f", log_p);
        row += "," + field("%.3e", p);
        row += "," + field("%.5f", std::log10(r.m_max));
        row += "," + field("%.5f", std::log10(r.l_m));
        row += "," + field("%.5f", std::log10(r.y0));
        row += "," + field("%.3e", r.y0 * 100.0);
        row += "," + field("%.5f", std::log10(r.slope));
        row += "," + field("%.5f", std::log10(r.l_m1));
        line(row);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kkn_gen <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        int power;
        const char* title;
    } tables[] = {
        {"CGATA.MST", 0, "Standard curves of the C-type ground method"},
        {"SGATA.MST", 1, "Standard curves of the S-type ground method"},
    };
    for (const auto& t : tables) {
        std::string error;
        if (!tqr::text::write_file_atomic(folder + "/" + t.name, table(t.power, t.title), &error)) {
            std::fprintf(stderr, "kkn_gen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
