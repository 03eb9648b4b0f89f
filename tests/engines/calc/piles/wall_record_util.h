// What the pile result file of a sheet-pile method says of its first case,
// read for hand checks: the element models before and after corrosion, the
// wall height, the point loads of the load table, and the stress lines of
// the first section checked.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "calc_input_util.h"

namespace wall_test {

struct Wall_element {
    double len, d, i, k;
};

struct Point_load {
    double h, P;  // height above the ground (m), force per metre of wall (kN/m)
};

struct First_case {
    std::vector<Wall_element> before, after;
    double wall_h = 0, res_P = 0;
    std::vector<Point_load> loads;
    // The line after the loads (Chang: the first state's section; C/S: the
    // ground coefficient), by index into `lines`.
    std::size_t after_loads = 0;
    std::vector<std::string> lines;
};

inline std::vector<double> reals(const std::string& s) {
    std::istringstream in(s);
    std::vector<double> v;
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

inline std::size_t find_prefix(const std::vector<std::string>& l, const std::string& p, std::size_t from = 0) {
    for (std::size_t i = from; i < l.size(); ++i)
        if (l[i].rfind(p, 0) == 0) return i;
    ADD_FAILURE() << "no line " << p;
    return l.size();
}

// kkn: the load-count line carries wall_h, then res_y and res_P; Chang's
// carries ld_n, res_m and wall_h only.
inline First_case first_case(const std::string& bytes) {
    First_case f;
    f.lines = calc_test::split_lines(bytes);
    const auto& l = f.lines;
    std::size_t at = find_prefix(l, "$kui_elm.h");
    if (at + 2 >= l.size()) return f;
    at += 2;  // the label and the row's title
    for (auto* model : {&f.before, &f.after}) {
        const int n = std::stoi(l[at++]);
        for (int k = 0; k < n; ++k) {
            const auto v = reals(l[at++]);
            model->push_back({v.at(0), v.at(1), v.at(2), v.at(3)});
        }
    }
    at = find_prefix(l, "$  ", at);
    at += 3;  // the label, the reaction line and the head forces
    const auto head = reals(l.at(at++));
    const int n = static_cast<int>(head.at(0));
    f.wall_h = head.at(2);
    if (head.size() >= 5) f.res_P = head.at(4);
    for (int k = 0; k < n; ++k) {
        const auto v = reals(l.at(at++));
        f.loads.push_back({v.at(2), v.at(3)});
    }
    f.after_loads = at;
    return f;
}

// Top deflection (cm) of the free length as a cantilever with each part's
// E I, by the unit-load method: sum P int_0^a (a - z)(H - z) / EI(z) dz over
// the elements above the ground (the head's section above the pile head),
// with the loads per pile (P times the pile width).
inline double cantilever_cm(const First_case& f, const std::vector<Wall_element>& m, double E, double width) {
    double protrusion = 0.0;
    for (const Wall_element& e : m) {
        if (e.k != 0.0) break;
        protrusion += e.len;
    }
    struct Part {
        double lo, hi, ei;
    };
    std::vector<Part> parts;
    if (f.wall_h > protrusion) parts.push_back({protrusion, f.wall_h, E * m.front().i});
    double s = 0.0;
    for (const Wall_element& e : m) {
        if (e.k != 0.0) break;
        parts.push_back({protrusion - s - e.len, protrusion - s, E * e.i});
        s += e.len;
    }
    const double H = f.wall_h;
    double y = 0.0;
    for (const Point_load& q : f.loads) {
        const double a = q.h;
        auto F = [&](double z) { return a * H * z - (a + H) * z * z / 2.0 + z * z * z / 3.0; };
        for (const Part& p : parts) {
            const double hi = std::min(p.hi, a);
            if (hi > p.lo) y += q.P * width * (F(hi) - F(p.lo)) / p.ei;
        }
    }
    return y * 100.0;
}

}  // namespace wall_test
