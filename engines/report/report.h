// State and routines of the report generator tqrprn. The readers fill the
// state once; every template, chapter and figure writer only reads it.
#pragma once

#include <string>
#include <vector>

#include "dan_model.h"
#include "kuihan_rec.h"
#include "rep_kernel.h"
#include "sik_rec.h"

struct Report {
    // Run header and report constants set by the driver.
    RunHeader head;         // pdt_title_txt, pdt_ymd
    int hko_sw = 0;         // first integer of "Hko_name.dat"
    std::string kou_nm400;  // steel grade names of the 400 and 490 classes
    std::string kou_nm490;
    double w0 = 0.0;  // unit weight of sea water (kN/m3)
    double es = 0.0;  // Young's modulus of steel (10^5 N/mm2)

    // Structure flags and counts of the main result file and the other-forces file.
    int kozo_sw = 0;    // 0 curtain type, 1 free-standing sheet-pile type
    int hkui_sw = 0;    // 0 steel pipe piles, 1 H-section piles
    int kui_hon = 0;    // pile rows, 1 or 2
    int kei_sw = 0;     // calculation method 0 to 4
    int sekkei_sw = 0;  // 0 allowable-stress design, 1 limit-state design
    int n_yat = 0;      // uplift cases
    int n_jisin = 0;    // 1 when the earthquake pair is present
    Tagai tagai;

    // Settings and records of the result files (read_cwall_sik,
    // read_cwall2_sik, read_p_gairyk).
    SikGaibu gaibu;  // engine settings under the engine's names
    SikKozo kozo;    // outline, pile dimensions, row labels, counts
    std::vector<Dst> dst;
    std::vector<Ha> ha;
    std::vector<Hp> hp;
    std::vector<Hg> hg;
    std::vector<Hgm> hgm;
    std::vector<Yat> yat;
    std::vector<Dsa> dsa;
    std::vector<Dp> dp;  // only with the earthquake pair
    std::vector<Blk> blk;
    std::vector<Frk> frk;
    std::vector<Dmv> dmv;
    std::vector<Zgai> zgai;
    std::vector<Fsk> fsk;
    KfkJk kfk_jk;
    int n_kfk = 0;
    std::vector<Kfk> kfk;
    std::vector<Gkt> gkt;
    std::vector<Cwd> cwd;
    std::vector<CwKg> cw_kg;

    // Pile results (read_kuihan_*, read_kuihan2_sik, read_frm_sgn, read_frm_dat).
    int n_case = 0;  // load cases of the pile result file
    int n_kui = 0;   // pile rows stated by the pile result file
    std::vector<Kua> kua;
    std::vector<Kub> kub;
    std::vector<Kuh> kuh;
    std::vector<Kba> kba;
    std::vector<Khs> khs;
    std::vector<Kms> kms;
    std::vector<Kou> kou, kour;
    std::vector<Ksj> ksj;
    std::vector<Fsm> fsm;                        // two entries when read, else empty
    std::vector<std::vector<ChnKui>> chn_kui;    // [case][pile row], method 2
    std::vector<std::vector<KknKui>> kkn_kui;    // [case][pile row], methods 3 and 4
    int kh2_sw = 0;                              // non-zero: stresses from the section tables
    std::vector<Kh2Kui> kh2_kui;
    int frm_nn = 0, frm_nm = 0;
    std::vector<FrmNode> frm_node;
    std::vector<FrmMem> frm_mem;
    std::vector<FrmCase> frm_res;                // [case][pile row]
    double frm_peak[4] = {};                     // largest |value| of result values 2 to 5

    // Left by the design-conditions chapter for the later chapters: the
    // grade name of each pile row above its joint, and the service life.
    std::string kui_kou_nm[SIK_ROWS];
    double taiyo_nensu = 0.0;

    // Cross-section drawing model, built once by make_dan_model, with the
    // extent and scale each drawing sets before it draws.
    DanModel dan_model;
    // Layout of the section figures, set by each figure's scale function:
    // character sizes of the texts and of the pile table, and the widths and
    // left edges of the level column, the gap and the drawing ([4] the
    // drawing's left edge in the corrosion-rate figure's layout).
    int zm_cs1 = 0, zm_cs2 = 0;
    int zm_col_w[5] = {}, zm_col_x[5] = {};
    double plt_csize = 0.0;  // character size of the plot file's texts (mm of paper)
};

// ---- driver --------------------------------------------------------------

// Run step of tqrprn: the whole report in one pass.
void make_report();
void make_report(Report& rp);
// First integer of "Hko_name.dat" into hko_sw.
void read_hko_name(Report& rp);
// kou_nm400 and kou_nm490 from the structure type, the pile kind and hko_sw.
void set_kou_nm(Report& rp);
// Progress point between chapters; reports nothing.
void step_hook(int step);

// One row of the driver's order: a writer, or a progress point (run empty),
// taken when its condition holds.
struct ReportStep {
    const char* name;
    bool (*when)(const Report& rp);
    void (*run)(Report& rp);
    int hook;  // progress number of a progress point
};
const std::vector<ReportStep>& report_steps();

// ---- templates -----------------------------------------------------------

