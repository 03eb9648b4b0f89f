// The steps of the pile result file that the four readers share; where a
// step differs by calculation method, the method picks the layout.
#include <algorithm>
#include <iterator>
#include <type_traits>

#include "kuihan_in.h"

namespace {

bool pile_method(KuiMethod m) { return m == KuiMethod::hni || m == KuiMethod::frm; }

ChnKui& sheet_block(Report& rp, KuiMethod m, int c, int r) {
    if (m == KuiMethod::chn) return rp.chn_kui[c][r];
    return rp.kkn_kui[c][r];
}

void alloc_row(KuiIn& in, std::vector<double>& v, int n, const char* rec, int c, const char* field, int r) {
    in.alloc(v, static_cast<size_t>(n), kui_arr_name(rec, c, field, r));
}

// The larger top displacement of the two corrosion states; on a tie the
// state after corrosion.
double larger_state(const double y[KUI_STATES]) { return y[0] > y[1] ? y[0] : y[1]; }

// The head of a sheet-pile block's load line: the count, q0 and Rh (the
// other method's block goes on with the line).
void load_head(KuiIn& in, ChnKui& b) {
    in.next();
    b.nload = in.count("荷重の数", CHN_LOAD_MAX);
    b.q0 = in.r();
    b.rh = in.r();
}

// The section line of corrosion state s (its third value the moment of
// inertia) and the head of its top-displacement line, which both sheet-pile
// methods write alike; a method's own values follow on the line.
void state_section(KuiIn& in, ChnKui& b, int s) {
    in.next();
    in.r();
    in.r();
    b.i[s] = in.r();
}
void top_displacement(KuiIn& in, ChnKui& b, int s) {
    in.next();
    b.dl1[s] = in.r();
    b.dl2[s] = in.r();
    b.dl3[s] = in.r();
    b.yhen[s] = in.r();
}

// The load line's entries of a sheet-pile block.
void load_entries(KuiIn& in, ChnKui& b) {
    for (int e = 0; e < b.nload; ++e) {
        in.next();
        // The kind names the load on the page (earthquake, other force, wave
        // pressure, hydrodynamic pressure): a kind outside the list would
        // print the rows below it under the label before.
        b.load_k[e] = in.code("荷重の種類", 1, 7);
        for (double& v : b.load_v[e]) v = in.r();
    }
}

void chn_results(KuiIn& in, ChnKui& b) {
    load_head(in, b);
    load_entries(in, b);
    for (int s = 0; s < KUI_STATES; ++s) {
        state_section(in, b, s);
        in.next();
        b.kh[s] = in.r();
        b.beta[s] = in.r();
        b.beta_inv[s] = in.r();
        in.r();
        b.beta_e[s] = in.r();
        b.beta_i[s] = in.r();
        b.beta_b[s] = in.r();
        top_displacement(in, b, s);
        // The ground terms' section and the free length's I_e; a line of an
        // earlier run without them: those of the section at Mmax.
        b.y_beta[s] = in.more() ? in.r() : b.beta[s];
        b.y_i[s] = in.more() ? in.r() : b.i[s];
        b.i_free[s] = in.more() ? in.r() : b.i[s];
        in.next();
        b.h0 = in.r();
        b.hsum = in.r();
        b.mmax[s] = in.r();
        in.skip();
    }
}

void kkn_results(KuiIn& in, KknKui& b) {
    load_head(in, b);
    b.h = in.r();
    b.t = in.r();
    load_entries(in, b);
    in.next();
    b.n_c = in.r();
    b.n_rate = in.r();
    b.kcs = in.r();
    in.next();
    b.r_h = in.r();
    b.lr_h = in.r();
    b.r_bk = in.r();
    b.lr_bk = in.r();
    for (int s = 0; s < KUI_STATES; ++s) {
        state_section(in, b, s);
        in.next();
        b.r_ei[s] = in.r();
        b.lr_ei[s] = in.r();
        b.lr_t[s] = in.r();
        b.lr_m[s] = in.r();
        b.lr_i[s] = in.r();
        b.lr_y[s] = in.r();
        in.next();
        b.lts[s] = in.r();
        for (auto& row : b.crv[s]) {
            in.next();
            for (double& v : row) v = in.r();
        }
        for (double* four : {b.ls[s], b.lp[s], b.res[s]}) {
            in.next();
            for (int k = 0; k < 4; ++k) four[k] = in.r();
        }
        top_displacement(in, b, s);
        // The free length's I_e; a line of an earlier run: the section's I.
        b.i_free[s] = in.more() ? in.r() : b.i[s];
        b.y_beta[s] = 0.0;
        b.y_i[s] = b.i[s];
        in.next();
        in.r();
        b.l_emb[s] = in.r();
        // The chapter's depth column is the first zero of the moment, which
        // the embedment is measured from: its table rows, interpolated and
        // scaled logarithms and depth take the places the depth of the
        // maximum held, which the chapter does not print.
        in.next();
        b.crv[s][0][2] = in.r();
        b.crv[s][1][2] = in.r();
        b.ls[s][1] = in.r();
        b.lp[s][1] = in.r();
        b.res[s][1] = in.r();
    }
}

}  // namespace

