#include "range_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "Field_label.h"
#include "File_io.h"
#include "Input_ranges.h"
#include "Wave_domain.h"
#include "test_support.h"
#include "tqr_text.h"

namespace sweep {
namespace {

using File_io::Field_range;
using File_io::Layout_field;

// A sample as the reader takes it, with the places of its numeric fields.
struct Sample {
    std::string document;
    Project prj;
    std::vector<Layout_field> fields;
    std::vector<std::string> lines;
};

// A sample changed on a path none of the documents takes: the record is
// written anew as the document writer lays it out (its version line kept).
struct Variant {
    const char* name;  // the document's file name
    const char* base;  // the sample it starts from
    void (*change)(Project_input&);
};
const Variant Variants[] = {
    // The seismic coefficient given directly.
    {"SAMPLE_KH_DIRECT.pxn", "SAMPLE.pxn", [](Project_input& d) { d.Kh_switch = 0, d.Kh_value = 0.15; }},
    // A direct load of one row on the first case: 10 kN/m2 from 0.0 down to -5.0.
    {"SAMPLE_DIRECT_LOAD.pxn", "SAMPLE.pxn",
     [](Project_input& d) {
         GPow_rec& g = d.GPow_load.at(0);
         g.GPow_rows = 1;
         g.GPow_x1[0] = 0.0, g.GPow_x2[0] = -5.0, g.GPow_q1[0] = 10.0, g.GPow_q2[0] = 10.0;
     }},
    // The curtain plate's overhang given directly.
    {"SAMPLE_OVERHANG.pxn", "SAMPLE.pxn", [](Project_input& d) { d.CW_overhang_sw = 1, d.CW_overhang = 0.5; }},
    // The front pile's first layers with Kh given and from E0.
    {"SAMPLE_KH_E0.pxn", "SAMPLE.pxn",
     [](Project_input& d) {
         Doso_rec& s = d.Doso_data[0];
         s.Doso_kmethod[0] = 1, s.Doso_kh[0] = 20000.0;
         s.Doso_kmethod[1] = 5, s.Doso_e0[1] = 28000.0;
     }},
    // The C- and S-type ground with the coefficient given.
    {"CSTYPE_C_DIRECT.pxn", "CSTYPE.pxn", [](Project_input& d) { d.Cs_method = 0, d.Cs_value1 = 5000.0; }},
    {"STYPE_S_DIRECT.pxn", "STYPE.pxn", [](Project_input& d) { d.Cs_method = 0, d.Cs_value1 = 5000.0; }},
    // The free-standing wall's joint spacing typed in.
    {"CHANG_JOINT_PITCH.pxn", "CHANG.pxn", [](Project_input& d) { d.Kui_joint_type[0] = 5, d.Kui_joint_pitch[0] = 0.2; }},
    // The road bridges' other tip treatments of inner excavation.
    {"KURODA_TIP2.pxn", "KURODA.pxn", [](Project_input& d) { d.Tip_method = 2, d.Drv_ntip2[0] = 30.0, d.Drv_qu[0] = 500.0; }},
    {"KURODA_TIP3.pxn", "KURODA.pxn", [](Project_input& d) { d.Tip_method = 3, d.Drv_ntip3[0] = 30.0, d.Drv_qu[0] = 500.0; }},
    {"KURODA_TIP4.pxn", "KURODA.pxn", [](Project_input& d) { d.Tip_method = 4, d.Drv_ntip2[0] = 30.0, d.Drv_qu[0] = 500.0; }},
    {"KURODA_TIP5.pxn", "KURODA.pxn", [](Project_input& d) { d.Tip_method = 5, d.Drv_ntip2[0] = 30.0, d.Drv_qu[0] = 500.0; }},
    {"KURODA_TIP6.pxn", "KURODA.pxn", [](Project_input& d) { d.Tip_method = 6, d.Drv_ntip2[0] = 30.0, d.Drv_qu[0] = 500.0; }},
};

// Designs at several extremes at once, each from a sample, run as they
// stand: the single-field cases never put two limits together.
void Scale_corrosion(Project_input& d, double f) {
    for (int r = 0; r < d.Pile_rows && r < 3; ++r) {
        for (int k = 0; k < d.Fsk_data[r].Fsk_n && k < 9; ++k) d.Fsk_data[r].Fsk_rate[k] *= f;
    }
}
void Weaken_soil(Project_input& d, double n) {
    for (int r = 0; r < d.Pile_rows && r < 3; ++r) {
        for (int k = 0; k < d.Doso_data[r].Doso_n && k < 16; ++k) d.Doso_data[r].Doso_nval[k] = n;
    }
}
void Thin_long(Project_input& d, double wall, double longer) {
    for (int r = 0; r < d.Pile_rows && r < 3; ++r) {
        d.Kui_t1[r] = wall;
        if (d.Kui_t2[r] > 0) d.Kui_t2[r] = wall;
        d.Kui_len[r] += longer;
    }
}
void High_wave(Project_input& d, double h, double t) {
    for (int k = 0; k < 4; ++k) d.Wave_h[k] = h, d.Wave_t[k] = t;
}
const Variant Combos[] = {
    // Thin (19 mm of 1600) and corroded (rates x 1.5) piles 20 m longer in
    // soil of N 2 throughout.
    {"SAMPLE_THIN_CORRODED_LONG_WEAK.pxn", "SAMPLE.pxn",
     [](Project_input& d) { Thin_long(d, 19.0, 20.0), Scale_corrosion(d, 1.5), Weaken_soil(d, 2.0); }},
    {"KURODA_THIN_CORRODED_LONG_WEAK.pxn", "KURODA.pxn",
     [](Project_input& d) { Thin_long(d, 19.0, 20.0), Scale_corrosion(d, 1.5), Weaken_soil(d, 2.0); }},
    // A high, long wave on the deck of a low crest: 9 m, 14 s at SAMPLE's
    // 12 m of water, 6 m on CHANG's wall, 8 m on LIMIT2's limit-state plate.
    {"SAMPLE_HIGH_WAVE.pxn", "SAMPLE.pxn", [](Project_input& d) { High_wave(d, 9.0, 14.0); }},
    {"CHANG_HIGH_WAVE.pxn", "CHANG.pxn", [](Project_input& d) { High_wave(d, 6.0, 12.0); }},
    {"LIMIT2_HIGH_WAVE.pxn", "LIMIT2.pxn", [](Project_input& d) { High_wave(d, 8.0, 12.0); }},
    // The two rows' spacing against their diameters: the rear row one
    // diameter behind the front (the pipes touch) and 1.5 diameters.
    {"SAMPLE_ROWS_TOUCHING.pxn", "SAMPLE.pxn", [](Project_input& d) { d.Kui_pos[1] = d.Kui_dia[1] / 1000.0; }},
    {"SAMPLE_ROWS_1_5D.pxn", "SAMPLE.pxn", [](Project_input& d) { d.Kui_pos[1] = 1.5 * d.Kui_dia[1] / 1000.0; }},
};

bool Read(Sample& s, const std::string& path) {
    Silent_hooks quiet;
    if (!File_io::ReadDocument(s.prj, path, quiet)) return false;  // the sample tests report it
    File_io::Layout_fields(s.prj, &s.fields);
    s.lines = tqr::test::lines_of_crlf_text(tqr::test::read_bytes(path));
    return true;
}

// A sample changed by a variant: the record is written anew as the
// document writer lays it out (its version line kept).
bool Make_variant(const std::string& name, const std::string& base, const std::function<void(Project_input&)>& change,
                  Sample& s) {
    s.document = name;
    s.prj.Doc_name = name;
    if (!Read(s, tqr::test::document_path(base))) return false;
    change(s.prj.inp);
    std::string text;
    if (!File_io::Layout_fields(s.prj, &s.fields, &text)) return false;
    const std::string version = s.lines.at(0);
    s.lines = tqr::test::lines_of_crlf_text(text);
    s.lines.at(0) = version;
    return true;
}

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> out;
        for (const std::string& name : Sample_documents()) {
            Sample s;
            s.document = name;
            s.prj.Doc_name = name;
            if (Read(s, tqr::test::document_path(name))) out.push_back(std::move(s));
        }
        for (const Variant& v : Variants) {
            Sample s;
            if (Make_variant(v.name, v.base, v.change, s)) out.push_back(std::move(s));
        }
        return out;
    }();
    return samples;
}

