// Reader of the main result file "CWALL.SIK": the engine settings, the
// structure, the loads of every case, the weight divisions, the force
// summary and the corrosion zones, in the order the engine writes them.
// Levels, depths, lengths and coordinates in m are read with their bound
// (sik_m), every other real with the bound of any real (sik_d).
#include <cmath>

#include "report.h"
#include "sik_in.h"

namespace {

const char* const FILE_NAME = "CWALL.SIK";

// Needs kozo_sw, kui_hon and hkui_sw already read, so settings calls it only after those three
// codes. The sheet-pile structure is tested first and gives one name whatever the row count. Both
// name tables are cleared first, so with a single row the second slot stays an empty string and
// keeps nothing from an earlier call.
void row_labels(Report& rp) {
    SikKozo& k = rp.kozo;
    const bool h = rp.hkui_sw != 0;
    for (auto& s : k.kui_nm) s.clear();
    for (auto& s : k.kui_nm2) s.clear();
    if (rp.kozo_sw != 0) {
        k.kui_nm[0] = k.kui_nm2[0] = k.kui_kind_nm = "鋼管矢板";
    } else if (rp.kui_hon == 2) {
        k.kui_nm[0] = "前杭";
        k.kui_nm[1] = "後杭";
        k.kui_nm2[0] = "前  杭";
        k.kui_nm2[1] = "後  杭";
        k.kui_kind_nm = h ? "H形鋼杭" : "鋼管杭";
    } else {
        k.kui_nm[0] = " 杭 ";
        k.kui_nm2[0] = k.kui_kind_nm = h ? "H形鋼杭" : "鋼管杭";
    }
}

// Values are taken by position: sik_next moves to the next line and each read takes the next value
// on it. A read whose result is dropped still holds its place, and removing it would shift every
// later value of that line. Several values steer later blocks: kui_hon and hkui_sw the line
// counts, hats_sw the formula layouts, cw_sun the check in curtain_dims.
void settings(SikIn& in, Report& rp) {
    SikGaibu& g = rp.gaibu;
    sik_next(in);  // G1
    g.kijun_sw = sik_i(in);
    g.kh_chiiki = sik_d(in);
    g.kh_jiban = sik_d(in);
    g.kh_juyo = sik_d(in);
    g.kh = sik_d(in);
    g.kh_sw = sik_i(in);
    // Every per-row table has room for two rows; the engine has no more.
    rp.kui_hon = sik_count(in, "杭", sik_i(in), SIK_ROWS, 1);
    // The structure, the method and the pile kind choose the chapters and
    // the layouts of the other result files.
    rp.kozo_sw = sik_code(in, "構造形式", 0, 1);
    rp.kei_sw = sik_code(in, "計算方法", 0, 4);
    g.neire_sw = sik_i(in);
    sik_i(in);  // neire_sw2
    rp.hkui_sw = sik_code(in, "杭の種類", 0, 1);
    g.neire_x = sik_d(in);
    g.tugite_x = sik_d(in);
    row_labels(rp);

    sik_next(in);  // G2
    for (double& v : g.choi_el) v = sik_m(in);
    for (int& v : g.kento_sw0) v = sik_code(in, "潮位の検討ケース", 1, 4);
    g.nini_nm = sik_s(in, SIK_NM_LEN);

    sik_next(in);  // G3
    g.jbu_ten = sik_m(in);
    g.jbu_kmen = sik_m(in);

    sik_next(in);  // G4
    sik_m(in);  // jbu_taka
    g.cw_kabu = sik_m(in);
    g.mound = sik_m(in);
    sik_m(in);
    g.jiban = sik_m(in);
    g.dosit_ten = sik_m(in);

    sik_next(in);  // G5
    g.taiyo_y = sik_d(in);
    g.boshoku_rt = sik_d(in);
    g.boshoku_y = sik_d(in);
    for (int i = 0; i < 4; ++i) sik_d(in);
    sik_i(in);
    g.cs_sw = sik_i(in);

    sik_next(in);  // G6: the formula decides the layout of a breaking-wave line
    g.hats_sw = sik_code(in, "波圧式", 1, 3);

    sik_next(in);  // G7: the engine's slots of the curtain-plate dimensions
    g.cw_type = sik_i(in);
    sik_d(in);
    sik_d(in);
    SikCwSun& s = g.cw_sun;
    // The file order is c, a, b, d, e, n, not alphabetical, and cw_kyori stands between n and
    // haunch. curtain_dims compares the first five in this same order.
    s.c = sik_d(in);
    s.a = sik_d(in);
    s.b = sik_d(in);
    s.d = sik_d(in);
    s.e = sik_d(in);
    s.n = sik_d(in);
    g.cw_kyori = sik_d(in);
    s.haunch = sik_d(in);
    g.cw_ryomen_sw = sik_i(in);

    sik_next(in);  // G8
    g.fck_jbu = sik_d(in);
    g.fck_cw = sik_d(in);
    sik_i(in);
    sik_d(in);
    sik_d(in);
    g.tugite_teigen = sik_d(in);
    g.hen_a0 = sik_d(in);
    g.hen_a1 = sik_d(in);

    sik_next(in);  // G9
    g.dasetu_sw = sik_i(in);
    g.sentan_sw = sik_i(in);
    g.kui_kan = sik_d(in);
    g.zakutu_sw = sik_code(in, "座屈長", 0, 1);
    // One line per pile row. kui_hon was checked to lie in 1 to SIK_ROWS, so r stays inside the
    // per-row tables here and in the later row loops.
    for (int r = 0; r < rp.kui_hon; ++r) {  // G10
        sik_next(in);
        g.kui_type[r] = sik_i(in);
        sik_d(in);
        sik_d(in);
        g.kui_type2[r] = sik_i(in);
        g.tugite_umu[r] = sik_i(in);
    }
    sik_next(in);  // G11
    // Four texts are passed over to reach cut_sw; their limit is a whole line, not the length of a
    // name.
    for (int i = 0; i < 4; ++i) sik_s(in, LINE_LEN);
    g.cut_sw = sik_i(in);
    for (int r = 0; r < rp.kui_hon; ++r) {  // G12
        sik_next(in);
        sik_d(in);
        sik_d(in);
        g.neg_f_umu[r] = sik_i(in);
    }
    sik_next(in);  // G13
    g.dan_sw = sik_i(in);
    g.cw_jyu_sw = sik_i(in);
    // formula copies lambda1 and lambda2 into its slots, so they must be read before the wave
    // cases.
    g.lambda1 = sik_d(in);
    g.lambda2 = sik_d(in);
    rp.sekkei_sw = sik_code(in, "設計法", 0, 1);
    g.sym_opt1 = sik_i(in);
    g.sym_opt2 = sik_i(in);
}

// Reads the outline of the superstructure, then all pile rows, then the soil layers of all rows.
// Each count is checked against its table size before the loop that uses it as a bound.
void structure(SikIn& in, Report& rp) {
    SikKozo& k = rp.kozo;
    sik_next(in);
    k.cw_umu = sik_code(in, "カーテンウオールタイプ", 0, 1);
    sik_next(in);
    k.jbu_n = sik_count(in, "上部工の点", sik_i(in), SIK_JBU_MAX);
    for (int i = 0; i < k.jbu_n; ++i) {
        sik_next(in);
        k.jbu_x[i] = sik_m(in);
        k.jbu_y[i] = sik_m(in);
    }
    for (int r = 0; r < rp.kui_hon; ++r) {
        sik_next(in);
        k.kui_x[r] = sik_m(in);
        k.kui_umekomi[r] = sik_m(in);
        k.kui_len[r] = sik_m(in);
        // Stored as the file's value divided by 1000, so 800 becomes 0.8. The undivided number is
        // not in m, hence sik_d and not sik_m. The thicknesses below are kept as the file gives
        // them.
        k.kui_d[r] = sik_d(in) / 1000.0;
        k.kui_t1[r] = sik_d(in);
        k.kui_t2[r] = sik_d(in);
        k.kui_tugite[r] = sik_m(in);
        k.kui_kaku[r] = sik_d(in);
        // Only H piles have this second line per row. Reading it for pipe piles would swallow the
        // line of the next row or the first line of the soil layers.
        if (rp.hkui_sw != 0) {
            sik_next(in);
            k.kui_h1[r] = sik_d(in);
            k.kui_h2[r] = sik_d(in);
            k.kui_hmuki[r] = sik_i(in);
            k.kui_tw[r] = sik_d(in);
            k.kui_tf[r] = sik_d(in);
        }
    }
    // Both rows get an entry even when kui_hon is 1; the second then stays a default Dst.
    rp.dst.assign(SIK_ROWS, Dst{});
    for (int r = 0; r < rp.kui_hon; ++r) {
        Dst& d = rp.dst[r];
        sik_next(in);
        d.n = sik_count(in, "土層", sik_i(in), SIK_LAYER_MAX);
        for (int i = 0; i < d.n; ++i) {
            sik_next(in);
            d.el[i] = sik_m(in);
            d.c0[i] = sik_d(in);
            d.k[i] = sik_d(in);
            d.layer_sw[i] = sik_i(in);
            d.k_sw[i] = sik_i(in);
            d.nval[i] = sik_d(in);
            d.kh[i] = sik_d(in);
        }
    }
}

// A list of pressure segments; flat marks a segment of uniform pressure.
void seg_list(SikIn& in, Hp& h, int n) {
    h.n = n;
    for (int s = 0; s < n; ++s) {
        sik_next(in);
        // Segment s fills slots 2s and 2s+1, its two ends, so segment 2 uses slots 4 and 5. The
        // caller must have limited n to SIK_SEG_MAX.
        h.y[2 * s] = sik_m(in);
        h.p[2 * s] = sik_d(in);
        h.y[2 * s + 1] = sik_m(in);
        h.p[2 * s + 1] = sik_d(in);
        // The tolerance is absolute: ends of 12.30 and 12.30 give flat 1, while 12.30 and 12.31
        // differ by 0.01 and give 0.
        h.flat[s] = std::fabs(h.p[2 * s] - h.p[2 * s + 1]) < 0.0001 ? 1 : 0;
    }
}

// Formula lines of a case; slot numbers as the wave pressure chapter uses them.
void formula(SikIn& in, const Report& rp, const Ha& ha, Hg& hg) {
    double* r = hg.r;
    sik_next(in);  // name line
    // hats_kind fixes both how many lines follow and which slot each value goes to. The braced
    // lists give the slots in file order: in case 1 the first value of the second line goes to
    // slot 11, not slot 1. Changing a list's order moves values to other slots without any read
    // failing.
    switch (ha.hats_kind) {
    case 1:
        sik_next(in);
        sik_d(in);
        r[5] = sik_d(in);
        r[2] = sik_d(in);
        r[3] = sik_d(in);
        r[10] = sik_d(in);
        r[4] = sik_d(in);
        r[1] = sik_i(in);
        sik_next(in);
        for (int s : {11, 12, 13, 6, 7}) r[s] = sik_d(in);
        sik_next(in);
        for (int s : {14, 17, 18, 15, 16}) r[s] = sik_d(in);
        sik_next(in);
        for (int s : {9, 8, 19}) r[s] = sik_d(in);
        // These two slots are not in the file's formula lines; they come from line G13 of the
        // settings.
        r[21] = rp.gaibu.lambda1;
        r[22] = rp.gaibu.lambda2;
        break;
    case 2:
        sik_next(in);
        sik_d(in);
        for (int s : {3, 5, 13, 11, 2}) r[s] = sik_d(in);
        sik_next(in);
        for (int s : {12, 10, 9, 6, 4}) r[s] = sik_d(in);
        // Along the wall the standing-wave line has no incident angle.
        if (rp.gaibu.hats_sw != 3) r[19] = sik_d(in);
        break;
    case 3:
        sik_next(in);
        // Along the wall the crest line of a breaking wave has no incident
        // angle: H1/3 stands in fifth place.
        if (rp.gaibu.hats_sw == 3 && ha.kind == 1) {
            for (int s : {10, 13, 6, 3, 2}) r[s] = sik_d(in);
        } else {
            for (int s : {10, 13, 6, 3, 19, 2}) r[s] = sik_d(in);
        }
        break;
    case 4:
        sik_next(in);
        sik_d(in);
        for (int s : {1, 2, 3, 4, 5}) r[s] = sik_d(in);
        break;
    default:
        // For any other kind only the name line has been consumed, and hg.kind keeps its initial
        // value because the assignment below is skipped.
        return;
    }
    hg.kind = ha.hats_kind;
}

// Goes over the cases three times, as the file does: all names, then pressures and formula lines,
// then loads. ha, hp, hg and hgm are parallel lists, so index i means the same case in each of
// them.
void wave_cases(SikIn& in, Report& rp) {
    SikKozo& k = rp.kozo;
    sik_next(in);
    k.n_ha = sik_count(in, "波のケース", sik_i(in), SIK_CASE_MAX);
    rp.ha.assign(k.n_ha, Ha{});
    rp.hp.assign(k.n_ha, Hp{});
    rp.hg.assign(k.n_ha, Hg{});
    rp.hgm.assign(k.n_ha, Hgm{});
    // These names are provisional: the header line of each case below carries a name again and
    // overwrites this one.
    for (Ha& h : rp.ha) h.nm = sik_text_line(in, SIK_NM_LEN);
    sik_next(in);
    // The engine announces the earthquake pair with 1 and its name line.
    rp.n_jisin = sik_count(in, "地震時ケース", sik_i(in), 1);
    // n_jisin is 0 or 1, so at most one name line is passed over. hydrodynamic later uses the same
    // number to decide whether its block is present.
    for (int i = 0; i < rp.n_jisin; ++i) sik_next(in);
    sik_next(in);
    sik_next(in);

    for (int i = 0; i < k.n_ha; ++i) {
        Ha& ha = rp.ha[i];
        Hp& hp = rp.hp[i];
        sik_next(in);
        const int n = sik_count(in, "波圧の区間", sik_i(in), SIK_SEG_MAX);
        ha.n_tohen1 = sik_i(in);
        ha.n_tohen2 = sik_i(in);
        ha.nm = sik_s(in, SIK_NM_LEN);
        ha.lv = sik_m(in);
        ha.kind = sik_i(in);
        seg_list(in, hp, n);
        // A last segment whose two ends lie at the same level has no height and is dropped by
        // lowering the count. With n = 3, y[4] equal to y[5] leaves 2 segments. The n >= 1 test
        // comes first so that an empty list does not index slot -2. Only the last segment is
        // tested, and only once.
        if (hp.n >= 1 && hp.y[2 * hp.n - 2] == hp.y[2 * hp.n - 1]) --hp.n;
        sik_next(in);
        ha.hats_kind = sik_i(in);
        // Formula lines are read only for a case with n_tohen1 equal to 0. The line with hats_kind
        // is read for every case, so it stays outside the condition.
        if (ha.n_tohen1 == 0) formula(in, rp, ha, rp.hg[i]);
    }

    for (int i = 0; i < k.n_ha; ++i) {
        Hgm& m = rp.hgm[i];
        sik_next(in);
        sik_next(in);
        int n = sik_i(in);
        // A negative count is taken as no loads, so -1 gives 0 rows; a count above SIK_LOAD_MAX is
        // still left for sik_count to judge.
        m.n = sik_count(in, "荷重", n < 0 ? 0 : n, SIK_LOAD_MAX);
        m.sw.assign(m.n, 0);
        for (auto& v : m.v) v.assign(m.n, 0.0);
        for (int j = 0; j < m.n; ++j) {
            sik_next(in);
            m.sw[j] = sik_i(in);
            // The first value after the switch goes to v[2] and the second to v[1]; the other
            // three follow in order.
            for (int s : {2, 1, 3, 4, 5}) m.v[s][j] = sik_d(in);
        }
        sik_next(in);
        // The totals line is stepped onto even without loads, but its values are read only when
        // there is at least one; otherwise both totals are 0. A division differs: with no elements
        // it has no such line at all.
        m.tot[1] = m.n >= 1 ? sik_d(in) : 0.0;
        m.tot[2] = m.n >= 1 ? sik_d(in) : 0.0;
    }
}

void uplift(SikIn& in, Report& rp) {
    sik_next(in);
    rp.n_yat = sik_count(in, "揚圧力", sik_i(in), SIK_TIDES);
    rp.yat.assign(rp.n_yat, Yat{});
    for (Yat& y : rp.yat) {
        sik_next(in);
        y.nm = sik_s(in, SIK_NM_LEN);
        y.lv = sik_m(in);
        sik_next(in);
        // The first value on the line belongs to u[1], the second to u[0]; slots 2 to 5 follow on
        // the next line in order.
        y.u[1] = sik_d(in);
        y.u[0] = sik_d(in);
        sik_next(in);
        for (int s = 2; s < 6; ++s) y.u[s] = sik_d(in);
        sik_next(in);
        y.crest = sik_code(in, "波の山と揚圧力の組合せ", CREST_UP_NONE, CREST_UP_USER);
        y.eta = sik_d(in);
        y.bottom = sik_d(in);
    }
}

void hydrodynamic(SikIn& in, Report& rp) {
    rp.dsa.assign(2, Dsa{});
    // Without an earthquake case the block is absent, so no line may be consumed here. dsa already
    // has its two default entries by then, while dp is left untouched.
    if (rp.n_jisin <= 0) return;
    sik_next(in);
    const std::string nm = sik_s(in, SIK_NM_LEN);
    const double lv = sik_m(in);
    for (Dsa& d : rp.dsa) {
        // The name and level stand once in the file and are copied to both entries.
        d.nm = nm;
        d.lv = lv;
        sik_next(in);
        d.side = sik_i(in);
        // k, a factor and P, then the lengths in m: 3, H, y and the offset.
        for (int s : {0, 1, 2}) d.r[s] = sik_d(in);
        for (int s : {3, 5, 4, 7}) d.r[s] = sik_m(in);
        sik_next(in);
        d.r[6] = sik_m(in);
        for (int s : {8, 9, 10, 11, 12}) d.r[s] = sik_d(in);
        sik_next(in);
        d.r[13] = sik_d(in);
        d.r[14] = sik_d(in);
    }
    rp.dp.assign(2, Dp{});
    for (Dp& d : rp.dp) {
        for (Hp& list : d.list) {
            sik_next(in);
            // The count is an argument, so it is read from the current line before seg_list moves
            // on to the first segment. Unlike the wave cases, a last segment without height is
            // kept.
            seg_list(in, list, sik_count(in, "動水圧の区間", sik_i(in), SIK_SEG_MAX));
        }
    }
}

// A division; without elements the engine writes no totals line.
void division(SikIn& in, Blk& b) {
    sik_next(in);
    b.n = sik_count(in, "分割要素", sik_i(in), SIK_BLK_MAX);
    b.kh = sik_d(in);
    for (int i = 0; i < b.n; ++i) {
        sik_next(in);
        b.sign[i] = sik_i(in);
        b.tri[i] = sik_i(in);
        b.base[i] = sik_m(in);
        b.height[i] = sik_m(in);
        b.gamma[i] = sik_d(in);
        b.w[i] = sik_d(in);
        sik_next(in);
        b.x[i] = sik_m(in);
        b.wx[i] = sik_d(in);
        b.wh[i] = sik_d(in);
        b.y[i] = sik_m(in);
        b.why[i] = sik_d(in);
        b.zg[i] = sik_d(in);
    }
    // Trying to read totals for an empty division would take the line with the count of dividing
    // lines instead.
    if (b.n > 0) {
        sik_next(in);
        b.sum_w = sik_d(in);
        b.sum_wh = sik_d(in);
        b.sum_wx = sik_d(in);
        b.sum_why = sik_d(in);
    }
    sik_next(in);
    const int nl = sik_count(in, "分割線", sik_i(in), SIK_BLK_MAX);
    b.nl = nl;
    for (int i = 0; i < nl; ++i) {
        sik_next(in);
        b.sx[i] = sik_m(in);
        b.sy[i] = sik_m(in);
        b.ex[i] = sik_m(in);
        b.ey[i] = sik_m(in);
    }
}

// The curtain-wall section repeats the shape of the settings block, printed
// from the same values, and adds the pile deducted from the weight. A shape
// that differs from the settings is a damaged file.
void curtain_dims(SikIn& in, SikCwSun& s) {
    sik_next(in);
    // Values in a braced list are evaluated from left to right, so the five reads follow the file
    // order. The same calls as function arguments would have no such guarantee.
    const double again[5] = {sik_d(in), sik_d(in), sik_d(in), sik_d(in), sik_d(in)};
    const double first[5] = {s.c, s.a, s.b, s.d, s.e};
    for (int i = 0; i < 5; ++i) {
        // The comparison is exact, without a tolerance, since both blocks are printed from the
        // same values.
        if (again[i] != first[i]) {
            sik_close(in);
            std::string msg = std::string("報告書作成用ファイル(") + in.file +
                              ")のカーテンウオールの寸法が設定の値と一致しません";
            err_stop(msg.c_str());
        }
    }
    // The sixth value of the same line. It is stored as read, without the division by 1000 that
    // structure applies to the pile rows.
    s.kui_d = sik_d(in);
}

void weights(SikIn& in, Report& rp) {
    SikKozo& k = rp.kozo;
    rp.blk.assign(1, Blk{});
    division(in, rp.blk[0]);
    sik_next(in);
    k.n_frk = sik_count(in, "浮力", sik_i(in), SIK_CASE_MAX);
    rp.frk.assign(k.n_frk, Frk{});
    for (Frk& f : rp.frk) {
        sik_next(in);
        f.nm = sik_s(in, SIK_NM_LEN);
        f.lv = sik_m(in);
        division(in, f.blk);
    }
    curtain_dims(in, rp.gaibu.cw_sun);
    sik_next(in);
    k.n_dmv = sik_count(in, "カーテンウオール重量", sik_i(in), SIK_CASE_MAX);
    rp.dmv.assign(k.n_dmv, Dmv{});
    for (Dmv& d : rp.dmv) {
        sik_next(in);
        d.nm = sik_s(in, SIK_NM_LEN);
        d.lv = sik_m(in);
        sik_next(in);
        // The 17 values are spread over three lines of 6, 6 and 5, filling val[0] to val[16]
        // without a gap.
        for (int j = 0; j < 6; ++j) d.val[j] = sik_d(in);
        sik_next(in);
        for (int j = 6; j < 12; ++j) d.val[j] = sik_d(in);
        sik_next(in);
        for (int j = 12; j < 17; ++j) d.val[j] = sik_d(in);
    }
}

void force_summary(SikIn& in, Report& rp) {
    SikKozo& k = rp.kozo;
    sik_next(in);
    k.n_zgai = sik_count(in, "外力集計のケース", sik_i(in), SIK_CASE_MAX);
    k.zgai_haba = sik_d(in);
    rp.zgai.assign(k.n_zgai, Zgai{});
    for (Zgai& z : rp.zgai) {
        sik_next(in);
        z.n = sik_count(in, "外力", sik_i(in), SIK_FORCE_MAX);
        z.nm = sik_s(in, SIK_ZNM_LEN);
        // The engine writes the side before the kind.
        z.side = sik_i(in);
        z.kind = sik_i(in);
        z.lv = sik_m(in);
        for (int j = 0; j < z.n; ++j) {
            sik_next(in);
            // A blank in the first column marks a force line without a name: name[j] stays at its
            // default and the first read is fv. The test looks at the raw line, so it must come
            // right after sik_next.
            if (in.line[0] != ' ') z.name[j] = sik_s(in, SIK_FNM_LEN);
            z.fv[j] = sik_d(in);
            z.fx[j] = sik_d(in);
            z.fh[j] = sik_d(in);
            z.fy[j] = sik_d(in);
        }
        for (int c = 0; c < 2; ++c) {
            sik_next(in);
            // Line c holds element c of every total, so the second line fills t[1] of each entry
            // in turn.
            for (auto& t : z.tot) t[c] = sik_d(in);
        }
    }
}

void corrosion(SikIn& in, Report& rp) {
    sik_next(in);
    rp.fsk.assign(1, Fsk{});
    Fsk& f = rp.fsk[0];
    for (int r = 0; r < rp.kui_hon; ++r) {
        // Each row opens with a line that is passed over; the zone count stands on the one after
        // it.
        sik_next(in);
        sik_next(in);
        f.n[r] = sik_count(in, "腐食区間", sik_i(in), SIK_ZONE_MAX);
        for (int z = 0; z < f.n[r]; ++z) {
            sik_next(in);
            f.lv1[r][z] = sik_m(in);
            f.lv2[r][z] = sik_m(in);
            f.rate[r][z] = sik_d(in);
            f.zsw[r][z] = sik_i(in);
        }
    }
}

void closing(SikIn& in, Report& rp) {
    SikGaibu& g = rp.gaibu;
    sik_next(in);
    g.syumen_sw = sik_i(in);
    sik_next(in);
    g.hibi_sw = sik_i(in);
    g.enka_sw = sik_i(in);
    sik_next(in);
    g.gcl = sik_d(in);
}

}  // namespace

// One forward pass with no way back, so the calls must keep the order of the file. The order also
// carries data: settings supplies the row count, pile kind, formula code and curtain dimensions,
// and wave_cases supplies n_jisin for hydrodynamic.
void read_cwall_sik(Report& rp) {
    SikIn in;
    sik_open(in, FILE_NAME);
    settings(in, rp);
    structure(in, rp);
    wave_cases(in, rp);
    uplift(in, rp);
    hydrodynamic(in, rp);
    weights(in, rp);
    force_summary(in, rp);
    corrosion(in, rp);
    closing(in, rp);
    sik_done(in);
}
