// The outline corpus of the block-model tests and independent geometry to
// judge a division by: shoelace areas, point-in-polygon, clipping at a level.
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "jijyu.h"

namespace outline_test {

using Pt = std::pair<double, double>;

struct Outline {
    std::string name;
    std::vector<Pt> pts;
};

inline std::vector<Outline> read_corpus() {
    std::vector<Outline> out;
    std::ifstream in(std::string(TQR_FIXTURES) + "/outlines/corpus.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        Outline o;
        ls >> o.name;
        std::string pair;
        while (ls >> pair) {
            const auto comma = pair.find(',');
            o.pts.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
        }
        out.push_back(o);
    }
    return out;
}

// Point table and ring 0 .. n-1 of an outline.
inline void make_block(const std::vector<Pt>& pts, zhy& xy, poi& ring) {
    xy = zhy{};
    ring = poi{};
    for (const auto& p : pts) {
        xy.x.push_back(p.first);
        xy.y.push_back(p.second);
        ring.p_int.push_back(xy.n++);
    }
    ring.n = xy.n;
}

// Area of a clockwise polygon (shoelace, negated so clockwise is positive).
inline double cw_area(const std::vector<Pt>& p) {
    double s = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += a.first * b.second - b.first * a.second;
    }
    return -s / 2.0;
}

// Winding number of a polygon about a point (0 outside, +-1 inside).
inline int winding(const std::vector<Pt>& p, double x, double y) {
    int w = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double cr = (b.first - a.first) * (y - a.second) - (x - a.first) * (b.second - a.second);
        if (a.second <= y) {
            if (b.second > y && cr > 0) ++w;
        } else if (b.second <= y && cr < 0) {
            --w;
        }
    }
    return w;
}

// The part of a polygon below the level y = L (Sutherland-Hodgman).
inline std::vector<Pt> clip_below(const std::vector<Pt>& p, double L) {
    std::vector<Pt> out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const bool ain = a.second <= L, bin = b.second <= L;
        if (ain) out.push_back(a);
        if (ain != bin) {
            const double t = (L - a.second) / (b.second - a.second);
            out.emplace_back(a.first + t * (b.first - a.first), L);
        }
    }
    return out;
}

// The vertices of piece i as points.
inline std::vector<Pt> piece_points(const zhy& xy, const snkk_skk& s, int i) {
    std::vector<Pt> v;
    const int k = s.shape[i] == SNKK_RECTANGLE ? 4 : 3;
    for (int j = 0; j < k; ++j) v.emplace_back(xy.x[s.vertex[i][j]], xy.y[s.vertex[i][j]]);
    return v;
}

}  // namespace outline_test
