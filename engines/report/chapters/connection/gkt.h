// The limit-state pile-head connection chapter: its page-template writers
// and the parts of its document.
#pragma once

#include <cstdio>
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

// The load tables of one pattern file: 0 KJ_MAXA.DAT, 1 KJ_MAXB.DAT.
void put_chk_max(const Report& rp, FILE* fp, int file);
void put_gkt_syo(const Report& rp, FILE* fp);
void put_gkt_snp(const Report& rp, FILE* fp);
// The standard pile-head drawing GKT_ZU.PZK.
void make_gkt_zu(Report& rp);
// The checks of one situation (0 wave pressure, 1 earthquake) and pile row.
void put_gkt_case(const Report& rp, FILE* fp, int situation, int row);
void put_gkt_case_ws(const Report& rp, FILE* fp, int situation, int row);

// The whole document; ws: the sheet-pile structures' form.
void put_kfk_ls(Report& rp, bool ws);
