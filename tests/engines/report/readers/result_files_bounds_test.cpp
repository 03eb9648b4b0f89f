// Result files with values no calculation writes (+-1e308, +-1e20 and 1e9
// in every kind of numeric field) and files cut inside their last number:
// each reader, called on the state the readers before it leave, either reads the file or stops with a message, never crashes or
// trips a sanitizer. The files are those tqrcal writes for the sample in
// the layouts of the report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "gkt.h"
#include "kj_max.h"
#include "kuihan_in.h"
#include "engine_stop.h"
#include "mutator.h"
#include "nei_rec.h"
#include "read_kuinkr.h"
#include "report.h"
#include "y_neire.h"

namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* what;
    int struct_type, rows, calc_method, design_method;
};

const Layout kLayouts[] = {
    {"curtain wall, displacement method, allowable stress", 0, 2, 0, 0},
    {"curtain wall, frame method, limit state", 0, 2, 1, 1},
    {"free-standing, Chang's method", 1, 1, 2, 0},
    {"free-standing, C-type method, limit state", 1, 1, 3, 1},
};

// The result files of tqrcal on the sample in a layout, and the current
// folder there while the readers run.
struct Calculated {
    tqr::test::ProgramFolder pf;
    std::string old_dir;
    bool ok = false;
    std::string why;
    ~Calculated() {
        if (!old_dir.empty() && ::chdir(old_dir.c_str()) != 0) std::perror("chdir");
    }
};

std::unique_ptr<Calculated> calculate(const Layout& l) {
    auto c = std::make_unique<Calculated>();
    Project_input d = loads_test::sample("SAMPLE.pxn");
    d.Struct_type = l.struct_type;
    d.Pile_rows = l.rows;
    d.Calc_method = l.calc_method;
    d.Design_method = l.design_method;
    if (l.design_method == 1) calc_test::limit_state(d);
    if (l.struct_type == 1) d.Joint_reduce = 100.0;
    if (l.calc_method >= 3) {  // the ground coefficient of the C-type method given
        d.Cs_method = 0;
        d.Cs_value1 = 3000.0;
    }
    c->pf.add_program("tqrcal");
    c->pf.add_all_data();
    tqr::test::write_bytes(c->pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    const auto cal = c->pf.run("tqrcal");
    if (cal.exit_code != 0) {
        c->why = "tqrcal: " + cal.err;
        return c;
    }
    char buf[4096];
    c->old_dir = ::getcwd(buf, sizeof buf) ? buf : ".";
    if (::chdir(c->pf.path().c_str()) != 0) {
        c->why = "chdir";
        return c;
    }
    c->ok = true;
    return c;
}

// The file as tqrcal spelt it ("" when the layout has none).
std::string written_name(const tqr::test::ProgramFolder& pf, const std::string& file) {
    for (const auto& e : fs::directory_iterator(pf.path())) {
        const std::string name = e.path().filename().string();
        if (name.size() == file.size() &&
            std::equal(name.begin(), name.end(), file.begin(),
                       [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); }))
            return name;
    }
    return "";
}

void read_kuihan_of(Report& rp) {
    switch (rp.kei_sw) {
    case 0: read_kuihan_hni(rp); break;
    case 1: read_kuihan_frm(rp); break;
    case 2: read_kuihan_chn(rp); break;
    default: read_kuihan_kkn(rp); break;
    }
}

// A reader of one file and the reading before it that it builds on.
struct FileReader {
    const char* file;
    int stage;  // 0 nothing read, 1 the main file and the other forces, 2 and the pile files
    std::function<void(Report&)> read;
    std::vector<int> layouts;  // where the file's layout differs from the other layouts'
};

// The tables of a pattern file, written where nobody reads them; the
// scratch file is closed however the reading ends.
void pattern_tables(Report& rp, int file) {
    const std::unique_ptr<FILE, int (*)(FILE*)> fp(std::tmpfile(), std::fclose);
    put_chk_max(rp, fp.get(), file);
}

