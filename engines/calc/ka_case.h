// Resultant of every load case and its eccentricity to the centre of the
// pile group, and the kind and side of every case, as the pile analysis
// takes them over from the driver.
#pragma once

#include <vector>

#include "kajyu_set.h"

struct ka_case {
    int n = 0;
    std::vector<int> no;   // case number
    std::vector<double> V;   // vertical force per pile spacing
    std::vector<double> H;   // minus the horizontal force per pile spacing
    std::vector<double> MV;  // moment of the vertical forces per pile spacing
    std::vector<double> M;   // moment about the centre of the pile group
    std::vector<double> x;   // position of the resultant
    std::vector<double> e;   // eccentricity to the centre of the pile group
    std::vector<double> ana[4];  // filled by the pile analysis
    std::vector<int> vhm;        // filled by the pile analysis (not cleared)
};

// Attaches the arrays of count entries (all cleared) and sets n := 0.
void mlkacase(ka_case& k, int count);

// Kind (0 wave, 1 earthquake) and side (1 wave crest or seaward, 0 wave
// trough or harbour side) of every case; 999 in the slots beyond n.
constexpr int P_KI_NONE = 999;
struct p_ki_case {
    int n = 0;
    int kind[CASE_TBL]{};
    int side[CASE_TBL]{};
};