void kuihan_head(KuiIn& in, Report& rp, KuiMethod m) {
    // Every per-row loop runs kui_hon times over tables of two rows.
    if (rp.kui_hon < 1 || rp.kui_hon > KUI_ROWS) in.bad("杭列数", rp.kui_hon, 1, KUI_ROWS);
    in.skip(2 * rp.kui_hon + 11);  // the settings block: the main result file has them
    in.next();
    rp.n_case = in.count("ケース数", KUIHAN_CASE_MAX);
    rp.n_kui = in.i();
    if (rp.n_kui != rp.kui_hon) in.bad("杭本数", rp.n_kui, rp.kui_hon, rp.kui_hon);
    if (m == KuiMethod::chn) in.alloc(rp.chn_kui, rp.n_case, "chn_kui");
    if (m == KuiMethod::kkn) in.alloc(rp.kkn_kui, rp.n_case, "kkn_kui");

    in.next();
    rp.gaibu.sentan_sw = in.i();
    // The installation method decides the bearing lines and the
    // negative-friction check.
    rp.gaibu.dasetu_sw = in.code("打設方法", 1, 3);

    // The sheet-pile writers have no H-section lines.
    const bool h_section = rp.hkui_sw != 0 && pile_method(m);
    in.alloc(rp.kua, rp.n_kui, "kua");
    for (int r = 0; r < rp.kui_hon; ++r) {
        Kua& k = rp.kua[r];
        in.next();
        if (h_section) {
            k.h = in.r();
            k.b = in.r();
            k.tw = in.r();
            k.tf = in.r();
        } else {
            k.d = in.r();
            k.t1 = in.r();
        }
        k.len = in.m();
        k.tosyutu = in.r();
        k.i1 = in.r();
        k.a1 = in.r();
        k.x = in.m();
        k.kakudo = in.r();
        if (!h_section) k.t2 = in.r();
        k.i2 = in.r();
        k.a2 = in.r();
        in.i();
        in.r();
        k.teigen1 = in.r() * 100.0;  // the file gives fractions
        k.teigen2 = in.r() * 100.0;
        k.tugite = in.r();
    }

    in.alloc(rp.kub, rp.n_kui, "kub");
    for (int r = 0; r < rp.kui_hon; ++r) {
        Kub& k = rp.kub[r];
        in.next();
        k.n = in.count("層数", KUI_LIST_MAX);
        for (auto* v : {&k.top, &k.btm, &k.len, &k.d, &k.t, &k.a, &k.i, &k.tw, &k.tf}) in.alloc(*v, k.n, "kub");
        for (int j = 0; j < k.n; ++j) {
            in.next();
            k.top[j] = in.m();
            k.btm[j] = in.m();
            k.len[j] = in.m();
            k.d[j] = in.r();
            k.t[j] = in.r();
            if (h_section) {
                k.tw[j] = in.r();
                k.tf[j] = in.r();
            }
            k.a[j] = in.r();
            k.i[j] = in.r();
        }
    }
}

void kuihan_case_head(KuiIn& in, Report& rp, int c) {
    Kuh& k = rp.kuh[c];
    char rec[32];
    std::snprintf(rec, sizeof rec, "kuh[%02d].ll", c);
    in.alloc(k.ll, rp.n_kui, rec);
    in.next();
    k.nm = in.name();
    k.lv = in.m();
    // Each switch holds one of its listed values: another one would read as
    // "off" and print the case under another kind.
    k.jisin = in.code("地震時の区分", 0, 1);
    k.kind = in.code("波の山・谷の区分", 1, 2);
    in.next();
    for (int r = 0; r < rp.kui_hon; ++r) k.ll[r] = in.r();
    in.next();
    k.sum_l = in.r();
    k.g = in.r();
    in.next();
    k.vx = in.r();
    k.hy = in.r();
    k.v = in.r();
    in.r();
    k.x = in.r();
    k.e = in.r();
    k.m = in.r();
}

