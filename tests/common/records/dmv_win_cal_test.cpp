// The calculation input between the front end's writer and the two engines'
// readers, through its one layout (Dmv_win_cal.h): for the bundled samples
// and variants of them that reach the lines the samples do not, the text the
// writer puts is exactly what the layout describes (each field in its width,
// each label and heading in its place), every number that tqrchk and tqrcal
// take from it is the value written in that line and field, and the values
// both keep as written are the same in the check list's record and in the
// calculation's.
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
#include "Project_input.h"
#include "chk.h"
#include "gaibu.h"
#include "inp_gaibu.h"
#include "inp_range.h"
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

// What a reader made of the text: the numbers it took by their place, and
// the records it filled.
struct Tqrchk_read {
    std::map<Place, double> taken;
    std::unique_ptr<Chk> ck = std::make_unique<Chk>();
};
struct Tqrcal_read {
    std::map<Place, double> taken;
    std::unique_ptr<gaibu> g = std::make_unique<gaibu>();
    std::unique_ptr<inp_rec> r = std::make_unique<inp_rec>();
};

Tqrchk_read read_by_tqrchk(const std::string& bytes) {
    Tqrchk_read res;
    res.taken = read_in_folder(bytes, [&res] { read_cal(*res.ck); });
    return res;
}

Tqrcal_read read_by_tqrcal(const std::string& bytes) {
    Tqrcal_read res;
    res.taken = read_in_folder(bytes, [&res] {
        res.g->pai = 3.141592653589793;
        res.g->w0 = 10.1;
        testing::internal::CaptureStdout();
        inp_gaib(*res.g, *res.r);
        testing::internal::GetCapturedStdout();
        if (res.r->chwrite != nullptr) std::fclose(res.r->chwrite);
        res.r->chwrite = nullptr;
    });
    return res;
}

// One value as each reader keeps it: the check list by the record's name,
// the calculation under its own.
struct Kept {
    std::string name;
    double chk, cal;
};

