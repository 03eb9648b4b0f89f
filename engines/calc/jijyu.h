// Superstructure block model of the calculation engine: the division of the
// block rings (zhy.h) into rectangles and right triangles, and the
// self-weight record built from the pieces. Rings run clockwise with y
// upwards: along the top to the right, down the right side, back along the
// bottom, up the left side. The division appends the points it creates to
// the point table, which grows as needed.
#pragma once

#include <array>
#include <cstdio>
#include <vector>

#include "gaibu.h"
#include "inp_rec.h"
#include "zhy.h"

// Piece list of one division.
constexpr int SNKK_ADD = 1;       // kind: the piece adds area
constexpr int SNKK_SUBTRACT = 2;  // kind: the piece subtracts area
constexpr int SNKK_TRIANGLE = 1;  // shape
constexpr int SNKK_RECTANGLE = 2; // shape

struct snkk_skk {
    int count = 0;
    std::vector<int> kind;
    std::vector<int> shape;
    // Rectangle: a lower-left, b upper-left, c upper-right, d lower-right.
    // Triangle: a, b, c and -1.
    std::vector<std::array<int, 4>> vertex;
};

// Self-weight record of one stability group (weights in kN/m, lever arms
// in m from the group's reference point).
struct jijyu {
    int count = 0;
    std::vector<int> kind;
    std::vector<int> shape;
    double kh = 0.0;
    std::vector<double> b;
    std::vector<double> h;
    std::vector<double> w0;
    std::vector<double> wt;
    std::vector<double> x;
    std::vector<double> mw;
    std::vector<double> kw;
    std::vector<double> y;
    std::vector<double> yc;
    std::vector<double> mkw;
    double W = 0.0;
    double kW = 0.0;
    double MW = 0.0;
    double MkW = 0.0;
};

// Division lines drawn inside the section (j_bnkt, f_bnkt): per line the x
// of its start and end, and the y of its start and end.
struct bnkt {
    int n = 0;
    std::vector<std::array<double, 2>> x;
    std::vector<std::array<double, 2>> y;
};

// Stability groups: per group a switch word, the reference point no (an
// index into the outline; lever arms are measured from it) and the names of
// its blocks.
struct an_jy {
    int n = 0;
    int sw[CASE_MAX]{};
    int no[CASE_MAX]{};
    int b_n[CASE_MAX]{};
    char name[CASE_MAX][BRK_MAX][BRK_NM_LEN]{};
};

// Edge table of the division lines: start and end point of each edge.
using brk_edges = std::vector<std::array<int, 2>>;

// ---- Ring operations ----

// Writes to reduced the ring without its collinear vertices, starting at its
// first corner; returns the position in reduced of the top vertex (highest,
// leftmost among equal heights).
int get_pi(const zhy& xy, const poi& ring, poi& reduced);

// Index of the point (x, y): the first existing point within 1e-6 in both
// coordinates, else a new point appended to the table.
int set_xy(zhy& xy, double x, double y);

// Enters (x, y) with set_xy and writes to out the new point followed by the
// vertices of ring from the one after position v around to v itself.
// Returns the new point's index. out must not be ring.
int ins_zhy(zhy& xy, const poi& ring, poi& out, double x, double y, int v);

// Writes to out the ring that starts at position ps, continues with position
// pe and the vertices after it up to the one before ps. The same position
// twice leaves the single vertex. out must not be ring.
void del_poi(int ps, int pe, const poi& ring, poi& out);

// Level-cut test of the division on the reduced ring; i1 and i2 are
// positions in ring. Returns 0, 1 or 2.
constexpr int SNKK_FORWARD = 0;
constexpr int SNKK_BACKWARD = 1;
int snkk_trr(const zhy& xy, const poi& ring, int i1, int i2, int direction, int second);

// Appends a triangle (kind 2 when subtract is not 0, else 1).
void mov_snkk(snkk_skk& pieces, int a, int b, int c, int subtract);
// Appends a rectangle of kind 1.
void mov_snkk4(snkk_skk& pieces, int a, int b, int c, int d);

