#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chn.h"
#include "cwdk.h"

namespace {

double beta_of(double kh, double b, double e, double i) { return std::pow(kh * b / 4.0 / (e * i), 0.25); }

// The bisection brackets the depth where 1/beta of the mean K meets it;
// with one section throughout it halves to the tolerance in some twenty
// steps on any wall.
constexpr int BISECT_MAX = 200;

bool embedded(const chn_elm_view& m, std::size_t j) { return m.kk[j] != 0.0 && m.bt[j] != 0.0; }

}  // namespace

int chn_beta_of(const chn_elm_view& m, double e, double i, double& kh, double& beta, double& beta_inv) {
    const std::size_t n = m.hh.size();
    double len = 0.0, sum = 0.0;  // embedded length so far and the sum of K l
    for (std::size_t j = 0; j < n; ++j) {
        if (!embedded(m, j)) continue;  // above the ground
        const double len1 = len + m.hh[j];
        const double sum1 = sum + m.kk[j] * m.hh[j];
        const double b1 = beta_of(sum1 / len1, m.haba, e, i);
        if (!(1.0 / b1 < len1)) {
            len = len1;
            sum = sum1;
            continue;
        }
        // 1/beta lies in element j: halve the interval until the depth and
        // 1/beta of the mean K over it agree.
        double lo = len, hi = len1, s_lo = sum;
        for (int it = 0; it < BISECT_MAX; ++it) {
            const double mid = lo + (hi - lo) / 2.0;
            const double s_mid = (hi - lo) / 2.0 * m.kk[j] + s_lo;
            const double b = beta_of(s_mid / mid, m.haba, e, i);
            kh = rnd_keta(s_mid / mid, 1);
            beta = rnd_keta(b, 3);
            beta_inv = rnd_keta(1.0 / beta, 3);
            if (std::fabs(mid - 1.0 / b) < 0.0001) break;
            if (mid > 1.0 / b) {
                hi = mid;
            } else {
                lo = mid;
                s_lo = s_mid;
            }
        }
        return 0;
    }
    return 1;
}

int chn_ground_sections(const chn_elm_view& m, std::vector<chn_ground_sec>& out) {
    out.clear();
    const std::size_t n = m.hh.size();
    // The embedded elements by the depth of their tops below the ground.
    struct part {
        double top, e, i;
    };
    std::vector<part> parts;
    double depth = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
        if (!embedded(m, j)) continue;
        parts.push_back({depth, m.e[j], m.ii[j]});
        depth += m.hh[j];
    }
    if (parts.empty()) return 1;
    auto known = [&](const part& p) {
        return std::any_of(out.begin(), out.end(), [&](const chn_ground_sec& s) { return s.e == p.e && s.i == p.i; });
    };
    // From the section at the ground, every section that begins within
    // 1/beta of a section found so far (a deeper reach may bring another).
    double reach = 0.0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const part& p = parts[k];
        if (k > 0 && !(p.top < reach)) break;
        if (known(p)) continue;
        chn_ground_sec s;
        s.e = p.e;
        s.i = p.i;
        if (chn_beta_of(m, p.e, p.i, s.kh, s.beta, s.beta_inv) != 0) return 1;
        out.push_back(s);
        reach = std::max(reach, s.beta_inv);
    }
    return 0;
}

int chn_beta(const chn_elm_view& m, double& kh, double& beta, double& beta_inv, double* e_used,
             double* i_used) {
    std::vector<chn_ground_sec> secs;
    if (chn_ground_sections(m, secs) != 0) return 1;
    // The section at the ground.
    const chn_ground_sec& s = secs.front();
    kh = s.kh;
    beta = s.beta;
    beta_inv = s.beta_inv;
    if (e_used != nullptr) *e_used = s.e;
    if (i_used != nullptr) *i_used = s.i;
    return 0;
}
