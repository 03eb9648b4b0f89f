// The layer table of the embedment and joint records: the soil layers of one
// pile row along its axis, with K, I and beta per layer, and the beta-sum
// rule that finds how deep the pile must reach. Shared by kjn_neire and the
// before/after-corrosion records of Chang's method (kjn_neire_y).
#pragma once

#include <cstdio>

#include "kui_elm.h"

// One soil layer along the axis, split at the thickness change.
struct kjn_layer {
    double l;      // thickness along the axis
    double top;    // its top, along the axis from the pile head
    double t;      // wall thickness
    double fct;    // section factor
    int k_sw;
    double N, given;
};

// One row of the layer table.
struct kjn_row {
    double l = 0, K = 0, I = 0, beta = 0, sum = 0;
};

constexpr int KJN_ROW_MAX = 2 * DOSO_MAX + 2;

// The layers of the row, c the cosine of its inclination; with split, the
// layer that holds the thickness change is cut there and every layer below
// it takes t2 and kui_teigen2. Returns the layer count.
int kjn_layers(const gaibu& g, int row, const dosit& soil, const hich& h, double c, bool split,
               kjn_layer* out);

// Second moment of the row's section of wall thickness t (before the factor).
double kjn_section_i(const gaibu& g, int row, const hich& h, double t);

// K (batter factor of the signed angle ang included) and beta of a layer of
// second moment I, diameter d; a negative d K / E / I stops the run.
kjn_row kjn_k_beta(kui_env& env, int i, const kjn_layer& L, double I, double d, double ang);

// Beta-sum rule over the m rows of tbl: the row where the running sum of
// beta l passes X is shortened to reach it. rows and req (the required
// length) are set; false when the layers never reach X.
bool kjn_beta_sum(kjn_row* tbl, int m, double X, int& rows, double& req);

// The embedment (rule 0: X = neire_x) or joint (rule 1: X = tugite_x) record
// of Chang's method for the pile before corrosion (state 0: the sections of
// the input, split at the thickness change) or after it (state 1: each layer
// takes the section of the corroded element of A at the layer's top). Always
// the beta-sum rule.
void kjn_neire_y(std::FILE* fp, kui_env& env, int f, int kind, int row, int side, const kui_elm& A,
                 const dosit& soil, const hich& h, int rule, int state);
