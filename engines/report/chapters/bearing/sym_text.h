// Pieces shared by the negative skin friction template writers.
#pragma once

#include "sij_text.h"

namespace sym {

using sij::add;
using sij::blank;
using sij::Lines;
using sij::write_text;

// The stability section that closes every method page (18 lines); `rp_line`
// is the legend line of Rp.
Lines stability_section(const char* rp_line);
// The perimeter lines of the method pages, steel pipe or H-section.
Lines perimeter_legend(bool h_section);
// A table head of two rows with the cells of each, and the one-row layer
// and totals templates.
void write_table_head(const char* name, const char* row1, const char* row2);
void write_layer_row(const char* name);
void write_totals_row(const char* name);
// Ap = π・B²/4 (or H・B) with the diameter slot and the area slot, as the
// tip pages show it.
Lines tip_area(bool h_section, const char* b_slot, const char* ap_slot);
// The perimeter line with the symbol slot $05 (pipe or H-section).
std::string perimeter_line(bool h_section);
// Rnf,max = (ΣNL + ΣCL) x U.
inline constexpr const char* RNF_LINE = "    Rnf,max = ($02^^^ +$03^^^ ) x $01^^^                       = $04^^^ (kN)";

// Pages the road-bridge and fishing-port sets share: the Rnf,max formula
// alone (5 lines) and the perimeter with Rnf,max (4 lines; the driven
// piles' set adds a blank line).
Lines rnf_page(const char* formula);
Lines perimeter_page(bool h_section);

void make_pfm_sym1(const Report& rp);
void make_pfm_sym2(const Report& rp);
void make_pfm_sym3(const Report& rp);

}  // namespace sym
