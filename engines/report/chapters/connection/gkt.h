// The limit-state pile-head connection chapter: its page-template writers
// and the parts of its document.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

// ---- templates ---------------------------------------------------------------

// One cell of a table row: alignment, text and borders; a joined cell is
// "@" in all three.
struct PfmCell {
    const char* align;
    const char* text;
    const char* border;
};
using PfmRow = std::vector<PfmCell>;
extern const PfmCell PFM_JOIN;

// The rows of a table, without their first column when drop_first is set;
// the closing border line follows when given.
void put_pfm_rows(FILE* fp, const std::vector<PfmRow>& rows, bool drop_first, const char* closing = nullptr);

void make_pfm_chk(Report& rp);
void make_pfm_chk_ws(Report& rp);
// The tables no document places, written by both table writers.
void put_chk_unused();
// The load-combination tables; rows: the pile rows shown (two, one), ws:
// the sheet-pile form (the V rows only).
void put_chk_tables(int rows, bool ws);
// The design-value and dimension tables.
void put_gkt_tables(int rows, bool ws);
// The text pages and root-sign figures of both template writers.
void put_gkt_pages(const Report& rp, bool ws);

// ---- document ------------------------------------------------------------------

// The load tables of one pattern file: 0 KJ_MAXA.DAT, 1 KJ_MAXB.DAT; ws:
// the sheet-pile form, whose checks take the axial force alone.
void put_chk_max(const Report& rp, FILE* fp, int file, bool ws = false);
// The load tables' names of a tide (0 to 3) and of a side (0, 1) of a
// situation (0 wave pressure, 1 earthquake; the side text padded to one width).
std::string kj_tide_text(const Report& rp, int tide);
const char* kj_side_text(int situation, int side);
void put_gkt_syo(const Report& rp, FILE* fp);
void put_gkt_snp(const Report& rp, FILE* fp);
// The standard pile-head drawing GKT_ZU.PZK.
void make_gkt_zu(Report& rp);
// The checks of one situation (0 wave pressure, 1 earthquake) and pile row.
void put_gkt_case(const Report& rp, FILE* fp, int situation, int row);
void put_gkt_case_ws(const Report& rp, FILE* fp, int situation, int row);

// ---- the per-row checks ----------------------------------------------------------

// Integers of Gkt::i[situation][row] as the second result file's reader
// stores them: the five check switches (1 = the check applies), the footing
// edge of the horizontal punching (GKT_FRONT_EDGE, GKT_REAR_EDGE; GKT_NO_EDGE:
// no horizontal force)
// and the formula flag of an H-section pile (1 = the embedment length from
// 2(A f_vcd + B f_bod) governs).
constexpr int GKI_SW = 2, GKI_EDGE = 31, GKI_FORMULA = 80;
constexpr int GKT_NO_EDGE = 0, GKT_FRONT_EDGE = 1, GKT_REAR_EDGE = 2;
// The five checks, in the order of the switches, member and structure factors.
constexpr int GKC_PUNCH = 0, GKC_EMB_AXIAL = 1, GKC_EMB_BEND = 2, GKC_HORIZ = 3, GKC_PULL = 4;
// Reals of Gkt::s[situation][row]; GKS_GB + check and GKS_GI + check are
// the member and structure factors of a check; a primed value (pull-out)
// follows its punching value.
constexpr int GKS_GB = 4, GKS_GI = 9, GKS_GM = 14;
constexpr int GKS_FCK = 16, GKS_FCD = 17, GKS_FPCD = 18, GKS_FBOD = 38, GKS_FAD = 42, GKS_FVCD = 39;
constexpr int GKS_U = 19, GKS_PSI_H = 20, GKS_D = 21, GKS_B = 22, GKS_A = 23;
constexpr int GKS_BETA_D = 24, GKS_BETA_P = 26, GKS_BETA_R = 28, GKS_UP = 30, GKS_DEPTH = 32, GKS_VPCD = 34,
              GKS_P_RATIO = 36;
constexpr int GKS_P = 49, GKS_H = 50, GKS_M = 51, GKS_SD = 52;
constexpr int GKS_L_AXIAL = 41, GKS_L_BEND = 43;
constexpr int GKS_TAU_H = 44, GKS_EDGE_B = 45, GKS_L = 46, GKS_RATIO = 47, GKS_FPCD_GB = 54;

// One situation and pile row of the limit-state joint record.
struct GktRow {
    const int* i;
    const double* s;
    int situation = 0, row = 0;
    bool on(int check) const;  // the check's switch is 1
};
// False when the record holds no such situation or row (nothing is read).
bool gkt_row(const Report& rp, int situation, int row, GktRow& out);
// The heading (front row), the page and the label of a row.
void put_gkt_heading(const Report& rp, FILE* fp, int situation, int row);
// The punching (pull = false) or pull-out shear page, numbered n.
void put_gkt_shear(const Report& rp, FILE* fp, const GktRow& g, bool pull, int n);
// The slots of the embedment page against axial force; the H-section
// slots 30 to 32 only when with_h is set.
void put_gkt_embed_slots(const Report& rp, FILE* fp, const GktRow& g, bool with_h);
// Under a check page's judgement, the load pattern its design force
// (named `force` on the page) came from: the design value, its tide and
// side, and the sum of the factored loads of the load tables. Nothing when
// the patterns have not been read.
void put_gkt_origin(const Report& rp, FILE* fp, const GktRow& g, const char* force, int value);
// "99   n)" on a check page.
void put_gkt_number(FILE* fp, int n);
// ">  "/"OUT" when value > limit, else "≦ "/"OK ", into slots 20 and 21;
// `print` as the page prints value and limit.
void put_gkt_judge(const Report& rp, FILE* fp, const char* name, double value, double limit,
                   const CheckPrint& print);

// The whole document; ws: the sheet-pile structures' form.
void put_kfk_ls(Report& rp, bool ws);
