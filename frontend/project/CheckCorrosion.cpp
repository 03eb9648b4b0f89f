#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "CheckInputs.h"
#include "Design_standards.h"
#include "Strtool.h"

namespace File_io {
namespace {

// The value of pi the check has always used for the pile inclination.
constexpr double Corr_pi = 3.14159265358979;

// A number as the message shows it: at most 15 significant digits, no
// trailing zeros (0.3, 12.7, 9).
std::string Plain_number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The wall lost in a zone over the service life (mm), as the calculation
// takes it: the full rate for every year, less the share the cathodic
// protection saves over its effective years in a zone it protects. The
// protection cannot outlast the structure, and no loss is below zero.
double Zone_loss(const Project_input& p, double rate, bool protected_zone) {
    if (!protected_zone) return std::max(p.Service_life * rate, 0.0);
    const double years = std::min<double>(p.Cp_years, p.Service_life);
    return std::max((p.Service_life - years) * rate + (1 - p.Cp_rate) * years * rate, 0.0);
}

// One pile row's working values.
struct Corr_row {
    int row;
    double sides;       // faces that corrode: 1 pipe (outside), 2 H-section
    double t1, t2;      // mm, above and below the thickness change
    double change;      // m below the superstructure bottom; 0 one thickness
};

Corr_row Row_values(const Project_input& p, int r) {
    Corr_row w{r, 1.0, p.Kui_t1[r], p.Kui_t2[r], p.Kui_tchange[r]};
    if (p.Pile_kind != 0) {
        w.sides = 2.0;
        w.t1 = w.t2 = std::min(p.Hsec_tw[r], p.Hsec_tf[r]);
    }
    if (p.Kui_tchange[r] > 0) {
        w.change = (p.Kui_tchange[r] - p.Kui_embed[r]) * std::cos(p.Kui_angle[r] * Corr_pi / 180);
    }
    return w;
}

struct Corr_test {
    Project& prj;
    const Corr_row& w;
    Corr_place* place;

    // False, with the messages set, when thickness t (1 or 2) corrodes
    // away in zone z.
    bool Passes(int which, int z) {
        const Project_input& p = prj.inp;
        const Fsk_rec& f = p.Fsk_data[w.row];
        double t = which == 1 ? w.t1 : w.t2;
        // The protection acts only below the L.W.L. - 1 m: a zone whose top
        // stands above it loses its full rate there, the most of the zone.
        const bool protected_zone =
            f.Fsk_prot[z] == 1 && standards::cathodic_protection_acts(f.Fsk_top[z], p.Tide_level[2]);
        const double loss = Zone_loss(p, f.Fsk_rate[z], protected_zone);
        if (t - w.sides * loss > 0) return true;
        prj.Corr_ok = 0;
        prj.Corr_msg1 = "範囲上限 ： " + Strtool::FormatNumber(f.Fsk_top[z], "#0.000") + "\r" + "腐食速度 ： " +
                        Plain_number(f.Fsk_rate[z]) + "mm/年　　" + "耐用年数 ： " +
                        std::to_string(p.Service_life) + "年";
        if (protected_zone) {
            prj.Corr_msg1 += "　　電気防食率 ： " + Plain_number(p.Cp_rate) + "　　電気防食有効年数 ： " +
                             std::to_string(p.Cp_years) + "年";
        }
        static const char* const prefix[2][2] = {{"前杭　杭厚さ１ ： ", "前杭　杭厚さ２ ： "},
                                                 {"後杭　杭厚さ１ ： ", "後杭　杭厚さ２ ： "}};
        prj.Corr_msg2 = std::string(prefix[w.row][which - 1]) + Plain_number(t) + "mm";
        if (place) {
            const std::string r = "(" + std::to_string(w.row) + ")";
            place->zone_field = "Fsk_data" + r + ".Fsk_rate(" + std::to_string(z) + ")";
            const bool h = prj.inp.Pile_kind != 0;
            place->thickness_field = h ? (prj.inp.Hsec_tw[w.row] <= prj.inp.Hsec_tf[w.row] ? "Hsec_tw" : "Hsec_tf") + r
                                       : (which == 1 ? "Kui_t1" : "Kui_t2") + r;
        }
        return false;
    }
};

// The zones of one row from the top down; false at the first failure.
bool Row_passes(Project& prj, const Corr_row& w, Corr_place* place) {
    const Project_input& p = prj.inp;
    const Fsk_rec& f = p.Fsk_data[w.row];
    const int n = std::clamp<int>(f.Fsk_n, 0, Max_corr_zones);
    Corr_test test{prj, w, place};
    for (int j = 0; j < n; ++j) {
        const double depth = p.Level[1] - f.Fsk_top[j];
        if (w.change == 0 || w.change > depth) {
            if (!test.Passes(1, j)) return false;
        } else if (w.change == depth) {
            if (!test.Passes(w.t1 <= w.t2 ? 1 : 2, j)) return false;
        } else {
            // Zone j begins below the change: the lower part of the zone
            // above already has the thinner wall. A change above the first
            // zone has no zone above it; the whole pile below the
            // superstructure then has the lower thickness, tested zone by
            // zone from the first.
            if (j > 0 && !test.Passes(2, j - 1)) return false;
            if (!test.Passes(2, j)) return false;
        }
    }
    // A change below the upper limit of the last zone.
    if (w.change != 0 && n > 0 && !test.Passes(2, n - 1)) return false;
    return true;
}

}  // namespace

void CheckCorrosion(Project& prj) { CheckCorrosion(prj, nullptr); }

void CheckCorrosion(Project& prj, Corr_place* place) {
    prj.Corr_ok = Flag_true;
    const int rows = std::clamp<int>(prj.inp.Pile_rows, 0, Max_pile_rows);
    for (int r = 0; r < rows; ++r) {
        if (!Row_passes(prj, Row_values(prj.inp, r), place)) return;
    }
}

}  // namespace File_io