const std::vector<Sample>& Combo_samples() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> out;
        for (const Variant& v : Combos) {
            Sample s;
            if (Make_variant(v.name, v.base, v.change, s)) out.push_back(std::move(s));
        }
        return out;
    }();
    return samples;
}

// The design wave's height and period together, at the low ends (a ripple
// of a millimetre and hundredths of a second, where the wave length is a
// centimetre over metres of water) and the high ends (the height the
// breaker index 0.17 L0 lets through, up to the field's 30 m, with the
// longest periods, where the water is shallow against the length), on the
// deep water of SAMPLE (14.8 m at H.H.W.L.) and the shallow of CHANG's
// wall (5 m at L.W.L.), with the troughs of the Kuroda/Hiroi formula by the
// fishing-port standard (HSECTION) and of the wave along the wall by the
// port standard (SOIHA), these two under their own H1/3, so that a standing
// trough meets waves far above it. The one-field sweeps never put the two
// together.
// Every studied tide takes the wave, its length from the period; and with
// the length given (centimetres to a metre, under the samples' periods),
// where nothing bounds kh by the period.
struct Wave_pair {
    double h, t;
    double l = 0;  // the given length (0: from the period)
};
std::vector<Wave_pair> Wave_pairs() {
    const double periods[] = {0.062, 0.08, 0.1, 0.2, 0.5, 1.0, 2.0, 4.0, 8.0, 14.0, 20.0, 30.0};
    const double heights[] = {0.001, 0.01, 0.1, 1.0, 5.0};
    std::vector<Wave_pair> out;
    for (double t : periods) {
        for (double h : heights) out.push_back({h, t});
        // The highest the breaker index lets through, to the field's
        // millimetre, within its 30 m.
        const double top = std::min(30.0, std::floor(Input_ranges::Breaker_index_a * Input_ranges::Deep_water_length(t) * 1000.0) / 1000.0);
        if (top >= 0.001 && std::none_of(std::begin(heights), std::end(heights), [&](double h) { return std::fabs(h - top) < 5e-4; }))
            out.push_back({top, t});
    }
    for (double l : {0.006, 0.01, 0.1, 1.0}) {
        for (double h : {0.001, 0.01, 0.1}) {
            if (h <= Input_ranges::Breaker_index_a * l) out.push_back({h, 0.0, l});
        }
    }
    return out;
}
std::string Wave_name(const char* base, const Wave_pair& w) {
    char text[96];
    if (w.l > 0) std::snprintf(text, sizeof text, "%s_WAVE_H%.3f_L%.3f.pxn", base, w.h, w.l);
    else std::snprintf(text, sizeof text, "%s_WAVE_H%.3f_T%.3f.pxn", base, w.h, w.t);
    std::string name = text;
    std::replace(name.begin(), name.end() - 4, '.', '_');
    return name;
}

