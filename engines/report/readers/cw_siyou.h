// The serviceability block of the limit-state curtain-wall check, one per
// side, read from the engine's binary record "CW_SIYOU.SIK" (one side) or
// "CW_SIYOU0.SIK" / "CW_SIYOU1.SIK" (sea side and land side).
#pragma once

#include <string>

constexpr int CW_SIYOU_TIDES = 4;
constexpr size_t CW_SIYOU_SIZE = 1184;  // the whole record, read in one piece

struct CwSiyou {
    int chk[CW_SIYOU_TIDES] = {};     // 1 when the tide is checked
    int hats_sw = 0;                  // 1 Goda, any other value Hiroi
    int brk[CW_SIYOU_TIDES][2] = {};  // Hiroi form switches: [0] crest, [1] trough
    std::string nm[CW_SIYOU_TIDES];   // tide names
    double lv[CW_SIYOU_TIDES] = {}, t[CW_SIYOU_TIDES] = {}, l[CW_SIYOU_TIDES] = {};
    double hb[CW_SIYOU_TIDES] = {}, hd[CW_SIYOU_TIDES] = {};
    double alf1[CW_SIYOU_TIDES] = {}, alf2[CW_SIYOU_TIDES] = {}, alf3[CW_SIYOU_TIDES] = {};
    double eta[CW_SIYOU_TIDES] = {}, p1[CW_SIYOU_TIDES] = {}, p2[CW_SIYOU_TIDES] = {}, p3[CW_SIYOU_TIDES] = {};
    double pn[CW_SIYOU_TIDES] = {};
    double pa[CW_SIYOU_TIDES][2] = {};  // maximum pressure intensity: [0] crest, [1] trough
    double del0[CW_SIYOU_TIDES] = {}, pb[CW_SIYOU_TIDES] = {};
    double p1d[CW_SIYOU_TIDES] = {}, p2d[CW_SIYOU_TIDES] = {};
};

// Reads the record of file `name` into s, replacing all of it. A missing,
// short or damaged file stops the run with a message naming it.
void read_cw_siyou(const char* name, CwSiyou& s);