const std::vector<FileReader>& file_readers() {
    static const std::vector<FileReader> readers = {
        {"cwall.sik", 0, read_cwall_sik, {0, 2}},
        {"p_gairyk.sik", 1, read_p_gairyk, {0}},
        {"kuihan.sik", 1, read_kuihan_of, {0, 1, 2, 3}},
        {"kuihan2.sik", 2, read_kuihan2_sik, {0, 2}},
        {"frm_sgn.sik", 2, read_frm_sgn, {1}},
        {"frm_dat.sik", 2, read_frm_dat, {1}},
        {"cwall2.sik", 2, read_cwall2_sik, {0, 1, 2, 3}},
        {"kuinkr.dat", 0, [](Report&) { read_kuinkr(); }, {0, 1, 2, 3}},
        {"KJ_MAXA.DAT", 1, [](Report& rp) { pattern_tables(rp, 0); }, {1, 3}},
        {"KJ_MAXB.DAT", 1, [](Report& rp) { pattern_tables(rp, 1); }, {1, 3}},
        {"KJ_MAX.DAT", 0, [](Report&) { read_kj_max(); }, {1}},
        {"KJ_MAXP.DAT", 0, [](Report&) { read_kj_origins(read_kj_max()); }, {1, 3}},
        {"K_NEIRE.SIK", 1,
         [](Report& rp) {
             NeiTable t;
             read_nei_sik("K_NEIRE.SIK", rp.kui_hon, t);
         },
         {0, 2}},
        {"K_TUGIT.SIK", 1,
         [](Report& rp) {
             NeiTable t;
             read_nei_sik("K_TUGIT.SIK", rp.kui_hon, t);
         },
         {0}},
        {"Y_NEIRE.SIK", 2,
         [](Report& rp) {
             YNeireTable t;
             read_y_neire(rp.kui_hon, rp.n_case, t);
         },
         {2}},
    };
    return readers;
}

// Every result file of a layout, mutated, through its reader.
void bounds_of_layout(int layout) {
    const Layout& l = kLayouts[layout];
    auto calc = calculate(l);
    ASSERT_TRUE(calc->ok) << calc->why;
    // The reading of the good files, stage by stage, as the driver does it.
    Report stage[3];
    read_cwall_sik(stage[1]);
    read_p_gairyk(stage[1]);
    stage[2] = stage[1];
    read_kuihan_of(stage[2]);
    if (stage[2].kei_sw <= 2) read_kuihan2_sik(stage[2]);
    if (stage[2].kei_sw == 1) {
        read_frm_sgn(stage[2]);
        read_frm_dat(stage[2]);
    }
    for (const FileReader& r : file_readers()) {
        if (std::find(r.layouts.begin(), r.layouts.end(), layout) == r.layouts.end()) continue;
        const std::string name = written_name(calc->pf, r.file);
        if (name.empty()) continue;
        const std::string path = calc->pf.file(name);
        const std::string good = tqr::test::read_bytes(path);
        const auto read = [&](const std::string& bytes) {
            tqr::test::write_bytes(path, bytes);
            return tqr::test::read_catching_stop([&] {
                Report rp = stage[r.stage];
                r.read(rp);
            });
        };
        // The good file is read: a refusal below is the mutant's.
        const auto as_is = read(good);
        ASSERT_TRUE(as_is.accepted && !as_is.bad_values) << name << ": " << as_is.message;
        // A huge value is refused wherever the reader takes it; the values
        // a reader passes over (a repeated settings block, a skipped token)
        // are not taken, so some mutants are read.
        const auto huge = tqr::test::judge_in_process(tqr::test::huge_value_mutants(good), read);
        const auto cut = tqr::test::judge_in_process(tqr::test::cut_last_number_mutants(good), read);
        tqr::test::write_bytes(path, good);
        const std::string what = std::string(r.file) + " (" + l.what + ")";
        std::cout << tqr::test::tally_line(what + ", huge values", huge) << "\n"
                  << tqr::test::tally_line(what + ", cut in the last number", cut) << "\n";
        for (const auto& f : huge.failures) ADD_FAILURE() << r.file << " " << f;
        for (const auto& f : cut.failures) ADD_FAILURE() << r.file << " " << f;
        // A file cut in its last line is refused, whatever number is left.
        EXPECT_EQ(cut.exit0, 0) << what << ": a file cut in its last number was read";
    }
}

TEST(ResultFilesBounds, Displacement) { bounds_of_layout(0); }
TEST(ResultFilesBounds, FrameLimitState) { bounds_of_layout(1); }
TEST(ResultFilesBounds, Chang) { bounds_of_layout(2); }
TEST(ResultFilesBounds, CTypeLimitState) { bounds_of_layout(3); }

}  // namespace