// The Kuroda/Hiroi and along-wall samples keep their H1/3 (which decides
// whether the trough stands over the mound) under the design height HD.
bool Keeps_h13(const std::string& base) { return base == "HSECTION" || base == "SOIHA"; }

Sample Wave_sample(const char* base, const Wave_pair& w) {
    Sample s;
    auto change = [w, keep = Keeps_h13(base)](Project_input& d) {
        for (int k = 0; k < 4; ++k) {
            d.Wave_h[k] = w.h;
            if (d.Wave_h13[k] > 0 && !keep) d.Wave_h13[k] = w.h;
            if (w.l > 0) d.Wave_lsw[k] = 2, d.Wave_l[k] = w.l;
            else d.Wave_lsw[k] = 1, d.Wave_t[k] = w.t;
        }
    };
    if (!Make_variant(Wave_name(base, w), std::string(base) + ".pxn", change, s)) s.document.clear();
    return s;
}

const std::vector<Sample>& Wave_samples() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> out;
        for (const char* base : {"SAMPLE", "CHANG", "HSECTION", "SOIHA"}) {
            for (const Wave_pair& w : Wave_pairs()) {
                Sample s = Wave_sample(base, w);
                if (!s.document.empty()) out.push_back(std::move(s));
            }
        }
        return out;
    }();
    return samples;
}

