// Protruding part of a pile: the chain of plane beam elements between the
// pile head and the ground, clamped at the ground, under the pile's member
// loads; its banded solver.
#pragma once

#include <array>
#include <vector>

#include "cwdk.h"
#include "kui_elm.h"
#include "tskj.h"

using stf6 = std::array<double, 36>;  // element stiffness, row-major
using frc6 = std::array<double, 6>;   // element end forces (start: N, S, M; end: N, S, M)

// Adds the element matrices into the band of 3 ne equations (the clamped
// node ne left out) and solves the three right-hand sides in sol.
void bnd_solve(int ne, const std::vector<stf6>& k, std::vector<double>& band,
               std::vector<double>& sol);

// End forces K u + f of every element under the first solution; res keeps
// those of the last element (the one at the ground).
void bnd_asm(int ne, const std::vector<stf6>& k, const std::vector<double>& sol,
             const std::vector<frc6>& f, double res[6]);

// Builds the three right-hand sides (the member loads, a unit transverse
// force -1 and a unit moment +1 at the head), solves the chain and leaves the
// end forces of the ground element under the member loads in res.
void ktmytht(int ne, const std::vector<stf6>& k, const std::vector<frc6>& f,
             std::vector<double>& sol, double res[6]);

// Solves the protruding part of one pile for one load case. R receives the
// head displacements (axial, transverse, rotation with its sign turned) and
// the ground-end forces (-N, -S, M) under the loads with the ground clamped;
// M0, S0, N0 the forces a fixed pile head supplies against the loads. gnd
// receives the embedded elements, twm the sub-element count, the profile
// points at whole metres and the three solutions.
void get_s0m0(const gaibu& g, double Kv, double Kv_e, const tskj& o_kajyu, kt_twm& twm,
              const kui_elm& elm, kui_elm& gnd, double R[6], double& M0, double& S0, double& N0);
