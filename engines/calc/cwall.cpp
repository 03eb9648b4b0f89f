#include <algorithm>
// Run step of tqrcal: one complete calculation in its fixed order. The pile
// analysis, the checks and the result writers are called by calculation
// method; every failure stops the run through err_stop.
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include "eng_num.h"
#include "cwall_state.h"
#include "cwall_steps.h"
#include "cwdk.h"
#include "eng_shell.h"
#include "hni.h"
#include "inp_gaibu.h"
#include "p_kuihan.h"
#include "tqr_text.h"

namespace {

std::FILE* open_or_stop(const char* name, const char* mode, const char* fail_text) {
    std::FILE* fp = eng_fopen(name, mode);
    if (fp != nullptr) return fp;
    if (*mode == 'w') eng_output_stop(name);
    err_stop(fail_text);
}

void trace(std::FILE* fp, const char* step) { std::fprintf(fp, "%s\n", step); }

void close(std::FILE*& fp) {
    if (fp != nullptr) std::fclose(fp);
    fp = nullptr;
}

// The per-case settings that the reader fills; the run starts from zero.
void clear_settings(gaibu& g) {
    clr_mem(g.case_kind, sizeof g.case_kind);
    clr_mem(g.hats_max, sizeof g.hats_max);
    clr_mem(g.choi_nm, sizeof g.choi_nm);
    clr_mem(g.case_choi, sizeof g.case_choi);
    clr_mem(g.case_up, sizeof g.case_up);
    clr_mem(g.choi, sizeof g.choi);
    clr_mem(g.kento_sw, sizeof g.kento_sw);
    clr_mem(g.saiha_sw, sizeof g.saiha_sw);
    clr_mem(g.h13, sizeof g.h13);
    clr_mem(g.nami_h, sizeof g.nami_h);
    clr_mem(g.hacho_sw, sizeof g.hacho_sw);
    clr_mem(g.shuki, sizeof g.shuki);
    clr_mem(g.hacho, sizeof g.hacho);
    clr_mem(g.nyusha, sizeof g.nyusha);
    clr_mem(g.hikinami_sw, sizeof g.hikinami_sw);
    clr_mem(g.yoatu_sw, sizeof g.yoatu_sw);
}

template <class T>
void alloc_case(std::unique_ptr<T>& p, const char* fmt, int c) {
    p.reset(new (std::nothrow) T{});
    if (!p) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, fmt, c);
        err_stop(msg);
    }
}

void load_summary(cwall_state& st) {
    gaibu& g = st.g;
    for (int c = 0; c < g.case_cnt; ++c) {
        alloc_case(st.trai_t[c], "釣合い表（trai_t[%d]）のエリアを確保できません", c);
        alloc_case(st.kui_f[c], "杭基礎に作用する荷重（kui_f[%d]）のエリアを確保できません", c);
    }
    kajyu_rec& ld = st.ld;
    if (g.kozo_sw != 0 && g.kei_sw != 0 && g.kei_sw != 1) {
        set_trai_t2(g, st.r.xy, ld.c_jijyu, ld.frk, ld.yat, st.r.gairyk, ld.kajyu, ld.dsiat,
                    st.trai_t, st.kui_f, st.trai_t2);
    } else {
        set_trai_t(g, st.r.xy, ld.c_jijyu, ld.frk, ld.yat, st.r.gairyk, ld.kajyu,
                   ld.dsiat[0].get(), st.trai_t, st.kui_f);
    }
}

// The pile cases' loads, per metre and per pile spacing, for checking by
// hand; empty in allowable-stress design.
void write_kj_check(const gaibu& g, const kui_f_p kui_f[]) {
    std::FILE* fp =
        open_or_stop("KJ_CHECK.CSV", "wt", "ファイル[KJ_CHECK.CSV]をオープンできません");
    for (int c = g.jbu_case_cnt; c < g.case_cnt; ++c) {
        const ::kui_f& f = *kui_f[c];
        for (int k = 0; k < 2; ++k) sik_put(fp, "%f,%f,%f,%f\n", f.V[k], f.H[k], f.MV[k], f.MH[k]);
        sik_put(fp, ",,,\n");
    }
    close_result(fp, "KJ_CHECK.CSV");
}

