// Where each value of the calculation input stands and which field of the
// design input it is. Its range comes from the range table that the front
// end's input checks take too (Input_ranges.h): one table, two callers, so
// that an input that did not come through the screens is held to the same
// bounds. The levels the reader turns into lengths are bounded again, after
// the whole input is read, by the reader's level checks (chk_levels.h).
#pragma once

#include "Input_ranges.h"

// One value: the value `fld` (1-based) of the lines of data number `seq`
// (and `part`, for the data numbers with lines of more than one kind), the
// tide it belongs to on a line of four tides (-1 otherwise), its field in
// the range table (with its index where the element has bounds of its own:
// "Concrete_fck(1)") and the screen and field as the user knows them.
struct inp_place {
    int seq;
    int part;
    int fld;
    int tide;
    const char* field;
    const char* words;
};

// The place of one value, or nullptr when the value is not bounded here.
const inp_place* inp_place_of(int seq, int part, int fld);

// Every place, for the tests that compare them with the front end's fields.
const inp_place* inp_places(int* count);

// The rows of the range table that bound the value of a place.
std::vector<const Input_ranges::Field_range*> inp_rows_of(const inp_place& p);

// The parts of the data numbers whose lines differ in kind.
constexpr int PART_ZONE = 1;       // seq 35: a zone line after the count line
constexpr int PART_SECOND = 1;     // seq 86, 88, 90: the second line
// seq 87: the value lines after the treatment line, by the value they carry.
constexpr int PART_TIP_A = 1;      // converted embedment / diameter (treatment 1)
constexpr int PART_TIP_NMEAN = 2;  // mean N at the tip (treatment 1)
constexpr int PART_TIP_N2 = 3;     // N at the tip, sand (treatment 2)
constexpr int PART_TIP_N3 = 4;     // N at the tip, sand and gravel (treatment 3)
constexpr int PART_TIP_QU = 5;     // qu (treatment 5)
constexpr int PART_LOAD_ROW = 2;   // seq 124: a load line after its case line
constexpr int PART_E0 = 1;         // seq 91: the last value of a layer whose K comes from E0
