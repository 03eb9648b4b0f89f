// Run state of tqrcal: every record of one calculation, owned by the driver
// and handed to the steps by reference. Records live until the process ends.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "cwdk.h"
#include "gaibu.h"
#include "inp_rec.h"
#include "ka_case.h"
#include "kajyu_set.h"
#include "kui_elm.h"

// Per-case results of the pile analysis; the analysis defines and fills them.
struct ckuikj;
struct kkn_results;  // C-type and S-type ground methods: their records (kkn.h)
struct ckuikjz;
struct ckuitwm;
struct hni_state;  // results of the displacement method (hni.h)

struct cwall_state {
    gaibu g{};
    kt_kui kt;          // steel-pipe catalogue
    hk_kui hk;          // H-section catalogue
    inp_rec r;          // records of the calculation input
    kajyu_rec ld;       // loads of the superstructure cases
    trai_t_p trai_t[CASE_TBL];    // equilibrium table per case
    ::kui_f_p kui_f[CASE_TBL];    // loads on the pile foundation per case
    trai_t2_p trai_t2[CASE_TBL];  // free-standing wall, methods 2 to 4
    std::shared_ptr<::kkn_results> kkn;  // methods 3 and 4: the record of every case and row
    ::ka_case ka_case;
    std::unique_ptr<::p_ki_case> p_ki_case;
    // Entries allocated by the pile analysis, case_cnt of each.
    std::vector<::ckuikj*> ckuikj;
    std::vector<::ckuikjz*> ckuikjz;
    std::vector<::ckuitwm*> ckuitwm;
    std::vector<std::unique_ptr<::kui_kiso>> kui_kiso;
    std::shared_ptr<::hni_state> hni;  // displacement method: profiles, head forces, pile constants
    std::FILE* err_p = nullptr;   // trace of the first half of the run
    std::FILE* err_p2 = nullptr;  // trace of the second half
};
