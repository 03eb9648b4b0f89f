// The load and load-factor tables of one pile-head pattern file: one table
// per run of lines of the same tide and side, each line filling the slots of
// its pile and force component. A file with loads of the other external
// forces takes the tables with their second row throughout. A line whose
// governing pattern is the permanent state shows its variable loads with
// the factor 0, and a note under the tables says so.
//
// A line is the pattern of largest magnitude of its component, so the
// pattern of a signed extreme of the axial force (the pull-out force V- of
// a pile whose dead load outweighs it, or V+ beside a larger pull-out) may
// be none of them. Every design value the check pages take is a row of its
// tide's and side's table: such a value gets a row of its own under the
// table, named V+ or V-, with the loads its check page sums.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
            for (int t = 0; t < 4; ++t) sum += half_away::printed(k.r[2 * t + 1], 2) * half_away::printed(k.r[2 * t], d);
            return sum;
        },
        k.r[8], 3, 3, 6);
}

// Loads at the even places b + 0 .. b + 6 with the decimals of
// row_load_decimals, factors "%4.2f" at the odd ones, the design value
// "%10.3f" at b + 8.
void put_values(FILE* fp, const KjLine& k, int b) {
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

void put_line(FILE* fp, const KjLine& k) { put_values(fp, k, (k.pile * 3 + k.comp) * 10); }

// The design values in KJ_MAXP.DAT's order, their names on a row of their
// own and the component of the table lines they are compared with.
const char* const VALUE_ROW_NM[4] = {"V+", "H", "M", "V-"};
const int VALUE_COMP[4] = {0, 1, 2, 0};

// The same digits on the page: a row shows a design value when it prints it.
bool prints_same(double a, double b) { return half_away::printed(a, 3) == half_away::printed(b, 3); }

// A design value's pattern as a table line: the loads and factors of its
// terms, 0 and 0 for the terms it has not (the permanent state has the dead
// load alone).
KjLine origin_line(const KjOrigin& o, int pile, int comp) {
    KjLine k;
    k.tide = o.tide, k.side = o.side, k.pile = pile, k.comp = comp;
    for (int t = 0; t < o.terms && t < KJ_ORIGIN_TERMS; ++t) {
        k.r[2 * t] = o.load[t];
        k.r[2 * t + 1] = o.factor[t];
    }
    k.r[8] = o.value;
    return k;
}

// The design values of file `file` that come from the table of `tide` and
// `side` but print as none of its lines: V+ and V- only for the sheet-pile
// form, which checks the axial force alone.
std::vector<std::pair<int, KjLine>> value_rows(const Report& rp, int file, const std::vector<KjLine>& table,
                                               bool ws) {
    std::vector<std::pair<int, KjLine>> out;
    if (rp.kj_org.empty() || table.empty()) return out;
    const KjLine& first = table.front();
    for (int pile = 0; pile < rp.kui_hon && pile < 2; ++pile) {
        for (int v = 0; v < 4; ++v) {
            if (ws && VALUE_COMP[v] != 0) continue;
            const KjOrigin& o = rp.kj_org[0].o[file][pile][v];
            if (o.terms == 0 || o.tide != first.tide || o.side != first.side) continue;
            bool shown = false;
            for (const KjLine& k : table)
                shown = shown || (k.pile == pile && k.comp == VALUE_COMP[v] && prints_same(k.r[8], o.value));
            // V+ and V- of one pattern (a pile without variable load) is one row.
            for (const auto& [w, k] : out)
                shown = shown || (k.pile == pile && k.comp == VALUE_COMP[v] && prints_same(k.r[8], o.value));
            if (!shown) out.emplace_back(v, origin_line(o, pile, VALUE_COMP[v]));
        }
    }
    return out;
}

void put_value_rows(const Report& rp, FILE* fp, bool other, const std::vector<std::pair<int, KjLine>>& rows) {
    for (const auto& [v, k] : rows) {
        pdt_page(fp, false, other ? "CW_CHK13.PFM" : "CW_CHK12.PFM");
        if (rp.kui_hon == 2) pdt_value(fp, 97, "%s", k.pile == 0 ? "前杭" : "後杭");
        pdt_value(fp, 98, "%s", VALUE_ROW_NM[v]);
        put_values(fp, k, 0);
    }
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

void put_chk_max(const Report& rp, FILE* fp, int file, bool ws) {
    const std::vector<KjLine> lines = read_kj_lines(FILES[file], expected_patterns(rp, file));
    const bool other = has_other_forces(lines);
    const char* pfm = other ? "CW_CHK11.PFM" : "CW_CHK10.PFM";
    bool permanent = has_permanent_state(lines), value_row = false;
    for (size_t i = 0; i < lines.size();) {
        // One table: the run of lines of one tide and side.
        size_t end = i;
        while (end < lines.size() && lines[end].tide == lines[i].tide && lines[end].side == lines[i].side) ++end;
        const std::vector<KjLine> table(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end));
        start_table(rp, fp, file, pfm, table.front());
        for (const KjLine& k : table) put_line(fp, k);
        const auto rows = value_rows(rp, file, table, ws);
        put_value_rows(rp, fp, other, rows);
        for (const auto& [v, k] : rows) {
            value_row = true;
            permanent = permanent || permanent_state(k);
        }
        i = end;
    }
    if (permanent) {
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_value(fp, 0, "%s", "  ※ 変動荷重の係数 0.00 は永続状態 (永久荷重のみ)");
    }
    if (value_row) {
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_value(fp, 0, "%s", "  ※ V+, V- : V の行と異なる組み合わせによる鉛直力の設計用値");
    }
}
