// Notes of the pile stress pages under the allowable-stress formulas: the
// allowable bending stress of H piles bent about their strong axis (the
// lateral-torsional buckling of the compression flange) and the
// slenderness of sections beyond the limit of the road-bridge standard
// for compression members, and the buckling length of rows whose heads are
// free to turn (a cantilever's, twice the column's length).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "Design_standards.h"
#include "kork.h"

namespace {

// Slenderness limit of main compression members of the Specifications for
// Highway Bridges, Part II (steel bridges): a warning only, no port rule
// makes it binding on piles.
constexpr double LR_MAX = standards::LR_MAX;

// The heading of the slenderness notes in the result summary: it names
// the rule once for all the rows it lists, and that no verdict follows it.
const char* const LR_TOPIC = "※ 道路橋示方書の圧縮部材の細長比の上限 120 を超える断面 (判定に含めない)";


// Where the notes of a check go: counted first, so that the page flow can
// keep them whole with their heading, then written.
struct NoteSink {
    FILE* out = nullptr;
    bool write = false;
    int lines = 0;
};

void note(NoteSink& fp, const char* text) {
    fp.lines += KORK01_LINES;
    if (!fp.write) return;
    pdt_page(fp.out, false, "CW_KORK01.PFM");
    pdt_value(fp.out, 0, "%s", text);
}

void note(FILE* fp, const char* text) {
    pdt_page(fp, false, "CW_KORK01.PFM");
    pdt_value(fp, 0, "%s", text);
}

// The pile row's name without the blanks that centre it on the pages
// (" 杭 " of a single row), with the part of the pile the check is of.
std::string lr_subject(const std::string& nm, const std::string& part) {
    const size_t b = nm.find_first_not_of(' ');
    const size_t e = nm.find_last_not_of(' ');
    return (b == std::string::npos ? std::string() : nm.substr(b, e - b + 1)) + part;
}

// The heading of the notes of a pulled section whose compression side
// decides its OUT, in the words of its member.
std::string pull_topic(const Report& rp) {
    return "※ 引張を受ける" + kork_member(rp) + "の圧縮側 σbc-|σt| が σba 以上 (" + pull_comp_check(rp) + " OUT)";
}

// The rows are cantilevers, fixed at the virtual fixed point and free to
// turn at their heads: the buckling length is twice the column's length.
bool cantilever(const Report& rp) { return standards::pile_head_free_to_turn(rp.kozo_sw, rp.kui_hon); }

// The buckling length down to the virtual fixed point as a formula, h the
// protrusion.
const char* fixed_point_formula(const Report& rp) { return cantilever(rp) ? "2 (h + 1/β)" : "h + 1/β"; }

// The buckling length the check takes as a formula: the protrusion alone
// with the option of older documents.
const char* lk_formula(const Report& rp) {
    if (rp.gaibu.zakutu_sw == 0) return cantilever(rp) ? "2 h" : "h";
    return fixed_point_formula(rp);
}

// The flange's lateral-torsional length as a formula and why: the deck
// holds the flange at every head of the curtain type (from the head to the
// virtual fixed point), nothing holds a free-standing wall's head.
const char* ltb_length_formula(const Report& rp) {
    const bool twice = standards::ltb_length_factor(rp.kozo_sw, rp.kui_hon) != 1.0;
    if (rp.gaibu.zakutu_sw == 0) return twice ? "2 h" : "h";
    return twice ? "2 (h + 1/β)" : "h + 1/β";
}
const char* ltb_length_reason(const Report& rp) {
    return standards::heads_tied_along_row(rp.kozo_sw) ? "上部工が拘束する杭頭から仮想固定点まで"
                                                       : "杭頭に拘束がなく片持ち柱";
}

// What a buckling length of the protrusion alone leaves out.
std::string lk_shorter_text(const Report& rp) {
    return std::string("仮想固定点までの ") + fixed_point_formula(rp) + " より短く、l/r・l/b を小さく見積もる";
}

// The heading of the notes of a buckling length taken as the protrusion
// alone.
std::string lk_topic(const Report& rp) { return "※ 座屈長を突出長のみとした断面 (" + lk_shorter_text(rp) + ")"; }

// Why a cantilever's length is doubled: the free-standing wall, or the one
// pile row of the curtain type whose deck turns with its heads.
const char* cantilever_reason(const Report& rp) {
    return rp.kozo_sw == 1 ? "自立式 : 片持ち柱" : "杭頭の回転が拘束されない一列杭 : 荷重面内は片持ち柱";
}

}  // namespace

