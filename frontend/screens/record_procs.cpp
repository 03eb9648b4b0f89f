/*
 * Fills a table of procedures with doubles that do no work but append their name and arguments to
 * a log, so the order of calls can be read back as text.
 */
#include "Screens.h"

namespace screens {

// The doubles hold `log` by reference, so it must outlive their use in `p`. Whatever stood in
// these members is replaced; Screen1::install puts its own cbo_gm1_Click and opt_gm2_Click back.
void record_procs(Procs& p, std::vector<std::string>& log) {
    auto none = [&log](const char* name) { return [&log, name] { log.push_back(std::string(name) + "()"); }; };
    // An index of 2 given to GPow_draw is logged as "GPow_draw(2)".
    auto one = [&log](const char* name) {
        return [&log, name](int16_t i) { log.push_back(std::string(name) + "(" + std::to_string(i) + ")"); };
    };
    p.Jobuko_draw = none("Jobuko_draw");
    p.SetupSection = none("SetupSection");
    p.pic_gm12_Refresh = none("pic_gm12.Refresh");
    p.Curtain_draw = none("Curtain_draw");
    p.GPow_draw = one("GPow_draw");
    p.opt_gm1_Click = one("opt_gm1_Click");
    p.opt_gm2_Click = one("opt_gm2_Click");
    p.opt_gm3_Click = one("opt_gm3_Click");
    p.opt_gm7_Click = one("opt_gm7_Click");
    p.opt_gm71_Click = one("opt_gm71_Click");
    p.opt_gm72_Click = one("opt_gm72_Click");
    p.opt_gm8_Click = one("opt_gm8_Click");
    p.opt_gm9_Click = one("opt_gm9_Click");
    p.opt_gm15_Click = one("opt_gm15_Click");
    p.Chk_gm8_Click = one("Chk_gm8_Click");
    p.cbo_gm1_Click = one("cbo_gm1_Click");
    p.cbo_gm8_Click = one("cbo_gm8_Click");
    p.cbo_gm8_LostFocus = one("cbo_gm8_LostFocus");
    p.GPow_range = none("GPow_range");
    p.GPow_caselist = none("GPow_caselist");
    p.GPow_show = one("GPow_show");
    // Logs the grid only and sets err to 0, so the caller does not go on with a stale value.
    p.GPow_check = [&log](int16_t grid, int16_t& err) {
        log.push_back("GPow_check(" + std::to_string(grid) + ")");
        err = 0;
    };
    p.GPow_lock = one("GPow_lock");
    p.GPow_read = one("GPow_read");
    // Answers false each time, and its entry has no parentheses, unlike the others.
    p.GPow_changed = [&log] {
        log.push_back("GPow_changed");
        return false;
    };
    p.Wave_show = [&log](int16_t grid, int16_t formula) {
        log.push_back("Wave_show(" + std::to_string(grid) + ", " + std::to_string(formula) + ")");
    };
    p.Wave_read = one("Wave_read");
    p.Gai_x_Enabled = [&log](bool on) { log.push_back(std::string("Gai_x_Enabled(") + (on ? "True" : "False") + ")"); };
}

}  // namespace screens
