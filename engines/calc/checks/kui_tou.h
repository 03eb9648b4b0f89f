// Pile head by allowable stress: the connection of each pile head to the
// reinforced-concrete footing, one record per load case and pile row. The
// check driver owns the records (entry 2 x case + row) and calls
// kei_kui_tou; the writer of "cwall2.sik" prints them as its "osnk" block.
#pragma once

#include "gaibu.h"
#include "inp_rec.h"

// Lengths in mm, stresses in N/mm2, forces in kN and kN.m.
struct kui_tou {
    int case_sw{};  // 0 wave case (index < nami_cnt), 1 every later case
    int oshi_sw{};  // 1 push-in (V >= 0), 2 pull-out (V < 0); 0 never filled
    int yoko_sw{};  // 1 when the horizontal punching shear is checked
    double le{};    // embedment of the pile in the footing
    double h{};     // footing thickness of the punching direction
    double a{};     // distance to the edge the pile pushes against; 0 when not checked
    double D{};     // outer diameter
    double b{};     // flange width of an H-section; 0 for a pipe
    double hd{};    // depth of an H-section; 0 for a pipe
    double sba{};   // allowable bearing stress of the concrete
    double ta{};    // allowable punching shear stress of the concrete
    double pv{};    // |V|
    double scv{};   // vertical bearing stress under the pile head
    double tv{};    // punching shear stress
    double sch{};   // horizontal bearing stress in front of the embedded pile
    double th{};    // horizontal punching shear stress; 0 when not checked
    double pm{};    // |M|
    double ph{};    // |H|
    double V{};     // vertical force at the pile head
    double H{};     // horizontal force at the pile head
    double M{};     // moment at the pile head
};

// One load case c and pile row (0 front, 1 rear) with the vertical force V,
// horizontal force H (kN) and moment M (kN.m) at the pile head, the forces
// of the footing on the pile (V positive downwards, H positive seaward); rec
// is a cleared record. The horizontal punching is checked towards the edge
// the pile pushes against: the front edge (g.kui_heri[0]) when H < 0, the
// rear edge (g.kui_heri[1]) when H > 0, each only on a row that has it. The
// edge distances are in cm, as the check driver has turned them. Bad input (embedment or punching
// thickness not positive, f'ck outside 18 .. 40) stops the run.
void kei_kui_tou(const gaibu& g, int c, int row, double V, double H, double M, const hich& h,
                 kui_tou& rec);

// Allowable punching shear stress of the footing concrete (N/mm2) from its
// design strength f'ck (N/mm2); outside 18 .. 40 stops the run.
double kui_tou_ta(double fck);
