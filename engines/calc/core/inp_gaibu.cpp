// The reader of the calculation input. The lines are read in the order of
// its layout (Dmv_win_cal.h), which the writer follows too: which lines
// follow depends on counts and switches read before, and the layout's walk
// asks the reader for them.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "chk_cw_reach.h"
#include "chk_gai_y.h"
#include "chk_levels.h"
#include "chk_waves.h"
#include "Deck_outline.h"
#include "Dmv_win_cal.h"
#include "Plate_depth.h"
#include "Record_room.h"
#include "eng_num.h"
#include "cw_dims.h"
#include "cwdk.h"
#include "eng_shell.h"
#include "GPow_order.h"
#include "Field_labels.h"
#include "Level_order.h"
#include "Pile_spacing.h"
#include "Local_buckling.h"
#include "inp_gaibu.h"
#include "gcc12_string_warnings.h"
#include "inp_range.h"

namespace {

using Dmv_win_cal::Cal;

// The data number of a line of the layout, as the messages and the range
// table name the lines.
constexpr int seq_of(Cal id) { return Dmv_win_cal::line_of(id).seq; }

// A value taken before the setting that decides its bound.
struct pending_value {
    int lno, seq, fld, row;
    std::string text;     // the value as written
    std::string element;  // the pile row or load row it belongs to, as a message names it
    const inp_place* place;
    const Input_ranges::Field_range* range;
};

// Reading position: the current line (its values are taken from the front
// one by one), its number in the file and in the format, and the number of
// the value last taken, for messages.
struct rd {
    std::FILE* fp = nullptr;
    char line[LINE_LEN] = {};
    char tok[LINE_LEN] = {};
    int seq = 0;
    int lno = 0;
    int fld = 0;
    int part = 0;                // the kind of line, for data numbers with more than one
    int row = -1;                // the pile row of the line, -1 for none
    int load_case = -1;          // the direct-load case and row of the line, -1 for none
    int load_row = -1;
    const gaibu* g = nullptr;    // the settings read so far
    const hich* h = nullptr;     // the pile arrangement read so far
    std::vector<pending_value> pending;  // values whose bound a later setting decides
};

// Values the reader carries from one group of lines to a later one.
struct work {
    int eq_tide = -1;     // the tide studied in earthquake
    double pos = 0.0;     // running pile position
    double x_sum = 0.0;   // sum of the pile positions
    double xmin = 1e38;   // bottom points: smallest x and its index
    int imin = 0;
    int bearing = 0;      // a bearing layer has been found
    double mound_el = 0;  // the mound top (the ground where none is given), elevation
    double top_el = 0;    // the superstructure top and the ground as given, elevations
    double ground_el = 0;
    int last_layer_lno[KUI_ROW_MAX] = {};  // the line of each row's last soil layer
};

const char* const LBL_CREST = "波の山";
const char* const LBL_TROUGH = "波の谷";
const char* const LBL_SEA = "港外側";
const char* const LBL_HARBOUR = "港内側";

[[noreturn]] void ends_early(int seq) {
    inp_err("計算データ(DMV_WIN.CAL)が途中で終わっています（データ番号 %d）", seq);
}

// The rest of a line longer than the buffer belongs to the same line; left
// on the stream it would be taken for the next line and shift every value.
void drop_rest(std::FILE* fp) {
    int ch;
    while ((ch = std::fgetc(fp)) != EOF && ch != '\n') {
    }
}

// One physical line of the file, counted; false at the end of the file.
bool fetch(rd& c) {
    if (std::fgets(c.line, LINE_LEN, c.fp) == nullptr) return false;
    ++c.lno;
    return true;
}

// The next data line: lines beginning with "$" are the format's headings.
// The writer's data lines are short; one longer than the buffer is damage,
// and cutting it could cut a number in two.
void next_line(rd& c, int seq) {
    c.seq = seq;
    c.fld = 0;
    c.part = 0;
    do {
        if (!fetch(c)) ends_early(seq);
    } while (c.line[0] == '$');
    if (std::strchr(c.line, '\n') == nullptr && !std::feof(c.fp)) {
        drop_rest(c.fp);
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）が長すぎます", c.lno, seq);
    }
}

// The value just taken, without its line end, for a message.
const char* shown_tok(rd& c) {
    c.tok[std::strcspn(c.tok, "\r\n")] = '\0';
    return c.tok;
}

[[noreturn]] void bad_number(rd& c) {
    const char* t = shown_tok(c);
    inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %d 番目の値が正しくありません  [%s]", c.lno,
            c.seq, c.fld, t);
}

void take(rd& c) {
    top_cmd(c.line, c.tok);
    ++c.fld;
}

// Whether a bound of the range table holds for the value just taken, from
// the settings read so far; `later` when the setting that decides it comes
// further on in the file (the design method, the sides of the curtain plate,
// the pile-head checks).
enum class holds { yes, no, later };

holds when_holds(const rd& c, const inp_place& p, const Input_ranges::Field_range& r) {
    using Input_ranges::Range_when;
    const gaibu& g = *c.g;
    // Past the data number `seq` (and its value `fld`), its settings are read.
    auto past = [&](int seq, int fld) { return c.seq > seq || (c.seq == seq && c.fld > fld); };
    auto yes_if = [](bool b) { return b ? holds::yes : holds::no; };
    const bool curtain = g.kozo_sw == 0;
    const int row = c.row < 0 ? 0 : c.row;
    switch (r.when) {
    case Range_when::always: return holds::yes;
    case Range_when::curtain: return yes_if(curtain);
    case Range_when::curtain_asd:
        if (!curtain) return holds::no;
        return past(seq_of(Cal::design_method), 1) ? yes_if(g.sekkei_sw == 0) : holds::later;
    case Range_when::curtain_lsd:
        if (!curtain) return holds::no;
        return past(seq_of(Cal::design_method), 1) ? yes_if(g.sekkei_sw == 1) : holds::later;
    case Range_when::curtain_both_sides:
        if (!curtain) return holds::no;
        return past(seq_of(Cal::cw_rebar), 5) ? yes_if(g.cw_ryomen_sw != 0) : holds::later;
    case Range_when::studied_tide:
        return yes_if(p.tide >= 0 && (g.kento_sw0[p.tide] == 1 || g.kento_sw0[p.tide] == 2));
    case Range_when::pipe_pile: return yes_if(g.hkui_sw == 0);
    case Range_when::h_pile: return yes_if(curtain && g.hkui_sw == 1);
    case Range_when::joint_given: return yes_if(!curtain && c.h != nullptr && c.h->tugite_kei[row] == 5);
    case Range_when::overhang_given: return yes_if(curtain && g.cw_hari_sw == 1);
    case Range_when::joint_present:
        // The joints are known once every pile row is read (seq 61 to 80).
        return c.seq > seq_of(Cal::hsec_series) ? yes_if(g.tugite_umu[0] != 0 || g.tugite_umu[1] != 0) : holds::later;
    case Range_when::cs_selected: {
        static const char* const selected[] = {"Cs_value1", "Cs_value2", "Cs_value3"};
        return yes_if((g.kei_sw == 3 || g.kei_sw == 4) && g.cs_sw >= 0 && g.cs_sw <= 2 &&
                      std::strcmp(p.field, selected[g.cs_sw]) == 0);
    }
    case Range_when::cs_c_direct: return yes_if(g.kei_sw == 3 && g.cs_sw == 0);
    case Range_when::cs_s_direct: return yes_if(g.kei_sw == 4 && g.cs_sw == 0);
    case Range_when::lsd: return past(seq_of(Cal::design_method), 1) ? yes_if(g.sekkei_sw == 1) : holds::later;
    case Range_when::asd: return past(seq_of(Cal::design_method), 1) ? yes_if(g.sekkei_sw == 0) : holds::later;
    case Range_when::lsd_punching:
        return past(seq_of(Cal::head_chk_0), 1) ? yes_if(g.sekkei_sw == 1 && g.gkui_sw[0] != 0) : holds::later;
    case Range_when::driven_tip: return yes_if(g.dasetu_sw == 1);
    case Range_when::fishing_port_tip: return yes_if(g.dasetu_sw == 3);
    case Range_when::road_bridge_tip: return yes_if(g.dasetu_sw == 2);
    case Range_when::quake_factors:
    case Range_when::quake_direct: {
        // The tides' cases (data number 19) and the coefficient's switch
        // (the first value of its line) come before the values.
        bool quake = false;
        for (int t = 0; t < TIDE_CNT; ++t) quake = quake || g.kento_sw0[t] == 2;
        return yes_if(quake && g.kh_sw == (r.when == Range_when::quake_factors ? 1 : 0));
    }
    }
    return holds::yes;
}

// What the value of the line belongs to, as the input screens name it: the
// case and row of a direct load, the pile row when there are two.
std::string element_of(const rd& c) {
    if (c.load_case >= 0) {
        return "(ケース" + std::to_string(c.load_case + 1) + "・第" + std::to_string(c.load_row + 1) + "行)";
    }
    if (c.row < 0 || c.g->kui_hon < 2) return "";
    return c.row == 0 ? "(前杭)" : "(後杭)";
}

[[noreturn]] void out_of_range(int lno, int seq, const inp_place& p, const std::string& element, const char* value,
                               const Input_ranges::Field_range& r) {
    inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %s%s の値 %s が範囲外です。%sを入力して下さい（%s）", lno, seq,
            p.words, element.c_str(), value, Input_ranges::Range_words(r).c_str(), r.source);
}

