// Values of the design standards that the calculation checks against and
// the report prints or judges by, each kept here once with its source.
#pragma once

namespace standards {

// Allowable stresses of structural steel in the wave (ordinary) situation,
// N/mm2 (Specifications for Highway Bridges, Part II steel bridges, the
// allowable axial tensile stress and the bending stress of a member not
// prone to lateral-torsional buckling): 400 class (SS400, SKK400, SM400)
// and 490 class (SKK490, SM490).
constexpr double SA_STEEL_400 = 140.0;
constexpr double SA_STEEL_490 = 185.0;
// The earthquake situation raises the allowables by half (port standard,
// Technical Standards for Port and Harbour Facilities, steel members).
constexpr double SA_QUAKE_FACTOR = 1.5;

// The allowable bending stress of lateral-torsional buckling is given for
// l/b up to 30 (Specifications for Highway Bridges, Part II, the compression
// flange of an I-section); beyond it the flange lies outside the rule.
constexpr double LTB_LB_MAX = 30.0;

// The slenderness l/r of a compression member at most 120 (Specifications
// for Highway Bridges, Part II, main members).
constexpr double LR_MAX = 120.0;

// The buckling length of a pile row is that of a column fixed at the
// virtual fixed point. Two rows under a rigid deck hold their heads against
// rotation but let them sway: the length itself (factor 1). A head free to
// turn, one row of the curtain type (the deck rests on that row alone and
// turns with its heads) and every free-standing wall, makes the column a
// cantilever: twice its length (Euler's effective length of a column fixed
// at one end and free at the other; the same factor 2 stands in the table
// of buckling lengths of the Specifications for Highway Bridges, Part II).
constexpr double CANTILEVER_LENGTH_FACTOR = 2.0;
constexpr bool pile_head_free_to_turn(int kozo_sw, int kui_hon) { return kozo_sw == 1 || kui_hon == 1; }
constexpr double buckling_length_factor(int kozo_sw, int kui_hon) {
    return pile_head_free_to_turn(kozo_sw, kui_hon) ? CANTILEVER_LENGTH_FACTOR : 1.0;
}

// The factor above is that of the plane of the load. Along the row the deck
// of the curtain type, continuous over every head, holds each head against
// turning while the row sways with it: about that axis every row of the
// curtain type is a column fixed at both ends whose ends may move sideways,
// effective length 1.0 times its length (the same table of buckling
// lengths). A free-standing wall has no deck to tie its heads: a cantilever
// about both axes. Each axis takes its own length and radius of gyration,
// and the larger slenderness governs the allowable axial compressive stress.
constexpr double SWAY_FIXED_LENGTH_FACTOR = 1.0;
constexpr bool heads_tied_along_row(int kozo_sw) { return kozo_sw == 0; }
constexpr double along_row_length_factor(int kozo_sw, int kui_hon) {
    return heads_tied_along_row(kozo_sw) ? SWAY_FIXED_LENGTH_FACTOR : buckling_length_factor(kozo_sw, kui_hon);
}

// The length l of the lateral-torsional buckling rule is the distance
// between the points where the compression flange is held sideways
// (Specifications for Highway Bridges, Part II, the allowable bending
// compressive stress of the compression flange): the deck holds the flange
// at every head of the curtain type and the ground at the virtual fixed
// point, so l runs from the head down to it, factor 1 (with two rows and
// with one). A free-standing wall's head is held by nothing: twice.
constexpr double ltb_length_factor(int kozo_sw, int kui_hon) { return along_row_length_factor(kozo_sw, kui_hon); }

// The SPT N at most 50 in the static bearing formulas of driven piles, the
// tip resistance 300 N and the skin friction 2 N of sandy soil (port
// standard, axial resistance of piles by static formulas).
constexpr double N_MAX_DRIVEN = 50.0;
// The same cap on N at the tip of an inner-excavation pile whose tip is
// made by cement-milk jet mixing, qd = 150 N (sand) or 200 N (sand and
// gravel) (Specifications for Highway Bridges, Part IV, the tip resistance
// of inner-excavation piles).
constexpr double N_MAX_JET_MIXING = 50.0;

// Gravity, m/s2: the 9.81 of the port standard's unit weights (Technical
// Standards for Port and Harbour Facilities: sea water 1.03 t/m3 x 9.81 =
// 10.10 kN/m3). The wave length of the dispersion relation, the sea water's
// density w0 / g of the pile wave force and Goda's pressures all take it,
// so that one page never works with two values of g.
constexpr double GRAVITY = 9.81;

// Goda's wave pressures take sea water as 1.03 t/m3 under that g whatever
// unit weight the document gives (port standard, wave pressure on upright
// walls by Goda's formulas): w0 = 1.03 x 9.81 kN/m3, and the trough's
// uniform pressure of a non-breaking wave, 0.5 w0 H, the factor 5.05215.
constexpr double GODA_SEA_WATER_DENSITY = 1.03;
constexpr double GODA_SEA_WATER_WEIGHT = GODA_SEA_WATER_DENSITY * GRAVITY;
constexpr double GODA_TROUGH_FACTOR = 0.5 * GODA_SEA_WATER_WEIGHT;

// The corrosion rates of unprotected steel, mm/year (port standard,
// Technical Standards and Commentaries for Port and Harbour Facilities in
// Japan, steel materials, the standard values of the corrosion rate of
// steel, sea side): above the H.W.L. (splash zone) 0.3; from the H.W.L.
// to 1 m below the L.W.L. (tidal zone) 0.1 to 0.3; from there to the sea
// bed (in sea water) 0.1 to 0.2; in the sea-bed mud 0.03. (The table's
// 0.1 of land air has no pile zone here: steel under a breakwater's deck
// above the H.W.L. stands in the splash zone.) A coating stops the loss for
// its life, the rate then acting over the years left; cathodic protection
// works below about 1 m under the L.W.L., where the sea water covers the
// steel, and cuts the rate by its efficiency.
constexpr double CORR_RATE_SPLASH = 0.3;
constexpr double CORR_RATE_TIDAL_LEAST = 0.1, CORR_RATE_TIDAL_MOST = 0.3;
constexpr double CORR_RATE_SEA_LEAST = 0.1, CORR_RATE_SEA_MOST = 0.2;
constexpr double CORR_RATE_MUD = 0.03;
// The tidal zone's lower limit below the L.W.L., m.
constexpr double CORR_TIDAL_BELOW_LWL = 1.0;

// The level of the table a corrosion zone is referred to, and the rates the
// table gives there: least and most (one value where the table gives one).
enum class Corrosion_level { splash, tidal, sea_water, sea_bed };
struct Corrosion_standard {
    Corrosion_level level;
    double least, most;
    const char* name;  // the table's words for the level (UTF-8)
};
// A zone takes the level of its top, the highest steel it covers: its one
// rate must hold where the table's rate is highest, and the table's rates
// fall with depth. A top at a level's boundary belongs to the level below
// it (a zone from the H.W.L. down is the tidal zone). Elevations in m.
Corrosion_standard corrosion_standard(double zone_top, double hwl, double lwl, double sea_bed);
// True when a rate typed (mm/year) lies below the least the table gives for
// the zone's level.
bool corrosion_rate_below_standard(double rate, const Corrosion_standard& s);

// Cathodic protection acts only where the sea water covers the steel,
// below about 1 m under the L.W.L. (the same port standard, corrosion
// protection of steel): above that level a zone coded as protected corrodes
// at its rate undivided. The level, an elevation in m.
constexpr double cathodic_protection_level(double lwl) { return lwl - CORR_TIDAL_BELOW_LWL; }
// True when steel at `elevation` lies at or below that level (levels are
// typed to the millimetre: one within half of one of it stands on it).
bool cathodic_protection_acts(double elevation, double lwl);
// The part of a protected zone from `top` down to `btm` (elevations) where
// the protection cannot act: from its top down to the level, or to its
// bottom when that stands above the level. None when the top is at or
// below the level.
struct Unprotected_part {
    bool any = false;
    double top = 0.0, btm = 0.0;
};
Unprotected_part cathodic_unprotected_part(double top, double btm, double lwl);

// The tip of a driven open-ended steel pipe pile carries its full tip
// resistance only when its soil plug has formed, from an embedment into
// the bearing layer of 5 diameters; below that in proportion to the
// embedment (Specifications for Highway Bridges, Part IV, the tip resistance
// of driven open-ended steel pipe piles: qd = 60 N L/D up to 300 N at
// L/D = 5). The closure ratio the embedment supports is then
// alpha = L / (5 D), at most 1; a typed alpha above it is not taken.
constexpr double PLUG_FULL_EMBED_D = 5.0;
// L the embedment along the pile into the bearing layer and D the outer
// diameter, m (D > 0); alpha taken down to four decimals.
double open_pipe_plug_alpha(double embed, double d);
// The elevation of a pile's tip: `length` along the pile below the level
// `head` it is measured from, the pile battered by `batter_deg` degrees from
// the vertical.
double pile_tip_elevation(double head, double length, double batter_deg);
// The embedment L of the tip into the bearing layer, along the pile: from
// the layer's top elevation down to the tip elevation, over the cosine of
// the batter; 0 when the tip stands at or above the top. Taken to the
// millimetre, as every length along the pile is, so that the page's
// L/D recomputes from the L it prints.
double open_pipe_tip_embedment(double tip_elevation, double layer_top, double batter_deg);
// The alpha the calculation takes: the smaller of the typed and the supported.
double open_pipe_alpha_used(double typed, double embed, double d);
// True when a typed alpha stands above the supported one: the calculation
// then takes the supported one, and the check list and the report say so.
bool open_pipe_alpha_above_supported(double typed, double embed, double d);

// The increase of the crack width by shrinkage and creep, epsilon'csd, the
// ordinary value 150 x 10^-6 (JSCE Standard Specifications for Concrete
// Structures, crack width of the serviceability limit state).
constexpr double EPS_CSD = 150.0e-6;

// The allowable stresses of concrete (JSCE Standard Specifications for
// Concrete Structures, allowable stress design) at the design strength
// f'ck 18, 24, 30 and 40 N/mm2, linear between them and constant above 40:
// the bending compressive stress sigma_ca 7, 9, 11, 14 and, for a member
// without shear reinforcement, the beam shear stress tau_a1 0.4, 0.45, 0.5,
// 0.55 N/mm2 (the punching values, twice tau_a1, belong to the slab around
// a pile head). Below 18 the table gives nothing: the lines of the first
// interval continued, for a caller that refuses such a strength itself.
struct Concrete_allowables {
    double sigma_ca, tau_a1;
};
Concrete_allowables concrete_allowables(double fck);

// The allowable punching shear stress of the slab around a pile head is
// twice tau_a1 of the same strength (JSCE Standard Specifications for
// Concrete Structures, allowable stress design, punching shear: 0.8, 0.9,
// 1.0, 1.1 N/mm2 at 18, 24, 30, 40).
constexpr double PUNCHING_OVER_TAU_A1 = 2.0;

}  // namespace standards
