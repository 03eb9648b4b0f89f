// State and routines of the result-summary engine tqrrlt: the result-case
// file "CW_KEKKA.DAT" in, the summary chapter "CW_32KEK.PDT" out.
#pragma once

#include <cstdio>
#include <vector>

#include "rep_kernel.h"

// Room of the case records: pile rows and the tide name with its end.
constexpr int KEK_ROWS = 2;
constexpr int KEK_NM_LEN = 24;

// One load case of the result-case file.
struct Kek {
    char nm[KEK_NM_LEN] = {};    // tide name, at most 23 bytes
    double lv = 0.0;             // tide elevation (m)
    int jisin = 0;               // 0 wave pressure, 1 earthquake
    int kind = 0;                // 1 crest / from the seaward side, 2 trough / from the harbour side
    int st_kind[KEK_ROWS] = {};  // 0 compression, 1 tension
    double st_hi[KEK_ROWS] = {}, st_hi_a[KEK_ROWS] = {};
    double st_t[KEK_ROWS] = {}, st_ta[KEK_ROWS] = {};
    double hen_a = 0.0;          // allowable pile-head displacement (cm)
    double hen[KEK_ROWS] = {};   // pile-head displacement of each row (cm)
    int sj_kind[KEK_ROWS] = {};  // 0 push-in, 1 pull-out
    double sj_ra[KEK_ROWS] = {}, sj_r[KEK_ROWS] = {};
    double sj_fa[KEK_ROWS] = {}, sj_ru[KEK_ROWS] = {}, sj_fs[KEK_ROWS] = {}, sj_w[KEK_ROWS] = {};
};

// Tide groups of the summary, in the order they are written.
constexpr int KEK_GROUPS = 4;  // H.H.W.L, H.W.L, L.W.L, any other name
// Situation slots: 2 x jisin + kind - 1.
constexpr int KEK_SLOTS = 4;  // crest, trough, seaward earthquake, harbour-side earthquake

struct Rlt {
    RunHeader head;  // pdt_title_txt, pdt_ymd
    int n_case = 0;  // load cases of the file
    int n_kui = 0;   // pile rows, 1 or 2
    double hen_a0 = 0.0, hen_a1 = 0.0;
    std::vector<Kek> kek;                // the cases kept, in file order
    int kek_idx[KEK_GROUPS][KEK_SLOTS];  // index into kek, -1 for none
};

void rlt_main();
void rlt_main(Rlt& rt);
void read_head(Rlt& rt);
void read_kekka(Rlt& rt);
void make_kekpdt(const Rlt& rt);
void put_kekcase(const Rlt& rt, int c, int b, FILE* fp);