// A value outside its range (the range table, Input_ranges.h) is refused,
// naming the line and the field as the input screens name it; one whose
// bound is decided by a setting further on is checked once that is read.
void check_range(rd& c, double v) {
    const inp_place* p = inp_place_of(c.seq, c.part, c.fld);
    if (p == nullptr) return;
    for (const Input_ranges::Field_range* r : inp_rows_of(*p)) {
        if (Input_ranges::In_range(*r, v)) continue;
        const holds h = when_holds(c, *p, *r);
        if (h == holds::no) continue;
        if (h == holds::later) {
            c.pending.push_back({c.lno, c.seq, c.fld, c.row, shown_tok(c), element_of(c), p, r});
            continue;
        }
        out_of_range(c.lno, c.seq, *p, element_of(c), shown_tok(c), *r);
    }
}

// The values whose bound waited for a later setting.
void check_pending(rd& c) {
    for (const pending_value& v : c.pending) {
        rd at;
        at.g = c.g;
        at.h = c.h;
        at.row = v.row;
        at.seq = INT_MAX;  // every setting is read now
        if (when_holds(at, *v.place, *v.range) == holds::yes) {
            out_of_range(v.lno, v.seq, *v.place, v.element, v.text.c_str(), *v.range);
        }
    }
    c.pending.clear();
}

int get_i(rd& c) {
    take(c);
    int v = 0;
    if (!strict_int(c.tok, v)) bad_number(c);
    Dmv_win_cal::value_taken(c.lno, c.fld, v);
    check_range(c, v);
    return v;
}

double get_r(rd& c) {
    take(c);
    double v = 0.0;
    if (!strict_real(c.tok, v)) bad_number(c);
    Dmv_win_cal::value_taken(c.lno, c.fld, v);
    check_range(c, v);
    return v;
}

// A switch the writer puts with decimals ("1.000"): its value must be whole.
int get_ir(rd& c) {
    double v = get_r(c);
    if (v != std::trunc(v) || v < INT_MIN || v > INT_MAX) bad_number(c);
    return static_cast<int>(v);
}

// A value the engine branches on or indexes with must be one of its codes.
TQR_GCC12_STRING_WARNINGS_OFF
int check_code(rd& c, const char* label, int v, std::initializer_list<int> codes) {
    for (int k : codes) {
        if (v == k) return v;
    }
    std::string list;
    for (int k : codes) list += (list.empty() ? "" : ",") + std::to_string(k);
    inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %d 番目の値 %s が正しくありません  値:%d  (%s のいずれか)",
            c.lno, c.seq, c.fld, label, v, list.c_str());
}
TQR_GCC12_STRING_WARNINGS_ON

// A code has its list, not a range.
int get_code(rd& c, const char* label, std::initializer_list<int> codes) {
    take(c);
    int v = 0;
    if (!strict_int(c.tok, v)) bad_number(c);
    Dmv_win_cal::value_taken(c.lno, c.fld, v);
    return check_code(c, label, v, codes);
}

// The fatigue waves and the service-limit waves are typed on lines of one
// form: the wave as the design wave gives it, then what each check adds.
template <class Waves>
void read_wave_fields(rd& c, Waves& w, int k) {
    w.h_in[k] = get_r(c);
    w.h13[k] = get_r(c);
    w.h_sw[k] = get_code(c, "砕波の影響", {1, 2});
    w.l_sw[k] = get_code(c, "波長の計算", {1, 2});
    w.t[k] = get_r(c);
    w.l[k] = get_r(c);
    w.beta[k] = get_r(c);
    w.el_hb[k] = get_r(c);
}

int line_code(rd& c, int seq, const char* label, std::initializer_list<int> codes) {
    next_line(c, seq);
    return get_code(c, label, codes);
}

// A value that may not be negative (years, counts of years).
double get_nonneg(rd& c, const char* label) {
    double v = get_r(c);
    if (v < 0.0) {
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %s が負の値です  値:%g", c.lno, c.seq,
                label, v);
    }
    return v;
}

int line_i(rd& c, int seq) {
    next_line(c, seq);
    return get_i(c);
}

double line_r(rd& c, int seq) {
    next_line(c, seq);
    return get_r(c);
}

void line_4code(rd& c, int seq, int* v, const char* label, std::initializer_list<int> codes) {
    next_line(c, seq);
    for (int t = 0; t < TIDE_CNT; ++t) v[t] = get_code(c, label, codes);
}

void line_4r(rd& c, int seq, double* v) {
    next_line(c, seq);
    for (int t = 0; t < TIDE_CNT; ++t) v[t] = get_r(c);
}

// A count that indexes a fixed table must lie within it.
void check_cnt(const char* what, int n, int lo, int hi) {
    if (n < lo || n > hi) {
        inp_err("（計算データ）%sの数 %d が範囲外です（%d 以上 %d 以下）", what, n, lo, hi);
    }
}

// A text line (title, tide name, force names) is the whole line without its
// line end, blanks included. The heading before it is skipped like every
// heading, but once it has been passed the text is taken as it stands, even
// when it begins with "$": skipping it would shift every later value.
void read_text(rd& c, int seq, const char* heading, char* dst, int size) {
    c.seq = seq;
    for (;;) {
        if (!fetch(c)) ends_early(seq);
        if (std::strchr(c.line, '\n') == nullptr) drop_rest(c.fp);
        c.line[std::strcspn(c.line, "\n")] = '\0';
        if (heading != nullptr && c.line[0] == '$') {
            if (std::strcmp(c.line, heading) == 0) heading = nullptr;
            continue;
        }
        break;
    }
    if (dst != nullptr) copy_name(dst, size, c.line);
}


// Every level becomes a depth below the superstructure bottom; the wave
// lengths to compute follow from the depths.
void to_depths(gaibu& g) {
    g.ref_el = g.jbu_kmen;
    g.jbu_kmen = cnv_depth(g.jbu_kmen, g.ref_el);
    g.jbu_ten = cnv_depth(g.jbu_ten, g.ref_el);
    g.jiban = cnv_depth(g.jiban, g.ref_el);
    g.mound = cnv_depth(g.mound, g.ref_el);
    g.cw_kabu = cnv_depth(g.cw_kabu, g.ref_el);
    for (int t = 0; t < TIDE_CNT; ++t) {
        g.choi[t] = cnv_depth(g.choi[t], g.ref_el);
        g.hb_jiban[t] = cnv_depth(g.hb_jiban[t], g.ref_el);
    }
    g.hats_kabu = g.hats_hni == 2 ? g.mound : g.jiban;

    for (int t = 0; t < TIDE_CNT; ++t) {
        if (g.hacho_sw[t] == 1 && g.kento_sw[t] != 0) {
            g.hacho[t] = rnd_keta(kei_hacho(g.shuki[t], g.hats_kabu - g.choi[t]), 3);
        }
    }
}

// The curtain plate's effective depth on each checked face, once the design
// method is known.
void chk_plate_depth(const gaibu& g) {
    if (g.kozo_sw != 0) return;
    for (int face = 0; face < (g.cw_ryomen_sw != 0 ? 2 : 1); ++face) {
        const std::string why = Input_ranges::Plate_depth_error(cw_dims(g).thickness, face == 0 ? g.cw_cover : g.cw_cover2, g.sekkei_sw == 1);
        if (!why.empty())
            inp_err("（カーテン版）%s、%s：%s", Input_ranges::Field_label("CW_dim(0)").c_str(),
                    Input_ranges::Field_label(face == 0 ? "CW_cover(0)" : "CW_cover(1)").c_str(), why.c_str());
    }
}



// Edge distance of the pile head in the superstructure bottom: from the
// front end for row 0, from the rear end for the others, less the half
// width of the pile measured along the bottom. It takes d once d is the
// width of the section the row carries: for an H-section the flange width
// or the depth by its axis, never the pipe diameter the document may still
// hold from an earlier choice of pile kind.
// The one row of a one-row structure has both edges; its rear edge distance
// takes the rear row's place in kui_heri, for the pile-head check.
void set_heri(gaibu& g, hich& h, int r) {
    double half = h.d[r] / 2.0 / std::cos(h.kakudo[r] * g.deg_rad);
    const double front = h.x[r] - half;
    const double rear = (g.jbu_taka - h.x[r]) - half;
    g.kui_heri[r] = r == 0 ? front : rear;
    h.heri[r] = g.kui_heri[r];
    if (r == 0 && g.kui_hon == 1) g.kui_heri[1] = rear;
}


// A value line of the tip treatment (seq 87, after the treatment line);
// `part` names which value it is, for its range.
double tip_value(rd& c, int part) {
    next_line(c, seq_of(Cal::drv_a));
    c.part = part;
    return get_r(c);
}