void kuihan_kba(KuiIn& in, Report& rp, int c) {
    Kba& k = rp.kba[c];
    for (int r = 0; r < rp.kui_hon; ++r) {
        in.next();
        k.n[r] = in.count("要素数", KUI_LIST_MAX);
        alloc_row(in, k.hh[r], k.n[r], "kba", c, "hh", r);
        alloc_row(in, k.kk[r], k.n[r], "kba", c, "kk", r);
        alloc_row(in, k.bt[r], k.n[r], "kba", c, "bt", r);
        for (int j = 0; j < k.n[r]; ++j) {
            in.next();
            k.hh[r][j] = in.r();
            k.kk[r][j] = in.r();
            k.bt[r][j] = in.r();
        }
    }
    for (int r = 0; r < rp.kui_hon; ++r) {
        in.next();
        k.k1[r] = in.r();
        k.k2[r] = in.r();
        k.k3[r] = in.r();
        k.k4[r] = in.r();
        k.kv[r] = in.r();
    }
}

void kuihan_sheet_tables(KuiIn& in, Report& rp, KuiMethod m, int c) {
    if (m == KuiMethod::chn) in.alloc(rp.chn_kui[c], rp.kui_hon, "chn_kui");
    if (m == KuiMethod::kkn) in.alloc(rp.kkn_kui[c], rp.kui_hon, "kkn_kui");
    for (int r = 0; r < rp.kui_hon; ++r) {
        for (ChnTab& t : sheet_block(rp, m, c, r).tab) {
            in.next();
            t.n = in.count("要素数", CHN_TAB_MAX);
            for (int j = 0; j < t.n; ++j) {
                in.next();
                for (double& v : t.v[j]) v = in.r();
            }
        }
    }
}

void kuihan_khs(KuiIn& in, Report& rp, KuiMethod m, int c) {
    Khs& k = rp.khs[c];
    in.next();
    k.h = in.r();
    k.v = in.r();
    k.m = in.r();
    k.dx = in.r();
    k.dy = in.r();
    k.alpha = in.r();
    k.hen_a = in.r();
    for (int r = 0; r < rp.kui_hon; ++r) {
        in.next();
        if (pile_method(m)) {
            k.hen[r] = in.r();
            k.hen_v[r] = in.r();
            k.hx[r] = in.r();
            k.vy[r] = in.r();
            k.mo[r] = in.r();
        }
        k.pt[r] = in.r();
        k.pn[r] = in.r();
        k.pm[r] = in.r();
        if (m == KuiMethod::chn) {
            chn_results(in, rp.chn_kui[c][r]);
            k.hen[r] = larger_state(rp.chn_kui[c][r].yhen);
        } else if (m == KuiMethod::kkn) {
            kkn_results(in, rp.kkn_kui[c][r]);
            k.hen[r] = larger_state(rp.kkn_kui[c][r].yhen);
        }
    }
    if (m != KuiMethod::hni) return;
    for (int r = 0; r < rp.kui_hon; ++r) {
        in.next();
        k.hs[r] = in.r();
        k.vs[r] = in.r();
        k.ms[r] = in.r();
    }
}

void kuihan_kms(KuiIn& in, Report& rp, KuiMethod m, int c) {
    if (m == KuiMethod::kkn) return;  // the ground method writes no profile
    Kms& k = rp.kms[c];
    in.skip();  // the row count of the section
    for (int r = 0; r < rp.kui_hon; ++r) {
        in.next();
        in.i();
        const int n = k.n[r] = in.count("点数", KUI_LIST_MAX);
        alloc_row(in, k.pit[r], n, "kms", c, "pit", r);
        alloc_row(in, k.dlt[r], n, "kms", c, "dlt", r);
        alloc_row(in, k.mom[r], n, "kms", c, "mom", r);
        alloc_row(in, k.sen[r], n, "kms", c, "sen", r);
        alloc_row(in, k.momp[r], n, "kms", c, "momp", r);
        if (m == KuiMethod::chn) {
            in.next();
            const int seg = in.count("区間数", KUI_LIST_MAX);
            // The segment list takes one entry more than it has segments,
            // which a profile of few points may not hold.
            if (static_cast<int>(k.dlt[r].size()) < seg + 1) in.alloc(k.dlt[r], seg + 1, kui_arr_name("kms", c, "dlt", r));
            k.dlt[r][0] = seg;
            for (int s = 1; s <= seg; ++s) k.dlt[r][s] = in.r();
        }
        for (int j = 0; j < n; ++j) {
            in.next();
            k.pit[r][j] = in.r();
            if (m != KuiMethod::chn) k.dlt[r][j] = in.r();
            k.mom[r][j] = in.r();
            k.sen[r][j] = in.r();
            if (m == KuiMethod::hni) {
                in.r();
                k.momp[r][j] = in.r();
            }
        }
        in.next();
        k.mmax_x[r] = in.r();
        k.mmax[r] = in.r();
        if (m == KuiMethod::hni) {
            k.mmaxp_x[r] = in.r();
            k.mmaxp[r] = in.r();
            k.mgr_x[r] = in.r();
            k.mgr[r] = in.r();
        }
        if (m == KuiMethod::chn) continue;
        in.next();
        k.kaku[r] = in.r();
        k.hen[r] = in.r();
        if (m == KuiMethod::hni) {
            in.r();
            in.r();
        }
        k.mhalf_x[r] = in.r();
        k.mhalf[r] = in.r();
    }
}

