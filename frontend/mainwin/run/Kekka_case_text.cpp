// The texts of one case of the results window, with the comparison margins
// and signs of each check. A value that reaches its limit counts as exceeded
// in the stress and bearing checks (a margin of 0.00001 takes values just
// below the limit along, as they print equal), and as within the limit in
// the displacement check.
#include <cmath>
#include <string>

#include "Kekka_lines.h"
#include "Half_away.h"
#include "Kekka_read.h"

namespace Kekka {
namespace {

constexpr double kMargin = 0.00001;

constexpr const char* kOver = "＞";
constexpr const char* kWithin = "≦";
constexpr const char* kBearingOver = "＜";
constexpr const char* kBearingWithin = "≧";

std::string Title(const Kekka_rec& c) {
    std::string t = c.nm;
    if (c.jisin == 0) {
        t += "  波圧作用時";
        if (c.kind == Kekka_lines::CASE_CREST_UPLIFT) {
            t += "  波の山と揚圧力が作用";
        } else {
            t += c.kind == Kekka_lines::CASE_CREST ? "  波の山" : "  波の谷";
            t += "が作用";
        }
    } else {
        t += "  地震時";
        t += c.kind == 1 ? "  港外側" : "  港内側";
        t += "から作用";
    }
    return t;
}

Stress_text Stress(const Kekka_rec& c, int j) {
    Stress_text s;
    if (c.st_kind[j] == KEKKA_ST_COMPRESSION) {
        s.kind = "圧縮";
        s.value = half_away::printed_text(c.st_hi[j], 3);
        s.limit = half_away::printed_text(c.st_hi_a[j], 3);
        s.exceeded = c.st_hi[j] + kMargin > c.st_hi_a[j];
    } else {
        // A pulled pile: the side that governs, named as the summary's
        // case table names it (引張(圧): its compression side).
        s.kind = c.st_kind[j] == KEKKA_ST_PULLED_COMPRESSION ? "引張(圧)" : "引張";
        s.value = half_away::printed_text(c.st_t[j], 1);
        s.limit = half_away::printed_text(c.st_ta[j], 1);
        s.exceeded = c.st_t[j] + kMargin > c.st_ta[j];
        s.tension_unit = true;
    }
    s.sign = s.exceeded ? kOver : kWithin;
    return s;
}

Check_text Displacement(const Kekka_rec& c) {
    Check_text d;
    const double value = std::fabs(c.hen[0]);
    d.value = half_away::printed_text(value, 3);
    d.limit = half_away::printed_text(c.hen_a, 3);
    d.exceeded = value > c.hen_a;
    d.sign = d.exceeded ? kOver : kWithin;
    return d;
}

Check_text Bearing(const Kekka_rec& c, int j) {
    Check_text b;
    b.kind = c.sj_kind[j] == 0 ? "押込み" : "引抜き";
    // Ra with the 0.1 kN of the bearing page and the summary, R with its
    // 0.001 kN.
    b.limit = "Ra = " + half_away::printed_text(c.sj_ra[j], 1);
    b.value = "R = " + half_away::printed_text(c.sj_r[j], 3);
    b.exceeded = c.sj_r[j] + kMargin > c.sj_ra[j];
    b.sign = b.exceeded ? kBearingOver : kBearingWithin;
    return b;
}

}  // namespace

Case_text Kekka_case_text(const Kekka_state& st, int rows) {
    Case_text t;
    if (st.Kek_cnt <= 0) {
        t.counter = "0/0";
        return t;
    }
    const int no = st.Kek_no < 0 ? 0 : (st.Kek_no >= st.Kek_cnt ? st.Kek_cnt - 1 : st.Kek_no);
    const Kekka_rec& c = st.Kek_data[no];
    t.counter = std::to_string(no + 1) + "/" + std::to_string(st.Kek_cnt);
    t.title = Title(c);
    if (rows > kMaxRows) rows = kMaxRows;
    for (int j = 0; j < rows; ++j) {
        t.stress[j] = Stress(c, j);
        t.bearing[j] = Bearing(c, j);
    }
    t.disp = Displacement(c);
    return t;
}

void Kekka_page(Kekka_state& st, int index) {
    if (st.Kek_cnt <= 0) return;
    if (index == 0) {
        int next = st.Kek_no + 1;
        if (next >= st.Kek_cnt) next = st.Kek_cnt - 1;
        st.Kek_no = static_cast<int16_t>(next);
    } else if (index == 1) {
        int prev = st.Kek_no - 1;
        if (prev <= 0) prev = 0;
        st.Kek_no = static_cast<int16_t>(prev);
    }
}

}  // namespace Kekka
