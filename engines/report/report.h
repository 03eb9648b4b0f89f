// State and routines of the report generator tqrprn. The readers fill the
// state once; every template, chapter and figure writer only reads it.
#pragma once

#include <string>
#include <vector>

#include "check_log.h"
#include "dan_model.h"
#include "kj_max.h"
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
    std::vector<KuiNami> kui_nami;  // curtain type, methods 0 and 1
    std::vector<Fsk> fsk;
    KfkJk kfk_jk;
    int n_kfk = 0;
    std::vector<Kfk> kfk;
    std::vector<Gkt> gkt;
    std::vector<KjOrigins> kj_org;  // the patterns of the pile-head design values, once read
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
    // left edges of the level column, the gap and the drawing (the
    // corrosion-rate figure lays out seven columns, the drawing in [4]).
    int zm_cs1 = 0, zm_cs2 = 0;
    int zm_col_w[9] = {}, zm_col_x[7] = {};
    double plt_csize = 0.0;  // character size of the plot file's texts (mm of paper)
    // Window of the superstructure figures (weight, buoyancy, eccentricity):
    // extent of the outline (m), scale (sheet units per m) and the sheet
    // point of (zm_xmin, zm_ymin). Set by get_blk_range and set_blk_scale.
    double zm_xmin = 0.0, zm_xmax = 0.0, zm_ymin = 0.0, zm_ymax = 0.0;
    double zm_scale = 0.0;
    int zm_x0 = 0, zm_y0 = 0;

    // Pressure figures (their nine bands use zm_col_w[0..8]): the sheet y at
    // which each band starts, the largest pressure of the figure kind and
    // the pressure scale (sheet units per kN/m2).
    int hat_pos[9] = {};
    double hat_pmax = 0.0;
    double hat_pscale = 0.0;

    // Frame figures (frame calculation): the longest offset of a result
    // curve from its member, the length of the largest pressure load of the
    // load diagram, and the sideways shift of a shifted model (sheet units),
    // all set by every drawing of the model; the scales of the curtain-wall
    // weight and of the resultants, and the load values the load diagram
    // labelled, read by the load list written after it.
    double frm_len = 0.0;
    double frmk_len = 0.0;
    int dan_x0 = 0;
    double frmk_cwscale = 0.0, frmk_kscale = 0.0;
    std::vector<double> frmk_q, frmk_p;
    std::vector<double> frmk_f;  // the pile wave force's drag per pile (kN/m), toward the harbour positive

    // The verdicts the chapters print, in the order printed: the one record
    // the writers add to (through record_check), for the result-case file
    // written after the last chapter.
    mutable CheckLog checks;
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
// The one-line note template of the curtain plate's minimum reinforcement.
void make_pfm_cw_as_min();

// ---- result readers ------------------------------------------------------

void read_cwall_sik(Report& rp);
void read_p_gairyk(Report& rp);
// "kui_nami.sik": the wave force on the piles.
void read_kui_nami(Report& rp);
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
// The pile wave force of wave case c (at the tide of elevation lv) below
// the curtain plate, when there is.
void put_gai_kui_nami(const Report& rp, FILE* doc, int c, double lv);
void make_zm_knt(Report& rp);
// The corrosion-rate figure "ZM_FSK.PZK"; the caller places it.
void make_zm_fsk(Report& rp);
// The heading of a chapter with the design method it is worked by. A
// limit-state document checks the pile-head joint and the curtain wall by
// limit states and the piles, the sheet piles and their bearing by allowable
// stress: each of its chapters names its own method. An allowable-stress
// document has one method throughout, as its check list says, and its
// headings stay as they are.
std::string chapter_heading(const Report& rp, const char* title, bool limit_state);
void make_pdt_kui(Report& rp);
void make_pdt_cyn_chn(Report& rp);
void make_pdt_cyn_kkn(Report& rp);
void make_pdt_sij(Report& rp);
void make_pdt_sym(Report& rp);
void make_kekka_dat(Report& rp);
// The case and pile row the verdicts recorded next stand for.
void set_check_where(const Report& rp, const std::string& where);
// One verdict as the page in `fp` prints it, for the result-case file:
// `print` gives the unit and decimals the page prints value and limit with.
void record_check(const Report& rp, FILE* fp, const char* name, double value, double limit, CheckSense sense,
                  bool ok, const CheckPrint& print);
// The same for a place other than the one set last.
void record_check_at(const Report& rp, FILE* fp, const std::string& where, const char* name, double value,
                     double limit, CheckSense sense, bool ok, const CheckPrint& print);
// A note the page in `fp` has just printed, for the summary's notes: its
// topic, subject, value above its limit, the decimals the page prints them
// with, and its line there.
void record_note(const Report& rp, FILE* fp, const std::string& topic, const std::string& subject, double value,
                 double limit, const NotePrint& print);