// The stress check of one pile row, above or below the joint alike.
void kuihan_stress_lines(KuiIn& in, Kou& k, int r) { k.strs[r] = read_kui_strs(in); }

void kuihan_kou(KuiIn& in, Report& rp, KuiMethod m) {
    in.alloc(rp.kou, rp.n_case, "kou");
    in.alloc(rp.kour, rp.n_case, "kour");
    for (int c = 0; c < rp.n_case; ++c) {
        Kou& k = rp.kou[c];
        in.next();
        k.nm = in.name();
        k.lv = in.m();
        k.jisin = in.code("地震時の区分", 0, 1);
        k.kind = in.code("波の山・谷の区分", 1, 2);
        k.kbn = in.code("揚圧力の区分", UPLIFT_TROUGH, UPLIFT_CREST);
        Kou& kr = rp.kour[c];
        kr.nm = k.nm;
        kr.lv = k.lv;
        kr.jisin = k.jisin;
        kr.kind = k.kind;
        kr.kbn = k.kbn;
        in.skip();
        for (int r = 0; r < rp.kui_hon; ++r) kuihan_stress_lines(in, k, r);
        if (!pile_method(m)) {
            for (int r = 0; r < rp.kui_hon; ++r) sheet_block(rp, m, c, r).jisin = k.jisin;
        }
        in.skip();
        for (int r = 0; r < rp.kui_hon; ++r) kuihan_stress_lines(in, kr, r);
    }
}

namespace {

// The tip line: nine values of a driven pile (the last two the embedment
// into the bearing layer and the closure ratio as typed), five of an
// inner-excavated one, in the order of its formula.
void read_tip(KuiIn& in, const Report& rp, Ksj& k, int r) {
    if (rp.gaibu.dasetu_sw == 1) {
        Ksj_tip_driven& t = k.tip[r];
        for (double* v : {&t.n1, &t.n2, &t.ap, &t.n_mean, &t.cp, &t.b_tip, &t.alpha, &t.embed, &t.alpha_in}) *v = in.r();
        return;
    }
    Ksj_tip_bored& t = k.tip_bored[r];
    double unused = 0;
    if (rp.gaibu.dasetu_sw == 3) {
        for (double* v : {&t.eta, &t.n, &t.ap, &unused, &t.b_tip}) *v = in.r();
    } else {
        for (double* v : {&t.ap, &t.qd, &t.soil, &t.ratio, &t.b_tip}) *v = in.r();
    }
}

}  // namespace

