// The load pattern of a check page's design force. A design value at the
// pile head is the extreme over every pattern of every tide and side; the
// load tables list per tide and side only the pattern of largest magnitude,
// so a signed extreme of the axial force may be a pattern they do not show.
// The page names it and writes its sum from the loads of the load table of
// its tide and side, so that the force can be recomputed by hand.
#include <cstdio>
#include <string>

#include "gkt.h"

namespace {

const char* const VALUE_NM[4] = {"V+", "H", "M", "V-"};
const char* const UNIT[4] = {"kN", "kN", "kN・m", "kN"};
// Terms of a sum on its first line; the rest carry on on the next.
constexpr int FIRST_LINE_TERMS = 2;

std::string trimmed(const char* s) {
    std::string t = s;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// "1.20 x 300.000", a negative load in brackets; the loads with `d`
// decimals.
std::string term(const KjOrigin& o, int t, int d) {
    char b[64];
    const double load = o.load[t];
    rep_snprintf(b, sizeof b, load < 0.0 ? "%4.2f x (%.*f)" : "%4.2f x %.*f", o.factor[t], d, load);
    return b;
}

// The decimals of the loads at which the printed terms give the printed
// sum: the load tables' three where they do, more where the sum was worked
// from loads the tables round.
int load_decimals(const KjOrigin& o) {
    return rep_operand_decimals(
        [&](int d) {
            double sum = 0.0;
            for (int t = 0; t < o.terms; ++t) sum += half_away::printed(o.factor[t], 2) * half_away::printed(o.load[t], d);
            return sum;
        },
        o.value, 3, 3, 6);
}

}  // namespace

void put_gkt_origin(const Report& rp, FILE* fp, const GktRow& g, const char* force, int value) {
    if (rp.kj_org.empty()) return;
    const KjOrigin& o = rp.kj_org[0].o[g.situation][g.row][value];
    const char* nm = VALUE_NM[value];
    if (o.terms == 0) {
        pdt_value(fp, 40, "%s : %s はどの荷重の組み合わせでも生じないため 0", force, nm);
        return;
    }
    // The permanent state (the dead load alone, as its sum shows) is named
    // as such.
    const char* kind = o.terms == KJ_PERMANENT_TERMS ? "の永続状態" : "の荷重の組み合わせ";
    pdt_value(fp, 40, "%s : %s%s  (%s %s%s)", force, nm, o.value < 0.0 ? " の絶対値" : "",
              kj_tide_text(rp, o.tide).c_str(), trimmed(kj_side_text(g.situation, o.side)).c_str(), kind);
    char total[64];
    rep_snprintf(total, sizeof total, " = %.3f %s", o.value, UNIT[value]);
    std::string first = std::string(nm) + " = ";
    std::string rest = "   ";
    const int d = load_decimals(o);
    for (int t = 0; t < o.terms; ++t) {
        std::string& line = t < FIRST_LINE_TERMS ? first : rest;
        if (t != 0) line += " + ";
        line += term(o, t, d);
    }
    if (o.terms <= FIRST_LINE_TERMS) {
        pdt_value(fp, 41, "%s%s", first.c_str(), total);
    } else {
        pdt_value(fp, 41, "%s", first.c_str());
        pdt_value(fp, 42, "%s%s", rest.c_str(), total);
    }
}
