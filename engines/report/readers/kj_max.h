// The pile-head load files of limit-state design as the calculation engine
// writes them: the governing load pattern of every tide, side, pile and
// force component (KJ_MAXA.DAT for the wave patterns, KJ_MAXB.DAT for the
// earthquake patterns) and the design values (KJ_MAX.DAT).
#pragma once

#include <vector>

#include "sik_in.h"

// Most lines the engine writes to a pattern file: 4 tides x 2 sides x
// 2 piles x 3 components.
constexpr int KJ_LINE_MAX = 48;

struct KjLine {
    int tide = 0;  // 0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 the arbitrary tide
    int side = 0;  // 0 crest or seaward side, 1 trough or harbour side
    int pile = 0;  // 0 front, 1 rear
    int comp = 0;  // 0 V, 1 H, 2 M
    double r[9] = {};  // r1 .. r9
};

// KJ_MAX.DAT: line 1 the wave-pressure maxima, 2 their patterns, 3 the
// earthquake maxima, 4 their patterns; values 4r .. 4r+3 of a line belong to
// pile row r (V+, H, M, V-).
struct KjMax {
    double v[4][8] = {};
};

// KJ_MAXP.DAT: the load pattern of every design value of KJ_MAX.DAT, one
// line per situation (0 wave pressure, 1 earthquake), pile row and value
// (0 V+, 1 H, 2 M, 3 V-) in that order: the tide and side the pattern
// belongs to, its number of terms (0: no pattern gave the value, which is
// 0; 1: the permanent state, the dead load alone), the four loads with their
// factors (dead load, wave pressure or
// seismic force, the two other external forces; 0 and 0 for a term the
// pattern has not) and their sum, the design value.
constexpr int KJ_ORIGIN_TERMS = 4;
constexpr int KJ_PERMANENT_TERMS = 1;
// The design values at the pile heads, as KJ_MAX.DAT orders them.
constexpr int KJV_V_PLUS = 0, KJV_H = 1, KJV_M = 2, KJV_V_MINUS = 3;
struct KjOrigin {
    int tide = 0, side = 0, terms = 0;
    double load[KJ_ORIGIN_TERMS] = {};
    double factor[KJ_ORIGIN_TERMS] = {};
    double value = 0.0;
};
struct KjOrigins {
    KjOrigin o[2][2][4];  // [situation][pile row][V+, H, M, V-]
};

// The patterns a pattern file must hold, from the run's settings: the
// engine writes, for every tide that has patterns, six lines (2 piles x
// 3 components) for its first side and, where that side is examined, six
// for its second. The wave file has the trough side at the tides whose
// trough is examined (their count is known, not which tides), the
// earthquake file both sides at every tide it lists.
struct KjExpect {
    bool tide[4] = {};     // tides that have patterns
    bool both_sides = false;
    int second_sides = 0;  // without both_sides: tides that have their second side too
    int lines() const;
};

// Every line of a pattern file in file order. "$" lines are passed over;
// a missing or unreadable file, a last line without its line end, a
// damaged value, an index out of its range, lines out of the engine's
// order or more or fewer lines than `expect` stop the run naming the file.
// A value missing from a short line reads 0.
std::vector<KjLine> read_kj_lines(const char* file, const KjExpect& expect);
// The four lines of KJ_MAX.DAT, read by the same rules (no more lines).
KjMax read_kj_max();

// The sixteen lines of KJ_MAXP.DAT. Every value must be there; a line
// missing, extra or out of its order, an index or a term count out of its
// range, a sum that is not the design value of `m` at its place, or terms
// that do not give their sum stop the run naming the file and the line.
KjOrigins read_kj_origins(const KjMax& m);

// Next value of the current line, 0 when the line has no more.
int kj_int(SikIn& in);
double kj_real(SikIn& in);
