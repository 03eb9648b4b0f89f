// The embedment records of the sheet-pile wall by Chang's method as the
// calculation engine leaves them in "Y_NEIRE.SIK": per load case, pile row
// and corrosion state the layer-sum table down to the required embedment
// length. Every table is sized by the file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kuihan_rec.h"

// One layer row of a record.
struct YNeireLayer {
    double l = 0;        // thickness (m)
    double kh = 0;       // horizontal subgrade reaction coefficient (kN/m3)
    double inertia = 0;  // second moment of area (m4)
    double beta = 0;     // beta of the layer (1/m)
    double beta_l = 0;   // running sum of beta x l down to this row
};

struct YNeire {
    std::string nm;     // the record's first line: tide name and corrosion state
    int iv[3] = {};     // kind, side and pile row, as written
    double lv = 0;      // tide level (m)
    // Protrusion length, required embedment length l (the sum of the
    // thicknesses of the table), diameter, X of the rule, E.
    double head[5] = {};
    // The soil along the embedded wall never reaches X (the flag after the
    // head values): head[1] is then the embedded length, not a required one.
    bool short_of_x = false;
    std::vector<YNeireLayer> layer;
};

// rec[case][state][row]; state 0 before corrosion, 1 after.
struct YNeireTable {
    std::vector<std::array<std::array<YNeire, KUI_ROWS>, KUI_STATES>> rec;
};

// Reads "Y_NEIRE.SIK" with `kui_hon` pile rows. A missing file, a file
// holding fewer case blocks than `n_case`, one that ends inside a record or
// holds lines after its last one, and a damaged value stop the run with a
// message naming the file.
void read_y_neire(int kui_hon, int n_case, YNeireTable& t);