// Every pile must reach the bearing layer: the pile axis from its head,
// inclined by kakudo, meets the bearing-layer surface inclined by
// shiji_kobai. Lines in the (depth, x) plane, angles from the depth axis.
void check_bearing(gaibu& g, const hich& h, const dosit* soil, const work& w) {
    if (w.bearing == 0) err_stop("（土質常数）支持層を示すデータがセットされていません");
    // The pile stands on the last layer of its row: a row whose last layer is
    // not the supporting layer has no depth to reach, and its pile would be
    // taken as reaching it from the head on.
    for (int r = 0; r < g.kui_hon; ++r) {
        const dosit& s = soil[r];
        if (s.layer_sw[s.n - 1] == 2) continue;
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）：土質条件(%s)「周面摩擦」の第 %d 層（最下層）が支持地盤では"
                "ありません。最下層には「支持地盤」を指定して下さい",
                w.last_layer_lno[r], seq_of(Cal::soil_layer), r == 0 ? "前杭側" : "後杭側", s.n);
    }
    for (int r = 0; r < g.kui_hon; ++r) {
        double zc = 0.0, xc = 0.0;
        crs_line(0.0, h.x[r], -h.kakudo[r] * g.deg_rad, g.shiji_dep[r], 0.0,
                 (90.0 + g.shiji_kobai) * g.deg_rad, zc, xc);
        double need = std::sqrt(pow_i(zc, 2) + pow_i(h.x[r] - xc, 2));
        if (need > h.len_net[r]) {
            inp_err("（杭寸法）杭が支持層に届いていません 杭番号:%d  必要長さ:%1.3f  杭長:%1.3f", r + 1, need,
                    h.len_net[r]);
        }
    }
}


// Four factors of one line into the columns 0, 1, 2 and 4.
void line_ls(rd& c, int seq, double* f) {
    next_line(c, seq);
    f[0] = get_r(c);
    f[1] = get_r(c);
    f[2] = get_r(c);
    f[4] = get_r(c);
}

int ls_cnt(const double* f) { return std::fabs(f[0] - f[1]) < 0.0001 ? 1 : 2; }

// A correction factor of Goda's formula given as 0 is the vertical wall's
// 1.0 (the range table reads it so), for the design wave and for the
// limit-state waves alike: a 0 would remove the wave pressure.
double goda_lambda(double v) { return std::fabs(v) < 0.0001 ? 1.0 : v; }


void put_seg(kajyu& k, int i, double y1, double q1, double y2, double q2) {
    k.lev[i] = {y1, y2};
    k.prs[i] = {q1, q2};
}

// The user load list of case j, read into list 1, is split at the
// superstructure bottom b: list 0 takes the part above it, list 1 keeps the
// part below. A load that acts above the bottom only would never reach the
// curtain plate.
void split_tohen(const gaibu& g, inp_rec& r, int j) {
    kajyu& up = r.tohen[j][0];
    kajyu& lo = r.tohen[j][1];
    const double b = g.jbu_kmen_el;
    const int k = lo.n;
    if (k == 0 || !(lo.lev[0][0] > b)) return;

    // The split point s: the first segment that reaches b.
    int s = 0;
    while (s < k && !(lo.lev[s][0] >= b && b >= lo.lev[s][1])) ++s;
    int upper;            // segments of list 0
    int rest;             // first segment kept whole in list 1
    bool cut = false;     // segment s straddles b
    double qb = 0.0;
    if (s == k) {
        // No segment reaches b: the list jumps over it or ends above it. The
        // segments above b go to list 0; those below stay, uncut.
        s = 0;
        while (s < k && lo.lev[s][0] >= b) ++s;
        upper = rest = s;
    } else if (lo.lev[s][0] == b) {
        upper = rest = s;
    } else if (lo.lev[s][1] == b) {
        upper = rest = s + 1;
    } else {
        cut = true;
        upper = s + 1;
        rest = s + 1;
        double q = 0.0;
        hokan1(lo.lev[s][0], lo.prs[s][0], lo.lev[s][1], lo.prs[s][1], b, q);
        qb = rnd_keta(q, 3);
    }

    mlkajyu(up, upper + 2);
    for (int i = 0; i < upper; ++i) put_seg(up, i, lo.lev[i][0], lo.prs[i][0], lo.lev[i][1], lo.prs[i][1]);
    if (cut) {
        up.lev[upper - 1][1] = b;
        up.prs[upper - 1][1] = qb;
    }
    up.n = upper;

    int m = 0;
    if (cut) put_seg(lo, m++, b, qb, lo.lev[s][1], lo.prs[s][1]);
    for (int i = rest; i < k; ++i, ++m) put_seg(lo, m, lo.lev[i][0], lo.prs[i][0], lo.lev[i][1], lo.prs[i][1]);
    for (int i = m; i < static_cast<int>(lo.lev.size()); ++i) put_seg(lo, i, 0.0, 0.0, 0.0, 0.0);
    lo.n = m;

    if (up.n > 0 && lo.n == 0) {
        const char* label;
        if (j < g.nami_cnt) {
            label = g.case_kind[j] == 1 ? LBL_CREST : LBL_TROUGH;
        } else {
            label = g.case_kind[j] == 1 ? LBL_SEA : LBL_HARBOUR;
        }
        inp_err("（波条件－直接入力）第%d荷重ケース（%s %s）の荷重がすべて上部工下面 %.3f m より上に作用し、"
                "カーテン版に届きません。作用位置 上限・下限を見直して下さい",
                j + 1, g.choi_nm[g.case_choi[j]], label, b);
    }
}

// Below the curtain plate the user's loads act on the piles, down to their
// ground: a load that goes on below the front row's ground would act on no
// pile there (the free-standing wall takes it likewise down to its ground).
void below_ground(const gaibu& g, const inp_rec& r, int j) {
    const kajyu& lo = r.tohen[j][1];
    if (lo.n == 0 || r.dosit[0].n == 0) return;
    const double ground = g.ref_el - r.dosit[0].dep[0];
    const double lowest = lo.lev[lo.n - 1][1];
    if (!(lowest < ground - 0.0001)) return;
    inp_err("（波条件－直接入力）第%d荷重ケースの作用位置 下限 %.3f m が杭の土層最上限の標高 %.3f m より低い位置に"
            "設定されています。作用位置 上限・下限を見直して下さい",
            j + 1, lowest, ground);
}

// The rows of a load list lie one below the other, each reaching down (the
// screen's order rules, GPow_order.h), from the superstructure top at most:
// the split at the superstructure bottom and the loads on the piles take it
// for granted. A wrong row stops the run naming its line, its case and row.
void check_load_order(const kajyu& k, const std::vector<int>& lines, int j, const work& w) {
    std::vector<Input_ranges::GPow_range_row> rows;
    for (int i = 0; i < k.n; ++i) rows.push_back({k.lev[i][0], k.lev[i][1]});
    int bad = 0;
    const std::string why = Input_ranges::GPow_order_error(rows, w.top_el, w.ground_el, &bad);
    if (!why.empty()) {
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の 波条件－直接入力「作用位置 上限 (m)」「作用位置 下限 (m)」"
                "(ケース%d・第%d行) の %1.3f m・%1.3f m：%s",
                lines[static_cast<size_t>(bad)], seq_of(Cal::gpow_row), j + 1, bad + 1, k.lev[bad][0], k.lev[bad][1], why.c_str());
    }
    // Above the superstructure top there is no face for a load to act on.
    if (k.n > 0 && k.lev[0][0] > w.top_el) {
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の 波条件－直接入力「作用位置 上限 (m)」(ケース%d・第1行) の "
                "%1.3f m が上部工天端高 %1.3f m より高い位置にあります。作用位置は上部工天端高以下に入力して下さい",
                lines[0], seq_of(Cal::gpow_row), j + 1, k.lev[0][0], w.top_el);
    }
}


// A clay layer given without N takes the N of its cohesion at the middle of
// the part of the layer the pile reaches; its K then follows from N.
void n_from_cohesion(gaibu& g, inp_rec& r) {
    for (int k = 0; k < g.kui_hon; ++k) {
        dosit& s = r.dosit[k];
        double lv = std::cos(r.hich.kakudo[k] * g.deg_rad) * r.hich.len_net[k];
        g.el0_dep = s.c_el - g.ref_el;
        for (int i = 0; i < s.n; ++i) {
            if (s.K_sw[i] != 5 || s.n_val[i] != 0.0) continue;
            double zb = s.dep[i] + s.atu[i];
            if (zb > lv) zb = lv;
            double zm = (s.dep[i] + zb) / 2.0;
            s.n_val[i] = c_to_n(get_nz(s.c0[i], s.k[i], zm, g.el0_dep), g.qu_x);
            s.K_sw[i] = 1;
        }
    }
}


// The calculation's side of the walk over the lines of the calculation input
// (Dmv_win_cal.h): each line the walk names is taken from the file into the
// settings and the records, and the checks that need a whole group of lines
// run once its last line is read.
class Cal_reader {
public:
    Cal_reader(rd& c, gaibu& g, inp_rec& r, work& w) : c(c), g(g), r(r), w(w) {}

    void heading(const char*) {}  // next_line passes over every heading

    // The values read that decide which lines follow, as they were read
    // (the reader changes some of them on the way).
    int count(Cal id, int row) const {
        switch (id) {
        case Cal::wave_formula: return formula_;
        case Cal::pile_rows: return rows_;
        case Cal::fsk_n: return fsk_n_[row];
        case Cal::jbk_n: return jbk_n_;
        case Cal::drive_method: return drive_;
        case Cal::tip_method: return tip_;
        case Cal::doso_n: return doso_n_[row];
        case Cal::hg_n: return hg_n_;
        case Cal::gpow_n: return gpow_n_;
        case Cal::gpow_case: return gpow_rows_;
        default: err_stop("計算データ(DMV_WIN.CAL)の行の構成が正しくありません");
        }
    }

    void line(Cal id, int row, int k);

private:
    void levels_read();
    void wave_cases();
    void corrosion_row(int row);
    void outline_read();
    void curtain_plate();
    void pile_row_begin(int row);
    void pile_row_end(int row);
    void piles_read();
    void soil_row_end(int row);
    void load_case_end(int j);

    rd& c;
    gaibu& g;
    inp_rec& r;
    work& w;

