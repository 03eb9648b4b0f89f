#include "range_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "Field_label.h"
#include "File_io.h"
#include "Input_ranges.h"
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

bool Read(Sample& s, const std::string& path) {
    Silent_hooks quiet;
    if (!File_io::ReadDocument(s.prj, path, quiet)) return false;  // the sample tests report it
    File_io::Layout_fields(s.prj, &s.fields);
    s.lines = tqr::test::lines_of_crlf_text(tqr::test::read_bytes(path));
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
            s.document = v.name;
            s.prj.Doc_name = v.name;
            if (!Read(s, tqr::test::document_path(v.base))) continue;
            v.change(s.prj.inp);
            std::string text;
            if (!File_io::Layout_fields(s.prj, &s.fields, &text)) continue;
            const std::string version = s.lines.at(0);
            s.lines = tqr::test::lines_of_crlf_text(text);
            s.lines.at(0) = version;
            out.push_back(std::move(s));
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
    c.name = Name_part(stem) + "_" + Name_part(f.field) + "_r" +
             std::to_string(row) + "_" + kind;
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

std::vector<Sweep_case> Full_cases() {
    std::vector<Sweep_case> out;
    std::set<std::string> names;
    for (const Sample& s : Samples()) {
        for (const Layout_field& f : s.fields) {
            for (const Field_range* r : Applying_rows(s, f)) {
                const size_t row = Row_index(r);
                std::vector<Sweep_case> three = {Make(s, f, row, "lo", Low_value(*r, f)),
                                                 Make(s, f, row, "mid", Mid_value(*r, f))};
                if (std::isfinite(r->hi)) three.push_back(Make(s, f, row, "hi", High_value(*r, f)));
                for (Sweep_case& c : three) {
                    if (Representable(c) && names.insert(c.name).second) out.push_back(std::move(c));
                }
            }
        }
    }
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
};

bool Is_domain_stop(const Sweep_case& c, const std::string& err) {
    for (const Domain_stop& d : Domain_stops) {
        const bool field = std::string(d.field) == "*" || File_io::Field_base(c.field) == d.field;
        if (field && Has(err, reinterpret_cast<const char*>(d.words))) return true;
    }
    return false;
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
    if (run.exit_code == 0 && Has(run.out, "verdict: ") && !Has(run.out, "verdict: no result")) {
        return {Outcome::verdict, ""};
    }
    if (Refused_by_checks(err)) {
        if (Names_the_field(c.field, err)) return {Outcome::refused, err};
        return {Outcome::no_result, "refused without naming the field:\n" + err};
    }
    if (Is_domain_stop(c, err)) return {Outcome::domain_stop, err};
    return {Outcome::no_result, err.empty() ? run.out : err};
}

}  // namespace sweep