// One division step: appends one to three pieces and writes the rest of the
// ring to rest; reduced, wi and wj are work rings. Returns the top vertex the
// step cut at (-1 when the ring has no area left).
int s_bun_snkk(zhy& xy, const poi& ring, poi& reduced, poi& wi, poi& wj, snkk_skk& pieces,
                poi& rest);

// Divides a block ring into pieces (count reset first); may append points
// to xy. An outline that the division cannot cut soundly stops the run.
void bun_snkk(zhy& xy, const poi& ring, snkk_skk& pieces);

// Which rule gives width, height and centroid of the triangle (a, b, c):
// 1 to 3 and 5 the right triangles by the level and plumb pairs of their
// vertices, 4 any other triangle (always counted positive).
int whm_case(const zhy& xy, int a, int b, int c);

// Signed width b, height h and centroid of piece i as the weight
// computation takes them; returns the signed area (b x h, halved for a
// triangle).
double snkk_whm(const zhy& xy, const snkk_skk& pieces, int i, double& b, double& h, double& cx,
                double& cy);

// ---- Weight, buoyancy and division lines ----

constexpr int KEI_JIJYU_SELF = 0;       // mode: the superstructure in air
constexpr int KEI_JIJYU_SUBMERGED = 1;  // mode: the submerged parts

// Fills the self-weight record rec of group gi from the blocks and their
// rings (rings[i] belongs to blocks entry i) and the division lines of the
// last block divided. Mode 0 also applies the unit-weight file "JIJYU.DAT"
// and says on trace (when given) why a present file is not used.
void kei_jijyu(const gaibu& g, zhy& xy, const ::an_jy& an_jy, int gi, const ::brk_name& blocks,
               const poi* rings, jijyu& rec, int mode, bnkt& lines, std::FILE* trace = nullptr);

// Replaces the unit weights of rec from "JIJYU.DAT" when the file applies
// (switch 1, count equal to rec.count, that many numbers). Returns 1 when
// applied.
int jijyu_dat(jijyu& rec, std::FILE* trace);

// Appends the pieces of one block to rec with unit weight w0 and lever arms
// from outline point no; shift 1 raises the lever arm y by dosit_ten.
void set_whm(const gaibu& g, int no, const zhy& xy, double w0, const snkk_skk& pieces, jijyu& rec,
             int shift);

// Builds the parts of the blocks of group gi below the water level given as
// a depth: one ring per part in fpxy and the list fbrk_name with the unit
// weight of the displaced water.
void set_fpxy(const gaibu& g, zhy& xy, const poi* pxy, const ::an_jy& an_jy, int gi,
              const ::brk_name& brk_name, double level, std::vector<poi>& fpxy,
              ::brk_name& fbrk_name);

// Division lines of a divided block: the sides of the pieces that lie
// neither on the outline nor on a line found before.
void brk_outline(zhy& xy, const snkk_skk& pieces, const poi& ring, bnkt& lines);
// Splits the side p1 -> p2 at the edge-table points on it; appends segments.
void brk_outline2(zhy& xy, const brk_edges& edges, int p1, int p2, brk_edges& segs);
// Appends the segment to lines and edges unless one edge carries both ends.
void brk_outline3(const zhy& xy, brk_edges& edges, int s1, int s2, bnkt& lines);
// Marks (1) every edge on which point p lies; returns how many.
int pt_on_edge(const zhy& xy, const brk_edges& edges, int p, std::vector<char>& marks);
// The edge-table start points on the side p1 -> p2, ordered by their
// distance from p1.
void edge_split(zhy& xy, const brk_edges& edges, int p1, int p2, std::vector<int>& found);
// Orders the index list idx by key[idx[i]] (comb sort).
void sort_comb(std::vector<int>& idx, const std::vector<double>& key);