void kuihan_ksj(KuiIn& in, Report& rp) {
    in.alloc(rp.ksj, rp.n_case, "ksj");
    for (int c = 0; c < rp.n_case; ++c) {
        Ksj& k = rp.ksj[c];
        in.next();
        k.nm = in.name();
        k.lv = in.m();
        k.jisin = in.code("地震時の区分", 0, 1);
        k.kind = in.code("波の山・谷の区分", 1, 2);
        k.kbn = in.code("揚圧力の区分", UPLIFT_TROUGH, UPLIFT_CREST);
        in.skip();
        for (int r = 0; r < rp.kui_hon; ++r) {
            in.next();
            // Push-in or pull-out: chooses the check and the result-case line.
            k.sj_kind[r] = in.code("押込み・引抜きの区分", 0, 1);
            // The switches choose the pages and formulas of the bearing
            // check: each holds one of its listed values.
            // Of a driven pile the tip soil (0 sand, 1 clay), of an
            // inner-excavated pile the tip treatment (1 to 6; 0 by the fishing-port
            // rules, which take none).
            k.sj_soil[r] = rp.gaibu.dasetu_sw == 1 ? in.code("支持層の土質の区分", 0, 1) : in.code("先端処理方法", 0, 6);
            k.nsou[r] = in.count("層数", KUI_SOU_MAX);
            in.i();
            k.sj_fsk[r] = in.code("杭の自重の区分", 0, 1);
            k.sj_tau[r] = in.code("周面摩擦の区分", 0, 1);
            for (int j = 0; j < k.nsou[r]; ++j) {
                in.next();
                for (double& v : k.sou[r][j].v) v = in.r();
                k.sou[r][j].sw = in.code("層の区分", 0, 1);
            }
            in.next();
            k.sums[r].sand = in.r();
            k.sums[r].clay = in.r();
            in.next();
            read_tip(in, rp, k, r);
            in.next();
            Ksj_weight_upper& u = k.upper[r];
            u.joint = in.code("継手の有無", 0, 1);
            for (double* v : {&u.gamma, &u.gamma_w, &u.a, &u.len, &u.len_w, &u.w}) *v = in.r();
            in.next();
            Ksj_weight_lower& lo = k.lower[r];
            for (double* v : {&lo.a, &lo.len, &lo.len_w, &lo.w, &lo.w_nom}) *v = in.r();
            in.next();
            Ksj_weights& w = k.weight[r];
            for (double* v : {&w.nominal, &w.corroded, &w.used}) *v = in.r();
            in.next();
            k.per[r].width = in.r();
            k.per[r].u = in.r();
            k.fa[r] = in.r();
            k.ru[r] = in.r();
            k.ra[r] = in.r();
            k.n[r] = in.r();
            in.next();
            Ksj_curtain& cw = k.cw[r];
            for (double* v : {&cw.area, &cw.w_air, &cw.h, &cw.w0, &cw.hw, &cw.wc}) *v = in.r();
        }
    }
}

void kuihan_fsm(KuiIn& in, Report& rp) {
    // The section holds a block per pile row when any row has negative skin
    // friction; its flag line says so, and holds the flag alone: a flag line
    // lost (the first line of the blocks read in its place, or the end of
    // the file) stops the run naming the line, never drops the chapter and
    // its verdicts unseen.
    in.next();
    const int flag = in.code("負の周辺摩擦の検討の有無", 0, 1);
    in.end();
    if (flag == 0) return;
    in.alloc(rp.fsm, KUI_ROWS, "fsm");
    for (int r = 0; r < rp.kui_hon; ++r) {
        Fsm& f = rp.fsm[r];
        in.next();
        f.k0 = in.code("支持層の土質の区分", 0, 1);
        f.tip = in.code("先端処理方法", 0, 6);
        f.nsou = in.count("層数", KUI_SOU_MAX);
        f.nsou1 = in.i();
        if (f.nsou1 < 0 || f.nsou1 > f.nsou) in.bad("負の周辺摩擦の層数", f.nsou1, 0, f.nsou);
        in.i();
        f.nm = in.name();
        f.lv = in.m();
        f.jisin = in.code("地震時の区分", 0, 1);
        f.kind = in.code("波の山・谷の区分", 1, 2);
        in.i();
        f.row = in.i();
        for (int j = 0; j < f.nsou; ++j) {
            in.next();
            for (double& v : f.sou[j].v) v = in.r();
            if (j < f.nsou1) f.sou[j].sw = in.code("層の区分", 0, 1);
        }
        in.next();
        f.sum2[0] = in.r();
        f.sum2[1] = in.r();
        in.next();
        f.sum1[0] = in.r();
        f.sum1[1] = in.r();
        in.next();
        f.d = in.r();
        f.u = in.r();
        f.ap = in.r();
        // Every method's writer gives the height of an H-section here.
        f.h = in.r();
        // The tip values: five for a driven pile; the inner-excavation
        // writer gives only those of its formula and the rest read as 0.
        in.next();
        const bool inner = rp.gaibu.dasetu_sw != 1;
        for (double* v : {&f.nt1, &f.nt2, &f.nav, &f.cp, &f.alpha}) *v = !inner || in.more() ? in.r() : 0.0;
        in.next();
        f.rnf = in.r();
        f.rp = in.r();
        f.ra = in.r();
        in.next();
        f.sig = in.r();
        f.sigf = in.r();
        f.sigf_kn = in.r();
        f.ae = in.r();
        f.di = in.r();
        in.next();
        f.lim1 = in.r();
        f.lim2 = in.r();
        const int das = rp.gaibu.dasetu_sw;
        if (das == 1) f.kbn = rp.gaibu.kijun_sw == 2 ? 1 : 0;
        else if (das == 2) f.kbn = 2;
        else if (das == 3) f.kbn = 3;
    }
}