void make_pdt_kfk(Report& rp);
void make_pdt_kfk_ls(Report& rp);
void make_pdt_kfk_ls_ws(Report& rp);
void make_pdt_cwd(Report& rp);
void make_pdt_cwd_ls(Report& rp);
// The curtain plate's minimum reinforcement of a side under its bending
// check (As the chosen bars' area, mm2/m).
// The lever arm z of the minimum reinforcement's As2 as its line prints it:
// j・d of the working-stress page, (1 - p・fyd/(1.7・f'cd))・d of the bending
// capacity with the page's p, fyd and f'cd.
std::vector<std::string> cw_lever_arm_asd(const CwAsMin& m);
std::vector<std::string> cw_lever_arm_ls(const CwAsMin& m, double p, double fyd, double fcd);
void put_cw_as_min(const Report& rp, FILE* fp, const CwAsMin& m, double as, const std::vector<std::string>& lever_arm);
void make_gsnplt(Report& rp);
void make_pdt_gtc(Report& rp);
void make_pdt_nir(Report& rp);

// ---- pile chapter --------------------------------------------------------
// The pile data pages (design conditions, section constants before and
// after corrosion) into the open document.
void put_ksho(const Report& rp, FILE* fp);
// One document "CW_nnHAN.PDT" per load case, nn = case + 8.
void make_pdt_han(Report& rp);
// Frame model figure and lists (frame calculation).
void make_zm_frmd(Report& rp, FILE* fp);
void put_sgn_node(const Report& rp, FILE* fp);
void put_sgn_member(const Report& rp, FILE* fp);
// Load figure of a case (kind 0 wave, index 0; kind 1 earthquake, index the
// earthquake case) and the list of the loads it collected.
void make_zm_frmk(Report& rp, FILE* fp, int kcase, int kind, int index);
void put_load_list(Report& rp, FILE* fp, int kcase);
// The load list's signs, by which the load diagram draws every arrow: H, q
// and f toward the harbour (the diagram's right) positive, V and p downward,
// M clockwise. The pile-result record keeps H seaward and M counterclockwise
// positive (M = V・e of the eccentricity page), as the frame takes them.
inline double frmk_listed_h(const Khs& k) { return -k.h; }
inline double frmk_listed_m(const Khs& k) { return -k.m; }
// Frame moment figure of a case.
void make_zm_fmd(Report& rp, FILE* fp, int kcase);
// Depth diagram of a pile row in a case.
void make_zm_mt(Report& rp, FILE* fp, int kcase, int row);
// Per-case pile pages: eccentricity, springs, reactions, moments of a row
// (fixed head; fixed and pinned head), stresses (at the maximum moment; per
// section).
void put_kgrk(Report& rp, FILE* fp, int kcase);
void put_kbet(const Report& rp, FILE* fp, int kcase);
void put_khan(const Report& rp, FILE* fp, int kcase);
void put_kms(const Report& rp, FILE* fp, int kcase, int row);
void put_pms(const Report& rp, FILE* fp, int kcase, int row);
void put_kork(const Report& rp, FILE* fp, int kcase);
void put_kork_sec(const Report& rp, FILE* fp, int kcase);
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

// ---- superstructure figures ----------------------------------------------

// Extent of the superstructure outline into zm_xmin .. zm_ymax; mode 1 also
// takes in the water level of buoyancy case `kcase` (other modes ignore it).
void get_blk_range(Report& rp, int mode, int kcase);
// keep 0: the scale that fits the extent into 2500 x 1000 units; any other
// value keeps zm_scale. Then the origin that centres the drawing across
// 3500 units with its top edge at 300.
void set_blk_scale(Report& rp, int keep);
// The closed superstructure outline through the window.
void draw_blk_outline(const Report& rp, FILE* fp);
// Sheet x and y of an outline point (m) through the window.
int blk_sheet_x(const Report& rp, double x);
int blk_sheet_y(const Report& rp, double y);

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
// The room (mm) the level labels and lines take left of the level lines' start.
double plt_level_room(const Report& rp);
void put_plt_level_mark(const Report& rp, FILE* fp, double x, double y, double angle);
// The soil columns: the front one's texts from x0, the drawing's origin at
// xo, the rear column from xc (the middle between the pile rows).
void put_plt_soil(const Report& rp, FILE* fp, double x0, double xo, double xc);
// How much further right than xo the drawing must stand for the front soil
// column's texts from x0 to stay clear of every pile (0 when they do).
double plt_soil_margin(const Report& rp, double x0, double xo);
// The plot x range the piles' edges take between the plot heights bottom and
// top with the drawing's origin at xo; false when no pile reaches them.
bool plt_pile_span(const Report& rp, double xo, double bottom, double top, double* lo, double* hi);
void put_plt_ground_mark(FILE* fp, double x, double y, double angle);