// The few of them the slice takes: the ripple of 1 mm and 0.08 s (its
// length came out 0.193 m for 0.010); the same ripple with its length of
// 0.010 m given (kh = 9299: the pile wave force ended on a NaN); 0.1 m at
// 1 s in 14.8 m of water (1.561 m, not the 2.409 m of the old search); and
// the highest wave of the field at the longest period on the shallow wall,
// and on HSECTION's fishing-port standing wave, whose trough pi H^2 / L
// coth(kh) above the trough reaches past H (refused; the run used to stop
// in the trough's pressure).
const std::vector<Sample>& Wave_slice_samples() {
    static const std::vector<Sample> samples = [] {
        const std::pair<const char*, Wave_pair> picks[] = {
            {"SAMPLE", {0.001, 0.08}}, {"SAMPLE", {0.001, 0.0, 0.01}}, {"SAMPLE", {0.1, 1.0}}, {"CHANG", {30.0, 30.0}},
            {"HSECTION", {30.0, 30.0}}};
        std::vector<Sample> out;
        for (const auto& [base, w] : picks) {
            Sample s = Wave_sample(base, w);
            if (!s.document.empty()) out.push_back(std::move(s));
        }
        return out;
    }();
    return samples;
}


size_t Row_index(const Field_range* r) { return static_cast<size_t>(r - File_io::Field_ranges().data()); }

// The largest magnitude a field of `width` columns and `decimals` places
// holds with the blank before it that parts it from the value before.
double Widest(int width, int decimals, bool negative) {
    const int digits = width - 1 - (decimals > 0 ? decimals + 1 : 0) - (negative ? 1 : 0);
    return digits <= 0 ? 0.0 : std::pow(10.0, digits) - std::pow(10.0, -decimals);
}

std::string Written(double v, const Layout_field& f) {
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", f.width, std::max(f.decimals, 0), v);
    return text;
}

// The bound's value as the field can hold it: an open bound one step
// inside, a bound with finer digits than the field keeps rounded inwards,
// an upper bound past the field's columns cut to the widest it holds.
double Low_value(const Field_range& r, const Layout_field& f) {
    const double step = std::pow(10.0, -std::max(f.decimals, 0));
    double v = std::ceil(r.lo / step - 1e-9) * step;
    if (r.lo_open && v <= r.lo) v += step;
    return v + 0.0;  // never "-0.000"
}
double High_value(const Field_range& r, const Layout_field& f) {
    const double step = std::pow(10.0, -std::max(f.decimals, 0));
    const double v = std::floor(r.hi / step + 1e-9) * step;
    return std::min(v, Widest(f.width, std::max(f.decimals, 0), false));
}
double Mid_value(const Field_range& r, const Layout_field& f) {
    const double step = std::pow(10.0, -std::max(f.decimals, 0));
    const double lo = Low_value(r, f);
    const double hi = std::isfinite(r.hi) ? High_value(r, f) : std::max(2 * std::fabs(lo), lo + 1);
    return std::round((lo + hi) / 2 / step) * step;
}

double Step(const Layout_field& f) { return std::pow(10.0, -std::max(f.decimals, 0)); }
double On_step(double v, const Layout_field& f) { return std::round(v / Step(f)) * Step(f) + 0.0; }

