// An H-section pile is calculated from its section alone: the pipe diameter
// that a document keeps from an earlier choice of pile kind changes no
// result file of tqrcal, on either axis of the section.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "calc_input_util.h"

namespace {

using calc_test::cal_bytes;

// Every file tqrcal leaves in a fresh program folder, by name (the
// calculation input it was given and the programs and data excluded).
std::map<std::string, std::string> result_files(const Project_input& inp) {
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    std::map<std::string, bool> before;
    for (const auto& e : std::filesystem::directory_iterator(pf.path())) before[e.path().filename()] = true;
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), cal_bytes(inp));
    auto run = pf.run("tqrcal");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(pf.path())) {
        const std::string name = e.path().filename();
        if (before.count(name) != 0 || name == "DMV_WIN.CAL") continue;
        out[name] = tqr::test::read_bytes(e.path());
    }
    return out;
}

TEST(LeftoverDiameter, ChangesNoResultFileOfAnHSectionPile) {
    Project prj;
    Silent_hooks ui;
    ASSERT_TRUE(File_io::ReadDocument(prj, std::string(TQR_SOURCE_DIR) + "/samples/HSECTION.pxn", ui));
    ASSERT_EQ(prj.inp.Pile_kind, 1);
    for (int16_t axis : {0, 1}) {
        SCOPED_TRACE(axis);
        Project_input d = prj.inp;
        for (auto& dir : d.Hsec_dir) dir = axis;
        const auto base = result_files(d);
        ASSERT_GT(base.size(), 5u);
        for (double leftover : {300.0, 1500.0}) {
            SCOPED_TRACE(leftover);
            for (auto& dia : d.Kui_dia) dia = leftover;
            const auto other = result_files(d);
            ASSERT_EQ(other.size(), base.size());
            for (const auto& [name, bytes] : base) {
                auto it = other.find(name);
                ASSERT_NE(it, other.end()) << name;
                EXPECT_TRUE(it->second == bytes) << name << " differs";
            }
        }
    }
}

}  // namespace