// ---- pressure figures ----------------------------------------------------
// Turned layout: an elevation z lies at sheet x X(z) = 3900 - trunc((z -
// dan_ymin) * dan_scale); a pressure p at y = B + d * trunc(|p| * hat_pscale),
// d = +1 for side 0 and -1 for side 1.

// The pressure figure of kind 0 "ZM_HATJ%1d.PZK", 1 "ZM_HATC%1d.PZK", 2
// "ZM_DSAJ%1d.PZK" or 3 "ZM_DSAC%1d.PZK" numbered a (for kinds 0 and 1 also
// the wave case), with its caption and placing line in the open document.
void make_zm_hat(Report& rp, FILE* doc, int a, int kind, int side);
// Character sizes and the nine band widths; bands start at y 6100.
void set_hat_layout(Report& rp, int side);
void draw_hat_title(const Report& rp, FILE* fp, int a, int kind, int side);
// Section scale from the section band and 3400 units of height; lowers
// dan_ymin, shrinks the section band and centres the bands.
void set_hat_scale(Report& rp, int side);
// hat_pmax and hat_pscale of the figure kind (a unit scale when hat_pmax is 0).
void set_hat_pscale(Report& rp, int side, int kind);
// The model's segments turned onto the sheet, section edge at y = R.
void draw_dan_rot(const Report& rp, FILE* fp, int mode, int R);
// Tide and structure levels with their label lines from y = R, and the ground.
void draw_hat_level(const Report& rp, FILE* fp, int R, int side);
int hat_sheet_x(const Report& rp, double z);
// Sheet y of a pressure drawn from the base line B on the side.
int hat_sheet_p(const Report& rp, int B, double p, int side);
// "p=%7.3f kN/m\U2" (k 0) or the load per metre of the curtain wall (k 1).
std::string hat_value_text(const Report& rp, double p, int k);
void put_hat_value(const Report& rp, FILE* fp, int x, int y, double p, int k);
// Dimension chain of the interval z1 (upper) to z2 with the caller's
// alternation flag f; first: the extension line at the top too.
void draw_hat_dim(const Report& rp, FILE* fp, double z1, double z2, int B, int side, int& f, bool first);

// A polygon of the pressure drawing on the sheet: a numbered triangle or
// rectangle, or a segment's whole outline.
struct HatPiece {
    int n = 0;
    int x[4] = {}, y[4] = {};
};
// A load number held back until the drawing is complete: the text command's
// own point and the piece it numbers.
struct HatNumber {
    int x = 0, y = 0;
    std::string text;
    HatPiece piece;
};
// Running state of the segment drawing, kept over the passes of one figure.
struct HatSegState {
    int no = 1;                               // next load number
    int lead_x = 0, lead_y0 = 0, lead_y1 = 0;  // most recent leader: x, start y, far end
    int last = 0;                             // sheet x of the last label line
    bool first_label = false;                 // first curtain-wall label written
    int f = 1;                                // dimension-chain alternation
    std::vector<HatNumber> numbers;           // load numbers not yet written
    std::vector<HatPiece> outlines;           // every segment's outline drawn
};
// What a drawing variant decides per segment (y1 upper, y2 lower elevation).
struct HatSegRules {
    int (*line_type)(const Report& rp, double y1, double y2, int k) = nullptr;
    bool (*numbered)(const Report& rp, double y1, double y2) = nullptr;  // diagonals and load numbers (k 0)
    bool (*labelled)(const Report& rp, double y1, double y2) = nullptr;  // value labels (k 1)
    int start_dx = -12;  // x of the start label's text from its leader
};
// One pass of the segment drawing over a pressure list from its first segment.
void draw_hat_segs(const Report& rp, FILE* fp, const Hp& list, int B, int k, int side, const HatSegRules& rules,
                   HatSegState& st);
// Writes the held load numbers once everything of the drawing is drawn.
void put_hat_numbers(FILE* fp, HatSegState& st);
// Wave pressure of case c: pile structures (methods 0, 1) and sheet-pile
// structures (methods 2 to 4).
void draw_hat_kui(const Report& rp, FILE* fp, int c, int B, int k, int side);
void draw_hat_ws(const Report& rp, FILE* fp, int c, int B, int k, int side);
// Dynamic water pressure of the earthquake side: the curve alone, or with the
// side's listed pressures.
void draw_dsa_kui(const Report& rp, FILE* fp, int a, int B, int k, int side);
void draw_dsa_ws(const Report& rp, FILE* fp, int a, int B, int k, int side);
void draw_dsa_kui2(const Report& rp, FILE* fp, int a, int B, int k, int side);
void draw_dsa_ws2(const Report& rp, FILE* fp, int a, int B, int k, int side);
