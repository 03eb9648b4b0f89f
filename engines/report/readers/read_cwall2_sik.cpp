// Reader of the second result file "CWALL2.SIK": the pile-head connection
// checks and the curtain-wall section checks, by allowable stress or by
// limit state, as the pile result writer of the engine leaves them.
#include <initializer_list>

#include "report.h"
#include "sik_in.h"

namespace {

const char* const FILE_NAME = "CWALL2.SIK";

// Takes the next values of the current line in file order and stores each in the slot listed for
// it. The slots need not ascend: in {12, 13, 16, 17, 18, 14, 15} the third value goes to dst[16]
// and the sixth to dst[14].
void reals(SikIn& in, double* dst, std::initializer_list<int> slots) {
    for (int s : slots) dst[s] = sik_d(in);
}

// Reads a count line, then per case one head line and five lines for each pile row; with two rows
// a case takes 1 + 2 * 5 = 11 lines.
void connection_as(SikIn& in, Report& rp) {
    sik_next(in);
    rp.n_kfk = sik_count(in, "杭頭結合のケース", sik_i(in), SIK_CASE_MAX);
    rp.kfk.assign(rp.n_kfk, Kfk{});
    for (Kfk& k : rp.kfk) {
        sik_next(in);
        k.nm = sik_s(in, SIK_NM_LEN);
        k.lv = sik_d(in);
        // Each switch holds one of its listed values: another one would read
        // as "off" and drop a check from the report.
        k.jisin = sik_code(in, "地震時の区分", 0, 1);
        k.kind = sik_code(in, "波の山・谷の区分", 1, 2);
        k.kbn = sik_code(in, "揚圧力の区分", UPLIFT_TROUGH, UPLIFT_CREST);
        for (int r = 0; r < rp.kui_hon; ++r) {
            double* v = k.r[r];
            sik_next(in);
            k.i1[r] = sik_code(in, "押込み・引抜きの区分", 0, 2);
            k.i2[r] = sik_code(in, "水平方向の押抜きせん断の照査", 0, 1);
            sik_next(in);
            reals(in, v, {0, 1, 2});
            sik_next(in);
            reals(in, v, {3, 4, 5, 6, 7});
            sik_next(in);
            reals(in, v, {8, 9, 10, 11, 19, 20, 21});
            sik_next(in);
            reals(in, v, {12, 13, 16, 17, 18, 14, 15});
        }
    }
}

// Has no count line: two situations times kui_hon pile rows, twelve lines each, so 48 lines for
// two rows. All of it goes into the single Gkt, indexed by situation and row.
void connection_ls(SikIn& in, Report& rp) {
    rp.gkt.assign(1, Gkt{});
    Gkt& g = rp.gkt[0];
    for (int d = 0; d < 2; ++d) {
        for (int r = 0; r < rp.kui_hon; ++r) {
            int* i = g.i[d][r];
            double* s = g.s[d][r];
            sik_next(in);
            // The block of situation d and pile row r, in this order.
            i[0] = sik_code(in, "荷重状態", d, d);
            // Lower and upper limit are both the expected index, as for the situation above, so
            // these two values serve as a check that the reader is still in step with the file.
            i[1] = sik_code(in, "杭列", r, r);
            sik_next(in);
            for (int k = 2; k <= 6; ++k) i[k] = sik_code(in, "杭頭結合部の照査", 0, 1);
            sik_next(in);
            reals(in, s, {4, 5, 6, 7, 8});
            sik_next(in);
            reals(in, s, {9, 10, 11, 12, 13});
            sik_next(in);
            i[30] = sik_code(in, "予備の値", 0, 0);
            i[31] = sik_code(in, "水平方向の押抜きせん断の向き", 0, 2);
            s[14] = sik_d(in);
            sik_next(in);
            reals(in, s, {49, 50, 51, 52, 53});
            sik_next(in);
            reals(in, s, {16, 17, 18, 38, 42, 39});
            sik_next(in);
            reals(in, s, {21, 19, 22, 23, 20});
            i[80] = sik_code(in, "H形鋼の長さの区分", 0, 1);
            sik_next(in);
            reals(in, s, {30, 31, 32, 33, 36, 37});
            sik_next(in);
            reals(in, s, {24, 25, 26, 27, 28, 29, 34, 35});
            sik_next(in);
            reals(in, s, {41, 43});
            sik_next(in);
            reals(in, s, {44, 45, 46, 47, 48, 54});
        }
    }
}

bool more_on_line(const SikIn& in);

// The minimum reinforcement that closes a face's last line; a file of an
// earlier run ends the line before it.
void as_min_tail(SikIn& in, CwAsMin& m) {
    // Looks at the line the caller has just read, so the call must come before the next sik_next.
    if (!more_on_line(in)) return;
    for (double* v : {&m.as_min, &m.as_p, &m.as_cr, &m.mcr, &m.fbck, &m.ftk, &m.k0b, &m.k1b, &m.lch, &m.gf, &m.ec,
                      &m.zg, &m.fyk, &m.z, &m.b, &m.h, &m.d})
        *v = sik_d(in);
    // Set only after all 17 values are in; without the tail, m stays as the caller passed it.
    m.given = true;
}

void curtain_as(SikIn& in, Cwd& c) {
    sik_next(in);
    c.nm = sik_s(in, SIK_NM_LEN);
    c.lv = sik_d(in);
    c.jisin = sik_code(in, "地震時の区分", 0, 1);
    c.kind = sik_code(in, "波の山・谷の区分", 1, 2);
    c.w = sik_d(in);
    c.l = sik_d(in);
    c.m = sik_d(in);
    c.s = sik_d(in);
    sik_next(in);
    c.h = sik_d(in);
    c.d = sik_d(in);
    c.dia = sik_i(in);
    c.a1 = sik_d(in);
    c.pitch = sik_d(in);
    sik_next(in);
    for (double* v : {&c.as, &c.p, &c.k, &c.j, &c.sc}) *v = sik_d(in);
    sik_next(in);
    for (double* v : {&c.ss, &c.tau, &c.sca, &c.ssa, &c.taua}) *v = sik_d(in);
    as_min_tail(in, c.as_min);
}

// One call consumes one line of the file; the order of the pointers is the order of the values on
// it.
void line_of(SikIn& in, std::initializer_list<double*> vals) {
    sik_next(in);
    for (double* v : vals) *v = sik_d(in);
}

// Whether the current line holds a further value.
bool more_on_line(const SikIn& in) {
    // Relies on in.line beginning at the first value not yet taken. Blanks and line ends do not
    // count as a value.
    for (const char* p = in.line; *p != '\0'; ++p)
        if (*p != ' ' && *p != '\n' && *p != '\r') return true;
    return false;
}

void curtain_ls(SikIn& in, Report& rp, CwKg& c) {
    // The name has a line of its own here, so the numbers start on the next one; in curtain_as the
    // name and the numbers share a line.
    c.nm = sik_text_line(in, SIK_NM_LEN);
    sik_next(in);
    c.no = sik_code(in, "潮位の番号", 0, 3);
    c.phase = sik_code(in, "ケースの区分", 0, 3);
    c.jisin = sik_code(in, "地震時の区分", 0, 1);
    c.lv = sik_d(in);
    line_of(in, {&c.pw_u, &c.p2_e, &c.p1_e, &c.pw_s});
    line_of(in, {&c.h_cm, &c.l_cw, &c.gam, &c.kh});
    line_of(in, {&c.gf_u, &c.gf_e, &c.gf_s, &c.gi[0], &c.gi[1], &c.gi[2]});
    line_of(in, {&c.gb_m[0], &c.gb_m[1], &c.gb_m[2], &c.gb_v[0], &c.gb_v[1], &c.gb_v[2]});
    line_of(in, {&c.fck, &c.fcd[0], &c.fcd[1], &c.gc[0], &c.gc[1]});
    line_of(in, {&c.fyk, &c.fyd[0], &c.fyd[1], &c.gs[0], &c.gs[1]});
    line_of(in, {&c.p_u, &c.p_e, &c.p_s});
    line_of(in, {&c.md[0], &c.md[1], &c.md[2]});
    line_of(in, {&c.vd[0], &c.vd[1], &c.vd[2]});
    line_of(in, {&c.b_cm, &c.c_cm, &c.d1_cm, &c.d_cm});
    sik_next(in);
    c.dia = sik_i(in);
    c.phi = sik_d(in);
    c.dia2 = sik_i(in);
    c.pitch = sik_d(in);
    c.as = sik_d(in);
    c.pw = sik_d(in);
    // The engine adds a 1 when no bar of its list passes every check.
    if (more_on_line(in)) c.ng = sik_code(in, "ng", 0, 1);
    line_of(in, {&c.mud[0], &c.mud[1], &c.rat_m[0], &c.rat_m[1]});
    line_of(in, {&c.beta_d, &c.beta_p, &c.beta_n, &c.fvcd_u, &c.fvcd_s});
    line_of(in, {&c.vcd[0], &c.vcd[1], &c.vcd[2], &c.rat_v[0], &c.rat_v[1]});
    line_of(in, {&c.k1, &c.k2, &c.k3, &c.k, &c.j, &c.sse, &c.eps, &c.w});
    line_of(in, {&c.wk, &c.wlim, &c.es, &c.ec, &c.n});
    line_of(in, {&c.vcd7, &c.rat_v7});
    as_min_tail(in, c.as_min);
    // This closing line is expected for enka_sw 2 alone; reading it in other runs would take the
    // next face's first line.
    if (rp.gaibu.enka_sw == 2) {
        SikGaibu& g = rp.gaibu;
        // The values stored through g are common to the run, so with two faces those of the last
        // one read remain; dd, cd and wl are kept per face.
        line_of(in, {&g.enka_lim, &g.enka_c0, &g.enka_dk, &g.enka_w, &c.dd, &c.cd, &g.enka_gi, &c.wl});
    }
}

}  // namespace