double kork_ltb_l(const KorkCheck& c) { return c.ax.ltb_l > 0.0 ? c.ax.ltb_l : c.lk; }

double kork_ltb_lb(const KorkCheck& c) { return ltb_lb(kork_ltb_l(c), c.ltb_b); }

bool kork_ltb_out(const KorkCheck& c) { return ltb_beyond(kork_ltb_l(c), c.ltb_b); }

double kork_sba_ltb(const KorkCheck& c) {
    const bool c400 = c.sca0 == standards::SA_STEEL_400;
    const double lb = std::min(kork_ltb_lb(c), LTB_LB_MAX);
    double s = 0.0;
    if (c.ltb_awac <= 2.0) {
        const double knee = c400 ? 4.5 : 4.0;
        s = lb <= knee ? c.sca0 : c.sca0 - (c400 ? 2.4 : 3.8) * (lb - knee);
    } else {
        const double klb = half_away::printed(std::sqrt(3.0 + c.ltb_awac / 2.0), 3) * lb;
        const double knee = c400 ? 9.0 : 8.0;
        s = klb <= knee ? c.sca0 : c.sca0 - (c400 ? 1.2 : 1.9) * (klb - knee);
    }
    return half_away::printed(s, 1);
}

bool kork_lr_over(const KorkCheck& c) { return c.lr > LR_MAX; }

namespace {

// The formula of the allowable bending stress of lateral-torsional
// buckling with its operands and the value they give: the 400 class (base
// 140) or the 490 class, the plain form where the web area is at most twice
// the flange's, else the form in K l/b; the base alone up to the knee. The
// value before the earthquake increase and before local buckling bounds it.
std::string ltb_formula(const KorkCheck& c) {
    const bool c400 = c.sca0 == standards::SA_STEEL_400;
    const double lb = std::min(kork_ltb_lb(c), LTB_LB_MAX);
    const double sba = kork_sba_ltb(c);
    char buf[200];
    if (c.ltb_awac <= 2.0) {
        const double knee = c400 ? 4.5 : 4.0;
        if (lb <= knee) {
            rep_snprintf(buf, sizeof buf, "    σbal = %d N/mm$U2$Z (l/b = %.3f ≦ %.1f)", c.sca0, lb, knee);
        } else {
            rep_snprintf(buf, sizeof buf, "    σbal = %d - %.1f x (%.3f - %.1f) = %.1f N/mm$U2$Z", c.sca0, c400 ? 2.4 : 3.8,
                         lb, knee, sba);
        }
    } else {
        const double K = half_away::printed(std::sqrt(3.0 + c.ltb_awac / 2.0), 3);
        const int knee = c400 ? 9 : 8;
        if (K * lb <= knee) {
            rep_snprintf(buf, sizeof buf, "    σbal = %d N/mm$U2$Z (K l/b = %.3f x %.3f ≦ %d)", c.sca0, K, lb, knee);
        } else {
            rep_snprintf(buf, sizeof buf, "    σbal = %d - %.1f x (%.3f x %.3f - %d) = %.1f N/mm$U2$Z", c.sca0,
                         c400 ? 1.2 : 1.9, K, lb, knee, sba);
        }
    }
    return buf;
}

// The narrowest compression flange (m) over the buckling length l (m) of
// row `pile`: the corroded layers from the pile head down to l along the
// axis, and the checked section's own flange b.
double narrowest_flange(const Report& rp, int pile, double l, double b) {
    if (pile >= static_cast<int>(rp.kub.size())) return b;
    const Kub& k = rp.kub[pile];
    const double cs = std::cos(rp.kozo.kui_kaku[pile] * 3.14159265358979 / 180.0);
    double s = 0.0;
    const size_t n = std::min({static_cast<size_t>(std::max(k.n, 0)), k.len.size(), k.t.size()});
    for (size_t j = 0; j < n && s < l; ++j) {
        if (k.t[j] > 0.0) b = std::min(b, k.t[j] / 1000.0);
        s += cs > 0.0 ? k.len[j] / cs : k.len[j];
    }
    return b;
}

// The l/b limit of the rule as a check of its own: its ratio (l/b)/30 and
// verdict on the page and in the summary, the pile and case named, over
// the narrowest flange of the buckling length. Beyond the limit the stress
// check takes sigma_ba at l/b = 30 and follows its own ratio; the pile
// fails here.
void ltb_check(const Report& rp, NoteSink& fp, const KorkCheck& c, int pile) {
    const double l = kork_ltb_l(c) / 100.0;
    const double b = narrowest_flange(rp, pile, l, c.ltb_b);
    const double lb = ltb_lb(kork_ltb_l(c), b);
    const bool ok = !(lb > LTB_LB_MAX);
    const double ratio = half_away::printed(lb / LTB_LB_MAX, 3);
    char buf[200];
    if (b < c.ltb_b) {
        rep_snprintf(buf, sizeof buf, "    l 内の最も狭いフランジ b = %.3f m : l/b = %.3f", b, lb);
        note(fp, buf);
    }
    rep_snprintf(buf, sizeof buf, "    l/b の上限 : (l/b)/30 = %.3f/30 = %.3f %s 1.000 : %s", lb, ratio, ok ? "≦" : ">",
                 ok ? "OK" : "OUT");
    note(fp, buf);
    if (!ok) {
        rep_snprintf(buf, sizeof buf, "    ※%s l/b > 30 : 横ねじれ座屈の規定の適用範囲外", rp.kozo.kui_nm[pile].c_str());
        note(fp, buf);
        note(fp, "      応力度の照査は σba を l/b = 30 の値として行う");
        if (rp.gaibu.zakutu_sw != 0) {
            rep_snprintf(buf, sizeof buf, "      断面を深くすると 1/β が長くなり l = %s も延びる",
                         c.ax.ltb_l > 0.0 ? ltb_length_formula(rp) : lk_formula(rp));
            note(fp, buf);
        }
    }
    if (fp.write) {
        record_check_at(rp, fp.out, rp.checks.where + check_row_text(rp.kui_hon, pile), "横ねじれ座屈 (l/b)", lb,
                        LTB_LB_MAX, CheckSense::at_most, ok, {"", 3, 0});
    }
}

}  // namespace

