// The embedment records of pile structures as the calculation engine leaves
// them in "K_NEIRE.SIK" (required embedment length) and "K_TUGIT.SIK"
// (section-change position): one record per load case and pile row, every
// table sized by the file.
#pragma once

#include <string>
#include <vector>

#include "sik_rec.h"

// One layer row of a record.
struct NeiLayer {
    double li = 0;   // effective thickness (m)
    double khi = 0;  // horizontal subgrade reaction coefficient (kN/m3)
    double ii = 0;   // second moment of area (m4)
    double bi = 0;   // beta of the layer (1/m)
    double sbl = 0;  // cumulative sum of beta x l down to this row
};

struct NeiRec {
    std::string nm;  // the record's first line (the tide name)
    int kind = 0, side = 0, kui = 0;
    double lv = 0;    // tide level (m)
    double l0 = 0;    // protrusion length (m)
    double lreq = 0;  // required length (m): the embedment, or 1/beta
    double d = 0;     // pile diameter or width (m)
    double x = 0;     // the rule's X
    double e = 0;     // elastic modulus (kN/m2)
    double khm = 0;   // 1/beta rule: average kH over 1/beta (kN/m3)
    double beta = 0;  // 1/beta rule: beta from kH (1/m)
    // The soil along the embedded pile never reaches the rule (the flag
    // after beta): lreq is then the embedded length, not a required one.
    bool short_of_x = false;
    std::vector<NeiLayer> layer;
};

struct NeiTable {
    bool has = false;                      // the file was found and read
    std::vector<std::vector<NeiRec>> rec;  // [case][pile row]
    // Governing case of each pile row: a record whose soil never reaches the
    // rule, else the largest positive lreq; the first of equal ones; -1 when
    // no case has one.
    int sel[SIK_ROWS] = {-1, -1};
};

// Reads one of the two files with `kui_hon` records per case. A missing file
// leaves `has` false. A file that ends inside a record, holds more lines
// than its case count gives, or a damaged value stops the run with a
// message naming the file and the line.
void read_nei_sik(const char* file, int kui_hon, NeiTable& t);
// The governing case of every pile row.
void select_nei_cases(NeiTable& t);
