/*
 * Hands the piece's bt, length and bending stiffness e * ii to set_tmat for fmat.
 */
#include "frm.h"

void frm_tmat(frm_seg& s) { set_tmat(s.bt, s.hh, s.e * s.ii, s.fmat); }