    int formula_ = 0, rows_ = 0, jbk_n_ = 0, drive_ = 0, tip_ = 0, hg_n_ = 0, gpow_n_ = 0, gpow_rows_ = 0;
    int fsk_n_[KUI_ROW_MAX] = {};
    int doso_n_[KUI_ROW_MAX] = {};
    int structure_lno_ = 0;
    int level_lno_[5] = {};
    int fsk_first_lno_ = 0;
    // The curtain plate's dimensions as read, and the lines of a and c.
    double a_ = 0, hb_ = 0, cc_ = 0, d_ = 0, e_ = 0, n_ = 0, haunch_ = 0;
    int a_lno_ = 0, c_lno_ = 0;
    // The rear pile's spacing as read, and its line.
    double spacing_ = 0;
    int spacing_lno_ = 0;
    std::vector<std::string> labels_;  // the load cases' labels so far
    std::vector<int> load_lines_;      // the line of each row of the load case, for messages
};

// seq 9 to 13 read: the levels one above the other, by the rules the input
// checks apply (still elevations here).
void Cal_reader::levels_read() {
    const double el[5] = {g.jbu_ten, g.jbu_kmen, g.cw_kabu, g.mound, g.jiban};
    const int* lno = level_lno_;
    auto refuse = [&](int upper, int lower, const std::string& why) {
        if (why.empty()) return;
        const inp_place* a = inp_place_of(seq_of(Cal::level_0) + upper, 0, 1);
        const inp_place* b = inp_place_of(seq_of(Cal::level_0) + lower, 0, 1);
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %s %1.3f m と %d 行目（データ番号 %d）の %s %1.3f m：%s",
                lno[upper], seq_of(Cal::level_0) + upper, a ? a->words : "", el[upper], lno[lower], seq_of(Cal::level_0) + lower, b ? b->words : "",
                el[lower], why.c_str());
    };
    refuse(0, 1, Input_ranges::Top_above_bottom(el[0], el[1]));
    refuse(3, 4, Input_ranges::Mound_above_seabed(el[3], el[4]));
    if (g.kozo_sw == 0) refuse(2, el[3] == 0.0 ? 4 : 3, Input_ranges::Plate_above_mound(el[2], el[3], el[4]));
    g.young = 2.0e8;
    // A mound crest of exactly 0 means "no mound": the ground level. It is
    // applied before the free-standing wall takes its lower end from the
    // mound, so that the wall does not end at elevation 0.
    if (g.mound == 0.0) g.mound = g.jiban;
    w.mound_el = g.mound;
    if (g.kozo_sw != 0) g.cw_kabu = g.hats_hni == 1 ? g.jiban : g.mound;
}

// seq 28 (or 27) read: the list of wave cases.
void Cal_reader::wave_cases() {
    int n = 0;
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (g.kento_sw[t] == 0) continue;
        g.case_choi[n] = t;
        g.case_kind[n++] = 1;
        if (g.hikinami_sw[t] != 0) {
            g.case_choi[n] = t;
            g.case_kind[n++] = 2;
        }
    }
    g.nami_cnt = g.case_cnt = n;
}

// The zones of a pile row read.
void Cal_reader::corrosion_row(int row) {
    fsk_tbl& f = g.fsk[row];
    c.row = -1;
    // The zones start at the superstructure bottom, as the input checks
    // hold them (the levels are still elevations here).
    const std::string why = Input_ranges::Corrosion_start(g.kui_hon, row, f.n, f.n > 0 ? f.top[0] : 0.0, g.jbu_kmen);
    if (!why.empty())
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の 腐食区間(%s) の開始位置 %1.3f m と上部工下面高 %1.3f m：%s",
                fsk_first_lno_, seq_of(Cal::fsk_zone), row == 0 ? "前杭" : "後杭", f.n > 0 ? f.top[0] : 0.0, g.jbu_kmen, why.c_str());
    for (int i = 0; i + 1 < f.n; ++i) f.btm[i] = f.top[i + 1];
    if (f.n > 0) f.btm[f.n - 1] = -999.0;
}

// seq 41 read: the superstructure outline, turned so that its leftmost
// bottom point is point 0.
void Cal_reader::outline_read() {
    const int n = g.jbu_n;
    std::vector<double> height(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) height[i] = r.xy.y[i] - g.jbu_kmen_el;
    const std::string ring = Input_ranges::Deck_outline_error(r.xy.x.data(), r.xy.y.data(), n);
    if (!ring.empty()) inp_err("（上部工）%s・%s：%s", Input_ranges::Field_label("Jbk_x").c_str(), Input_ranges::Field_label("Jbk_y").c_str(), ring.c_str());
    // The same width as the input checks take (the span of the points on
    // the underside), and the same bound.
    g.jbu_taka = Input_ranges::Underside_width(r.xy.x.data(), height.data(), n);
    if (!Input_ranges::Underside_width_rule(g.jbu_taka).empty()) err_stop("上部工の標高に躯体の底面と同じ高さが無い");
    if (w.imin != 0) {
        std::printf("pgm=inp_gaib  　原点が 0 ではない %d\n", w.imin);
        rot_zhy(n, w.imin, r.xy);
    }
}

// seq 52 read: the curtain plate's dimensions.
void Cal_reader::curtain_plate() {
    g.cw_sun[0] = cc_;
    g.cw_sun[1] = a_;
    g.cw_sun[2] = hb_;
    g.cw_sun[3] = d_;
    g.cw_sun[4] = e_;
    g.cw_sun[6] = n_;
    g.cw_sun[7] = haunch_;
    // A free-standing wall has no plate: its curtain data are kept as typed
    // and none of them is used, so a ratio of 0 there stops nothing.
    if (g.cw_type == 1 && (g.kozo_sw == 0 || n_ != 0.0)) {
        g.cw_sun[3] = n_;
        kei_cw_sun(g.cw_sun);
    }
}

// seq 60 read: the pile arrangement starts empty.
void Cal_reader::pile_row_begin(int row) {
    if (row > 0) return;
    hich& h = r.hich;
    h = {};
    h.n = g.kui_hon;
    c.h = &h;
    for (int k = 0; k < KUI_ROW_MAX; ++k) {
        g.kui_type[k] = g.kui_type2[k] = g.tugite_umu[k] = 0;
        g.sen_n[k] = g.hei_n[k] = g.uckm_alpha[k] = 0.0;
    }
}

// seq 80 of a pile row read: its section, edge distances and place.
void Cal_reader::pile_row_end(int row) {
    hich& h = r.hich;
    if (g.hkui_sw == 1) h.d[row] = h.jiku[row] == 0 ? h.hb[row] : h.hh[row];
    set_heri(g, h, row);
    // The rear pile clear of the front one along both, by the input checks'
    // rule: one inside the other is no pair of piles.
    if (row == 1) {
        auto axis = [&](int k) { return Input_ranges::Pile_axis{h.d[k], h.kakudo[k], h.umekomi[k], h.len[k]}; };
        if (const std::string why = Input_ranges::Rows_apart(spacing_, axis(0), axis(1)); !why.empty()) {
            const inp_place* place = inp_place_of(seq_of(Cal::kui_pos), 0, 1);
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %s(後杭) の値 %1.3f：%s", spacing_lno_, seq_of(Cal::kui_pos),
                    place ? place->words : "", spacing_, why.c_str());
        }
    }
    // The head inside the superstructure's underside, by the input checks'
    // rule: an edge distance of 0 or less leaves the head without concrete.
    const double half = h.d[row] / 2.0 / std::cos(h.kakudo[row] * g.deg_rad);
    if (const std::string why = Input_ranges::Pile_head_inside(g.kui_hon, row, h.x[row], half, g.jbu_taka); !why.empty()) {
        const inp_place* place = inp_place_of(seq_of(Cal::kui_pos), 0, 1);
        inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %s(%s) の値 %1.3f：%s", spacing_lno_, seq_of(Cal::kui_pos),
                place ? place->words : "", row == 0 ? "前杭" : "後杭", spacing_, why.c_str());
    }
}

// Every pile row read.
void Cal_reader::piles_read() {
    const hich& h = r.hich;
    c.row = -1;
    // The free-standing wall is analysed per sheet pile: its width with the
    // joint takes the place of the pile spacing.
    if (g.kozo_sw != 0) {
        g.kui_kan = h.tugite_kei[0] == 5 ? h.tugite_kan[0] + h.d[0] : get_yaita_b(h.tugite_kei[0], h.d[0]);
        g.kui_kan = rnd_keta(g.kui_kan, 3);
    }
    // The frame's beam between the pile heads: its second moment goes into
    // the records the report reads.
    if (g.kei_sw == 1 && h.n == 2) {
        const std::string why = Input_ranges::Frame_beam_error(g.kui_kan, h.umekomi[0], h.oshi_h[0]);
        if (!why.empty())
            inp_err("（杭寸法）%s、%s：%s", Input_ranges::Field_label("Kui_embed(0)").c_str(),
                    Input_ranges::Field_label("Kui_push_h(0)").c_str(), why.c_str());
    }
}

// The last soil layer of a pile row read.
void Cal_reader::soil_row_end(int row) {
    dosit& s = r.dosit[row];
    c.row = -1;
    int last = s.n - 1;
    w.last_layer_lno[row] = c.lno;
    if (s.n_in[last] == 0.0 && s.c0[last] == 0.0) err_stop("（土質常数）支持層のＮ値、粘着力が0.0になっています");
    s.dep[s.n] = cnv_depth(-999.0, g.ref_el);
    s.atu[last] = s.dep[s.n] - s.dep[last];
}

