// The load and load-factor tables of one pile-head pattern file: one table
// per run of lines of the same tide and side, each line filling the slots of
// its pile and force component. A file with loads of the other external
// forces takes the tables with their second row throughout. A line whose
// governing pattern is the permanent state shows its variable loads with
// the factor 0, and a note under the tables says so.
#include <cmath>
#include <string>

#include "gkt.h"
#include "kj_max.h"

namespace {

// Loads of the other external forces smaller than this are none.
constexpr double KJ_OTHER_EPS = 0.0001;

const char* const FILES[2] = {"KJ_MAXA.DAT", "KJ_MAXB.DAT"};
const char* const SITUATION[2] = {"波圧作用時", "地震時"};

// The permanent state governs a line when every variable load of it has
// the factor 0: the dead load alone, as the engine writes it.
bool permanent_state(const KjLine& k) { return k.r[3] == 0.0 && k.r[5] == 0.0 && k.r[7] == 0.0; }

bool has_permanent_state(const std::vector<KjLine>& lines) {
    for (const KjLine& k : lines) {
        if (permanent_state(k)) return true;
    }
    return false;
}

bool has_other_forces(const std::vector<KjLine>& lines) {
    for (const KjLine& k : lines) {
        if (std::fabs(k.r[4]) > KJ_OTHER_EPS || std::fabs(k.r[6]) > KJ_OTHER_EPS) return true;
    }
    return false;
}

void start_table(const Report& rp, FILE* fp, int file, const char* pfm, const KjLine& k) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, pfm);
    pdt_value(fp, 99, "%s %s %s", SITUATION[file], kj_tide_text(rp, k.tide).c_str(), kj_side_text(file, k.side));
    if (rp.kui_hon == 2) {
        pdt_value(fp, 95, "前杭");
        pdt_value(fp, 96, "後杭");
    } else {
        pdt_value(fp, 95, "%s", rp.kozo_sw == 0 ? "杭" : "鋼管矢板");
    }
}

// The decimals of a line's loads at which its printed terms give its
// printed design value: three where they do, more where the value was
// summed from loads the three decimals round.
int row_load_decimals(const KjLine& k) {
    return rep_operand_decimals(
        [&](int d) {
            double sum = 0.0;
            for (int t = 0; t < 4; ++t) sum += rep_round(k.r[2 * t + 1], 2) * rep_round(k.r[2 * t], d);
            return sum;
        },
        k.r[8], 3, 3, 6);
}

// Loads at the even places with the decimals of row_load_decimals, factors
// "%4.2f" at the odd ones, the design value "%10.3f".
void put_line(FILE* fp, const KjLine& k) {
    const int b = (k.pile * 3 + k.comp) * 10;
    const int d = row_load_decimals(k);
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) {
            pdt_value(fp, b + i, "%10.*f", d, k.r[i]);
        } else {
            pdt_value(fp, b + i, "%4.2f", k.r[i]);
        }
    }
    pdt_value(fp, b + 8, "%10.3f", k.r[8]);
}

// The patterns the engine writes for the run: wave patterns at every tide
// checked under wave pressure (check switch 1 or 2) with the trough side
// where a trough case was calculated; earthquake patterns, both sides, at
// the tide of the earthquake cases (check switch 2).
KjExpect expected_patterns(const Report& rp, int file) {
    KjExpect e;
    for (int t = 0; t < 4; ++t) {
        const int sw = rp.gaibu.kento_sw0[t];
        e.tide[t] = file == 0 ? sw <= 2 : sw == 2;
    }
    e.both_sides = file == 1;
    for (const Ha& h : rp.ha) e.second_sides += h.kind == 2 ? 1 : 0;
    return e;
}

}  // namespace

std::string kj_tide_text(const Report& rp, int tide) {
    static const char* const fixed[3] = {"H.H.W.L", "H.W.L", "L.W.L"};
    return tide < 3 ? fixed[tide] : rp.gaibu.nini_nm;
}

const char* kj_side_text(int situation, int side) {
    static const char* const text[2][2] = {{"波の山が作用する場合  ", "波の谷が作用する場合  "},
                                           {"港外側から作用する場合", "港内側から作用する場合"}};
    return text[situation][side];
}

void put_chk_max(const Report& rp, FILE* fp, int file) {
    const std::vector<KjLine> lines = read_kj_lines(FILES[file], expected_patterns(rp, file));
    const char* pfm = has_other_forces(lines) ? "CW_CHK11.PFM" : "CW_CHK10.PFM";
    const KjLine* prev = nullptr;
    for (const KjLine& k : lines) {
        if (prev == nullptr || prev->tide != k.tide || prev->side != k.side) start_table(rp, fp, file, pfm, k);
        put_line(fp, k);
        prev = &k;
    }
    if (has_permanent_state(lines)) {
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_value(fp, 0, "%s", "  ※ 変動荷重の係数 0.00 は永続状態 (永久荷重のみ)");
    }
}
