#include "Deck_outline.h"

#include <cmath>
#include <vector>

#include "Half_away.h"

namespace Input_ranges {
namespace {

struct Pt {
    double x, y;
    int number;  // as the grid numbers it
};

// Twice the signed area of the triangle a b c: positive when a b c turns
// to the left (y up).
double turn(const Pt& a, const Pt& b, const Pt& c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

constexpr double Tol = 1e-9;  // m2; the points are whole millimetres

int side(double t) { return t > Tol ? 1 : t < -Tol ? -1 : 0; }

bool between(const Pt& a, const Pt& b, const Pt& p) {
    return std::fmin(a.x, b.x) - Tol <= p.x && p.x <= std::fmax(a.x, b.x) + Tol && std::fmin(a.y, b.y) - Tol <= p.y &&
           p.y <= std::fmax(a.y, b.y) + Tol;
}

// The sides a b and c d meet: they cross, or one touches the other.
bool meet(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    const int s1 = side(turn(a, b, c)), s2 = side(turn(a, b, d));
    const int s3 = side(turn(c, d, a)), s4 = side(turn(c, d, b));
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    return (s1 == 0 && between(a, b, c)) || (s2 == 0 && between(a, b, d)) || (s3 == 0 && between(c, d, a)) ||
           (s4 == 0 && between(c, d, b));
}

std::string Side_name(const std::vector<Pt>& p, size_t i) {
    return "第 " + std::to_string(p[i].number) + " 点～第 " + std::to_string(p[(i + 1) % p.size()].number) + " 点";
}

constexpr const char* Advice = "。上部工の形状の点（x, y）を、重ならず時計回りに囲むように入力して下さい";

}  // namespace

std::string Deck_outline_error(const double* x, const double* y, int n) {
    std::vector<Pt> p;
    for (int i = 0; i < n; ++i) {
        const Pt q{half_away::printed(x[i], 3), half_away::printed(y[i], 3), i + 1};
        if (!p.empty() && std::fabs(q.x - p.back().x) < Tol && std::fabs(q.y - p.back().y) < Tol) continue;
        p.push_back(q);
    }
    while (p.size() > 1 && std::fabs(p.front().x - p.back().x) < Tol && std::fabs(p.front().y - p.back().y) < Tol) p.pop_back();
    const size_t m = p.size();
    if (m < 3) return "";  // the count is the checks' of the point count
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = i + 2; j < m; ++j) {
            if (i == 0 && j == m - 1) continue;  // the sides meeting at point 1
            if (meet(p[i], p[(i + 1) % m], p[j], p[(j + 1) % m])) {
                return "上部工の外形の辺が交わっています（" + Side_name(p, i) + "の辺と" + Side_name(p, j) + "の辺）" + Advice;
            }
        }
    }
    double area2 = 0;
    for (size_t i = 0; i < m; ++i) area2 += p[i].x * p[(i + 1) % m].y - p[(i + 1) % m].x * p[i].y;
    if (area2 < 0) return "";
    return std::string("上部工の外形が時計回りではありません（点は時計回りの順に並べます）") + Advice;
}

}  // namespace Input_ranges
