// The domain of the wave formulas (the rules of common/ranges,
// Wave_domain.h): every studied tide stands above the level the pressure
// reaches down to, and every wave is one the sea can carry.
#pragma once

#include "gaibu.h"
#include "inp_rec.h"

// The design waves of the studied tides. Needs the levels and tides as
// elevations: before the reader turns them into depths, and before the wave
// lengths are computed from the periods.
void chk_wave_depths(const gaibu& g);

// The trough of every studied tide whose trough is studied, for the
// Kuroda/Hiroi and along-wall formulas: its depth H - e below the still
// water is to be above 0. Needs the levels as depths and the wave lengths.
void chk_wave_troughs(const gaibu& g);

// The curtain plate's limit-state waves (serviceability per studied tide,
// every fatigue wave at the fatigue tide). Needs the levels as depths.
void chk_cw_waves(const gaibu& g, const inp_rec& r);
