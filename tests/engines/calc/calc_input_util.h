// Calculation inputs for the engine tests: written by the front end's
// writer from a project record, read by the engine's reader in a fresh
// folder, or handed to tqrcal in a fresh program folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Default_input.h"
#include "File_io.h"
#include "gaibu.h"
#include "inp_gaibu.h"
#include "inp_rec.h"
#include "test_support.h"
#include "tqr_text.h"

namespace calc_test {

// The calculation input of the record, as the calculation run writes it
// (the writer in mode 1).
inline std::string cal_bytes(const Project_input& inp) {
    Project prj;
    prj.inp = inp;
    prj.Ver_num = 10110;
    std::string error;
    std::string bytes;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << tqr::text::cp932_to_utf8_lossy(error);
    tqr::test::TempFolder tmp;
    Silent_hooks ui;
    EXPECT_TRUE(File_io::WriteCalcInput(prj, tmp.file("DMV_WIN.CAL"), 1, ui));
    return tqr::test::read_bytes(tmp.file("DMV_WIN.CAL"));
}

// Every elevation of the record moved by dz (the structure itself unchanged).
inline void shift_levels(Project_input& d, double dz) {
    for (int i = 0; i < 5; ++i) d.Level[i] += dz;
    for (int t = 0; t < 4; ++t) {
        d.Tide_level[t] += dz;
        d.Wave_hb_ground[t] += dz;
        d.CWsg_data.Sg_hb_ground[t] += dz;
    }
    d.CWhg_data.Hg_tide += dz;
    for (int r = 0; r < 2; ++r) {
        for (int z = 0; z < d.Fsk_data[r].Fsk_n; ++z) d.Fsk_data[r].Fsk_top[z] += dz;
        for (int k = 0; k < d.Doso_data[r].Doso_n; ++k) d.Doso_data[r].Doso_elev[k] += dz;
        d.Doso_data[r].Doso_cref += dz;
    }
}

// Limit-state design on a document made for allowable stress. Its unused
// limit-state waves keep the template's ground at hb (-10.5 m), above the
// sea bed or mound crest of the samples, where no wave can be taken (the
// depth at hb would be less than over the mound and Goda's alpha2
// negative): they are taken at the mound crest (the sea bed without one).
inline void limit_state(Project_input& d) {
    d.Design_method = 1;
    const double mound = d.Level[3] != 0.0 ? d.Level[3] : d.Level[4];
    for (double& el : d.CWsg_data.Sg_hb_ground) el = el > mound ? mound : el;
    for (double& el : d.CWhg_data.Hg_hb_ground) el = el > mound ? mound : el;
}

// The lines of a file without their CR LF, and back.
inline std::vector<std::string> split_lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::size_t e = bytes.find("\r\n", p);
        if (e == std::string::npos) e = bytes.size();
        out.push_back(bytes.substr(p, e - p));
        p = e + 2;
    }
    return out;
}

inline std::string join_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Replaces the line that follows the first line equal to `after` (a heading).
inline std::string replace_after(const std::string& bytes, const std::string& after, const std::string& line) {
    auto lines = split_lines(bytes);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == after) {
            lines[i + 1] = line;
            return join_lines(lines);
        }
    }
    ADD_FAILURE() << "no line " << after;
    return bytes;
}

// Replaces the first line that contains `label` (a label of the format).
inline std::string replace_labelled(const std::string& bytes, const std::string& label, const std::string& line) {
    auto lines = split_lines(bytes);
    for (auto& l : lines) {
        if (l.find(label) != std::string::npos) {
            l = line;
            return join_lines(lines);
        }
    }
    ADD_FAILURE() << "no line with the label";
    return bytes;
}

// What the reader made of one calculation input.
struct Read {
    gaibu g{};
    inp_rec r;
    std::string out;  // standard output of the reader
};

// Runs the reader in-process on the bytes, in a fresh folder.
inline std::unique_ptr<Read> read_cal(const std::string& bytes) {
    auto res = std::make_unique<Read>();
    tqr::test::TempFolder tmp;
    tqr::test::write_bytes(tmp.file("DMV_WIN.CAL"), bytes);
    char old[4096];
    EXPECT_NE(getcwd(old, sizeof old), nullptr);
    EXPECT_EQ(chdir(tmp.path().c_str()), 0);
    res->g.pai = 3.141592653589793;
    res->g.w0 = 10.1;
    testing::internal::CaptureStdout();
    inp_gaib(res->g, res->r);
    res->out = testing::internal::GetCapturedStdout();
    if (res->r.chwrite != nullptr) std::fclose(res->r.chwrite);
    res->r.chwrite = nullptr;
    EXPECT_EQ(chdir(old), 0);
    return res;
}

// Runs tqrcal on the bytes as "DMV_WIN.CAL" of a fresh program folder.
inline tqr::test::ProgramFolder::Run run_tqrcal(const std::string* bytes) {
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    if (bytes != nullptr) tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), *bytes);
    return pf.run("tqrcal");
}

inline tqr::test::ProgramFolder::Run run_tqrcal(const std::string& bytes) { return run_tqrcal(&bytes); }

// Runs tqrcal on the record's calculation input in the given program folder
// (its result files stay there to be read).
inline tqr::test::ProgramFolder::Run run_tqrcal_in(tqr::test::ProgramFolder& pf, const Project_input& d) {
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), cal_bytes(d));
    return pf.run("tqrcal");
}

// Makes the program folder ready for tqrcal and then tqrprn: both programs,
// the installed data, the record's calculation input and the run header of
// a document of that name.
inline void prepare_report_run(tqr::test::ProgramFolder& pf, const Project_input& d, const std::string& name) {
    pf.add_program("tqrcal");
    pf.add_program("tqrprn");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), cal_bytes(d));
    tqr::test::write_bytes(pf.file("CAL_DATA"), name + "\r\n");
    tqr::test::write_bytes(pf.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
}

// Runs tqrcal and then tqrprn on the record in a folder made ready for both
// (prepare_report_run); each must end well.
inline void run_report_engines(tqr::test::ProgramFolder& pf, const Project_input& d, const std::string& name) {
    prepare_report_run(pf, d, name);
    const auto cal = pf.run("tqrcal");
    EXPECT_EQ(cal.exit_code, 0) << cal.err;
    const auto prn = pf.run("tqrprn");
    EXPECT_EQ(prn.exit_code, 0) << prn.err;
}

// The wave force per pile of case c and row `row` in "kui_nami.sik" (0 when
// the file has no record of them): the fifth value of a record's last line.
inline double kui_nami_force(const std::string& bytes, int c, int row) {
    const auto lines = split_lines(bytes);
    if (lines.size() < 2) return 0.0;
    const int n = std::atoi(lines[1].c_str());
    for (int i = 0; i < n; ++i) {
        const std::size_t at = 2 + 4 * static_cast<std::size_t>(i);
        if (at + 3 >= lines.size()) break;
        const auto id = tqr::test::reals(lines[at]);
        if (id.size() >= 2 && id[0] == c && id[1] == row) return tqr::test::reals(lines[at + 3]).at(4);
    }
    return 0.0;
}

// The text err_stop shows for a message, UTF-8.
inline std::string shown(const char8_t* msg) { return "error\n" + tqr::test::u8s(msg) + "\n"; }

}  // namespace calc_test
