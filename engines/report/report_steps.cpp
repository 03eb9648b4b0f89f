// The fixed order of the report: templates before the documents that place
// them, the drawing model before its figures, the pile results read after
// the chapters that need only the main result file and before the pile
// chapters, the second result file just before the connection and
// curtain-wall chapters, the result-case file after every chapter.
#include "report.h"

namespace {

bool always(const Report&) { return true; }
bool has_uplift(const Report& rp) { return rp.n_yat > 0; }
bool has_quake(const Report& rp) { return rp.n_jisin > 0; }
bool curtain(const Report& rp) { return rp.kozo_sw == 0; }
bool has_other_forces(const Report& rp) { return rp.tagai.n != 0; }

// Calculation methods: 0 displacement, 1 frame, 2 Chang, 3 and 4 (and any
// other value) the ground method.
bool displacement(const Report& rp) { return rp.kei_sw == 0; }
bool frame(const Report& rp) { return rp.kei_sw == 1; }
bool chang(const Report& rp) { return rp.kei_sw == 2; }
bool ground(const Report& rp) { return rp.kei_sw < 0 || rp.kei_sw > 2; }
bool pile_method(const Report& rp) { return rp.kei_sw == 0 || rp.kei_sw == 1; }
bool sheet_pile_method(const Report& rp) { return !pile_method(rp); }
bool has_section_file(const Report& rp) { return rp.kei_sw >= 0 && rp.kei_sw <= 2; }

bool allowable(const Report& rp) { return rp.sekkei_sw == 0; }
bool limit_state(const Report& rp) { return rp.sekkei_sw != 0; }
bool allowable_piles(const Report& rp) { return allowable(rp) && pile_method(rp); }
bool allowable_sheet_piles(const Report& rp) { return allowable(rp) && sheet_pile_method(rp); }
bool limit_piles(const Report& rp) { return limit_state(rp) && pile_method(rp); }
bool limit_sheet_piles(const Report& rp) { return limit_state(rp) && sheet_pile_method(rp); }
bool curtain_allowable(const Report& rp) { return curtain(rp) && allowable(rp); }
bool curtain_limit(const Report& rp) { return curtain(rp) && limit_state(rp); }
// The rigid-body check needs the two pile rows of the displacement method.
bool rigid_body(const Report& rp) { return curtain(rp) && rp.kui_hon == 2 && rp.kei_sw == 0; }

#define STEP(cond, fn) ReportStep{#fn, cond, fn, 0}
#define HOOK(cond, n) ReportStep{"step_hook", cond, nullptr, n}

}  // namespace

const std::vector<ReportStep>& report_steps() {
    static const std::vector<ReportStep> steps = {
        HOOK(always, 100),
        STEP(always, make_pfm_all),
        STEP(always, make_pdt_skj),
        HOOK(always, 0),
        STEP(always, make_dan_model),
        STEP(always, make_pdt_hat),
        HOOK(always, 1),
        STEP(has_uplift, make_pdt_yat),
        HOOK(has_uplift, 2),
        STEP(has_quake, make_pdt_dsa),
        HOOK(has_quake, 3),
        STEP(always, make_pdt_blk),
        HOOK(always, 4),
        STEP(curtain, make_pdt_dmv),
        HOOK(curtain, 5),
        STEP(has_other_forces, make_pdt_gaip),
        STEP(always, make_pdt_gai),
        HOOK(always, 6),
        STEP(always, make_zm_knt),
        HOOK(always, 7),
        STEP(displacement, read_kuihan_hni),
        STEP(frame, read_kuihan_frm),
        STEP(chang, read_kuihan_chn),
        STEP(ground, read_kuihan_kkn),
        STEP(has_section_file, read_kuihan2_sik),
        STEP(frame, read_frm_sgn),
        STEP(frame, read_frm_dat),
        STEP(always, make_pfm_sij),
        STEP(always, make_pfm_sym),
        HOOK(always, 108),
        STEP(pile_method, make_pdt_kui),
        STEP(chang, make_pdt_cyn_chn),
        STEP(ground, make_pdt_cyn_kkn),
        HOOK(always, 8),
        HOOK(always, 9),
        STEP(always, make_pdt_sij),
        HOOK(always, 10),
        STEP(always, make_pdt_sym),
        HOOK(always, 11),
        STEP(always, read_cwall2_sik),
        HOOK(always, 112),
        STEP(allowable_piles, make_pfm_kfk),
        STEP(allowable_sheet_piles, make_pfm_kfk_ws),
        STEP(allowable, make_pfm_cwdm),
        STEP(allowable, make_pdt_kfk),
        STEP(limit_piles, make_pfm_gkt),
        STEP(limit_sheet_piles, make_pfm_gkt_ws),
        STEP(limit_state, make_pfm_dkg),
        STEP(limit_piles, make_pdt_kfk_ls),
        STEP(limit_sheet_piles, make_pdt_kfk_ls_ws),
        HOOK(always, 12),
        STEP(curtain_allowable, make_pdt_cwd),
        STEP(curtain_limit, make_pdt_cwd_ls),
        HOOK(always, 13),
        STEP(always, make_gsnplt),
        STEP(rigid_body, make_pdt_gtc),
        STEP(pile_method, make_pdt_nir),
        // Last: it carries the verdicts every chapter printed.
        STEP(always, make_kekka_dat),
    };
    return steps;
}