// A value drawn log-uniformly from the range (by its magnitude, its sign
// drawn too where the range takes both), the same for the same case name:
// the sweep is repeatable.
double Log_uniform(const Field_range& r, const Layout_field& f, const std::string& name) {
    const double u = static_cast<double>(std::hash<std::string>{}(name) % 1000003) / 1000003.0;
    const double lo = Low_value(r, f);
    const double hi = std::isfinite(r.hi) ? High_value(r, f) : std::max({1000.0, 100.0 * std::fabs(lo), 1.0});
    const double top = std::max(std::fabs(lo), std::fabs(hi));
    const double bottom = lo > 0 ? lo : Step(f);
    if (!(top > bottom)) return lo;
    double v = std::exp(std::log(bottom) + u * (std::log(top) - std::log(bottom)));
    if (lo < 0 && (std::hash<std::string>{}(name + "-") % 2) == 1) v = -v;
    v = On_step(std::clamp(v, lo, hi), f);
    return std::clamp(v, lo, hi);
}

std::string Name_part(const std::string& s) {
    std::string out;
    for (char ch : s) {
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (word) out += ch;
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

std::vector<Sweep_case> Cases_of(const std::vector<Sample>& samples, const char* kind) {
    std::vector<Sweep_case> out;
    for (const Sample& s : samples) {
        Sweep_case c;
        c.document = s.document;
        c.kind = kind;
        c.name = Name_part(std::filesystem::path(s.document).stem().string());
        out.push_back(c);
    }
    return out;
}

Sweep_case Make(const Sample& s, const Layout_field& f, size_t row, const char* kind, double v) {
    Sweep_case c;
    c.document = s.document;
    c.field = f.field;
    c.row = static_cast<int>(row);
    c.kind = kind;
    c.text = Written(v, f);
    c.line = f.line;
    c.column = f.column;
    c.width = f.width;
    const std::string stem = std::filesystem::path(s.document).stem().string();
    // A test name takes letters, digits and '_' only.
    const std::string k = c.kind == "lo+1"   ? "lo_in"
                          : c.kind == "lo-1" ? "lo_out"
                          : c.kind == "hi-1" ? "hi_in"
                          : c.kind == "hi+1" ? "hi_out"
                                             : c.kind;
    c.name = Name_part(stem) + "_" + Name_part(f.field) + "_r" + std::to_string(row) + "_" + k;
    return c;
}

// The rows that bound an element, with those that apply to it as the
// sample stands.
std::vector<const Field_range*> Applying_rows(const Sample& s, const Layout_field& f) {
    const std::string base = File_io::Field_base(f.field);
    const auto dot = f.field.find(").");
    const std::string tail = dot == std::string::npos ? f.field : f.field.substr(dot + 2);
    std::vector<const Field_range*> out;
    for (const Field_range* r : Input_ranges::Rows_of(base, tail)) {
        if (File_io::Range_applies(s.prj.inp, *r, f.field)) out.push_back(r);
    }
    return out;
}

bool Representable(const Sweep_case& c) { return static_cast<int>(c.text.size()) <= c.width; }

bool Beyond(const std::string& kind) { return kind == "lo-1" || kind == "hi+1"; }

// Every kind of value of one row on one element: the three of the bounds
// and the middle, one printed digit inside and beyond each finite bound,
// 10 % and 90 % of a finite range and a log-uniform value. A value beyond
// a bound keeps the blank before it that parts it from the field before;
// the 0 of a field that reads 0 as its default is no value beyond.
std::vector<Sweep_case> All_kinds(const Sample& s, const Layout_field& f, size_t row, const Field_range& r) {
    const double step = Step(f);
    const double lo = Low_value(r, f);
    const bool finite = std::isfinite(r.hi);
    const double hi = finite ? High_value(r, f) : 0.0;
    std::vector<Sweep_case> out = {Make(s, f, row, "lo", lo), Make(s, f, row, "mid", Mid_value(r, f))};
    if (finite) out.push_back(Make(s, f, row, "hi", hi));
    if (!finite || lo + step < hi) out.push_back(Make(s, f, row, "lo+1", lo + step));
    if (!(r.zero_default && std::fabs(lo - step) < step / 2)) out.push_back(Make(s, f, row, "lo-1", lo - step));
    if (finite) {
        if (hi - step > lo) out.push_back(Make(s, f, row, "hi-1", hi - step));
        if (hi + step > r.hi) out.push_back(Make(s, f, row, "hi+1", hi + step));
        out.push_back(Make(s, f, row, "p10", On_step(lo + 0.1 * (hi - lo), f)));
        out.push_back(Make(s, f, row, "p90", On_step(lo + 0.9 * (hi - lo), f)));
    }
    Sweep_case g = Make(s, f, row, "log", 0.0);
    g = Make(s, f, row, "log", Log_uniform(r, f, g.name));
    out.push_back(g);
    std::vector<Sweep_case> kept;
    for (Sweep_case& c : out) {
        const bool blank = !c.text.empty() && c.text[0] == ' ';
        if (Representable(c) && (!Beyond(c.kind) || blank)) kept.push_back(std::move(c));
    }
    return kept;
}

}  // namespace

void PrintTo(const Sweep_case& c, std::ostream* os) { *os << c.document << " " << c.field << " = \"" << c.text << "\""; }

const std::vector<std::string>& Sample_documents() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {"SAMPLE.pxn", "LIMIT2.pxn",   "FRAME.pxn",  "CHANG.pxn", "CSTYPE.pxn",
                                        "STYPE.pxn",  "HSECTION.pxn", "KURODA.pxn", "SOIHA.pxn"};
        // Then the documents kept for the paths the samples do not take
        // (inner-excavation tips, one-row H-sections, ...), in name order.
        std::vector<std::string> kept;
        for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/tests/fixtures/documents")) {
            if (e.path().extension() == ".pxn") kept.push_back("tests/fixtures/documents/" + e.path().filename().string());
        }
        std::sort(kept.begin(), kept.end());
        out.insert(out.end(), kept.begin(), kept.end());
        return out;
    }();
    return names;
}

