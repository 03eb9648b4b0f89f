// Load setting on real calculation inputs: the sample documents' records,
// read by the engine's reader and handed to kajyu_set in a fresh folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "File_io.h"
#include "Frontend_hooks.h"
#include "calc_input_util.h"
#include "kajyu_set.h"
#include "test_support.h"

namespace loads_test {

// The project record of a bundled sample document (or of a test document
// by its path, see tqr::test::document_path).
inline Project_input sample(const char* name) {
    Project prj;
    prj.Doc_name = name;
    Silent_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui));
    return prj.inp;
}

// What the reader and the load setting made of one input.
struct Loaded {
    std::unique_ptr<calc_test::Read> in;
    hk_kui hk;
    kajyu_rec ld;
    gaibu& g() { return in->g; }
    inp_rec& r() { return in->r; }
};

// Runs fn in a fresh folder (no unit-weight file of an earlier test).
template <class F>
void in_temp_folder(F fn) {
    tqr::test::TempFolder tmp;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(tmp.path().c_str()), 0);
    fn();
    ASSERT_EQ(chdir(old), 0);
}

// Reads the record's calculation input; `change` may alter the settings and
// records before kajyu_set runs.
template <class Change>
std::unique_ptr<Loaded> load(const Project_input& d, Change change) {
    auto l = std::make_unique<Loaded>();
    l->in = calc_test::read_cal(calc_test::cal_bytes(d));
    change(l->g(), l->r());
    in_temp_folder([&] { kajyu_set(l->g(), l->r(), l->hk, l->ld); });
    return l;
}

inline std::unique_ptr<Loaded> load(const Project_input& d) {
    return load(d, [](gaibu&, inp_rec&) {});
}

}  // namespace loads_test