void make_pfm_all(Report& rp);
void make_pfm_hat(Report& rp);
void make_pfm_yat(Report& rp);
void make_pfm_dsa(Report& rp);
void make_pfm_blk(Report& rp);
void make_pfm_dmv(Report& rp);
void make_pfm_gai(Report& rp);
void make_pfm_kju(Report& rp);
void make_pfm_ksho(Report& rp);
void make_pfm_sgn(Report& rp);
void make_pfm_kui(Report& rp);
void make_pfm_gtc(Report& rp);
void make_pfm_nei(Report& rp);
// WS_NIR00 to WS_NIR02 in the sheet-pile layout, over those of make_pfm_nei:
// the sheet-pile embedment chapters call it at their start.
void make_pfm_nir(Report& rp);
void make_pfm_kek(Report& rp);
void make_pfm_sij(Report& rp);
void make_pfm_sym(Report& rp);
void make_pfm_kfk(Report& rp);
void make_pfm_kfk_ws(Report& rp);
void make_pfm_cwdm(Report& rp);
void make_pfm_gkt(Report& rp);
void make_pfm_gkt_ws(Report& rp);
void make_pfm_dkg(Report& rp);

// ---- result readers ------------------------------------------------------

void read_cwall_sik(Report& rp);
void read_p_gairyk(Report& rp);
void read_kuihan_hni(Report& rp);
void read_kuihan_frm(Report& rp);
void read_kuihan_chn(Report& rp);
void read_kuihan_kkn(Report& rp);
void read_kuihan2_sik(Report& rp);
void read_frm_sgn(Report& rp);
void read_frm_dat(Report& rp);
void read_cwall2_sik(Report& rp);
// Largest absolute frame results over all cases, rows and points into frm_peak.
void get_frm_max(Report& rp);

// ---- chapters, figures and files -----------------------------------------

void make_pdt_skj(Report& rp);
void make_dan_model(Report& rp);
void make_pdt_hat(Report& rp);
void make_pdt_yat(Report& rp);
void make_pdt_dsa(Report& rp);
void make_pdt_blk(Report& rp);
void make_pdt_dmv(Report& rp);
void make_pdt_gaip(Report& rp);
void make_pdt_gai(Report& rp);
void make_zm_knt(Report& rp);
void make_pdt_kui(Report& rp);
void make_pdt_cyn_chn(Report& rp);
void make_pdt_cyn_kkn(Report& rp);
void make_pdt_sij(Report& rp);
void make_pdt_sym(Report& rp);
void make_kekka_dat(Report& rp);
void make_pdt_kfk(Report& rp);
void make_pdt_kfk_ls(Report& rp);
void make_pdt_kfk_ls_ws(Report& rp);
void make_pdt_cwd(Report& rp);
void make_pdt_cwd_ls(Report& rp);
void make_gsnplt(Report& rp);
void make_pdt_gtc(Report& rp);
void make_pdt_nir(Report& rp);

// The power of ten that brings a positive value into [1, 10), by steps of
// ten (±20 beyond 10^±19); 0 for a value of 0 or less, which prints plainly.
int get_exp10(double v);

// ---- section figures -----------------------------------------------------
// Integer sheet units, origin top left, y downward. A model point maps to
// X = x0 + trunc((x - dan_xmin) * dan_scale), Y = 6000 - trunc((y - dan_ymin) * dan_scale).

int zm_sheet_x(const Report& rp, double x, int x0);
int zm_sheet_y(const Report& rp, double y);
// Layout and scale of the study-condition figure; shifts dan_ymin so that
// the drawing is centred in its height.
void set_knt_scale(Report& rp);
// Frame, band and title of the study-condition figure.
void draw_knt_title(FILE* fp);
// Level lines ending at x, with their labels and water-level symbols:
// levels 0 the tides and the structure levels, 1 the tides only.
void draw_dan_level(const Report& rp, FILE* fp, int x, int levels);
// Water-level symbol with its tip at (x, y), turned by angle (radians).
void draw_level_mark(FILE* fp, int x, int y, double angle);
// Ground symbol along a line through (x, y): the angle -pi/2 lays it level
// with its hatching below.
void draw_ground_mark(FILE* fp, int x, int y, double angle);
// The same symbol turned by the angle only: 0 lays it level.
void draw_ground_mark2(FILE* fp, int x, int y, double angle);
// The model's segments: mode 0 the piles to their tips, 1 cut below the
// ground; x0 the drawing's left edge.
void draw_dan_outline(const Report& rp, FILE* fp, int mode, int x0);
// Table of the pile dimensions at the top right of the sheet.
void draw_kui_table(const Report& rp, FILE* fp);
// Soil boundaries and their elevations, with the soil texts in mode 0.
void draw_soil(const Report& rp, FILE* fp, int x, int mode);
// Inclination marks of the batter piles.
void draw_slope(const Report& rp, FILE* fp, int x0);
// Joint labels and tip elevations of the piles.
void draw_joint(const Report& rp, FILE* fp, int x0);
void draw_elev(const Report& rp, FILE* fp, int x0);

// ---- plot file "GSNPLT.PLT" ----------------------------------------------
// Coordinates in mm of paper, y upward; angles in radians.

// "PS2,2,5", the first line.
void plt_ps(FILE* fp);
// A line with two line-style values and a pen.
void plt_dl(FILE* fp, double x1, double y1, double x2, double y2, double style1, double style2, int pen);
// A text of character size cs whose base point is (x, y).
void plt_vj(FILE* fp, double x, double y, double cs, const char* text);
// "PL0,0,999", the last line.
void plt_pl(FILE* fp);
// Plot x and y of a model point (m) with the origin (xo, yo).
double plt_x(const DanModel& dm, double x, double xo);
double plt_y(const DanModel& dm, double y, double yo);
void put_plt_outline(const Report& rp, FILE* fp, double xo, double yo);
void put_plt_level(const Report& rp, FILE* fp, double x);
void put_plt_level_mark(const Report& rp, FILE* fp, double x, double y, double angle);
void put_plt_soil(const Report& rp, FILE* fp, double x0, double xc);
void put_plt_ground_mark(FILE* fp, double x, double y, double angle);
