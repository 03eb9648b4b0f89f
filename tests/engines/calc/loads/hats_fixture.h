// Small fixtures of the pressure-routine tests: settings of one case and
// segment comparison.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gaibu.h"
#include "kajyu.h"

namespace hats_test {

// Settings of case 0 on tide 0: still water at depth s, wave H and L, a 2.0 m
// high superstructure, engine constants as the driver sets them.
inline gaibu one_case(double s, double H, double L) {
    gaibu g{};
    g.pai = 3.141592653589793;
    g.w0 = 10.1;
    g.deg_rad = 0.01745329252;
    g.lambda1 = g.lambda2 = 1.0;
    g.kijun_sw = 2;
    g.hats_hni = 1;
    g.jbu_ten = -2.0;
    g.choi[0] = s;
    g.nami_h[0] = H;
    g.hacho[0] = L;
    g.case_choi[0] = 0;
    g.case_kind[0] = 1;
    return g;
}

using seg4 = std::array<double, 4>;  // upper level, lower level, their pressures

inline void expect_segs(const kajyu& k, const std::vector<seg4>& segs, const char* name = "") {
    ASSERT_EQ(k.n, static_cast<int>(segs.size())) << name;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        EXPECT_NEAR(k.lev[i][0], segs[i][0], 1e-9) << name << " segment " << i;
        EXPECT_NEAR(k.lev[i][1], segs[i][1], 1e-9) << name << " segment " << i;
        EXPECT_NEAR(k.prs[i][0], segs[i][2], 1e-9) << name << " segment " << i;
        EXPECT_NEAR(k.prs[i][1], segs[i][3], 1e-9) << name << " segment " << i;
    }
}

inline double total_force(const kajyu& k) { return k.frc.empty() ? 0.0 : k.frc[k.n][0]; }
inline double total_moment(const kajyu& k) { return k.mom.empty() ? 0.0 : k.mom[k.n][0]; }

// A user list of one case: segments given by elevations and pressures.
inline void user_list(kajyu& k, const std::vector<seg4>& segs) {
    mlkajyu(k, static_cast<int>(segs.size()) + 1);
    for (const seg4& s : segs) {
        k.lev[k.n] = {s[0], s[1]};
        k.prs[k.n] = {s[2], s[3]};
        ++k.n;
    }
}

}  // namespace hats_test
