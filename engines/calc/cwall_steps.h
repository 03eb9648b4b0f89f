// The steps of a calculation run after the loads: pile analysis, member and
// foundation checks and the writers of the result files, each in the file of
// its name.
#pragma once

#include "p_cwall.h"

#include <cstdio>

#include "cwall_state.h"

// Driver steps of the run (their own files).
void add_kui_case(gaibu& g, const gairyk& gairyk);
void link_kui_case(gaibu& g);
void set_ka_case(const gaibu& g, const hich& hich, const kui_f_p kui_f[], ka_case& ka);
void set_p_ki_case(const gaibu& g, p_ki_case& pk);

// Pile analysis by calculation method.
void cwall_hni(cwall_state& st);  // displacement method (kei_sw 0)
void cwall_frm(cwall_state& st);  // frame (1)
void cwall_chn(cwall_state& st);  // Chang's method (2)
void cwall_kkn(cwall_state& st);  // C-type and S-type ground methods (3, 4)

// Shared by the analysis drivers. mal_hni_cases: the per-case result tables
// and case tables of an analysis without a superstructure (zero
// displacements and nodal forces). put_hni_state: the element models of
// every case and the per-case load tables where the checks and writers of
// every method find them, and the results as st.hni.
// new_hni_state: the analysis record of the displacement and frame methods
// with the member loads of the load setting and the driver's case tables.
std::shared_ptr<hni_state> new_hni_state(cwall_state& st);
void mal_hni_cases(hni_state& h, const cwall_state& st);
void put_hni_state(cwall_state& st, std::shared_ptr<hni_state> hp);

// Pile-head load combinations of limit-state design.
void p_kj_max(cwall_state& st);

// Member and foundation checks by calculation method.
void nkrkei(cwall_state& st);      // methods 0 and 1
void nkrkei_chn(cwall_state& st);  // method 2
void nkrkei_kkn(cwall_state& st);  // methods 3 and 4

// Result files.
// (p_gaibu, p_cwall, p_jijyu and p_gairyk: p_cwall.h)
void p_kuihan_hni(std::FILE* fp, cwall_state& st);
void p_kuihan_frm(std::FILE* fp, cwall_state& st);
void p_kuihan_chn(std::FILE* fp, cwall_state& st);
void p_kuihan_kkn(std::FILE* fp, cwall_state& st);
void p_kuihan2(cwall_state& st);

// Diagnostic dumps (*.qqq).
void p_mvar1(const gaibu& g);
void p_mvar1z(const gaibu& g, const hich& hich, const kui_f_p kui_f[]);
void p_mvar2(const gaibu& g, const inp_rec& r, const kajyu_rec& ld, const trai_t_p trai_t[]);
