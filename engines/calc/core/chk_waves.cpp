/*
 * Puts the input waves to the depth, steepness and trough rules of Input_ranges and stops the run
 * with the user's fields named when a rule returns a reason; an empty string is a pass.
 * chk_wave_depths and chk_wave_troughs take the design tides from g, chk_cw_waves the plate's own
 * waves from r. The order of calls matters: chk_wave_depths reads the levels in g as elevations,
 * while the other two read them as depths below the superstructure bottom, so the conversion has
 * to fall between them.
 */
#include "chk_waves.h"

#include <string>

#include "Field_labels.h"
#include "Wave_domain.h"
#include "cwdk.h"
#include "inp_gaibu.h"

namespace {

// Builds the indexed key that Field_label takes, such as Wave_h(2) for the third tide.
std::string label(const char* base, int i) { return Input_ranges::Field_label(std::string(base) + "(" + std::to_string(i) + ")"); }

// The level the pressure reaches down to, as an elevation, with its field.
struct floor_level {
    double el;
    std::string field;
};
// Wave_floor also returns the index of the level it used, so the message can name that field.
floor_level floor_of(double mound_el, double ground_el) {
    const Input_ranges::Wave_floor_level f = Input_ranges::Wave_floor(mound_el, ground_el);
    return {f.level, "Level(" + std::to_string(f.level_index) + ")"};
}

[[noreturn]] void depth_stop(const std::string& tide_field, double tide, const floor_level& f, const std::string& why) {
    inp_err("（波条件）%s %1.3f m、%s %1.3f m：%s", Input_ranges::Field_label(tide_field).c_str(), tide,
            Input_ranges::Field_label(f.field).c_str(), f.el, why.c_str());
}

// Takes finished labels, whereas depth_stop is given raw field keys and looks them up itself.
[[noreturn]] void steep_stop(const std::string& wave, const std::string& period, const std::string& why) {
    inp_err("（波条件）%s、%s：%s", wave.c_str(), period.c_str(), why.c_str());
}

}  // namespace

void chk_wave_depths(const gaibu& g) {
    const floor_level f = floor_of(g.mound, g.jiban);
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (g.kento_sw[t] == 0) continue;
        const std::string tide = "Tide_level(" + std::to_string(t) + ")";
        // Both are elevations here: a tide of 1.5 over a floor at -8.0 leaves a depth of 9.5,
        // which the steepness rule below is then given.
        std::string why = Input_ranges::Wave_depth_error(g.choi[t], f.el);
        if (!why.empty()) depth_stop(tide, g.choi[t], f, why);
        why = Input_ranges::Wave_steepness_error(g.nami_h[t], g.hacho_sw[t], g.shuki[t], g.hacho[t], g.choi[t] - f.el);
        // hacho_sw 1 means the wave was given by its period; otherwise the message names the
        // length field.
        if (!why.empty()) steep_stop(label("Wave_h", t), label(g.hacho_sw[t] == 1 ? "Wave_t" : "Wave_l", t), why);
    }
}

void chk_wave_troughs(const gaibu& g) {
    if (g.hats_sw == 1) return;  // Goda's trough lies 0.5 Hmax down, Hmax above 0
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (g.kento_sw[t] == 0 || g.hikinami_sw[t] != 1) continue;
        // The values the trough's pressure takes (sg_rec).
        Input_ranges::Trough_wave w;
        w.fishing_port = g.kijun_sw != 1;
        // Both are depths here, so the tide is subtracted: mound 10.0 and tide 2.0 leave 8.0 of
        // water.
        w.depth_over_mound = g.mound - g.choi[t];
        w.h13 = g.h13[t];
        w.height = g.nami_h[t];
        // Read from hacho whichever way the wave was given, so the length of a wave given by its
        // period must be worked out before this call.
        w.length = rnd_keta(g.hacho[t], 3);
        w.depth = rnd_keta(g.hats_kabu - g.choi[t], 3);
        const std::string why = Input_ranges::Wave_trough_error(w);
        if (!why.empty()) steep_stop(label("Wave_h", t), label(g.hacho_sw[t] == 1 ? "Wave_t" : "Wave_l", t), why);
    }
}

namespace {

// The plate's Kuroda/Hiroi trough (cw_nami::hiroi) of a wave at the tide
// elevation `tide`: the depth over the mound, the depth to the pressure's
// lower end and the length there, as that routine takes them.
std::string plate_trough(const gaibu& g, double tide, double h13, double hd, int l_sw, double period, double length) {
    if (g.hats_sw == 1) return "";
    Input_ranges::Trough_wave w;
    w.fishing_port = g.kijun_sw != 1;
    // The tide is an elevation but mound is a depth: ref_el 2.0, mound 10.0 and tide 0.5 give 0.5
    // - (-8.0) = 8.5.
    w.depth_over_mound = tide - (g.ref_el - g.mound);
    w.h13 = h13;
    w.height = hd;
    w.depth = tide - (g.ref_el - (g.hats_hni == 2 ? g.mound : g.jiban));
    // A period is turned into a length with the depth set just above, so w.depth must come first.
    w.length = l_sw == 1 ? rnd_keta(Input_ranges::Wave_length(period, rnd_keta(w.depth, 3)), 3) : length;
    return Input_ranges::Plate_trough_error(w);
}

}  // namespace

void chk_cw_waves(const gaibu& g, const inp_rec& r) {
    if (g.kozo_sw != 0 || g.sekkei_sw != 1) return;
    // The stored depths are turned back into elevations to match the tides in r.
    const floor_level f = floor_of(g.ref_el - g.mound, g.ref_el - g.jiban);
    const cw_siyou_rec& s = r.cw_siyou;
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (s.chk[t] == 0) continue;
        const double depth = s.tide[t] - f.el;
        const std::string wave = label("Sg_h", t), period = label(s.l_sw[t] == 1 ? "Sg_t" : "Sg_l", t);
        std::string why = Input_ranges::Wave_steepness_error(s.h_in[t], s.l_sw[t], s.t[t], s.l[t], depth);
        if (!why.empty()) steep_stop(wave, period, why);
        why = plate_trough(g, s.tide[t], s.h13[t], s.h_in[t], s.l_sw[t], s.t[t], s.l[t]);
        if (!why.empty()) steep_stop(wave, period, why);
    }
    const cw_hirou_rec& h = r.cw_hirou;
    // Without fatigue waves their tide is not looked at.
    if (h.n == 0) return;
    // These waves share one tide, so its depth is judged once, ahead of the loop.
    const std::string why = Input_ranges::Wave_depth_error(h.tide, f.el);
    if (!why.empty()) depth_stop("Hg_tide", h.tide, f, why);
    for (int i = 0; i < h.n; ++i) {
        const std::string wave = label("Hg_h", i), period = label(h.l_sw[i] == 1 ? "Hg_t" : "Hg_l", i);
        std::string steep = Input_ranges::Wave_steepness_error(h.h_in[i], h.l_sw[i], h.t[i], h.l[i], h.tide - f.el);
        if (!steep.empty()) steep_stop(wave, period, steep);
        steep = plate_trough(g, h.tide, h.h13[i], h.h_in[i], h.l_sw[i], h.t[i], h.l[i]);
        if (!steep.empty()) steep_stop(wave, period, steep);
    }
}