// The values that both readers keep as written (the calculation turns the
// other levels into depths, scales the dimensions and resolves defaults).
std::vector<Kept> kept_by_both(const Chk& ck, const gaibu& g, const inp_rec& r) {
    std::vector<Kept> v = {
        {"Struct_type", double(ck.Struct_type), double(g.kozo_sw)},
        {"Pile_rows", double(ck.Pile_rows), double(g.kui_hon)},
        {"Design_code", double(ck.Design_code), double(g.kijun_sw)},
        {"Wave_formula", double(ck.Wave_formula), double(g.hats_sw)},
        {"Calc_method", double(ck.Calc_method), double(g.kei_sw)},
        {"Level(1)", ck.Level[1], g.ref_el},
        {"Kh_switch", double(ck.Kh_switch), double(g.kh_sw)},
        {"Spring_method", double(ck.Spring_method), double(g.kv_sw)},
        {"Cp_rate", ck.Cp_rate, g.boshoku_rt},
        {"Cp_years", double(ck.Cp_years), g.boshoku_y},
        {"Service_life", double(ck.Service_life), g.taiyo_y},
        {"Jbk_n", double(ck.Jbk_n), double(g.jbu_n)},
        {"Jbk_gamma(0)", ck.Jbk_gamma[0], r.brk_name.w_air[0]},
        {"Jbk_gamma(1)", ck.Jbk_gamma[1], r.brk_name.w_wat[0]},
        {"CW_type", double(ck.CW_type), double(g.cw_type)},
        {"CW_overhang_sw", double(ck.CW_overhang_sw), double(g.cw_hari_sw)},
        {"CW_gamma(0)", ck.CW_gamma[0], g.cw_w_air},
        {"CW_pitch(0)", ck.CW_pitch[0], g.cw_pitch},
        {"CW_cover(1)", ck.CW_cover[1], g.cw_cover2},
        {"CW_sides", double(ck.CW_sides), double(g.cw_ryomen_sw)},
        {"CW_pile_dist", ck.CW_pile_dist, g.cw_kyori},
        {"Concrete_fck(0)", ck.Concrete_fck[0], g.fck_jbu},
        {"Concrete_fck(1)", ck.Concrete_fck[1], g.fck_cw},
        {"Pile_tip", double(ck.Pile_tip), double(g.sentan_sw)},
        {"Joint_reduce", ck.Joint_reduce, g.tugite_teigen},
        {"Head_cut", double(ck.Head_cut), double(g.cut_sw)},
        {"Buckling_method", double(ck.Buckling_method), double(g.zakutu_sw)},
        {"Kui_catalog(1)", double(ck.Kui_catalog[1]), double(g.cat_sw[1])},
        {"Embed_check", double(ck.Embed_check), double(g.neire_sw)},
        {"Drive_method", double(ck.Drive_method), double(g.dasetu_sw)},
        {"Friction_spec", double(ck.Friction_spec), double(g.syumen_sw)},
        {"Drive_tech", double(ck.Drive_tech), double(g.uckm_sw)},
        {"Pile_weight(1)", double(ck.Pile_weight[1]), double(g.jiju_hiki_sw)},
        {"Kh_alpha(0)", ck.Kh_alpha[0], g.alpha_n},
        {"Cs_method", double(ck.Cs_method), double(g.cs_sw)},
        {"CW_weight_in_pile", double(ck.CW_weight_in_pile), double(g.cw_jyu_sw)},
        {"Design_method", double(ck.Design_method), double(g.sekkei_sw)},
        {"CW_rebar_fyk", ck.CW_rebar_fyk, g.fyk},
        {"CW_rebar_fuk", ck.CW_rebar_fuk, g.fuk},
        {"Hg_tide", ck.Hg_tide, r.cw_hirou.tide},
        {"Hg_n", double(ck.Hg_n), double(r.cw_hirou.n)},
        {"X_divisor", ck.X_divisor, g.qu_x},
        {"Crack_method", double(ck.Crack_method), double(g.hibi_sw)},
        {"Chloride_check", double(ck.Chloride_check), double(g.enka_sw)},
        {"Gcl", ck.Gcl, g.gcl},
        {"Cl_clim", ck.Cl_clim, g.enka_lim},
        {"Cl_do", ck.Cl_do, g.enka_w},
    };
    const auto add = [&v](const std::string& name, int i, double chk, double cal) {
        v.push_back({name + "(" + std::to_string(i) + ")", chk, cal});
    };
    for (int t = 0; t < 4; ++t) {
        add("Tide_case", t, ck.Tide_case[t], g.kento_sw0[t]);
        add("Wave_h", t, ck.Wave_h[t], g.nami_h[t]);
        add("Wave_lsw", t, ck.Wave_lsw[t], g.hacho_sw[t]);
        add("Wave_t", t, ck.Wave_t[t], g.shuki[t]);
        add("Wave_uplift", t, ck.Wave_uplift[t], g.yoatu_sw[t]);
        if (ck.Wave_formula != Dmv_win_cal::FORMULA_ALONG) add("Wave_angle", t, ck.Wave_angle[t], g.nyusha[t]);
        add("Sg_h", t, ck.Sg_h[t], r.cw_siyou.h_in[t]);
        add("Sg_lsw", t, ck.Sg_lsw[t], r.cw_siyou.l_sw[t]);
        add("Sg_hb_ground", t, ck.Sg_hb_ground[t], r.cw_siyou.el_hb[t]);
        add("Head_chk", t, ck.Head_chk[t], g.gkui_sw[t]);
        add("Head_gb", t, ck.Head_gb[t], g.gkui_gb[t]);
    }
    for (int j = 0; j < 2; ++j) {
        add("Gai_v", j, ck.Gai_v[j], r.gairyk.v[j]);
        add("Gai_y", j, ck.Gai_y[j], r.gairyk.y[j]);
    }
    for (int i = 0; i < 3; ++i) add("Gm_rebar", i, ck.Gm_rebar[i], g.gm_s[i]);
    for (int i = 0; i < 4; ++i) add("Gf_wave", i, ck.Gf_wave[i], g.gf_hats[i < 3 ? i : 4]);
    for (int w = 0; w < ck.Hg_n; ++w) {
        add("Hg_h", w, ck.Hg_h[w], r.cw_hirou.h_in[w]);
        add("Hg_count", w, ck.Hg_count[w], r.cw_hirou.n_occ[w]);
    }
    for (int p = 0; p < ck.Pile_rows; ++p) {
        const hich& h = r.hich;
        add("Fsk_n", p, ck.Fsk_n[p], g.fsk[p].n);
        for (int z = 0; z < ck.Fsk_n[p]; ++z) add("Fsk_rate", z, ck.Fsk_rate[p][z], g.fsk[p].rate[z]);
        add("Kui_grade", p, ck.Kui_grade[p], g.kui_type[p]);
        add("Kui_joint_type", p, ck.Kui_joint_type[p], h.tugite_kei[p]);
        add("Kui_len", p, ck.Kui_len[p], h.len[p]);
        add("Kui_embed", p, ck.Kui_embed[p], h.umekomi[p]);
        add("Kui_angle", p, ck.Kui_angle[p], h.kakudo[p]);
        add("Kui_push_h", p, ck.Kui_push_h[p], h.oshi_h[p]);
        add("Kui_pull_rebar", p, ck.Kui_pull_rebar[p], h.hiki_p[p]);
        add("Kui_grade2", p, ck.Kui_grade2[p], g.kui_type2[p]);
        add("Hsec_dir", p, ck.Hsec_dir[p], h.jiku[p]);
        if (ck.Drive_method == Dmv_win_cal::DRIVE_DRIVEN) add("Drv_alpha", p, ck.Drv_alpha[p], g.uckm_alpha[p]);
        if (ck.Drive_method == Dmv_win_cal::DRIVE_FISHING_PORT) add("Drv_nres", p, ck.Drv_nres[p], g.nkbr_v2[p]);
        const dosit& s = r.dosit[p];
        add("Doso_n", p, ck.Doso_n[p], s.n);
        add("Doso_cref", p, ck.Doso_cref[p], s.c_el);
        for (int k = 0; k < ck.Doso_n[p]; ++k) {
            add("Doso_c0", k, ck.Doso_c0[p][k], s.c0[k]);
            add("Doso_fric", k, ck.Doso_fric[p][k], s.layer_sw[k] + 1);
            add("Doso_nval", k, ck.Doso_nval[p][k], s.n_in[k]);
            add("Doso_kh_e0", k, ck.Doso_kh_e0[p][k], s.kh[k]);
        }
    }
    if (ck.Drive_method == Dmv_win_cal::DRIVE_ROAD_BRIDGE) v.push_back({"Tip_method", double(ck.Tip_method), double(g.nkbr_sri)});
    return v;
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
        const Tqrchk_read chk = read_by_tqrchk(bytes);
        const Tqrcal_read cal = read_by_tqrcal(bytes);
        expect_read_as_written("tqrchk", chk.taken, layout, {Cal::hsec_series, Cal::bearing_slope});
        expect_read_as_written("tqrcal", cal.taken, layout, {Cal::hsec_series});
        // And each keeps it where the other does.
        for (const Kept& k : kept_by_both(*chk.ck, *cal.g, *cal.r)) EXPECT_EQ(k.chk, k.cal) << k.name;
    }
    // Every line of the layout is met by one input at least.
    for (int i = 0; i < static_cast<int>(Cal::count_); ++i) {
        EXPECT_TRUE(visited.count(static_cast<Cal>(i))) << "no input reaches data number " << Dmv_win_cal::CAL_LINES[static_cast<size_t>(i)].seq
                                                        << " (line " << i << " of the table)";
    }
}

