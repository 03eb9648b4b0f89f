// The calculation input between the front end's writer and the two engines'
// readers, through its one layout (Dmv_win_cal.h): for the bundled samples
// and variants of them that reach the lines the samples do not, the text the
// writer puts is exactly what the layout describes (each field in its width,
// each label and heading in its place), and every number that tqrchk and
// tqrcal take from it is the value written in that line and field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Dmv_win_cal.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "chk.h"
#include "gaibu.h"
#include "inp_gaibu.h"
#include "inp_rec.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using Dmv_win_cal::Cal;
using Place = std::pair<int, int>;  // line of the file, field of the line (both 1-based)

// The layout's own reading of a text: the walk over its lines, each line cut
// at the widths of its fields. It stops the test at the first line that is
// not what the layout says, and keeps every value by its place, the name the
// layout gives it and the lines each line of the layout was found at.
class Layout_reading {
public:
    explicit Layout_reading(const std::string& bytes) {
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = bytes.find("\r\n", at);
            if (end == std::string::npos) {
                ADD_FAILURE() << "a line without CR LF at the end";
                break;
            }
            lines_.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
    }

    void heading(const char* text) {
        const std::string& l = next();
        EXPECT_EQ(l, text) << where();
    }
    int count(Cal id, int r) const { return last_.at({static_cast<int>(id), r}); }

    void line(Cal id, int r, int k) {
        const Dmv_win_cal::Line& l = Dmv_win_cal::line_of(id);
        const std::string& text = next();
        visited.insert(id);
        lines_of[id].push_back(lno_);
        switch (l.kind) {
        case Dmv_win_cal::Kind::version:
            ASSERT_EQ(text.size(), 7u) << where();
            EXPECT_EQ(text.front(), ' ');
            EXPECT_EQ(text.back(), ' ');
            keep(1, std::atof(text.c_str()), "Ver_num", 0);
            return;
        case Dmv_win_cal::Kind::text: return;
        case Dmv_win_cal::Kind::constant:
            // The constant stands for a value of 0 in its first field.
            EXPECT_EQ(text, l.label) << where();
            keep(1, 0.0, "", 0);
            return;
        case Dmv_win_cal::Kind::data: break;
        }
        size_t pos = 0;
        int n = l.n;
        if (id == Cal::soil_layer) {
            // The last field by the layer's K method (its fifth field).
            const int method = std::atoi(text.substr(8 + 8 + 8 + 4, 4).c_str());
            n = method == Dmv_win_cal::K_METHOD_KH || method == Dmv_win_cal::K_METHOD_E0 ? 7 : 6;
        }
        for (int i = 0; i < n; ++i) {
            Dmv_win_cal::Field f = l.field[static_cast<size_t>(i)];
            if (id == Cal::soil_layer && i == 6 && last_field_e0(text)) f = Dmv_win_cal::SOIL_E0;
            ASSERT_LE(pos + static_cast<size_t>(f.width), text.size()) << where();
            const std::string cell = text.substr(pos, static_cast<size_t>(f.width));
            // Right-justified with a blank before it, a number and nothing else.
            EXPECT_EQ(cell[0], ' ') << where() << " field " << i + 1;
            char* end = nullptr;
            const double v = std::strtod(cell.c_str(), &end);
            EXPECT_EQ(*end, '\0') << where() << " field " << i + 1 << " [" << cell << "]";
            keep(i + 1, v, Dmv_win_cal::field_name(f, r, k), static_cast<int>(pos) + 1);
            if (i == 0) last_[{static_cast<int>(id), r}] = static_cast<int>(v);
            pos += static_cast<size_t>(f.width);
        }
        std::string rest = text.substr(pos);
        if (id == Cal::soil_layer && n == 6) {
            EXPECT_EQ(rest, Dmv_win_cal::SOIL_NO_COEFFICIENT) << where();
            keep(7, 0.0, "", static_cast<int>(pos) + 1);
            return;
        }
        if (id == Cal::gpow_case) {
            EXPECT_EQ(rest.rfind(Dmv_win_cal::GPOW_NAME_GAP, 0), 0u) << where();
            return;
        }
        if (l.tab > 0) {
            ASSERT_GE(text.size(), static_cast<size_t>(l.tab - 1)) << where();
            EXPECT_EQ(rest.substr(0, l.tab - 1 - pos), std::string(l.tab - 1 - pos, ' ')) << where();
            rest = text.substr(static_cast<size_t>(l.tab - 1));
        }
        EXPECT_EQ(rest, l.label) << where();
    }

    bool whole() const { return lno_ == static_cast<int>(lines_.size()); }