namespace {

// The allowable bending stress of lateral-torsional buckling and the l/b
// limit's own check.
void ltb_notes(const Report& rp, NoteSink& fp, const KorkCheck& c, int pile, bool quake, bool uplift, double f) {
    const std::string& nm = rp.kozo.kui_nm[pile];
    char buf[200];
    if (c.ltb_b > 0.0) {
        const double lb = kork_ltb_lb(c);
        rep_snprintf(buf, sizeof buf, " ※%s σba : 強軸曲げの圧縮フランジの横ねじれ座屈 (道路橋示方書)", nm.c_str());
        note(fp, buf);
        // l runs between the points that hold the flange sideways; b is the
        // narrowest corroded flange along it, which need not be the section
        // printed above the table.
        if (c.ax.ltb_l > 0.0) {
            rep_snprintf(buf, sizeof buf, "    l = %s = %.3f m : 圧縮フランジの固定点間", ltb_length_formula(rp),
                         kork_ltb_l(c) / 100.0);
            note(fp, buf);
            rep_snprintf(buf, sizeof buf, "      (%s)", ltb_length_reason(rp));
        } else {
            // A file of an earlier run: the buckling length stood for it.
            rep_snprintf(buf, sizeof buf, "    l = L = %.3f m (座屈長)", kork_ltb_l(c) / 100.0);
        }
        note(fp, buf);
        rep_snprintf(buf, sizeof buf, "    b = %.3f m, l/b = %.3f (b : l 内の最小幅)", c.ltb_b, lb);
        note(fp, buf);
        if (c.ltb_awac > 2.0) {
            rep_snprintf(buf, sizeof buf, "    Aw/Ac = %.3f > 2 : K = √(3 + Aw/2Ac) = %.3f", c.ltb_awac,
                         half_away::printed(std::sqrt(3.0 + c.ltb_awac / 2.0), 3));
            note(fp, buf);
        }
        // The rule's value is kept to 0.1 N/mm2; an earthquake case takes
        // half as much again, a joint its share. Local buckling may bound it
        // further: the notes of local buckling take the smaller.
        const double base = kork_sba_ltb(c);
        note(fp, ltb_formula(c).c_str());
        if (quake && uplift) {
            // The trough with uplift is checked with the earthquake
            // allowables, as its displacement page says of its limit.
            note(fp, "    揚圧力が作用する波の谷は地震時の許容応力度 (1.5 倍) による");
        }
        if (quake || f >= 0.0) {
            rep_snprintf(buf, sizeof buf, "    %sσbal = %.1f%s = %.1f N/mm$U2$Z", quake ? "地震時 " : "", base,
                         kork_factor_text(quake, f).c_str(), kork_sba_ltb_case(c, quake, f));
            note(fp, buf);
        }
        ltb_check(rp, fp, c, pile);
    }
}

// The record names what the buckling length is made of (a file of an
// earlier run does not).
bool recorded(const KorkCheck& c) { return c.ax.h > 0.0 || c.ax.depth > 0.0; }

// The operands of the buckling length in the plane of the load: the factor,
// h and 1/beta (m).
std::string lk_operands(const Report& rp, const KorkCheck& c) {
    char buf[96];
    const char* k = cantilever(rp) ? "2 x " : "";
    if (rp.gaibu.zakutu_sw == 0) {
        rep_snprintf(buf, sizeof buf, "%s%.3f m", k, c.ax.h);
    } else {
        rep_snprintf(buf, sizeof buf, "%s(%.3f + %.3f) m", k, c.ax.h, c.ax.depth);
    }
    return buf;
}

// The rule of 1/beta and the layers it is worked from: the element table of
// the case's spring constants where the pages print it (the displacement
// and frame methods), else the corroded wall's layers below the ground.
void beta_source(const Report& rp, NoteSink& fp) {
    note(fp, "      地表面から Σβi・li が 1 を超える深さ");
    note(fp, rp.kei_sw <= 1 ? "      (βi, li : 各杭のバネ常数の表の層の値)" : "      (βi = (kh・B/4EI)^(1/4) : 腐食後の断面の各層)");
}

// The rule's margin: the depth is worked to a sum of 1.001, a little deeper
// than where the sum reaches 1 (the buckling length on the long side).
void margin_note(NoteSink& fp) { note(fp, "      1.001 : Σβi・li = 1 に 0.1 % の余裕 (座屈長を長めに取る)"); }

// The layers the sum above the 1/beta layer is made of, li x βi each (the
// products to six decimals add up to the sum), so that the sum recomputes on
// the page; a long sum goes on over lines of two terms, each "+" under the
// "=" of the first.
// A file of an earlier run names no layers: the sum stands alone. The piles'
// layers stand in the spring-constant table of their case already.
constexpr std::size_t LAYER_TERMS_PER_LINE = 2;
void layer_sum_notes(const Report& rp, NoteSink& fp, const KorkCheck& c) {
    const std::vector<BetaLayer>& ls = c.ax.layers;
    if (ls.empty() || rp.kei_sw <= 1) return;
    std::string line = "      Σβi・li = ";
    char buf[64];
    for (std::size_t i = 0; i < ls.size(); ++i) {
        if (i > 0 && i % LAYER_TERMS_PER_LINE == 0) {
            note(fp, line.c_str());
            line = "               ";
        }
        rep_snprintf(buf, sizeof buf, "%s%.3f x %.6f", i == 0 ? "" : " + ", ls[i].l, ls[i].beta);
        line += buf;
    }
    rep_snprintf(buf, sizeof buf, " = %.6f", c.ax.sum);
    note(fp, (line + buf).c_str());
}

// Where h and 1/beta come from: the protrusion, and the depth below the
// ground where the sum of beta l of the layers of the spring-constant table
// of the case passes 1 (with the rule's margin of 0.001), worked from the
// layer it falls in.
void origin_notes(const Report& rp, NoteSink& fp, const KorkCheck& c) {
    char buf[200];
    rep_snprintf(buf, sizeof buf, "    h = %.3f m : 突出長 (杭頭から地表面まで)", c.ax.h);
    note(fp, buf);
    if (rp.gaibu.zakutu_sw == 0) return;
    if (c.ax.beta > 0.0 && c.ax.top == 0.0 && c.ax.sum == 0.0) {
        // The first layer below the ground reaches it alone.
        rep_snprintf(buf, sizeof buf, "    1/β = 1.001/%.6f = %.3f m", c.ax.beta, c.ax.depth);
        note(fp, buf);
        beta_source(rp, fp);
        margin_note(fp);
    } else if (c.ax.beta > 0.0) {
        rep_snprintf(buf, sizeof buf, "    1/β = %.3f + (1.001 - %.6f)/%.6f = %.3f m", c.ax.top, c.ax.sum, c.ax.beta,
                     c.ax.depth);
        note(fp, buf);
        layer_sum_notes(rp, fp, c);
        beta_source(rp, fp);
        margin_note(fp);
    } else if (c.ax.sum > 0.0) {
        rep_snprintf(buf, sizeof buf, "    Σβi・li = %.6f ≦ 1 : 1/β に地表面下の杭長 %.3f m を用いる", c.ax.sum, c.ax.depth);
        note(fp, buf);
        layer_sum_notes(rp, fp, c);
    } else {
        rep_snprintf(buf, sizeof buf, "    1/β = %.3f m", c.ax.depth);
        note(fp, buf);
        beta_source(rp, fp);
    }
}

// The two axes of a row whose deck holds its heads along the row: each with
// its length and radius, and the one that governs l/r (the table's L, r).
void axis_notes(const Report& rp, NoteSink& fp, const KorkCheck& c) {
    char buf[240];
    rep_snprintf(buf, sizeof buf, "    杭列方向 : L = %s = %.1f cm", rp.gaibu.zakutu_sw == 0 ? "h" : "h + 1/β",
                 c.ax.lk_row);
    note(fp, buf);
    note(fp, "      上部工が杭頭の回転を拘束 (水平移動は自由) : 両端固定の柱");
    const double lr_p = c.ax.r_plane > 0.0 ? half_away::printed(c.ax.lk_plane / c.ax.r_plane, 3) : 0.0;
    const double lr_r = c.ax.r_row > 0.0 ? half_away::printed(c.ax.lk_row / c.ax.r_row, 3) : 0.0;
    const bool h = c.h_section && c.ax.r_plane != c.ax.r_row;
    const bool strong = c.ax.r_plane > c.ax.r_row;
    rep_snprintf(buf, sizeof buf, "    l/r 荷重面内%s = %.1f/%.2f = %.3f", h ? (strong ? " (強軸)" : " (弱軸)") : "",
                 c.ax.lk_plane, c.ax.r_plane, lr_p);
    note(fp, buf);
    rep_snprintf(buf, sizeof buf, "    l/r 杭列方向%s = %.1f/%.2f = %.3f", h ? (strong ? " (弱軸)" : " (強軸)") : "",
                 c.ax.lk_row, c.ax.r_row, lr_r);
    note(fp, buf);
    rep_snprintf(buf, sizeof buf, "    σca は大きい方の l/r = %.3f (%s) による", std::max(lr_p, lr_r),
                 lr_r > lr_p ? "杭列方向" : "荷重面内");
    note(fp, buf);
}

// The slenderness beyond the compression members' limit and the buckling
// length of the protrusion alone.
void length_notes(const Report& rp, NoteSink& fp, const KorkCheck& c, int pile, const std::string& part) {
    const std::string& nm = rp.kozo.kui_nm[pile];
    char buf[200];
    if (cantilever(rp) && c.lk > 0.0) {
        const double lk = c.ax.lk_plane > 0.0 ? c.ax.lk_plane : c.lk;
        if (recorded(c)) {
            rep_snprintf(buf, sizeof buf, " ※%s 座屈長 L = %s = %s = %.1f cm", nm.c_str(), lk_formula(rp),
                         lk_operands(rp, c).c_str(), lk);
        } else {
            rep_snprintf(buf, sizeof buf, " ※%s 座屈長 L = %s = %.1f cm", nm.c_str(), lk_formula(rp), lk);
        }
        note(fp, buf);
        if (recorded(c)) origin_notes(rp, fp, c);
        rep_snprintf(buf, sizeof buf, "    %s", cantilever_reason(rp));
        note(fp, buf);
        if (recorded(c) && c.ax.lk_row > 0.0 && c.ax.lk_row != c.ax.lk_plane) axis_notes(rp, fp, c);
    }
    if (kork_lr_over(c)) {
        // l/r with the table's digits: one value, printed one way.
        rep_snprintf(buf, sizeof buf, " ※%s l/r = %.3f > 120 : 道路橋示方書の圧縮部材の細長比の上限を超える", nm.c_str(), c.lr);
        note(fp, buf);
        // The summary names the row once, with its most slender check.
        if (fp.write) record_note(rp, fp.out, LR_TOPIC, lr_subject(nm, part) + " l/r", c.lr, LR_MAX, {3, 0});
    }
    if (rp.gaibu.zakutu_sw == 0 && c.lk > 0.0) {
        rep_snprintf(buf, sizeof buf, " ※%s 座屈長 l = %s %.3f m (座屈長の指定 0 : 旧データ)", nm.c_str(),
                     cantilever(rp) ? "2 x 突出長 =" : "突出長", c.lk / 100.0);
        note(fp, buf);
        note(fp, ("    " + lk_shorter_text(rp)).c_str());
        if (fp.write) record_note(rp, fp.out, lk_topic(rp), lr_subject(nm, part) + " l (m)", c.lk / 100.0, 0.0, {3, 0});
    }
}

// A group of notes read with its heading: counted first, kept on one page,
// then written, so that none starts at a page's foot and ends on the next.
template <class Notes>
void kept(FILE* fp, Notes notes) {
    NoteSink count{fp, false, 0};
    notes(count);
    if (count.lines > 0) pdt_keep(fp, count.lines);
    NoteSink out{fp, true, 0};
    notes(out);
}

}  // namespace