void alloc_pile_records(cwall_state& st) {
    const int n = st.g.case_cnt;
    mal_array(st.ckuikj, n, "ckuikj のエリアを確保できません");
    mal_array(st.ckuikjz, n, "ckuikjz のエリアを確保できません");
    mal_array(st.ckuitwm, n, "ckuitwm のエリアを確保できません");
    try {
        st.kui_kiso.resize(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        err_stop("kui_kiso のエリアを確保できません");
    }
    for (int c = 0; c < n; ++c) {
        alloc_case(st.kui_kiso[c], "kui_kiso[%d] のエリアを確保できません", c);
        st.kui_kiso[c]->hich = &st.r.hich;
    }
}

void pile_analysis(cwall_state& st) {
    switch (st.g.kei_sw) {
    case 0: cwall_hni(st); break;
    case 1: cwall_frm(st); break;
    case 2: cwall_chn(st); break;
    case 3:
    case 4: cwall_kkn(st); break;
    default: break;  // no analysis for an unknown method
    }
}

void checks(cwall_state& st) {
    switch (st.g.kei_sw) {
    case 0:
    case 1: nkrkei(st); break;
    case 2: nkrkei_chn(st); break;
    case 3:
    case 4: nkrkei_kkn(st); break;
    default: break;
    }
}

// The records "cwall.sik" prints, as the load setting left them. The
// superstructure cases come first in the case table; only they carry loads.
cw_loads loads_of(const cwall_state& st) {
    cw_loads ld;
    const int cases = std::min(st.g.case_cnt, CASE_MAX);
    for (int c = 0; c < cases; ++c) {
        ld.kaj[c] = st.ld.kajyu[c].get();
        ld.aid_r[c] = st.ld.aid[c].get();
        ld.gyo[c] = st.ld.gyo_nami[c].get();
        ld.sih_r[c] = st.ld.sih[c].get();
        ld.soi_r[c] = st.ld.soi[c].get();
    }
    for (int s = 0; s < 2; ++s) ld.dsiat_r[s] = st.ld.dsiat[s].get();
    for (int t = 0; t < TIDE_CNT; ++t) {
        ld.yat_r[t] = st.ld.yat[t].get();
        ld.f_jijyu[t] = st.ld.frk[t].get();
        ld.f_bnkt[t] = st.ld.f_bnkt[t].get();
    }
    // The curtain-plate lists the displacement and frame methods loaded the
    // front pile with, where the analysis left them.
    if (st.g.kei_sw == 0 || st.g.kei_sw == 1) {
        const int n = std::min(cases, static_cast<int>(st.ckuikjz.size()));
        for (int c = 0; c < n; ++c) {
            if (st.ckuikjz[c] != nullptr) ld.ckuikjz[c] = &st.ckuikjz[c]->kj;
        }
    }
    ld.c_jijyu = &st.ld.c_jijyu;
    ld.j_bnkt = &st.ld.j_bnkt;
    // Only the superstructure cases: the pile cases of limit-state design
    // that follow them in the table have no tide of their own.
    ld.n_sum = std::min({st.ka_case.n, st.g.jbu_case_cnt, CASE_MAX});
    for (int c = 0; c < ld.n_sum; ++c) {
        ld.trai[c] = st.trai_t[c].get();
        ld.kf[c] = st.kui_f[c].get();
    }
    ld.pki = st.p_ki_case.get();
    return ld;
}

void write_cwall_sik(cwall_state& st) {
    std::FILE* fp = open_or_stop("cwall.sik", "w", "ファイル[cwall.sik]をオープンできません");
    p_gaibu(fp, st.g);
    p_cwall(fp, st.g, st.r, loads_of(st));
    close_result(fp, "cwall.sik");
}

void write_kuihan(cwall_state& st) {
    std::FILE* fp = open_or_stop("kuihan.sik", "w", "ファイル[kuihan.sik]をオープンできません");
    switch (st.g.kei_sw) {
    case 0: p_kuihan_hni(fp, st); break;
    case 1: p_kuihan_frm(fp, st); break;
    case 2: p_kuihan_chn(fp, st); break;
    case 3:
    case 4: p_kuihan_kkn(fp, st); break;
    default: break;
    }
    close_result(fp, "kuihan.sik");
    // "cwall2.sik" follows for every method and stays open until the section
    // stress file is written.
    std::FILE* fp2 = open_or_stop("cwall2.sik", "w", "ファイル[cwall2.sik]をオープンできません");
    p_cwall2(fp2, st);
    if (st.g.kei_sw >= 0 && st.g.kei_sw <= 2) p_kuihan2(st);
    close_result(fp2, "cwall2.sik");
}

void run(cwall_state& st) {
    gaibu& g = st.g;
    eng_delete_outputs("kui_elm2.csv");
    st.err_p = open_or_stop("err_p.sik", "wt", "ファイル[err_p.sik]がオープンできません");

    g.pai = 3.141592653589793;
    g.w0 = 10.1;
    clear_settings(g);

    trace(st.err_p, "データ読み込み前");
    read_kt_kui(st.kt);
    read_hk_kui(st.hk);
    inp_gaib(g, st.r);
    trace(st.err_p, "データ読み込み後");

    kajyu_set(g, st.r, st.hk, st.ld);
    trace(st.err_p, "荷重設定");

    g.kui_hon = st.r.hich.n;
    g.jbu_case_cnt = g.case_cnt;
    g.kui_case_cnt = 0;
    if (g.sekkei_sw == 1) add_kui_case(g, st.r.gairyk);
    link_kui_case(g);

    load_summary(st);
    trace(st.err_p, "荷重分類");

    p_mvar2(g, st.r, st.ld, st.trai_t);
    p_mvar1(g);
    p_mvar1z(g, st.r.hich, st.kui_f);

    mlkacase(st.ka_case, g.case_cnt);
    set_ka_case(g, st.r.hich, st.kui_f, st.ka_case);

    write_kj_check(g, st.kui_f);

    st.p_ki_case.reset(new (std::nothrow) p_ki_case{});
    if (!st.p_ki_case) err_stop("p_ki_case のエリアを確保できません");
    set_p_ki_case(g, *st.p_ki_case);

    kei_kui_nami(g, st.r, st.kui_nami);
    alloc_pile_records(st);
    pile_analysis(st);

    close(st.err_p);
    st.err_p2 = open_or_stop("err_p2.sik", "wt", "ファイル[err_p2.sik]がオープンできません");

    p_kj_max(st);
    checks(st);
    write_cwall_sik(st);
    p_kui_nami(st.g, st.kui_nami);

    close(st.err_p2);
    p_gairyk(st.g, st.r.xy, st.r.gairyk);

    write_kuihan(st);

    close(st.r.chwrite);
}

}  // namespace

void cwall() {
    // The records stay until the process ends, as the result writers and
    // the exit rely on.
    static auto st = std::make_unique<cwall_state>();
    eng_output_kind("計算結果ファイル");
    run(*st);
}
