// Writes the installed steel catalogues from the standard sizes below, with
// the section values computed by the engine's section formulas:
//   Kt_s_jpn.kui  steel pipe piles (JIS A 5525 diameters and wall thicknesses)
//   Hk_s_jpn.kui  rolled H-sections (JIS G 3192 sizes used as piles)
//   Hko_name.dat  the H-section grade-name switch, 0 (SHK400M / SHK490M)
// Usage: kui_gen <folder>. The output is the same bytes on every run; a test
// regenerates it and compares it with the committed files.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cwdk.h"
#include "tqr_text.h"

namespace {

struct Pipe {
    double d;                  // outer diameter, mm
    std::vector<double> t;     // wall thicknesses, mm
};

// Outer diameters from 318.5 to 2000 mm with their usual wall thicknesses.
const std::vector<Pipe> kPipes = {
    {318.5, {6.9, 10.3}},
    {355.6, {6.4, 7.9, 9.5, 11.1, 12.7}},
    {406.4, {6.4, 7.9, 9.5, 12.7}},
    {457.2, {6.4, 7.9, 9.5, 12.7}},
    {500.0, {9.0, 10.0, 12.0, 14.0}},
    {508.0, {6.4, 7.9, 9.5, 12.7}},
    {600.0, {9.0, 10.0, 12.0, 14.0, 16.0}},
    {609.6, {9.0, 9.5, 12.0, 12.7, 14.0, 16.0}},
    {700.0, {9.0, 10.0, 12.0, 14.0, 16.0}},
    {711.2, {9.0, 12.0, 14.0, 16.0}},
    {800.0, {9.0, 10.0, 12.0, 14.0, 16.0, 19.0}},
    {812.8, {9.0, 12.0, 14.0, 16.0, 19.0}},
    {900.0, {12.0, 14.0, 16.0, 19.0, 22.0}},
    {914.4, {12.0, 14.0, 16.0, 19.0}},
    {1000.0, {12.0, 14.0, 16.0, 19.0, 22.0, 25.0}},
    {1016.0, {12.0, 14.0, 16.0, 19.0, 22.0}},
    {1100.0, {12.0, 14.0, 16.0, 19.0, 22.0, 25.0}},
    {1200.0, {14.0, 16.0, 19.0, 22.0, 25.0}},
    {1300.0, {14.0, 16.0, 19.0, 22.0, 25.0}},
    {1400.0, {14.0, 16.0, 19.0, 22.0, 25.0}},
    {1500.0, {16.0, 19.0, 22.0, 25.0}},
    {1600.0, {16.0, 19.0, 22.0, 25.0}},
    {1700.0, {16.0, 19.0, 22.0, 25.0}},
    {1800.0, {19.0, 22.0, 25.0}},
    {1900.0, {19.0, 22.0, 25.0}},
    {2000.0, {19.0, 22.0, 25.0}},
};

struct HSize {
    double h, b, tw, tf;  // mm
};
struct HSeries {
    const char* name;  // ASCII, at most 10 characters
    std::vector<HSize> sizes;
};
struct HGroup {
    std::vector<HSeries> series;
};

// Wide-flange, medium-flange and narrow-flange H-sections.
const std::vector<HGroup> kHGroups = {
    {{
        {"H-200", {{200, 200, 8, 12}, {200, 204, 12, 12}}},
        {"H-250", {{250, 250, 9, 14}, {250, 255, 14, 14}}},
        {"H-300", {{294, 302, 12, 12}, {300, 300, 10, 15}, {300, 305, 15, 15}}},
        {"H-350", {{344, 348, 10, 16}, {350, 350, 12, 19}, {350, 357, 19, 19}}},
        {"H-400", {{394, 398, 11, 18}, {400, 400, 13, 21}, {414, 405, 18, 28}, {428, 407, 20, 35}}},
    }},
    {{
        {"H-194x150", {{194, 150, 6, 9}}},
        {"H-244x175", {{244, 175, 7, 11}}},
        {"H-294x200", {{294, 200, 8, 12}}},
        {"H-340x250", {{340, 250, 9, 14}}},
        {"H-390x300", {{390, 300, 10, 16}}},
        {"H-440x300", {{440, 300, 11, 18}}},
        {"H-488x300", {{488, 300, 11, 18}}},
        {"H-588x300", {{588, 300, 12, 20}}},
    }},
    {{
        {"H-400x200", {{400, 200, 8, 13}}},
        {"H-450x200", {{450, 200, 9, 14}}},
        {"H-500x200", {{500, 200, 10, 16}}},
        {"H-600x200", {{600, 200, 11, 17}}},
    }},
};

std::string fmt(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}
std::string fmt_int(const char* f, int v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

const char* const kEol = "\r\n";

// One group line and its rows. Columns of 11 characters, each value
// right-justified with at least one blank before it.
std::string pipe_group(const Pipe& p) {
    std::string s = fmt("%11.1f", p.d) + fmt_int("%11d", static_cast<int>(p.t.size())) + kEol;
    for (double t : p.t) {
        double A = 0, I = 0;
        set_I(p.d / 1000.0, t / 1000.0, A, I);  // m2, m4
        const double a_cm2 = A * 1e4, i_cm4 = I * 1e8;
        const double z_cm3 = i_cm4 / (p.d / 20.0);  // I / (D / 2), D in cm
        const double r_cm = std::sqrt(i_cm4 / a_cm2);
        // I to 0.01 cm4: the report prints it to 1 cm4, and a value held
        // to 0.1 would be rounded twice there (267050.45 to 267050.5 to
        // 267051).
        s += fmt("%11.1f", t) + fmt("%11.3f", a_cm2) + fmt("%11.2f", i_cm4) + fmt("%11.2f", z_cm3) +
             fmt("%11.3f", r_cm) + kEol;
    }
    return s;
}

std::string pipe_catalogue() {
    // The first line counts the groups the engine reads; the front end reads
    // one group more. That group repeats the last diameter, so that every
    // size the front end offers is one the engine finds.
    std::string s = fmt_int("%11d", static_cast<int>(kPipes.size())) + kEol;
    for (const Pipe& p : kPipes) s += pipe_group(p);
    s += pipe_group(kPipes.back());
    return s;
}

std::string h_row(const HSize& z) {
    double A = 0, Ix = 0, Iy = 0;
    set_I_h(z.h / 1000, z.b / 1000, z.tw / 1000, z.tf / 1000, 0, A, Ix);
    set_I_h(z.h / 1000, z.b / 1000, z.tw / 1000, z.tf / 1000, 1, A, Iy);
    const double a = A * 1e4, ix = Ix * 1e8, iy = Iy * 1e8;
    const double zx = ix / (z.h / 20.0), zy = iy / (z.b / 20.0);
    // The fifth value (a maker's table gives the fillet radius there) is read
    // by no program; the section values leave the fillets out.
    return fmt("%10.1f", z.h) + fmt("%10.1f", z.b) + fmt("%10.1f", z.tw) + fmt("%10.1f", z.tf) +
           fmt("%10.1f", 0.0) + fmt("%10.3f", a) + fmt("%10.1f", ix) + fmt("%10.1f", iy) +
           fmt("%10.2f", zx) + fmt("%10.2f", zy) + fmt("%10.3f", std::sqrt(ix / a)) +
           fmt("%10.3f", std::sqrt(iy / a)) + kEol;
}

std::string h_catalogue() {
    int total = 0;
    for (const HGroup& g : kHGroups) total += static_cast<int>(g.series.size());
    std::string s = fmt_int("%10d", static_cast<int>(kHGroups.size())) + fmt_int("%10d", total) + kEol;
    for (const HGroup& g : kHGroups) {
        s += fmt_int("%10d", static_cast<int>(g.series.size())) + kEol;
        for (const HSeries& r : g.series) {
            char name[16];
            std::snprintf(name, sizeof name, "%10s", r.name);
            s += name + fmt_int("%10d", static_cast<int>(r.sizes.size())) + kEol;
            for (const HSize& z : r.sizes) s += h_row(z);
        }
    }
    return s;
}

bool write(const std::string& folder, const char* name, const std::string& bytes) {
    std::string error;
    if (tqr::text::write_file_atomic(folder + "/" + name, bytes, &error)) return true;
    std::fprintf(stderr, "%s\n", tqr::text::cp932_to_utf8_lossy(error).c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kui_gen <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = write(folder, "Kt_s_jpn.kui", pipe_catalogue()) &&
                    write(folder, "Hk_s_jpn.kui", h_catalogue()) &&
                    write(folder, "Hko_name.dat", std::string("0") + kEol);
    return ok ? 0 : 1;
}
