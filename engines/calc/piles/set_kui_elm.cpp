#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Design_standards.h"
#include "inp_gaibu.h"
#include "kui_elm.h"

namespace {

// A point belongs to [top, btm) when it is within 0.0001 of top or strictly
// inside.
bool in_range(double x, double top, double btm) {
    return std::fabs(x - top) < 0.0001 || (x > top && x < btm);
}

// Inserts x into the ascending list when it lies strictly between two
// neighbours; a depth equal to an entry or outside the list adds nothing.
void insert_depth(std::vector<double>& list, double x) {
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        if (x > list[k] && x < list[k + 1]) {
            list.insert(list.begin() + static_cast<long>(k) + 1, x);
            return;
        }
    }
}

// The elevation of the L.W.L., below which by 1 m cathodic protection acts.
double lwl_el(const gaibu& g) { return g.ref_el - g.choi[LWL_TIDE]; }

// Vertical depths of the element boundaries: the pile head and the tip, the
// corrosion-zone limits, the soil-layer tops and the joint between them.
// The list always starts at the head, so a zone that begins above the pile
// head (or a row without zones) still yields elements from the head down.
std::vector<double> boundaries(const gaibu& g, int row, const hich& h, const dosit& soil,
                               double cs) {
    std::vector<double> list{0.0, h.len_net[row] * cs};
    const fsk_tbl& z = g.fsk[row];
    for (int k = 0; k < z.n; ++k) insert_depth(list, cnv_depth2(z.top[k], g.ref_el));
    for (int j = 0; j < soil.n; ++j) insert_depth(list, soil.dep[j]);
    if (h.tugite[row] != 0.0) insert_depth(list, h.tugite[row] * cs);
    // A protected zone that reaches above the level where the protection
    // acts corrodes at its full rate above it: the level divides it.
    const double lwl = lwl_el(g);
    for (int k = 0; k < z.n; ++k) {
        if (z.prot[k] != 0.0 && !standards::cathodic_protection_acts(z.top[k], lwl) &&
            standards::cathodic_protection_acts(z.btm[k], lwl)) {
            const double x = cnv_depth2(standards::cathodic_protection_level(lwl), g.ref_el);
            // A boundary already within a millimetre of it serves: no sliver element.
            const bool near = std::any_of(list.begin(), list.end(), [x](double b) { return std::fabs(b - x) < 0.001; });
            if (!near) insert_depth(list, x);
        }
    }
    return list;
}

// Corrosion rate and protection flag at depth x; returns the zone index.
// Above the first zone the first zone's values hold: the zones are meant to
// start at the pile head, and the corroded section is the safe assumption.
int zone_at(const gaibu& g, int row, double x, double& rate, double& prot) {
    const fsk_tbl& z = g.fsk[row];
    rate = z.n > 0 ? z.rate[0] : 0.0;
    prot = z.n > 0 ? z.prot[0] : 0.0;
    int zone = 0;
    for (int k = 0; k < z.n; ++k) {
        if (in_range(x, cnv_depth2(z.top[k], g.ref_el), cnv_depth2(z.btm[k], g.ref_el))) {
            rate = z.rate[k];
            prot = z.prot[k];
            zone = k;
        }
    }
    return zone;
}

// Every plate of an H-section loses 2c; a plate that corrodes away leaves a
// section with a negative part whose area the flanges still keep positive,
// so no later check would notice. The run stops instead, naming the row,
// the zone and the plate.
// A plate thinner than this after corrosion (m) counts as gone: the
// dimensions are given in mm, so anything below is rounding.
constexpr double PLATE_EPS = 1e-9;

void chk_h_corrosion(const gaibu& g, int row, int zone, const hich& h, double c) {
    struct plate {
        const char* name;
        double size;
    };
    const plate plates[] = {{"ウェブ厚 tw", h.tw[row]},
                            {"フランジ厚 tf", h.tf[row]},
                            {"フランジ幅 B", h.hb[row]},
                            {"桁高 H", h.hh[row]}};
    for (const plate& p : plates) {
        double left = p.size - 2.0 * c;
        if (left > PLATE_EPS) continue;
        if (left > -PLATE_EPS) left = 0.0;  // no "-0.0" in the message
        const double top = g.fsk[row].n > 0 ? g.fsk[row].top[zone] : 0.0;
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg,
                      "%s 腐食範囲%d (上限 %+.3f m) で腐食後の%s が 0 以下になります "
                      "(%.1f - 2 x %.1f = %.1f mm) (腐食速度と耐用年数を確認してください)",
                      row == 0 ? "前杭" : "後杭", zone + 1, top, p.name, p.size * 1000.0,
                      c * 1000.0, left * 1000.0);
        err_stop(msg);
    }
}