    struct Value {
        double v;
        std::string name;
        int column;
    };
    std::map<Place, Value> values;
    std::set<Cal> visited;
    std::map<Cal, std::vector<int>> lines_of;

private:
    const std::string& next() {
        static const std::string none;
        if (lno_ >= static_cast<int>(lines_.size())) {
            ADD_FAILURE() << "the text ends before the layout";
            return none;
        }
        return lines_[static_cast<size_t>(lno_++)];
    }
    std::string where() const { return "line " + std::to_string(lno_); }
    void keep(int field, double v, const std::string& name, int column) { values[{lno_, field}] = {v, name, column}; }
    bool last_field_e0(const std::string& text) const {
        return std::atoi(text.substr(8 + 8 + 8 + 4, 4).c_str()) == Dmv_win_cal::K_METHOD_E0;
    }

    std::vector<std::string> lines_;
    int lno_ = 0;
    std::map<std::pair<int, int>, int> last_;
};

// The numbers a reader took, by their place.
std::map<Place, double>* taken = nullptr;
void take(int line, int field, double v) { (*taken)[{line, field}] = v; }

struct Taken_by_reader {
    std::map<Place, double> values;
    Taken_by_reader() {
        taken = &values;
        Dmv_win_cal::value_seam = take;
    }
    ~Taken_by_reader() {
        Dmv_win_cal::value_seam = nullptr;
        taken = nullptr;
    }
};

// Runs `read` in a fresh folder holding the bytes as the calculation input
// and the installed H-section catalogue (tqrchk's series names).
template <class Read>
std::map<Place, double> read_in_folder(const std::string& bytes, Read read) {
    tqr::test::TempFolder dir;
    tqr::test::write_bytes(dir.file(Dmv_win_cal::CAL_FILE), bytes);
    std::filesystem::copy_file(tqr::test::build_program_folder() + "/Hk_s_jpn.kui", dir.file("Hk_s_jpn.kui"));
    char old[4096];
    EXPECT_NE(getcwd(old, sizeof old), nullptr);
    EXPECT_EQ(chdir(dir.path().c_str()), 0);
    Taken_by_reader t;
    read();
    EXPECT_EQ(chdir(old), 0);
    return t.values;
}

std::map<Place, double> taken_by_tqrchk(const std::string& bytes) {
    return read_in_folder(bytes, [] {
        auto ck = std::make_unique<Chk>();
        read_cal(*ck);
    });
}

std::map<Place, double> taken_by_tqrcal(const std::string& bytes) {
    return read_in_folder(bytes, [] {
        auto g = std::make_unique<gaibu>();
        auto r = std::make_unique<inp_rec>();
        g->pai = 3.141592653589793;
        g->w0 = 10.1;
        testing::internal::CaptureStdout();
        inp_gaib(*g, *r);
        testing::internal::GetCapturedStdout();
        if (r->chwrite != nullptr) std::fclose(r->chwrite);
    });
}

// A sample, changed by `change`.
struct Input {
    const char* document;
    void (*change)(Project_input&);
    const char* what;
};

void road_bridge_tip(Project_input& d, int16_t tip) {
    d.Tip_method = tip;
    for (int r = 0; r < 2; ++r) d.Drv_ntip2[r] = d.Drv_ntip3[r] = 30.0, d.Drv_qu[r] = 500.0;
}

// SAMPLE's first load case (H.H.W.L, crest) given as two rows, from the
// superstructure top (6.0 m) to its bottom (3.0 m) and on to the curtain
// plate's bottom (-5.0 m), above the ground (-12.0 m).
void load_rows(Project_input& d) {
    GPow_rec& g = d.GPow_load[0];
    g.GPow_rows = 2;
    g.GPow_x1[0] = 6.0, g.GPow_q1[0] = 10.0, g.GPow_x2[0] = 3.0, g.GPow_q2[0] = 15.0;
    g.GPow_x1[1] = 3.0, g.GPow_q1[1] = 15.0, g.GPow_x2[1] = -5.0, g.GPow_q2[1] = 20.5;
}

