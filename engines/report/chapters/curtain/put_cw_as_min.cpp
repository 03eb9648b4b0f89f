// The curtain plate's minimum reinforcement under the bending check of a
// side, in both design methods: the minimum the bar search started from,
// its two terms with their sources, and the flexural cracking strength it
// was worked from. A file of an earlier run, or a side that no case puts
// in tension, prints nothing.
#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

namespace {

const char* const AS_MIN_PFM = "CW_CWDN1.PFM";
// The decimals of j on the lever-arm line: from the page's three up to six.
constexpr int JD_LEAST = 3, JD_MOST = 6;

void as_min_note(FILE* fp, const char* text) {
    pdt_page(fp, false, AS_MIN_PFM);
    pdt_value(fp, 0, "%s", text);
}

}  // namespace

void make_pfm_cw_as_min() { pfm_text(AS_MIN_PFM, {("  $00" + std::string(70, '^')).c_str()}); }

std::vector<std::string> cw_lever_arm_asd(const CwAsMin& m) {
    // j = z / d exactly; the page's steel stress prints j to three
    // decimals, and z takes the digits it was worked from (0.927 x 710.0
    // gives 658.2 where z is 658.5 of j 0.92746), and never digits that
    // round to another j than the page's (0.9275 would read as 0.928).
    const double j = m.d > 0.0 ? m.z / m.d : 0.0, d = half_away::printed(m.d, 1);
    int jd = JD_LEAST;
    while (jd < JD_MOST && (half_away::printed(half_away::printed(j, jd) * d, 1) != half_away::printed(m.z, 1) ||
                            half_away::printed(half_away::printed(j, jd), JD_LEAST) != half_away::printed(j, JD_LEAST)))
        ++jd;
    char buf[200];
    rep_snprintf(buf, sizeof buf, "      z = j・d = %.*f x %.1f = %.1f mm (鉄筋応力度の腕長)", jd, j, m.d, m.z);
    return {buf};
}

std::vector<std::string> cw_lever_arm_ls(const CwAsMin& m, double p, double fyd, double fcd) {
    char buf[200];
    rep_snprintf(buf, sizeof buf, "        = (1 - %.6f x %.1f / (1.7 x %.1f)) x %.1f = %.1f mm", p, fyd, fcd, m.d, m.z);
    return {"      z = (1 - p・fyd/(1.7・f'cd))・d (曲げ耐力 Mud の腕長)", buf};
}

void put_cw_as_min(const Report& rp, FILE* fp, const CwAsMin& m, double as, const std::vector<std::string>& lever_arm) {
    if (!m.given || !(m.as_min > 0.0)) return;
    char buf[200];
    const bool ok = as >= m.as_min;
    as_min_note(fp, "");
    as_min_note(fp, "※最小鉄筋量 As,min (最小鉄筋 D13 : 港湾の鉄筋コンクリート部材の慣用)");
    rep_snprintf(buf, sizeof buf, "  As,min = %.1f mm$U2$Z/m (As1, As2 の大きい方) %s As = %.1f mm$U2$Z/m%s", m.as_min,
                 ok ? "≦" : "＞", as, ok ? "" : "  OUT");
    as_min_note(fp, buf);
    rep_snprintf(buf, sizeof buf, "  As1 = 0.002 x b x d = 0.002 x %.0f x %.1f = %.1f mm$U2$Z/m", m.b, m.d, m.as_p);
    as_min_note(fp, buf);
    as_min_note(fp, "      (曲げ部材の最小引張鉄筋比 0.2% : コンクリート標準示方書)");
    as_min_note(fp, "  As2 = Mcr / (fyk・z) : 鉄筋の降伏で曲げひび割れモーメントを受ける");
    rep_snprintf(buf, sizeof buf, "      = %.3f x 1000000 / (%.1f x %.1f) = %.1f mm$U2$Z/m", m.mcr, m.fyk, m.z, m.as_cr);
    as_min_note(fp, buf);
    for (const std::string& line : lever_arm) as_min_note(fp, line.c_str());
    as_min_note(fp, "  Mcr = fbck・b・h・h / 6 (全断面の断面係数)");
    rep_snprintf(buf, sizeof buf, "      = %.3f x %.0f x %.1f x %.1f / 6 / 1000000 = %.3f kN・m/m", m.fbck, m.b, m.h, m.h,
                 m.mcr);
    as_min_note(fp, buf);
    rep_snprintf(buf, sizeof buf, "  fbck = k0b・k1b・ftk = %.3f x %.3f x %.3f = %.3f N/mm$U2$Z", m.k0b, m.k1b, m.ftk, m.fbck);
    as_min_note(fp, buf);
    as_min_note(fp, "      (曲げひび割れ強度 : コンクリート標準示方書)");
    rep_snprintf(buf, sizeof buf, "      ftk 0.23・f'ck^(2/3) : %.3f N/mm$U2$Z", m.ftk);
    as_min_note(fp, buf);
    rep_snprintf(buf, sizeof buf, "      k1b 0.55/h^(1/4), 0.4 以上 : %.3f (h %.3f m)", m.k1b, m.h / 1000.0);
    as_min_note(fp, buf);
    rep_snprintf(buf, sizeof buf, "      k0b 1+1/(0.85+4.5・h/lch) : %.3f", m.k0b);
    as_min_note(fp, buf);
    rep_snprintf(buf, sizeof buf, "      lch Gf・Ec/ftk^2 : %.3f m (Ec %.2f kN/mm$U2$Z)", m.lch, m.ec);
    as_min_note(fp, buf);
    rep_snprintf(buf, sizeof buf, "      Gf 10・dmax^(1/3)・f'ck^(1/3) : %.1f N/m (dmax 25 mm)", m.gf);
    as_min_note(fp, buf);
    // The searches never choose a bar short of the minimum; the limit-state
    // search keeps its last bar when none passes, and the summary then
    // lists the minimum with the verdict of the page.
    if (!ok)
        record_check(rp, fp, "ｶｰﾃﾝｳｫｰﾙ 最小鉄筋量", m.as_min, as, CheckSense::at_most, false, {"mm$U2$Z", 1, 1});
}