// A steel pipe loses c of its wall (and 2c of its diameter). A wall that
// corrodes through leaves a negative area and second moment, which the
// analysis would take as a section and run on to a displacement of metres.
void chk_pipe_corrosion(const gaibu& g, int row, int zone, bool lower, double thick, double c) {
    double left = thick - c;
    if (left > PLATE_EPS) return;
    if (left > -PLATE_EPS) left = 0.0;  // no "-0.0" in the message
    const double top = g.fsk[row].n > 0 ? g.fsk[row].top[zone] : 0.0;
    inp_err("（杭寸法）%s 腐食範囲%d (上限 %+.3f m) で腐食後の肉厚が 0 以下になります "
            "(%s %.1f - 腐食代 %.1f = %.1f mm)。杭の厚さか腐食速度（基本条件－条件その２）を見直して下さい",
            row == 0 ? "前杭" : "後杭", zone + 1, top, lower ? "厚さ ２" : "厚さ １", thick * 1000.0,
            c * 1000.0, left * 1000.0);
}

// No element with a section that is not positive reaches a calculation,
// whatever made it so (dimensions, section factor, catalogue values).
void chk_section(int row, const kui_elm& r, int i, double top) {
    if (r.a[i] > 0.0 && r.ii[i] > 0.0 && r.t[i] > 0.0) return;
    inp_err("（杭寸法）%s 杭頭から %.3f m の要素の断面が正しくありません "
            "(断面積 %.2f cm2、断面二次モーメント %.1f cm4)。杭の寸法、断面諸元の低減率、腐食速度を見直して下さい",
            row == 0 ? "前杭" : "後杭", top, r.a[i] * 1e4, r.ii[i] * 1e8);
}

// Soil layer at depth x, or -1 above the ground.
int layer_at(const dosit& soil, double x) {
    int layer = -1;
    for (int j = 0; j < soil.n; ++j) {
        if (in_range(x, soil.dep[j], soil.dep[j] + soil.atu[j])) layer = j;
    }
    return layer;
}

// Corrosion thickness (m) over the service life; cathodic protection slows
// it by its rate for the years it is effective. The protection cannot
// outlast the structure: years beyond the service life would count as
// negative unprotected years and grow the section past its nominal size.
// For the same reason a corrosion allowance is never below zero.
double corrosion(const gaibu& g, double rate, double prot) {
    const double protected_y = std::min(g.boshoku_y, g.taiyo_y);
    const double c = prot == 0.0 ? rate * g.taiyo_y
                                 : (g.taiyo_y - protected_y) * rate +
                                       (1.0 - g.boshoku_rt) * protected_y * rate;
    return std::max(c, 0.0) * 0.001;
}

// Catalogue values of the row's section in the catalogue's units.
struct cat_val {
    double a = 0, i = 0, z = 0, r = 0;
    double r_row = 0;   // radius of gyration about the other axis: the one of buckling along the row
};

cat_val catalogue(kui_env& env, int row, const hich& h, double thick) {
    cat_val v;
    if (env.g.hkui_sw == 0) {
        kt_kui& t = env.kt;
        if (srch_kt(t, h.d[row], thick) != 0) kt_not_found(row, h.n, h.d[row], thick);
        v = {t.col2[t.i_dia][t.i_t], t.col3[t.i_dia][t.i_t], t.col4[t.i_dia][t.i_t],
             t.col5[t.i_dia][t.i_t], t.col5[t.i_dia][t.i_t]};
    } else {
        hk_kui& t = env.hk;
        if (srch_hk(t, h.hh[row], h.hb[row], h.tw[row], h.tf[row]) != 0) {
            hk_not_found(row, h.n, h.hh[row], h.hb[row], h.tw[row], h.tf[row]);
        }
        const int s = t.i_ser, k = t.i_size;
        const bool strong = h.jiku[row] == 0;
        v = {t.a[s][k], strong ? t.i_x[s][k] : t.i_y[s][k], strong ? t.z_x[s][k] : t.z_y[s][k],
             strong ? t.r_x[s][k] : t.r_y[s][k], strong ? t.r_y[s][k] : t.r_x[s][k]};
    }
    return v;
}

// One element of a record with corrosion c, the catalogue section replacing
// area and second moment when cat is given.
void fill(kui_env& env, int row, int i, kui_elm& r, const hich& h, double thick, double c,
          double top, double btm, double factor, const cat_val* cat) {
    if (env.g.hkui_sw == 0) {
        otsk_rout(env.g, row, i, r, h, 1e38, thick, c, top, btm, factor);
    } else {
        htsk_rout(env.g, row, i, r, h, 1e38, thick, c, top, btm, factor);
    }
    if (cat) {
        r.a[i] = cat->a / 10000.0 * factor;
        r.ii[i] = cat->i / 1e8 * factor;
    }
}