void kork_notes(const Report& rp, FILE* fp, const KorkCheck& c, int pile, bool quake, const std::string& part,
                double f, bool uplift) {
    if (c.ltb_b > 0.0) kept(fp, [&](NoteSink& s) { ltb_notes(rp, s, c, pile, quake, uplift, f); });
    kork_local_notes(rp, fp, c, pile, quake, f);
    kept(fp, [&](NoteSink& s) { length_notes(rp, s, c, pile, part); });
}

void kork_pull_note(const Report& rp, FILE* fp, const KorkCheck& c, int pile) {
    // A pulled section whose allowable bending stress lies below its
    // allowable tensile stress (an H pile's flange that buckles laterally,
    // a thin wall that buckles locally): the compression side of the
    // section against the allowable bending stress, under the table whose
    // tension row holds the other side.
    if (!(c.n < 0.0 && c.ss > 0.0 && c.sba < c.sta_t)) return;
    const std::string& nm = rp.kozo.kui_nm[pile];
    const bool out = c.ss >= c.sba;
    char buf[200];
    rep_snprintf(buf, sizeof buf, " ※%s 引張時の圧縮側 σbc-|σt| = %.1f-%.1f = %.1f %s σba %.1f", nm.c_str(), c.sbc,
                 std::fabs(c.sc), c.ss, out ? "≧" : "<", c.sba);
    note(fp, buf);
    // A line whose tension side holds and whose verdict the compression side
    // decides: its cell points here, and the summary names it.
    if (out && c.st < c.sta_t) {
        note(fp, ("    " + pull_comp_check(rp) + " : OUT").c_str());
        record_note(rp, fp, pull_topic(rp), lr_subject(nm, "") + " σbc-|σt|", c.ss, c.sba, {1, 1});
    }
}

std::vector<std::string> kork_note_topics() {
    std::vector<std::string> out{LR_TOPIC};
    // The protrusion-alone topic of every structure: one pile row or two,
    // the free-standing wall and the others.
    Report rp;
    rp.gaibu.zakutu_sw = 0;
    for (int kozo_sw : {0, 1}) {
        for (int kui_hon : {1, 2}) {
            rp.kozo_sw = kozo_sw;
            rp.kui_hon = kui_hon;
            out.push_back(lk_topic(rp));
        }
        out.push_back(pull_topic(rp));
    }
    return out;
}