const Input INPUTS[] = {
    {"SAMPLE.pxn", nullptr, "two rows, Goda"},
    {"CHANG.pxn", nullptr, "Chang's method"},
    {"CSTYPE.pxn", nullptr, "C-type ground"},
    {"FRAME.pxn", nullptr, "frame, two rows"},
    {"HSECTION.pxn", nullptr, "H piles, Kuroda/Hiroi"},
    {"KURODA.pxn", nullptr, "road-bridge tip 1"},
    {"LIMIT2.pxn", nullptr, "limit states"},
    {"SOIHA.pxn", nullptr, "wave along the structure"},
    {"STYPE.pxn", nullptr, "fishing-port tip"},
    {"KURODA.pxn", [](Project_input& d) { road_bridge_tip(d, 2); }, "road-bridge tip 2"},
    {"KURODA.pxn", [](Project_input& d) { road_bridge_tip(d, 3); }, "road-bridge tip 3"},
    {"KURODA.pxn", [](Project_input& d) { road_bridge_tip(d, 5); }, "road-bridge tip 5"},
    {"KURODA.pxn", [](Project_input& d) { road_bridge_tip(d, 4); }, "road-bridge tip 4 (no value lines)"},
    {"SAMPLE.pxn", load_rows, "direct loads"},
};

std::string written(const Input& in, Project* prj) {
    Silent_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(*prj, tqr::test::document_path(in.document), ui));
    if (in.change != nullptr) in.change(prj->inp);
    prj->Ver_num = 10110;  // as the calculation run sets it from the version file
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(*prj, &bytes, &error)) << tqr::text::cp932_to_utf8_lossy(error);
    return bytes;
}

// Every number a reader took stands in the layout's place it was taken
// from, with the value written there; and every data line of the layout gave
// the reader a value, but those it passes over.
void expect_read_as_written(const char* reader, const std::map<Place, double>& got, const Layout_reading& layout,
                            const std::set<Cal>& passed_over) {
    for (const auto& [place, v] : got) {
        auto it = layout.values.find(place);
        if (it == layout.values.end()) {
            ADD_FAILURE() << reader << " took line " << place.first << " field " << place.second
                          << ", which the layout does not have";
            continue;
        }
        EXPECT_EQ(v, it->second.v) << reader << " line " << place.first << " field " << place.second << " ("
                                   << it->second.name << ")";
    }
    std::set<int> lines_taken;
    for (const auto& entry : got) lines_taken.insert(entry.first.first);
    for (const auto& [id, lines] : layout.lines_of) {
        const Dmv_win_cal::Kind kind = Dmv_win_cal::line_of(id).kind;
        if (kind == Dmv_win_cal::Kind::text) continue;
        for (int lno : lines) {
            EXPECT_EQ(lines_taken.count(lno), passed_over.count(id) ? 0u : 1u)
                << reader << " line " << lno << " (data number " << Dmv_win_cal::line_of(id).seq << ")";
        }
    }
}

TEST(DmvWinCal, SamplesAreWrittenAsTheLayoutSaysAndReadBackByBothReaders) {
    std::set<Cal> visited;
    for (const Input& in : INPUTS) {
        SCOPED_TRACE(std::string(in.document) + ": " + in.what);
        Project prj;
        const std::string bytes = written(in, &prj);
        ASSERT_FALSE(bytes.empty());

        Layout_reading layout(bytes);
        Dmv_win_cal::walk_dmv_win_cal(layout);
        EXPECT_TRUE(layout.whole()) << "the text goes on past the layout";
        visited.insert(layout.visited.begin(), layout.visited.end());

        // The writer's list of its fields names each as the layout does, in
        // its line and column, with the value it holds.
        std::vector<File_io::Layout_field> fields;
        ASSERT_TRUE(File_io::Layout_fields(prj, &fields));
        std::map<std::pair<int, int>, const Layout_reading::Value*> by_column;
        for (const auto& [place, v] : layout.values) by_column[{place.first, v.column}] = &v;
        for (const File_io::Layout_field& f : fields) {
            auto it = by_column.find({f.line, f.column});
            ASSERT_NE(it, by_column.end()) << f.field << " at line " << f.line << " column " << f.column;
            EXPECT_EQ(it->second->name, f.field) << "line " << f.line;
            EXPECT_NEAR(it->second->v, f.value, 0.5 * std::pow(10.0, -f.decimals) + 1e-9) << f.field;
        }

        // The series of line 80 is taken by neither reader (tqrchk names the
        // series from the catalogue), nor the unused slope of line 84 by the
        // check list.
        expect_read_as_written("tqrchk", taken_by_tqrchk(bytes), layout, {Cal::hsec_series, Cal::bearing_slope});
        expect_read_as_written("tqrcal", taken_by_tqrcal(bytes), layout, {Cal::hsec_series});
    }
    // Every line of the layout is met by one input at least.
    for (int i = 0; i < static_cast<int>(Cal::count_); ++i) {
        EXPECT_TRUE(visited.count(static_cast<Cal>(i))) << "no input reaches data number " << Dmv_win_cal::CAL_LINES[static_cast<size_t>(i)].seq
                                                        << " (line " << i << " of the table)";
    }
}

}  // namespace