std::vector<Sweep_case> Combo_cases() {
    std::vector<Sweep_case> out;
    for (const Sample& s : Combo_samples()) {
        Sweep_case c;
        c.document = s.document;
        c.kind = "combo";
        c.name = Name_part(std::filesystem::path(s.document).stem().string()) + "_combo";
        out.push_back(c);
    }
    return out;
}

std::vector<Sweep_case> Wave_cases() { return Cases_of(Wave_samples(), "wave"); }

std::vector<Sweep_case> Full_cases() {
    std::vector<Sweep_case> out;
    std::set<std::string> names;
    for (const Sample& s : Samples()) {
        for (const Layout_field& f : s.fields) {
            for (const Field_range* r : Applying_rows(s, f)) {
                for (Sweep_case& c : All_kinds(s, f, Row_index(r), *r)) {
                    if (names.insert(c.name).second) out.push_back(std::move(c));
                }
            }
        }
    }
    for (Sweep_case& c : Combo_cases()) out.push_back(std::move(c));
    return out;
}

std::vector<Sweep_case> Wide_cases() {
    std::vector<Sweep_case> out;
    std::set<size_t> covered;
    // TQR_SWEEP_SAMPLE=LIMIT2.pxn takes the rows on that sample alone.
    const char* only = std::getenv("TQR_SWEEP_SAMPLE");
    for (const Sample& s : Samples()) {
        if (only != nullptr && *only != '\0' && s.document != only) continue;
        for (const Layout_field& f : s.fields) {
            for (const Field_range* r : Applying_rows(s, f)) {
                const size_t row = Row_index(r);
                if (!covered.insert(row).second) continue;
                for (Sweep_case& c : All_kinds(s, f, row, *r)) out.push_back(std::move(c));
            }
        }
    }
    for (Sweep_case& c : Combo_cases()) out.push_back(std::move(c));
    return out;
}

