// "kuihan.sik" of the frame method: the file of the displacement method
// with the frame's own head displacements and profiles in the per-case data.
#include <cstdio>

#include "cwall_steps.h"
#include "frm.h"
#include "p_kuihan.h"

void p_kuihan_frm(std::FILE* fp, cwall_state& st) { p_kuihan_kui(fp, st, p_kui_hr_frm, p_mmax_ms_frm); }