// The rows of load case j read.
void Cal_reader::load_case_end(int j) {
    c.load_case = c.load_row = -1;
    check_load_order(r.tohen[j][1], load_lines_, j, w);
    split_tohen(g, r, j);
    below_ground(g, r, j);
}

void Cal_reader::line(Cal id, int row, int k) {
    switch (id) {
    // seq 1 to 8: version, title, structure and method.
    case Cal::version: line_r(c, seq_of(id)); break;  // the version number is not kept
    case Cal::title: read_text(c, seq_of(id), Dmv_win_cal::H_TITLE, nullptr, 0); break;
    case Cal::structure:
        next_line(c, seq_of(id));
        structure_lno_ = c.lno;
        g.kozo_sw = get_code(c, "設計構造物", {0, 1});
        g.hkui_sw = get_code(c, "杭の種類", {0, 1});
        if (g.kozo_sw != 0) g.hkui_sw = 0;
        break;
    case Cal::pile_rows:
        g.kui_hon = rows_ = line_i(c, seq_of(id));
        check_cnt("杭", g.kui_hon, 1, KUI_ROW_MAX);
        break;
    case Cal::design_code: g.kijun_sw = line_code(c, seq_of(id), "設計基準", {1, 2}); break;
    case Cal::wave_formula: g.hats_sw = formula_ = line_code(c, seq_of(id), "波圧式", {1, 2, 3}); break;
    case Cal::wave_range: g.hats_hni = line_code(c, seq_of(id), "波圧の作用範囲", {1, 2, 3}); break;
    case Cal::calc_method:
        g.kei_sw = line_code(c, seq_of(id), "計算方法", {0, 1, 2, 3, 4});
        // Chang's method and the ground methods serve the free-standing wall
        // only: a curtain-type structure with one of them is refused, not
        // computed by another method than the one written.
        if (const std::string why = Input_ranges::Method_for_structure(g.kozo_sw, g.kei_sw); !why.empty()) {
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の %s %d と %d 行目（データ番号 %d）の %s %d：%s",
                    structure_lno_, seq_of(Cal::structure), Input_ranges::Field_label("Struct_type").c_str(), g.kozo_sw,
                    c.lno, seq_of(Cal::calc_method),
                    Input_ranges::Field_label("Calc_method").c_str(), g.kei_sw, why.c_str());
        }
        if ((g.hats_sw == 1 || g.hats_sw == 3) && g.hats_hni == 2) g.hats_hni = 1;
        break;

    // seq 9 to 13: levels, still elevations here.
    case Cal::level_0:
        g.jbu_ten = line_r(c, seq_of(id));
        level_lno_[0] = c.lno;
        w.top_el = g.jbu_ten;
        break;
    case Cal::level_1:
        g.jbu_kmen = line_r(c, seq_of(id));
        level_lno_[1] = c.lno;
        g.jbu_kmen_el = g.jbu_kmen;
        break;
    case Cal::level_2:
        g.cw_kabu = line_r(c, seq_of(id));
        level_lno_[2] = c.lno;
        break;
    case Cal::level_3:
        g.mound = line_r(c, seq_of(id));
        level_lno_[3] = c.lno;
        break;
    case Cal::level_4:
        g.jiban = line_r(c, seq_of(id));
        level_lno_[4] = c.lno;
        w.ground_el = g.jiban;
        levels_read();
        break;

    // seq 14 to 28: tides and waves, then the list of wave cases.
    case Cal::tide_0: case Cal::tide_1: case Cal::tide_2: case Cal::tide_3:
        g.choi[static_cast<int>(id) - static_cast<int>(Cal::tide_0)] = line_r(c, seq_of(id));
        break;
    case Cal::tide_name:
        copy_name(g.choi_nm[0], CHOI_NM_LEN, "H.H.W.L");
        copy_name(g.choi_nm[1], CHOI_NM_LEN, "H.W.L");
        copy_name(g.choi_nm[2], CHOI_NM_LEN, "L.W.L");
        read_text(c, seq_of(id), Dmv_win_cal::H_TIDE_NAME, g.choi_nm[3], CHOI_NM_LEN);
        break;
    case Cal::tide_case: {
        int v[TIDE_CNT];
        line_4code(c, seq_of(id), v, "検討ケース", {1, 2, 3, 4});
        for (int t = 0; t < TIDE_CNT; ++t) {
            g.kento_sw0[t] = v[t];
            if (v[t] == 2) w.eq_tide = t;
            if (v[t] == 3 || v[t] == 4) v[t] = 0;
            g.kento_sw[t] = v[t];
        }
        break;
    }
    case Cal::wave_break: {
        int v[TIDE_CNT];
        line_4code(c, seq_of(id), v, "砕波の影響", {1, 2});
        for (int t = 0; t < TIDE_CNT; ++t) g.saiha_sw[t] = v[t] == 2 ? 1 : 0;
        break;
    }
    case Cal::wave_h13: line_4r(c, seq_of(id), g.h13); break;
    case Cal::wave_h_goda: case Cal::wave_h_design: line_4r(c, seq_of(id), g.nami_h); break;
    case Cal::wave_lsw: line_4code(c, seq_of(id), g.hacho_sw, "波長の計算", {1, 2}); break;
    case Cal::wave_t: line_4r(c, seq_of(id), g.shuki); break;
    case Cal::wave_l: line_4r(c, seq_of(id), g.hacho); break;
    case Cal::wave_angle: line_4r(c, seq_of(id), g.nyusha); break;
    case Cal::wave_back:
        line_4code(c, seq_of(id), g.hikinami_sw, "引き波の検討", {1, 2});
        for (int& s : g.hikinami_sw) {
            if (s == 2) s = 0;
        }
        break;
    case Cal::wave_uplift:
        line_4code(c, seq_of(id), g.yoatu_sw, "揚圧力", {1, 2});
        if (formula_ != Dmv_win_cal::FORMULA_GODA) wave_cases();
        break;
    case Cal::wave_hb_ground:
        line_4r(c, seq_of(id), g.hb_jiban);
        for (double& hb : g.hb_jiban) {
            if (hb == 0.0) hb = g.jiban;
        }
        wave_cases();
        break;

    // seq 29 to 32: the other external forces.
    case Cal::gai_name_0:
        r.gairyk = {};
        read_text(c, seq_of(id), Dmv_win_cal::H_FORCES, r.gairyk.name[0], GAI_NM_LEN);
        break;
    case Cal::gai_name_1:
        read_text(c, seq_of(id), nullptr, r.gairyk.name[1], GAI_NM_LEN);
        r.gairyk.n = 0;
        break;
    case Cal::gai_wave: case Cal::gai_quake: {
        gairyk& gr = r.gairyk;
        const int f = id == Cal::gai_wave ? 0 : 1;
        next_line(c, seq_of(id));
        gr.v[f] = get_r(c);
        gr.x[f] = get_r(c);
        gr.h[f] = get_r(c);
        gr.y[f] = get_r(c);
        if (gr.v[f] != 0.0 || gr.h[f] != 0.0) gr.n = 1;
        // A force and its name go together, as the input checks hold them.
        const std::string why = Input_ranges::Other_force_named(f, gr.name[f][0] != '\0', gr.v[f], gr.h[f]);
        if (!why.empty())
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）と その他外力「名称」(データ番号 %d)：%s", c.lno, seq_of(id),
                    seq_of(Cal::gai_name_0) + f, why.c_str());
        break;
    }

    // seq 33: the seismic coefficient, then the earthquake pair of cases.
    case Cal::seismic: {
        next_line(c, seq_of(id));
        g.kh_sw = get_code(c, "設計震度の算定", {0, 1});
        g.kh_chiiki = get_r(c);
        g.kh_jiban = get_r(c);
        g.kh_juyo = get_r(c);
        if (g.kh_sw == 0) {
            g.kh_chiiki = get_r(c);
            g.kh = g.kh_chiiki;
            // Given directly, kh is held to the factors' rule: a kh that prints
            // 0.00 would run earthquake cases the report says have none.
            const std::string why = Input_ranges::Kh_direct(g.kh);
            if (w.eq_tide >= 0 && !why.empty())
                inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）：%s", c.lno, seq_of(Cal::seismic), why.c_str());
        } else {
            g.kh = Input_ranges::Kh_of_factors(g.kh_chiiki, g.kh_jiban, g.kh_juyo);
            // A product that rounds to 0.00 would drop the earthquake cases
            // without a word, as the input checks refuse it.
            const std::string why = Input_ranges::Kh_product(g.kh_chiiki, g.kh_jiban, g.kh_juyo);
            if (w.eq_tide >= 0 && !why.empty())
                inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）：%s", c.lno, seq_of(Cal::seismic), why.c_str());
        }
        bool pair = w.eq_tide >= 0 &&
                    ((g.kijun_sw == 1 && g.kh_chiiki != 0.0) || (g.kijun_sw == 2 && g.kh != 0.0));
        if (pair) {
            g.case_choi[g.case_cnt] = w.eq_tide;
            g.case_kind[g.case_cnt++] = 1;
            g.case_choi[g.case_cnt] = w.eq_tide;
            g.case_kind[g.case_cnt++] = 2;
        } else {
            g.kh = g.kh_chiiki = g.kh_jiban = g.kh_juyo = 0.0;
            w.eq_tide = -1;
        }
        break;
    }

    // seq 34 to 39: axial spring rule and corrosion.
    case Cal::spring: g.kv_sw = line_code(c, seq_of(id), "杭の軸方向ばね定数", {0, 1, 2}); break;
    case Cal::fsk_n: {
        fsk_tbl& f = g.fsk[row];
        f.n = fsk_n_[row] = line_i(c, seq_of(id));
        fsk_first_lno_ = c.lno;
        check_cnt("腐食区間", f.n, 0, FSK_MAX);
        if (f.n == 0) corrosion_row(row);
        break;
    }
    case Cal::fsk_zone: {
        fsk_tbl& f = g.fsk[row];
        next_line(c, seq_of(id));
        if (k == 0) fsk_first_lno_ = c.lno;
        c.part = PART_ZONE;
        c.row = row;
        f.top[k] = get_r(c);
        f.rate[k] = get_r(c);
        f.prot[k] = get_r(c);
        check_code(c, "防食", f.prot[k] == 1.0 ? 1 : (f.prot[k] == 0.0 ? 0 : -1), {0, 1});
        if (k + 1 == f.n) corrosion_row(row);
        break;
    }
    case Cal::cp_rate: g.boshoku_rt = line_r(c, seq_of(id)); break;
    case Cal::cp_years:
        next_line(c, seq_of(id));
        g.boshoku_y = get_nonneg(c, "防食の有効年数");
        break;
    case Cal::service_life:
        next_line(c, seq_of(id));
        g.taiyo_y = get_nonneg(c, "耐用年数");
        break;
    case Cal::cw_inside_corr:
        g.cw_fsk_sw = line_code(c, seq_of(id), "カーテン版内部の腐食", {1, 2}) == 1 ? 1 : 0;
        chk_wave_depths(g);
        to_depths(g);
        chk_wave_troughs(g);
        break;

    // seq 40 and 41: the superstructure outline.
    case Cal::jbk_n: {
        const int n = line_i(c, seq_of(id));
        check_cnt("上部工の座標点", n, 0, JBU_PT_MAX);
        g.jbu_n = jbk_n_ = n;
        mal_zhy(r.xy, 3 * n);
        mal_poi(r.pxy, n + 2);
        r.xy.n = r.pxy.n = n;
        if (n == 0) outline_read();
        break;
    }
    case Cal::jbk_point: {
        next_line(c, seq_of(id));
        double x = get_r(c);
        double y = get_r(c);
        r.xy.x[k] = x;
        r.xy.y[k] = y;
        r.pxy.p_int[k] = k;
        const double height = y - g.jbu_kmen_el;
        if (std::fabs(height) < 0.00001 && x < w.xmin) {
            w.xmin = x;
            w.imin = k;
        }
        if (k + 1 == g.jbu_n) outline_read();
        break;
    }

    // seq 42 to 53: block unit weights and the curtain plate.
    case Cal::jbk_gamma: {
        brk_name& b = r.brk_name;
        b = {};
        b.n = 1;
        copy_name(b.name[0], BRK_NM_LEN, "a");
        next_line(c, seq_of(id));
        b.w_air[0] = get_r(c);
        b.w_wat[0] = get_r(c);
        break;
    }
    case Cal::cw_type:
        next_line(c, seq_of(id));
        g.cw_type = get_code(c, "カーテン版の形状", {1, 2, 3, 4, 5});
        g.cw_hari_sw = get_code(c, "張出し長", {0, 1});
        g.cw_hari = get_r(c);
        break;
    case Cal::cw_dim_0:
        a_ = line_r(c, seq_of(id));
        a_lno_ = c.lno;
        break;
    case Cal::cw_dim_1: hb_ = line_r(c, seq_of(id)); break;
    case Cal::cw_dim_2:
        cc_ = line_r(c, seq_of(id));
        c_lno_ = c.lno;
        break;
    case Cal::cw_dim_3: d_ = line_r(c, seq_of(id)); break;
    case Cal::cw_dim_4: e_ = line_r(c, seq_of(id)); break;
    case Cal::cw_dim_5: n_ = line_r(c, seq_of(id)); break;
    case Cal::cw_dim_6:
        haunch_ = line_r(c, seq_of(id));
        // The plate's section divides the loads: its height and width above
        // 0, as the input checks hold them. (The ratio type's ratio of 0 is
        // stopped where its widths are derived, in words of its own.)
        if (g.kozo_sw == 0) {
            const std::string why = Input_ranges::Curtain_plate_size(g.cw_type, a_, cc_, g.cw_type == 1 ? 1.0 : n_);
            if (!why.empty())
                inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の カーテン版「寸法 (m)」(ａ) %1.3f、%d 行目（データ番号 %d）の (ｃ) "
                        "%1.3f：%s",
                        a_lno_, seq_of(Cal::cw_dim_0), a_, c_lno_, seq_of(Cal::cw_dim_2), cc_, why.c_str());
        }
        if (g.cw_type == 3) hb_ = d_ = e_ = n_ = 0.0;
        break;
    case Cal::cw_gamma:
        next_line(c, seq_of(id));
        g.cw_w_air = get_r(c);
        g.cw_w_wat = get_r(c);
        break;
    case Cal::cw_rebar:
        next_line(c, seq_of(id));
        g.cw_pitch = get_r(c);
        g.cw_cover = get_r(c);
        g.cw_pitch2 = get_r(c);
        g.cw_cover2 = get_r(c);
        g.cw_ryomen_sw = get_code(c, "海側・陸側の検討", {0, 1});
        g.cw_sa = get_r(c);
        g.cw_kyori = get_r(c);
        curtain_plate();
        break;
    case Cal::concrete:
        next_line(c, seq_of(id));
        g.fck_jbu = get_r(c);
        g.fck_cw = get_r(c);
        g.hen_kjn_sw = 1;
        break;

    // seq 54 to 60: pile settings.
    case Cal::pile_pitch:
        g.kui_kan = line_r(c, seq_of(id));
        if (g.cw_hari_sw == 0) g.cw_hari = 0.5 * g.kui_kan;
        break;
    case Cal::pile_tip: g.sentan_sw = line_code(c, seq_of(id), "杭先端の条件", {1, 2}); break;
    case Cal::joint_reduce: g.tugite_teigen = line_r(c, seq_of(id)); break;
    case Cal::head_cut: g.cut_sw = line_code(c, seq_of(id), "杭頭の水平カット", {0, 1}); break;
    case Cal::buckling: g.zakutu_sw = line_code(c, seq_of(id), "座屈長", {0, 1}); break;
    case Cal::stress_check:
        next_line(c, seq_of(id));
        g.ouryoku_sw = get_code(c, "応力度の照査", {0, 1});
        g.hen_a0 = get_r(c);
        g.hen_a1 = get_r(c);
        if (g.kei_sw == 3 || g.kei_sw == 4) g.ouryoku_sw = 0;
        break;
    case Cal::catalog:
        next_line(c, seq_of(id));
        g.cat_sw[0] = get_code(c, "カタログ値の使用", {0, 1});
        g.cat_sw[1] = get_code(c, "カタログ値の使用", {0, 1});
        g.neire_sw = get_code(c, "根入れ長の照査", {0, 1});
        g.neire_sw2 = get_i(c);
        // An X of 0 is the document's default: 3.0 for the embedment, 2.0 for
        // the joint position.
        g.neire_x = get_r(c);
        g.tugite_x = get_r(c);
        if (g.neire_x == 0.0) g.neire_x = 3.0;
        if (g.tugite_x == 0.0) g.tugite_x = 2.0;
        pile_row_begin(0);
        break;

    // seq 61 to 80 for one pile row.
    case Cal::kui_grade: {
        c.row = row;
        next_line(c, seq_of(id));
        g.kui_type[row] = get_code(c, "鋼種", {1, 2});
        r.hich.tugite_kei[row] = get_code(c, "継手の種類", {0, 1, 2, 3, 4, 5});
        // A section factor of 0 is the document's default, the full section.
        auto section_factor = [](double percent) { return (percent == 0.0 ? 100.0 : percent) * 0.01; };
        g.kui_teigen1[row] = section_factor(get_r(c));
        g.kui_teigen2[row] = section_factor(get_r(c));
        break;
    }
    case Cal::kui_pos: {
        hich& h = r.hich;
        next_line(c, seq_of(id));
        spacing_lno_ = c.lno;
        spacing_ = get_r(c);
        // A rear pile at the front pile's place would give the frame a member of
        // no length.
        if (row > 0 && !(spacing_ > 0.0)) {
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の 杭寸法「杭間隔 (m)」(後杭) の値 %1.3f が範囲外です。"
                    "後杭は前杭より後ろ（0 より大きい値）に入力して下さい",
                    c.lno, seq_of(Cal::kui_pos), spacing_);
        }
        h.x[row] = spacing_ + w.pos;
        w.pos = h.x[row];
        h.dx[row] = h.x[row];
        h.tugite_kan[row] = get_r(c);
        if (g.kozo_sw == 0) h.tugite_kan[row] = g.kui_kan;
        w.x_sum += h.x[row];
        break;
    }
    case Cal::kui_len: r.hich.len[row] = line_r(c, seq_of(id)); break;
    case Cal::kui_embed:
        r.hich.umekomi[row] = line_r(c, seq_of(id));
        r.hich.len_net[row] = r.hich.len[row] - r.hich.umekomi[row];
        break;
    case Cal::kui_dia: r.hich.d[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::kui_angle: {
        hich& h = r.hich;
        h.kakudo[row] = line_r(c, seq_of(id));
        double cs = std::cos(h.kakudo[row] * g.deg_rad);
        // The edge distance divides by the cosine; a pile at 90 degrees or more
        // from the vertical has no head in the superstructure bottom.
        if (!(cs > 0.0)) {
            inp_err("（杭寸法）杭の傾斜角が正しくありません  杭番号:%d  傾斜角:%1.3f", row + 1, h.kakudo[row]);
        }
        break;
    }
    case Cal::kui_push_h: r.hich.oshi_h[row] = line_r(c, seq_of(id)); break;
    case Cal::kui_pull_h: r.hich.hiki_h[row] = line_r(c, seq_of(id)); break;
    case Cal::kui_t1: r.hich.t1[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::kui_t2: r.hich.t2[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::kui_tchange: {
        hich& h = r.hich;
        double v = line_r(c, seq_of(id));
        const std::string joint = Input_ranges::Joint_within_pile(g.kui_hon, row, v, h.umekomi[row], h.len[row]);
        if (!joint.empty()) inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）：%s", c.lno, seq_of(Cal::kui_tchange), joint.c_str());
        if (v > 0.0) {
            h.tugite[row] = v - h.umekomi[row];
            g.tugite_umu[row] = 1;
        } else {
            h.tugite[row] = 1e38;
            h.t2[row] = 0.0;
            g.tugite_umu[row] = 0;
        }
        break;
    }
    case Cal::kui_push_rebar: r.hich.oshi_p[row] = line_r(c, seq_of(id)); break;
    case Cal::kui_pull_rebar: r.hich.hiki_p[row] = line_r(c, seq_of(id)); break;
    case Cal::kui_grade2:
        next_line(c, seq_of(id));
        g.kui_type2[row] = check_code(c, "継手位置以深の鋼種", get_ir(c), {1, 2});
        break;
    case Cal::hsec_h: r.hich.hh[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::hsec_b: r.hich.hb[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::hsec_tw: r.hich.tw[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::hsec_tf: r.hich.tf[row] = line_r(c, seq_of(id)) * 0.001; break;
    case Cal::hsec_dir: {
        hich& h = r.hich;
        h.jiku[row] = line_code(c, seq_of(id), "H形鋼の設置方向", {0, 1});
        if (g.hkui_sw == 1) {
            // The same upper width-thickness limits of local buckling as the
            // front end's input checks: a nominal section beyond them is refused.
            for (int part = 0; part < (g.tugite_umu[row] != 0 ? 2 : 1); ++part) {
                const int grade = part == 0 ? g.kui_type[row] : g.kui_type2[row];
                const std::string why = Local_buckling::h_section_error(h.hh[row] * 1000, h.hb[row] * 1000,
                                                                        h.tw[row] * 1000, h.tf[row] * 1000,
                                                                        grade == 1 ? 140 : 185);
                if (!why.empty()) inp_err("（杭寸法）H形鋼の寸法 杭番号:%d（データ番号 %d-%d）: %s", row + 1, seq_of(Cal::hsec_h), seq_of(Cal::hsec_tf), why.c_str());
            }
        }
        break;
    }
    case Cal::hsec_series:
        next_line(c, seq_of(id));  // series of the catalogue: not used here
        pile_row_end(row);
        if (row + 1 == rows_) piles_read();
        break;

    // seq 81 to 88: installation and the tip data of each pile row.
    case Cal::drive_method: g.dasetu_sw = drive_ = line_code(c, seq_of(id), "施工方法", {1, 2, 3}); break;
    case Cal::friction_spec: g.syumen_sw = line_code(c, seq_of(id), "最大周面摩擦力度の推定", {0, 1}); break;
    case Cal::drive_tech: g.uckm_sw = line_code(c, seq_of(id), "打込み工法", {0, 1}); break;
    case Cal::bearing_slope: g.shiji_kobai = line_r(c, seq_of(id)); break;
    case Cal::pile_weight:
        next_line(c, seq_of(id));
        g.jiju_oshi_sw = get_code(c, "杭の自重", {0, 1});
        g.jiju_hiki_sw = get_code(c, "杭の自重", {0, 1});
        break;
    case Cal::drv_n1:
        c.row = row;
        g.sen_n[row] = line_r(c, seq_of(id));
        break;
    case Cal::drv_n2:
        next_line(c, seq_of(id));
        c.part = PART_SECOND;
        g.hei_n[row] = get_r(c);
        g.uckm_alpha[row] = get_r(c);
        break;
    case Cal::tip_method:
        c.row = row;
        g.nkbr_v1[row] = g.nkbr_v2[row] = 0.0;
        g.nkbr_sri = tip_ = line_code(c, seq_of(id), "先端処理方法", {1, 2, 3, 4, 5, 6});
        break;
    // Treatment 1: the converted embedment, then the mean N; 2 and 3: the N
    // at the tip; 5: qu.
    case Cal::drv_a: g.nkbr_v1[row] = tip_value(c, PART_TIP_A); break;
    case Cal::drv_nmean: g.nkbr_v2[row] = tip_value(c, PART_TIP_NMEAN); break;
    case Cal::drv_ntip2: g.nkbr_v1[row] = tip_value(c, PART_TIP_N2); break;
    case Cal::drv_ntip3: g.nkbr_v1[row] = tip_value(c, PART_TIP_N3); break;
    case Cal::drv_qu: g.nkbr_v1[row] = tip_value(c, PART_TIP_QU); break;
    case Cal::drv_eta:
        c.row = row;
        g.nkbr_v1[row] = g.nkbr_v2[row] = 0.0;
        g.nkbr_v1[row] = line_r(c, seq_of(id));
        break;
    case Cal::drv_nres:
        next_line(c, seq_of(id));
        c.part = PART_SECOND;
        g.nkbr_v2[row] = get_r(c);
        break;

    // seq 89 to 91 and the bearing checks.
    case Cal::soil_consts:
        c.row = -1;
        next_line(c, seq_of(id));
        g.alpha_n = get_r(c);
        g.alpha_e = get_r(c);
        g.cs_sw = get_code(c, "C型・S型地盤の係数", {0, 1, 2});
        g.cs_k = get_r(c);
        g.cs_a = get_r(c);
        g.cs_b = get_r(c);
        break;
    case Cal::doso_n: {
        dosit& s = r.dosit[row];
        s = {};
        s.n = doso_n_[row] = line_i(c, seq_of(id));
        check_cnt("土層", s.n, 1, DOSO_MAX);
        break;
    }
    case Cal::doso_cref:
        next_line(c, seq_of(id));
        c.part = PART_SECOND;
        c.row = row;
        r.dosit[row].c_el = get_r(c);
        break;
    case Cal::soil_layer: {
        dosit& s = r.dosit[row];
        const int i = k;
        next_line(c, seq_of(id));
        c.row = row;
        const double top_el = get_r(c);
        s.dep[i] = cnv_depth(top_el, g.ref_el);
        // Each layer lies below the one over it: a top above the top of the
        // layer over it would give that layer a negative thickness.
        if (i > 0 && s.dep[i] < s.dep[i - 1]) {
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）：土質条件(%s)「層上限の標高(m)」の第 %d 層 "
                    "%1.3f m が上の第 %d 層 %1.3f m より高い位置にあります。層は上から順に入力して下さい",
                    c.lno, seq_of(Cal::soil_layer), row == 0 ? "前杭側" : "後杭側", i + 1, g.ref_el - s.dep[i], i, g.ref_el - s.dep[i - 1]);
        }
        // The soil starts at the mound top or below it, for every pile row:
        // soil above it would give the pile ground springs in water.
        if (i == 0 && top_el > w.mound_el) {
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）：土質条件(%s)「層上限の標高(m)」の第 1 層 "
                    "%1.3f m がマウンド天端高 %1.3f m より高い位置にあります。土層最上限はマウンド高以下に入力して下さい",
                    c.lno, seq_of(Cal::soil_layer), row == 0 ? "前杭側" : "後杭側", top_el, w.mound_el);
        }
        if (i > 0) s.atu[i - 1] = s.dep[i] - s.dep[i - 1];
        s.c0[i] = get_r(c);
        s.k[i] = get_r(c);
        s.layer_sw[i] = get_code(c, "周面摩擦力の区分", {1, 2, 3, 4, 5}) - 1;
        if (s.layer_sw[i] == 1 || s.layer_sw[i] == 4) g.neg_f_umu[row] = 1;
        if (s.layer_sw[i] == 2) {
            w.bearing = 1;
            g.shiji_dep[row] = s.dep[i];
        }
        s.K_sw[i] = get_code(c, "K値の計算法", {1, 2, 3, 4, 5, 6}) - 1;
        s.n_in[i] = get_i(c);
        s.n_val[i] = s.n_in[i];
        if (s.K_sw[i] == 4) c.part = PART_E0;  // the last value is E0, not Kh
        s.kh[i] = get_r(c);
        c.part = 0;

        if (s.K_sw[i] == 0 || s.K_sw[i] == 4) {
            if (s.kh[i] == 0.0 && i != 0) {
                err_stop("（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません");
            }
        } else if (s.n_in[i] == 0.0 && s.c0[i] == 0.0) {
            err_stop("（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]以外でＮ値,粘性土(c0,k)のデータが入力されていません");
        }
        if (i + 1 < s.n) break;
        soil_row_end(row);
        if (row + 1 == rows_) {
            check_bearing(g, r.hich, r.dosit, w);
            g.dosit_ten = r.dosit[0].dep[0];
        }
        break;
    }

    // seq 92 to 110: switches and the limit-state factors.
    case Cal::section_change:
        g.dan_sw = line_code(c, seq_of(id), "断面変化位置", {0, 1});
        if (g.kei_sw == 1) g.dan_sw = 0;
        break;
    case Cal::cw_weight_in_pile: g.cw_jyu_sw = line_code(c, seq_of(id), "カーテン版重量の考慮", {0, 1}); break;
    case Cal::goda_lambda:
        next_line(c, seq_of(id));
        g.lambda1 = goda_lambda(get_r(c));
        g.lambda2 = goda_lambda(get_r(c));
        break;
    case Cal::design_method: g.sekkei_sw = line_code(c, seq_of(id), "設計法", {0, 1}); break;
    case Cal::gm_concrete:
        next_line(c, seq_of(id));
        for (double& v : g.gm_c) v = get_r(c);
        break;
    case Cal::gm_rebar:
        next_line(c, seq_of(id));
        for (double& v : g.gm_s) v = get_r(c);
        break;
    case Cal::gf_self: line_ls(c, seq_of(id), g.gf_jiju); break;
    case Cal::gf_wave: line_ls(c, seq_of(id), g.gf_hats); break;
    case Cal::gf_quake: line_ls(c, seq_of(id), g.gf_jisin); break;
    case Cal::gf_gai_wave: line_ls(c, seq_of(id), g.gf_gai_n); break;
    case Cal::gf_gai_quake: line_ls(c, seq_of(id), g.gf_gai_e); break;
    case Cal::gb_bend: line_ls(c, seq_of(id), g.gb_mn); break;
    case Cal::gb_shear: line_ls(c, seq_of(id), g.gb_s); break;
    case Cal::gi_struct: line_ls(c, seq_of(id), g.gi); break;
    case Cal::head_chk_0: case Cal::head_chk_1: case Cal::head_chk_2: case Cal::head_chk_3: {
        const int j = static_cast<int>(id) - static_cast<int>(Cal::head_chk_0);
        next_line(c, seq_of(id));
        g.gkui_sw[j] = get_code(c, "杭頭結合部の照査", {0, 1});
        g.gkui_gb[j] = get_r(c);
        break;
    }
    case Cal::rebar_fk:
        next_line(c, seq_of(id));
        g.fyk = get_r(c);
        g.fuk = get_r(c);
        // The limit-state curtain plate's rebar: its tensile strength, from which
        // the fatigue strength is taken, is never below its yield strength.
        if (g.kozo_sw == 0 && g.sekkei_sw == 1 && g.fuk < g.fyk) {
            inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の カーテン版「鉄筋の引張強度(N/mm2)」 の値 %s が"
                    "カーテン版「鉄筋の引張降伏強度(N/mm2)」 %1.3f より小さくなっています。引張強度は引張降伏強度以上の値を入力して下さい",
                    c.lno, seq_of(Cal::rebar_fk), shown_tok(c), g.fyk);
        }
        break;

    // seq 111 to 115: fatigue waves and the serviceability waves per tide.
    case Cal::hg_tide: r.cw_hirou.tide = line_r(c, seq_of(id)); break;
    case Cal::hg_lambda:
        next_line(c, seq_of(id));
        r.cw_hirou.lambda1 = goda_lambda(get_r(c));
        r.cw_hirou.lambda2 = goda_lambda(get_r(c));
        break;
    case Cal::hg_n:
        r.cw_hirou.n = hg_n_ = line_i(c, seq_of(id));
        check_cnt("疲労検討の波", r.cw_hirou.n, 0, HIROU_MAX);
        break;
    case Cal::hg_wave: {
        cw_hirou_rec& f = r.cw_hirou;
        next_line(c, seq_of(id));
        read_wave_fields(c, f, k);
        f.n_occ[k] = get_r(c);
        break;
    }
    case Cal::sg_wave: {
        cw_siyou_rec& s = r.cw_siyou;
        const int t = k;
        next_line(c, seq_of(id));
        read_wave_fields(c, s, t);
        s.chk[t] = (g.kento_sw0[t] == 1 || g.kento_sw0[t] == 2) ? 1 : 0;
        s.tide[t] = g.ref_el - g.choi[t];
        copy_name(s.tide_nm[t], SIYOU_NM_LEN, g.choi_nm[t]);
        if (t + 1 == TIDE_CNT) chk_cw_waves(g, r);
        break;
    }

    // seq 116: the pile-group centre. The factor counts and the vertical
    // embedment of the pile heads come first. A layer marked for negative
    // skin friction keeps its check whatever the uplift settings: the drag
    // comes from the consolidation of the layer, not from the wave cases.
    case Cal::x_divisor: {
        g.gf_jiju_cnt = ls_cnt(g.gf_jiju);
        g.gf_hats_cnt = ls_cnt(g.gf_hats);
        g.gf_jisin_cnt = ls_cnt(g.gf_jisin);
        g.gf_gai_n_cnt = ls_cnt(g.gf_gai_n);
        g.gf_gai_e_cnt = ls_cnt(g.gf_gai_e);
        hich& h = r.hich;
        for (int j = 0; j < KUI_ROW_MAX; ++j) {
            double a = h.kakudo[j] * g.deg_rad;
            h.umekomi_v[j] = std::cos(a) * h.umekomi[j];
            if (g.cut_sw == 1) h.umekomi_v[j] -= std::fabs(std::sin(a) * h.d[j] * 0.5);
        }
        g.qu_x = line_r(c, seq_of(id));
        h.x_sum = w.x_sum;
        h.x_cen = h.x_sum / h.n;
        for (int j = 0; j < h.n; ++j) h.dx[j] = h.x_cen - h.x[j];
        break;
    }

    // seq 117 to 123: crack width and chloride data.
    case Cal::crack_method:
        next_line(c, seq_of(id));
        g.hibi_sw = check_code(c, "ひび割れ幅の算定式", get_ir(c), {1, 2});
        break;
    case Cal::chloride_check:
        next_line(c, seq_of(id));
        g.enka_sw = check_code(c, "塩化物イオンの照査", get_ir(c), {1, 2});
        break;
    case Cal::gcl: g.gcl = line_r(c, seq_of(id)); break;
    case Cal::cl_clim: g.enka_lim = line_r(c, seq_of(id)); break;
    case Cal::cl_co: g.enka_c0 = line_r(c, seq_of(id)); break;
    case Cal::cl_dk: g.enka_dk = line_r(c, seq_of(id)); break;
    case Cal::cl_do: g.enka_w = line_r(c, seq_of(id)); break;

    // seq 124: the user load lists, one per case entry in case order.
    case Cal::gpow_n:
        for (auto& pair : r.tohen) {
            for (kajyu& kj : pair) kj = kajyu{};
        }
        gpow_n_ = line_i(c, seq_of(id));
        check_cnt("等変分布荷重のケース", gpow_n_, 0, TOHEN_MAX);
        labels_.clear();
        break;
    case Cal::gpow_case: {
        const int j = row;
        const int n = gpow_rows_ = line_i(c, seq_of(id));
        // The case's label after its count names the tide and the side; each
        // case has its own. A label line written twice would make every later
        // case take the rows of the one before it and drop the last unseen.
        std::string label = c.line;
        label.erase(label.find_last_not_of(" \r\n") + 1);
        label.erase(0, label.find_first_not_of(' ') == std::string::npos ? label.size() : label.find_first_not_of(' '));
        for (size_t i = 0; i < labels_.size() && !label.empty(); ++i) {
            if (labels_[i] == label)
                inp_err("計算データ(DMV_WIN.CAL)の %d 行目（データ番号 %d）の 波条件－直接入力 のケース%d「%s」がケース%zu と同じです。"
                        "荷重のケースは一つずつ入力して下さい",
                        c.lno, seq_of(Cal::gpow_case), j + 1, label.c_str(), i + 1);
        }
        labels_.push_back(label);
        check_cnt("等変分布荷重の荷重行", n, 0, TOHEN_ROW_MAX);
        kajyu& lo = r.tohen[j][1];
        mlkajyu(lo, n + 2);
        lo.n = n;
        load_lines_.clear();
        if (n == 0) load_case_end(j);
        break;
    }
    case Cal::gpow_row: {
        const int j = row;
        next_line(c, seq_of(id));
        load_lines_.push_back(c.lno);
        c.part = PART_LOAD_ROW;
        c.load_case = j;
        c.load_row = k;
        double y1 = get_r(c);
        double q1 = get_r(c);
        double y2 = get_r(c);
        double q2 = get_r(c);
        put_seg(r.tohen[j][1], k, y1, q1, y2, q2);
        if (k + 1 == gpow_rows_) load_case_end(j);
        break;
    }
    case Cal::count_: break;
    }
}

}  // namespace

void inp_gaib(gaibu& g, inp_rec& r) {
    for (int& c : g.case_choi) c = 0;
    rd c;
    c.fp = eng_fopen(Dmv_win_cal::CAL_FILE, "r");
    if (c.fp == nullptr) err_stop("指定されたデータファイルが見つかりません");
    r.chwrite = eng_fopen("chwrite", "w");
    if (r.chwrite == nullptr) err_stop("ファイル[chwrite]がオープンできません");
    g.deg_rad = 0.01745329252;

    work w;
    c.g = &g;
    Cal_reader reader(c, g, r, w);
    Dmv_win_cal::walk_dmv_win_cal(reader);
    check_pending(c);
    chk_plate_depth(g);
    chk_levels(g, r);
    chk_cw_reach(g);
    chk_gai_y(g, r);
    std::fclose(c.fp);
    n_from_cohesion(g, r);
}