// tqrcal bounds a value by its place, the data number, the kind of line
// (`part`, as its reader marks the lines of a data number that differ) and
// the value's place on the line: each place names the field that the layout
// puts there, so that no value is held to another field's range.
int part_of(Cal id) {
    switch (id) {
    case Cal::fsk_zone: return PART_ZONE;
    case Cal::drv_n2: case Cal::drv_nres: case Cal::doso_cref: return PART_SECOND;
    case Cal::drv_a: return PART_TIP_A;
    case Cal::drv_nmean: return PART_TIP_NMEAN;
    case Cal::drv_ntip2: return PART_TIP_N2;
    case Cal::drv_ntip3: return PART_TIP_N3;
    case Cal::drv_qu: return PART_TIP_QU;
    case Cal::gpow_row: return PART_LOAD_ROW;
    default: return 0;
    }
}

// The field's name without its record, row and element ("Fsk_data({r}).Fsk_top({k})" is "Fsk_top").
std::string base_name(std::string name) {
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(dot + 1);
    return name.substr(0, name.find('('));
}

TEST(DmvWinCal, TheCalculationsRangePlacesNameTheFieldsTheLayoutPutsThere) {
    int n = 0;
    const inp_place* places = inp_places(&n);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        const inp_place& p = places[i];
        std::vector<std::string> there;  // the fields of the lines the place may stand on
        for (const Dmv_win_cal::Line& l : Dmv_win_cal::CAL_LINES) {
            if (l.seq != p.seq || l.kind != Dmv_win_cal::Kind::data || p.fld > l.n) continue;
            if (l.id == Cal::soil_layer && p.part == PART_E0 && p.fld == 7) {
                there.push_back(Dmv_win_cal::SOIL_E0.name);
            } else if (part_of(l.id) == p.part) {
                there.push_back(l.field[static_cast<size_t>(p.fld - 1)].name);
            }
        }
        const std::string field = p.field;
        bool found = false;
        for (const std::string& name : there) {
            // A place with the element in its name names it exactly; a tide's
            // value stands in the field of its tide.
            const bool same = field.find('(') != std::string::npos ? name == field : base_name(name) == field;
            const bool tide = p.tide < 0 || name == field + "(" + std::to_string(p.tide) + ")";
            found = found || (same && tide);
        }
        EXPECT_TRUE(found) << "data number " << p.seq << " part " << p.part << " value " << p.fld << " is bounded as "
                           << field << (there.empty() ? ", a place the layout does not have" : ", the layout puts " + there[0] + " there");
    }
}

}  // namespace