void set_head(const gaibu& g, int row, const hich& h, const dosit& soil, double cs, int ne,
              kui_elm& r) {
    if (g.hkui_sw != 0) mlkuielm2(r, ne);
    else mlkuielm(r, ne);
    r.sentan = g.sentan_sw;
    r.tosyutu = rnd_keta(soil.dep[0] / cs, 3);
    r.tugite_kei = h.tugite_kei[row];
    if (g.kozo_sw == 0) {
        r.haba = 1.0;
    } else {
        const double w = h.tugite_kei[row] == 5 ? h.tugite_kan[row] + h.d[row]
                                                : get_yaita_b(h.tugite_kei[row], h.d[row]);
        r.haba = rnd_keta(w, 3);
    }
}

// What the pile constants need of each element besides the records.
struct elm_extra {
    std::vector<double> dz;       // vertical length
    std::vector<double> factor;   // section factor
    std::vector<char> cat;        // record A holds the catalogue section
    std::vector<cat_val> cv;      // its catalogue values
};

// Radius of gyration of element i of an H pile about the axis it does not
// bend about: buckling along the row bends the pile about that one. Set
// along the row (bent about its strong axis) that is the weak axis; set
// perpendicular to it (bent about the weak axis) the strong one, and the
// weak axis then lies in the plane of the load, whose check takes it. The
// section factor scales area and second moment alike and leaves the
// radius as it is.
double row_radius(const kui_elm& e, int i, bool strong) {
    double A = 0.0, I = 0.0;
    set_I_h(e.h_h[i], e.h_b[i], e.h_tw[i], e.h_tf[i], strong ? 1 : 0, A, I);
    return std::sqrt(I / A);
}

void set_jyosu(const gaibu& g, int row, const hich& h, const kui_elm& A, const kui_elm& B,
               const elm_extra& x, kui_jyosu& jy) {
    const bool h_pile = g.hkui_sw != 0;
    const int n = A.n;
    jy.n = n;
    jy.d = h.d[row];
    jy.t1 = h.t1[row];
    jy.t2 = h.t2[row];
    jy.tugite = h.tugite[row];
    jy.h_strong = h_pile && h.jiku[row] == 0 ? 1 : 0;
    jy.elm = A;
    for (auto* v : {&jy.dz, &jy.a, &jy.z, &jy.r, &jy.r_bend, &jy.z0, &jy.r0, &jy.chk[0], &jy.chk[1],
                    &jy.chk[2], &jy.chk[3], &jy.chk5}) {
        mal_array(*v, n, mal_text::mlkuielm);
    }
    for (int i = 0; i < n; ++i) {
        jy.a[i] = A.a[i];
        if (x.cat[i]) {
            jy.z[i] = x.cv[i].z / 1e6 * x.factor[i];
            jy.r[i] = (h_pile ? x.cv[i].r_row : x.cv[i].r) / 100.0;
            jy.r_bend[i] = x.cv[i].r / 100.0;
        } else {
            jy.z[i] = A.ii[i] / (A.d[i] / 2.0);
            jy.r[i] = h_pile ? row_radius(A, i, jy.h_strong != 0) : std::sqrt(A.ii[i] / A.a[i]);
            jy.r_bend[i] = std::sqrt(A.ii[i] / A.a[i]);
        }
        jy.z0[i] = B.ii[i] / (B.d[i] / 2.0);
        jy.r0[i] = h_pile ? row_radius(B, i, jy.h_strong != 0) : std::sqrt(B.ii[i] / B.a[i]);
        jy.dz[i] = x.dz[i];
    }
    jy.kui_pt.assign(KUI_PT_CASE_MAX, {});
    for (kui_pt_blk& b : jy.kui_pt) {
        b.k = n + 1;
        b.pt.assign(static_cast<std::size_t>(n) + 1, {});
    }
    for (auto* v : {&jy.mmax_t, &jy.mmax_t_x, &jy.mmax, &jy.mmax_x}) {
        mal_array(*v, KUI_PT_CASE_MAX, mal_text::mlkuielm);
    }
}

