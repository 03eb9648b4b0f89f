// The embedment-length chapter of pile structures: what its writers share.
#pragma once

#include <cstdio>
#include <string>

#include "nei_rec.h"
#include "report.h"

// The two parts of the document: the required embedment length from
// "K_NEIRE.SIK", the section-change position from "K_TUGIT.SIK".
enum class NeiPart { embedment, section_change };

// The label of pile row p in the title row of its table.
std::string nei_row_label(const Report& rp, int p);
// The layer-sum pages (neire_sw 0) of one part; `own_head` gives the part
// its "$M2" heading.
void put_nei_layer_sum(const Report& rp, std::FILE* fp, const NeiTable& t, NeiPart part, bool own_head);
// The 1/beta pages (neire_sw not 0) of one part.
void put_nei_one_over_beta(const Report& rp, std::FILE* fp, const NeiTable& t, NeiPart part, bool own_head);
// The note under a record whose soil never reaches the rule: its length is
// the embedded length of the pile, and the pile is too short for the rule
// (for the section change: the position is not found). Nothing for others.
void put_nei_short_note(std::FILE* fp, const NeiRec& r, NeiPart part, bool one_over_beta);
// The line that stands for a pile row without a record of positive length.
void put_nei_no_result(const Report& rp, std::FILE* fp, int p);
