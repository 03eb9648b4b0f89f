// Inside the pile chapter: a ruled table template written from its rows.
#pragma once

#include <string>
#include <vector>

// One table row: alignment codes, cells and border codes, each as written.
struct PfmRow {
    std::string align, cells, border;
};

// A table template: its name line, the layout line (written as given), the
// column widths, the rows and an optional closing border line.
void pile_table(const char* name, const std::string& layout, const char* widths, const std::vector<PfmRow>& rows,
                const char* closing = nullptr);
// n copies of a code joined by commas ("1010,1010,...").
std::string repeat_codes(const char* code, int n);
// The 17 body rows of the pile stress table (below its head row).
const std::vector<PfmRow>& kork_stress_rows();

// The template of the allowable axial compressive stress formula `n` (2 to
// 7: the bands of L/r, with and without the factor 1.5): "CW_KORK0n.PFM"
// labelled σca, or "CW_KORKCn.PFM" labelled σcag where the local-buckling
// notes reduce it to σca.
std::string kork_sca_pfm(bool global, int n);