std::vector<Sweep_case> Slice_cases() {
    std::vector<Sweep_case> out;
    std::set<size_t> covered;
    for (const Sample& s : Samples()) {
        for (const Layout_field& f : s.fields) {
            for (const Field_range* r : Applying_rows(s, f)) {
                const size_t row = Row_index(r);
                if (!covered.insert(row).second) continue;
                Sweep_case lo = Make(s, f, row, "lo", Low_value(*r, f));
                if (Representable(lo)) out.push_back(lo);
                if (!std::isfinite(r->hi)) continue;
                Sweep_case hi = Make(s, f, row, "hi", High_value(*r, f));
                if (Representable(hi)) out.push_back(hi);
            }
        }
    }
    for (Sweep_case& c : Combo_cases()) out.push_back(std::move(c));
    for (Sweep_case& c : Cases_of(Wave_slice_samples(), "wave")) out.push_back(std::move(c));
    return out;
}

std::vector<int> Rows_without_case() {
    std::set<size_t> covered;
    for (const Sweep_case& c : Slice_cases()) covered.insert(static_cast<size_t>(c.row));
    std::vector<int> out;
    for (size_t i = 0; i < File_io::Field_ranges().size(); ++i) {
        if (!covered.count(i)) out.push_back(static_cast<int>(i));
    }
    return out;
}

std::string Edited_document(const Sweep_case& c) {
    for (const Sample& s : Combo_samples()) {
        if (s.document == c.document && c.line == 0) return tqr::test::crlf_text_of_lines(s.lines);
    }
    if (c.kind == "wave") {
        for (const Sample& s : Wave_slice_samples()) {
            if (s.document == c.document) return tqr::test::crlf_text_of_lines(s.lines);
        }
        for (const Sample& s : Wave_samples()) {
            if (s.document == c.document) return tqr::test::crlf_text_of_lines(s.lines);
        }
    }
    for (const Sample& s : Samples()) {
        if (s.document != c.document) continue;
        std::vector<std::string> lines = s.lines;
        std::string& l = lines.at(static_cast<size_t>(c.line - 1));
        const size_t end = static_cast<size_t>(c.column - 1 + c.width);
        if (l.size() < end) l.append(end - l.size(), ' ');
        l.replace(static_cast<size_t>(c.column - 1), static_cast<size_t>(c.width), c.text);
        return tqr::test::crlf_text_of_lines(lines);
    }
    return {};
}

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The stops a method gives outside its domain: the run ends with the
// engine's own message naming the condition, and the field's value is the
// way into it. Each with the field (its base name) that leads there.
struct Domain_stop {
    const char* field;
    const char8_t* words;  // a part of the engine's message (UTF-8)
};
constexpr Domain_stop Domain_stops[] = {
    // A curtain plate that no bar of the list reinforces: the design is to
    // change (the message names the plate thickness and the bar pitch).
    {"*", u8"最大鉄筋(D41)でも"},
    // A cover at or beyond the plate thickness leaves no effective depth.
    {"CW_cover", u8"カーテン版の有効高さが 0 以下です"},
    // An H-section that corrosion eats through (the message names the rate
    // and the service life).
    {"Hsec_h", u8"腐食後の桁高 H が 0 以下になります"},
    {"Hsec_b", u8"腐食後のフランジ幅 B が 0 以下になります"},
    // A pile so long in the ground that the transfer matrices lose their
    // digits; beyond beta l of 3 it acts as semi-infinite.
    {"Kui_len", u8"杭の根入れ部が長すぎて"},
    // The same bound reached by a beta grown from a small section or one
    // reduced far below its whole (the message names the section, the rates
    // and Kh beside the length).
    {"Kui_reduce1", u8"杭の根入れ部が長すぎて"},
    {"Kui_reduce2", u8"杭の根入れ部が長すぎて"},
    {"Doso_kh", u8"杭の根入れ部が長すぎて"},
    {"Kui_dia", u8"杭の根入れ部が長すぎて"},
    {"Kui_t1", u8"杭の根入れ部が長すぎて"},
    {"Kui_t2", u8"杭の根入れ部が長すぎて"},
    {"Hsec_h", u8"杭の根入れ部が長すぎて"},
    {"Hsec_b", u8"杭の根入れ部が長すぎて"},
    {"Hsec_tw", u8"杭の根入れ部が長すぎて"},
    {"Hsec_tf", u8"杭の根入れ部が長すぎて"},
    // A plate thicker than its cover but not than the centroid of the bar
    // the limit-state check comes to (up to 30 mm below the cover for D41).
    {"CW_dim", u8"カーテン版の有効高さが 0 以下です"},
};

