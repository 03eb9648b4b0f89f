// Run state of tqrcal: every record of one calculation, owned by the driver
// and handed to the steps by reference. Records live until the process ends.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "cw_genkai.h"
#include "cwdk.h"
#include "gaibu.h"
#include "inp_rec.h"
#include "ka_case.h"
#include "kajyu_set.h"
#include "kui_elm.h"
#include "kui_nami.h"
#include "kui_strs.h"

// Per-case results of the pile analysis; the analysis defines and fills them.
struct chn_results;  // Chang's method: its record of every case and row (chn.h)
struct ckuikj;
struct kkn_results;  // C-type and S-type ground methods: their records (kkn.h)
struct ckuikjz;
struct ckuitwm;
struct hni_state;  // results of the displacement method (hni.h)

// Check records whose routines live in their own headers (kui_ru.h,
// kui_tou.h, cw_dkei.h). Held through shared_ptr, which needs the complete
// type only where a record is made.
struct p_ru_uckm;  // bearing of a driven pile
struct p_ru_nkbr;  // bearing of an inner-excavated pile
struct p_neg_f;    // negative skin friction
struct kui_tou;    // pile head by allowable stress
struct cw_kisnk;   // curtain wall by allowable stress

// Records of one pile row per entry.
template <class T>
using kui_row_recs = std::array<std::shared_ptr<T>, KUI_ROW_MAX>;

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
    std::vector<::kui_nami> kui_nami;  // pile wave force per wave case and row
    std::unique_ptr<::p_ki_case> p_ki_case;
    // Entries allocated by the pile analysis, case_cnt of each.
    std::vector<::ckuikj*> ckuikj;
    std::vector<::ckuikjz*> ckuikjz;
    std::vector<::ckuitwm*> ckuitwm;
    std::shared_ptr<::chn_results> chn;  // Chang's method
    std::vector<std::unique_ptr<::kui_kiso>> kui_kiso;
    std::shared_ptr<::hni_state> hni;  // displacement method: profiles, head forces, pile constants

    // Check records, made and filled by the check driver, read by the
    // result writers. Per case (ka_case.n entries):
    std::vector<std::shared_ptr<::p_kui_strs>> p_kui_strs;   // section above the joint
    std::vector<std::shared_ptr<::p_kui_strs>> p_kui_strsr;  // joint section
    // Per case and pile row; p_ru_uckm when dasetu_sw is 1, else p_ru_nkbr.
    std::vector<kui_row_recs<::p_ru_uckm>> p_ru_uckm;
    std::vector<kui_row_recs<::p_ru_nkbr>> p_ru_nkbr;
    std::vector<kui_row_recs<::p_neg_f>> p_neg_f;
    // Allowable-stress design: pile head, entry 2 x case + row; curtain wall
    // by side (0 sea, 1 land; only 0 unless cw_ryomen_sw is 1).
    std::vector<std::shared_ptr<::kui_tou>> kui_tou;
    std::shared_ptr<::cw_kisnk> cw_kisnk[2];
    // Limit-state design: pile-footing joint, entry 2 x situation + row;
    // curtain plate by side.
    std::shared_ptr<::gkui_t> gkui_t[4];
    std::shared_ptr<::cw_kg> cw_kg[2];
    // Fatigue result block of the curtain-plate checks; with the two input
    // blocks of the reader (r.cw_siyou, r.cw_hirou) it makes cw_blocks.
    cw_hirou2_rec cw_hirou2{};
    ::cw_blocks cw_blk() { return {r.cw_siyou, r.cw_hirou, cw_hirou2}; }

    std::FILE* err_p = nullptr;   // trace of the first half of the run
    std::FILE* err_p2 = nullptr;  // trace of the second half
};
