/*
 * Records what the soil resistance ru2 / RU_NEG_FS and the steel strength each leave after the
 * negative friction pnf; a negative remainder means pnf exceeds it.
 */
#include "kui_ru_kit.h"

using ru_kit::r1;

void ru_neg_f(p_neg_f& nf, double ra, double ru2, double pnf, double sa, const ru_dan& s) {
    nf.ra = ra;
    nf.ru2 = ru2;
    nf.pnf = pnf;
    nf.ru2_pnf = r1(ru2 / RU_NEG_FS - pnf);
    nf.sa_n = sa * 0.001;
    nf.sa_n15 = sa * 0.0015;
    nf.sa15 = RU_NEG_SA * sa;
    nf.dim1 = s.dim1;
    nf.dim2 = s.dim2;
    nf.as = s.as;
    nf.ra_2 = ra;
    nf.sa15_2 = nf.sa15;
    nf.as_2 = s.as;
    nf.pnf_2 = pnf;
    nf.sa_as_pnf = r1(RU_NEG_SA * sa * s.as - pnf);
}