bool Is_domain_stop(const Sweep_case& c, const std::string& err) {
    for (const Domain_stop& d : Domain_stops) {
        const bool field = std::string(d.field) == "*" || c.field.empty() || File_io::Field_base(c.field) == d.field;
        if (field && Has(err, reinterpret_cast<const char*>(d.words))) return true;
    }
    return false;
}

// The governing line of a run whose governing check is OUT at a ratio of
// 1.000: a shortfall that reads as a design at its limit.
bool Tie_out(const std::string& out) {
    const auto at = out.find("governing: ");
    if (at == std::string::npos) return false;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    return Has(line, "ratio 1.000 ") && Has(line, " OUT");
}

// The captions under which the input checks and the document reader refuse
// what they read.
bool Refused_by_checks(const std::string& err) {
    for (const char8_t* caption : {u8"入力エラー", u8"設定エラー", u8"入力値エラー", u8"ﾌｧｲﾙが壊れています",
                                         u8"ﾌｧｲﾙに使えない値があります"}) {
        if (Has(err, reinterpret_cast<const char*>(caption))) return true;
    }
    return false;
}

// A refusal names the field by its label (its unit left out, as a check's
// own words name it: "杭長(前杭側)は…") or by the screen it is on.
bool Names_the_field(const std::string& field, const std::string& err) {
    // A design of several extremes: the refusal names whichever field it
    // refuses, by its screen and label ("杭寸法「杭厚さ１ (mm)」").
    if (field.empty()) return Has(err, reinterpret_cast<const char*>(u8"「"));
    std::string caption = tqr::text::cp932_to_utf8_lossy(File_io::Field_caption(field));
    for (const char8_t* open : {u8" (", u8"(", u8"（", u8"〔"}) {
        const auto cut = caption.find(reinterpret_cast<const char*>(open));
        if (cut != std::string::npos && cut > 0) caption.erase(cut);
    }
    const std::string screen = tqr::text::cp932_to_utf8_lossy(File_io::Field_screen(field));
    return (!caption.empty() && Has(err, caption)) || (!screen.empty() && Has(err, screen));
}

}  // namespace

Run_result Run_case(const Sweep_case& c) {
    tqr::test::ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) folder.add_program(p);
    folder.add_all_data();
    tqr::test::TempFolder docs;
    const std::string doc = docs.file(std::filesystem::path(c.document).filename().string());
    tqr::test::write_bytes(doc, Edited_document(c));
    const auto run = folder.run("tqr_run", {doc});
    const std::string& err = run.err;
    const bool beyond = Beyond(c.kind);
    if (Has(err, "nan") || Has(run.out, " nan") || Has(run.out, "-inf")) return {Outcome::no_result, "a NaN:\n" + err + run.out};
    if (run.exit_code == 0 && Has(run.out, "verdict: ") && !Has(run.out, "verdict: no result")) {
        if (beyond) return {Outcome::accepted_beyond, "a value beyond the bound ran:\n" + run.out};
        if (Tie_out(run.out)) return {Outcome::tie_out, run.out};
        return {Outcome::verdict, ""};
    }
    if (Refused_by_checks(err)) {
        if (Names_the_field(c.field, err)) return {Outcome::refused, err};
        return {Outcome::no_result, "refused without naming the field:\n" + err};
    }
    if (Is_domain_stop(c, err)) {
        if (beyond) return {Outcome::accepted_beyond, "a value beyond the bound reached the engines:\n" + err};
        return {Outcome::domain_stop, err};
    }
    return {Outcome::no_result, err.empty() ? run.out : err};
}

}  // namespace sweep