// Trace of record A; no program reads it, so a file that cannot be opened
// costs the run nothing.
void trace(int row, const kui_elm& A) {
    FILE* fp = eng_fopen("kui_elm2.csv", "at");
    if (!fp) return;
    std::fputs(row == 0 ? "《前　杭》\n" : "《後　杭》\n", fp);
    std::fprintf(fp, "層数      ,%d\n", A.n);
    std::fprintf(fp, "先端支持  ,%d\n", A.sentan);
    std::fprintf(fp, "地表面番号,%d\n", A.jiban_no);
    std::fprintf(fp, "突出長    ,%1.5f\n", A.tosyutu);
    std::fprintf(fp, "全長      ,%1.5f\n", A.zentyo);
    std::fprintf(fp, "最小断面積,%1.5f\n", A.kui_a);
    std::fprintf(fp, "最小径    ,%1.5f\n", A.min_d);
    std::fputs("ヤング係数,杭径,断面積,二次モーメント,層長さ,Ｋ値,β\n", fp);
    for (int i = 0; i < A.n; ++i) {
        std::fprintf(fp, "%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f\n", A.e[i], A.d[i], A.a[i],
                     A.ii[i], A.hh[i], A.kk[i], A.bt[i]);
    }
    std::fputs("\n\n", fp);
    std::fclose(fp);
}

}  // namespace

void set_kui_elm(kui_env& env, int f, int row, int side, const hich& h, kui_elm& A, kui_elm& B,
                 const dosit& soil, kui_jyosu& jy) {
    const gaibu& g = env.g;
    const double cs = std::cos(h.kakudo[row] * g.deg_rad);
    const double theta = side == 1 ? -h.kakudo[row] : h.kakudo[row];
    const double zentyo = h.len_net[row];
    const double tip = zentyo * cs;
    const double jd = h.tugite[row] * cs;
    const bool two_parts = zentyo > h.tugite[row];
    const bool use_cat = g.cat_sw[g.hkui_sw != 0 ? 1 : 0] != 0;

    const std::vector<double> bnd = boundaries(g, row, h, soil, cs);
    const int ne = static_cast<int>(bnd.size()) - 1;
    set_head(g, row, h, soil, cs, ne, A);
    set_head(g, row, h, soil, cs, ne, B);

    elm_extra x;
    x.dz.assign(ne, 0.0);
    x.factor.assign(ne, 0.0);
    x.cat.assign(ne, 0);
    x.cv.assign(ne, {});

    double s = A.tosyutu;
    bool ground = false;
    for (int i = 0; i < ne; ++i) {
        double rate = 0.0, prot = 0.0;
        const int zone = zone_at(g, row, bnd[i], rate, prot);
        // The protection acts on an element whose top stands at or below its
        // level (the level is an element boundary).
        if (prot != 0.0 && !standards::cathodic_protection_acts(cnv_depth2(bnd[i], g.ref_el), lwl_el(g))) prot = 0.0;
        const double c = corrosion(g, rate, prot);
        const int layer = layer_at(soil, bnd[i]);
        // The element that starts at the joint belongs to the part below it.
        const bool lower = two_parts && in_range(bnd[i], jd, tip);
        const double thick = lower ? h.t2[row] : h.t1[row];
        const double factor = lower ? g.kui_teigen2[row] : g.kui_teigen1[row];

        // The last element ends exactly at the pile length: its top is the
        // running axis position, not its own rounded boundary.
        const bool last = i == ne - 1;
        const double top = last ? s : bnd[i] / cs;
        const double btm = last ? zentyo : bnd[i + 1] / cs;
        x.dz[i] = rnd_keta(cs * (btm - top), 3);
        x.factor[i] = factor;

        cat_val cv;
        if (use_cat) cv = catalogue(env, row, h, thick);
        const bool cat_a = use_cat && c == 0.0;
        if (g.hkui_sw != 0 && !cat_a) chk_h_corrosion(g, row, zone, h, c);
        if (g.hkui_sw == 0 && !cat_a) chk_pipe_corrosion(g, row, zone, lower, thick, c);
        fill(env, row, i, A, h, thick, cat_a ? 0.0 : c, top, btm, factor, cat_a ? &cv : nullptr);
        fill(env, row, i, B, h, thick, 0.0, top, btm, factor, use_cat ? &cv : nullptr);
        chk_section(row, A, i, top);
        chk_section(row, B, i, top);
        x.cat[i] = cat_a ? 1 : 0;
        x.cv[i] = cv;

        if (layer < 0) {
            kui_elm_dmy(i, A);
            kui_elm_dmy(i, B);
            continue;
        }
        if (!ground) {
            A.jiban_no = i;
            ground = true;
        }
        set_k_bet(env, i, layer, theta, s, B, soil);
        s = set_k_bet(env, i, layer, theta, s, A, soil);
    }

    double amin = 1e38;
    for (int i = 0; i < ne; ++i) amin = std::min({amin, A.a[i], B.a[i]});
    for (kui_elm* r : {&A, &B}) {
        r->zentyo = zentyo;
        r->kui_a = amin;
        r->n = ne;
    }
    if (f == 0) set_jyosu(g, row, h, A, B, x, jy);
    trace(row, A);
}
