// The reader of the calculation input and the routines it calls for values
// derived from the input: tokeniser, outline rotation, wave length,
// curtain-plate dimensions and weight, sheet-pile width.
#pragma once

#include "gaibu.h"
#include "inp_rec.h"

// Next blank-separated token of the line into tok; the consumed text is
// shifted out of the line. Unlike get_token the line feed is an ordinary
// character, so the last token of a line keeps it (atoi and atof ignore it).
// A quoted token keeps its quotes; a lone "-" stays on the line.
int top_cmd(char* line, char* tok);

// Residual of the dispersion relation for the trial length L.
double hacho_f(double T, double h, double L);

// Wave length (m) of period T (s) in water of depth h (m), rounded to 3
// decimals. A depth or period that is 0 or below stops the run.
double kei_hacho(double T, double h);

// Completes the curtain-plate dimensions of the ratio type: d and e from the
// height b and the ratio n (which the caller has put in the place of d).
void kei_cw_sun(double* cw_sun);

// Area, weights and seismic force of the curtain plate, less the pile value
// D (pipe diameter in m, or H-section area in m2).
void k_cw_oms(gaibu& g, double D);

// Width (m) of one steel pipe sheet pile of diameter D (m) with its joint.
double get_yaita_b(int joint_type, double D);

// Fatal stop with a printf-formatted message (err_stop).
[[noreturn]] void inp_err(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Reads the calculation input "DMV_WIN.CAL" of the current folder into the
// settings and the records, with every value derived from the input. Input
// the engine cannot calculate with stops the run with a message.
void inp_gaib(gaibu& g, inp_rec& r);

// Copies the text src into a slot of size bytes, cut at a CP932 character
// boundary so that no half character is left at the end.
void copy_name(char* dst, int size, const char* src);