// The file is read strictly forward, and its layout follows from kui_hon, sekkei_sw, kei_sw and
// the gaibu switches, so these must be set in rp before the call.
void read_cwall2_sik(Report& rp) {
    SikIn in;
    sik_open(in, FILE_NAME);
    // Passes over the lines ahead of the first table used here; their number grows with the pile
    // rows: 2 * 2 + 11 = 15 for two rows.
    for (int i = 0; i < 2 * rp.kui_hon + 11; ++i) sik_next(in);
    for (int r = 0; r < rp.kui_hon; ++r) {
        sik_next(in);
        // Each line holds the seven values of one pile row, stored with the value index first and
        // the row second.
        for (int i = 0; i < 7; ++i) rp.kfk_jk.v[i][r] = sik_d(in);
    }
    if (rp.sekkei_sw == 0) {
        connection_as(in, rp);
    } else {
        connection_ls(in, rp);
    }
    // Only the displacement and the frame method write the curtain wall.
    if (rp.kei_sw <= 1) {
        // One face or two; the vector is sized to this number and the loop over it reads exactly
        // that many blocks.
        const int sides = rp.gaibu.cw_ryomen_sw == 0 ? 1 : 2;
        if (rp.sekkei_sw == 0) {
            rp.cwd.assign(sides, Cwd{});
            for (Cwd& c : rp.cwd) curtain_as(in, c);
        } else {
            rp.cw_kg.assign(sides, CwKg{});
            for (CwKg& c : rp.cw_kg) curtain_ls(in, rp, c);
        }
    }
    sik_done(in);
}
