// The sheet-pile chapters (Chang's method and the C-type/S-type ground
// method): the writers and texts both chapters share, and the pages of the
// chapter by Chang's method.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "report.h"
#include "y_neire.h"

// ---- template files ------------------------------------------------------

// A text template; `name_line` is the file name, optionally followed by
// blanks and a title, as the template's first line.
void sp_pfm_text(const char* file, const char* name_line, std::span<const char* const> lines);
inline void sp_pfm_text(const char* file, const char* name_line, std::initializer_list<const char*> lines) {
    sp_pfm_text(file, name_line, std::span<const char* const>(lines.begin(), lines.size()));
}
// One table row: alignment line, cell line, border line.
struct SpRow {
    const char* align;
    const char* cells;
    const char* border;
};
// A table template: its head line ("R,C,k,f") as given, the widths and the rows.
void sp_pfm_table(const char* file, const char* head, const char* widths, std::initializer_list<SpRow> rows);
// A table template whose head line ("rows,cols,group,0") counts the rows
// given; `last_border`, where the layout has one, closes the last row.
void sp_pfm_table(const char* file, int cols, int group, const char* widths, std::span<const SpRow> rows,
                  const char* last_border = nullptr);
// A figure of a formula page: the name line, the size line and the command
// lines, each as written.
void sp_pzk_lines(const char* file, const char* size_line, std::initializer_list<const char*> lines);

// The load table of the deformation coefficient, HENKEI1 to HENKEI3: both
// sheet-pile template writers write it with the same content.
void make_pfm_henkei();
// The templates of Chang's method (beta, Mmax, embedment, displacement) and
// the load table.
void make_pfm_cyan(Report& rp);

// ---- texts of a load case ------------------------------------------------

// "波圧時" for a wave case (jisin 0), "地震時" otherwise.
const char* han_situation(int jisin);
// The side word of a document title: "波の山", "波の谷", "港外側", "港内側"
// at 2 jisin + kind - 1; an empty text for a code outside them.
const char* han_side_word(int jisin, int kind);
// The side text of a case heading: "波の山が作用" ... "港内側から作用".
const char* han_side_text(int jisin, int kind);
// The side text of the embedment summary, the wave texts padded with an
// ideographic space to the width of the earthquake texts.
const char* han_side_text_nir(int jisin, int kind);

// "腐食前" (state 0) or "腐食後" (state 1).
const char* sp_state_name(int s);

// ---- records -------------------------------------------------------------

// Pile rows of the sheet-pile pages: kui_hon within 1 and 2.
int sp_rows(const Report& rp);
// The result block of a case and pile row, or a fatal stop naming the
// record when the result file gave fewer.
const ChnKui& chn_block(const Report& rp, int kcase, int row);
const KknKui& kkn_block(const Report& rp, int kcase, int row);
// The case record, or a fatal stop naming it.
const Kuh& sp_case(const Report& rp, int kcase);
// The design conditions of a pile row, or a fatal stop naming the record.
const Kua& sp_kua(const Report& rp, int row);
// The embedment record of a case, corrosion state and pile row, or a fatal
// stop naming the file.
const YNeire& sp_y_neire(const YNeireTable& yn, int kcase, int state, int row);

// ---- pages shared by both chapters ---------------------------------------

// The sheet-pile data: design conditions, constants before
// corrosion and, layer by layer, after corrosion.
void put_ksho_chn(const Report& rp, FILE* fp);
// The opening of the chapter document: title, sheet-pile data, corrosion-rate
// figure (written here too) and the allowable stresses.
void put_cyn_open(Report& rp, FILE* fp);
// Heading of a load case in its per-case document.
void put_han_case(const Report& rp, FILE* fp, int kcase);

// The displacement figure "HENI_Z.PZK" (the same content in every case).
void make_heni_z();
// Counters of the load labels of one displacement section: earthquake
// forces, other forces, wave pressure, hydrodynamic pressure. They run on
// over the pile rows of the section.
struct HeniCounters {
    int jisin = 1, gai = 1, ha = 1, dsa = 1;
};
// The opening of a displacement section: its heading and the formula page
// `formula_page` with the schematic.
void put_heni_open(FILE* fp, const char* formula_page);
// The load table of one pile row: head (repeated after a page break), one
// row per load, the Q0 line; the repeated head ends after it.
void put_heni_loads(const Report& rp, FILE* fp, const ChnKui& b, HeniCounters& n);
// Slots 11 to 13 of a calculation page: delta of state s against the
// allowable displacement of case kcase, as the calculation judged it.
void put_heni_judge(const Report& rp, FILE* fp, const ChnKui& b, int s, int kcase);
// The calculation page `page` of state s opened with the state's name and
// Young's modulus (E x 10^2, in the page's units).
void put_heni_calc_open(const Report& rp, FILE* fp, const char* page, int s);
// Per pile row of a displacement section: the load table of its result
// block (block(r)), then the calculation of each corrosion state
// (calc(b, s)). The label counters run on over the rows.
template <class BlockOf, class Calc>
void put_heni_rows(const Report& rp, FILE* fp, BlockOf block, Calc calc) {
    HeniCounters n;
    for (int r = 0; r < sp_rows(rp); ++r) {
        const auto& b = block(r);
        put_heni_loads(rp, fp, b, n);
        for (int s = 0; s < KUI_STATES; ++s) calc(b, s);
    }
}
// The displacement section of one case: Chang's method, the ground method.
void put_heni_chn(const Report& rp, FILE* fp, int kcase);
void put_heni_kkn(const Report& rp, FILE* fp, int kcase);

// The embedment summary "CW_nnNIR.PDT" (nn = n_case + 8), opened with its
// templates, title, run header and heading; its name goes to `name`.
FILE* nir_open(Report& rp, std::string& name);
// The side text of a case on the summary, by situation and kind.
using NirSide = const char* (*)(int jisin, int kind);
// The table of pile row r on the summary: the required length need(c) of
// every case under its case text, the largest of them against the length
// provided. A shortfall up to `slack` passes: it is rounding, not a lack.
// A case for which short_of(c) holds had soil that never reached the rule:
// its length is the embedded one, and the row fails. Its verdict is then the
// rule itself, reached(c, l): the sum of beta l over the provided length l
// against X, so that the ratio tells how far the wall falls short (the
// lengths would tie at a ratio of 1.000).
void put_nir_row(const Report& rp, FILE* fp, int r, const std::function<double(int)>& need, NirSide side,
                 double slack, const std::function<bool(int)>& short_of = nullptr,
                 const std::function<double(int, double)>& reached = nullptr);

// ---- the chapter by Chang's method ---------------------------------------

// One document "CW_nnHAN.PDT" per load case (nn = case + 8); reads the
// embedment records into `yn` first.
void make_pdt_han_chn(Report& rp, YNeireTable& yn);
// Beta of the ground, the largest moment above the ground, the embedment
// length by the layer sum (from the embedment records) or by X / beta.
void put_cyan_beta(const Report& rp, FILE* fp, int kcase);
void put_cyan_mmax(const Report& rp, FILE* fp, int kcase);
void put_cynl(const Report& rp, FILE* fp, int kcase, const YNeireTable& yn);
void put_cynl2(const Report& rp, FILE* fp, int kcase);
// The larger of two lengths before and after corrosion with the sign
// between them on the comparison page: "＞" when the one before is larger,
// "＝" when they are equal, "＜" otherwise.
void put_cynl_compare(FILE* fp, double before, double after);
// Moments every 1 m of a pile row with the largest moment placed at its
// depth, and the row's depth diagram.
void put_kmc(Report& rp, FILE* fp, int kcase, int row);
// The embedment summary "CW_nnNIR.PDT" (nn = n_case + 8).
void make_pdt_nir_chn(Report& rp, const YNeireTable& yn);
// Required embedment length of a case and pile row: the larger of the two
// corrosion states.
double nir_required(const Report& rp, const YNeireTable& yn, int kcase, int row);
