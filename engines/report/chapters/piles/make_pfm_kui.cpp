// Templates of the per-case pile pages: eccentricity, spring constants,
// reactions and pile-head forces, moments every metre and stresses. The
// tables with one column per pile row size themselves by the row count.
#include <cstddef>
#include <string>
#include <vector>

#include "Design_standards.h"
#include "pile_pfm.h"
#include "report.h"
#include "gcc12_string_warnings.h"

namespace {

std::string cols_of(const Report& rp) {
    const int rows = rp.kui_hon < 1 ? 1 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    return std::to_string(rows + 1);
}

TQR_GCC12_STRING_WARNINGS_OFF
void eccentricity(const Report& rp) {
    std::vector<const char*> l = {"", "  杭の重心", ""};
    if (rp.kui_hon == 2) {
        l.insert(l.end(), {"           ΣLi      $00^^^ + $01^^^      $03^^^",
                           "    g =  ──── = ───────── = ────        =  $04^^^ (m)",
                           "            n             $02              $02"});
    } else {
        // One row: its L1 over n = 1, so that g is worked on the page too.
        l.insert(l.end(), {"           ΣLi      $00^^^", "    g =  ──── = ────                             =  $04^^^ (m)",
                           "            n          $02"});
    }
    l.insert(l.end(), {"", "", "  合力の作用位置", "", "            V・x + H・y      $05^^^^^^ $06^^^^^^^",
                       "   x  =  ──────── = ───────────       =  $08^^^ (m)",
                       "                V                  $07^^^^^"});
    l.insert(l.end(), {"", "", "  合力の偏心量", "",
                       "    e =   g - x  = $04^^^ $11^^^^                        =  $09^^^ (m)"});
    l.insert(l.end(), {"", "", "  杭群中心に作用するモーメント", "",
                       "    M =   V・e  = $07^^^^^ x $12^^^^^                    = $10^^^^^^ (kN・m)"});
    // A blank line keeps the moment's line apart from the heading that follows.
    l.push_back("");
    FILE* fp = pfm_create("CW_KGRK02.PFM");
    pfm_text_count(fp, 24);
    for (const char* s : l) pfm_line(fp, s);
    rep_close(fp, "CW_KGRK02.PFM");
}
TQR_GCC12_STRING_WARNINGS_ON

void springs(const Report& rp) {
    pile_table("CW_KBET01.PFM", "3,4,0,0", "4,10,12,10",
               {{"2,@,@,@", "$00,@,@,@", "0100,@,@,@"},
                {"3,3,3,3", "層,L,Kh,β", "1011,1011,1011,1011"},
                {"3,3,3,3", ",(m),(kN/m$U3$Z),(m$U-1$Z)", "1110,1110,1110,1110"}});
    pile_table("CW_KBET02.PFM", "1,4,0", "4,10,12,10", {{"1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111"}},
               "1111,1111,1111,1111");
    pile_table("CW_KBET03.PFM", "1,4,0", "4,10,12,10", {{"3,@,@,@", "$10,@,@,@", "0000,@,@,@"}}, "0000,@,@,@");
    pile_table("CW_KBET07.PFM", "7," + cols_of(rp) + ",0", "16,14,14",
               {{"2,@,@", "バネ常数,@,@", "0000,@,@"},
                {"3,3,3", ",$50,$51", "1111,1111,1111"},
                {"2,1,1", " K$S1$Z (kN/m),$00 ,$05 ", "1111,1111,1111"},
                {"2,1,1", " K$S2$Z (kN/rad),$01 ,$06 ", "1111,1111,1111"},
                {"2,1,1", " K$S3$Z (kN・m/m),$02 ,$07 ", "1111,1111,1111"},
                {"2,1,1", " K$S4$Z (kN・m/rad),$03 ,$08 ", "1111,1111,1111"},
                {"2,1,1", " K$SV$Z (kN/m),$04 ,$09 ", "1111,1111,1111"}});
}

void reactions(const Report& rp) {
    // The forces as the pile analysis takes them, in one convention for both
    // methods: H and the displacements seaward (the figure's left) positive,
    // the opposite of the frame's load list, and M = V・e of the
    // eccentricity; the lines under them say so.
    pfm_text("CW_KHAN00.PFM", {"  外力", "      水  平  力  H = $00^^^^^^^    (kN)", "      鉛  直  力  V = $01^^^^^^^    (kN)",
                               "      モーメント  M = $02^^^^^^^ (kN・m)",
                               "      符号 : H と水平変位は港外向き (図の左向き)、V は下向き、",
                               "             M は反時計回り (M = V・e) を正とする", ""});
    pile_table("CW_KHAN01.PFM", "5," + cols_of(rp) + ",2", "12,12,12",
               {{"2,@,@", "等価節点力,@,@", "0000,@,@"},
                {"2,3,3", ",$50,$51", "1111,1111,1111"},
                {"3,3,3", "H$U*$Z   (kN),$03,$06", "1111,1111,1111"},
                {"3,3,3", "V$U*$Z   (kN),$04,$07", "1111,1111,1111"},
                {"3,3,3", "M$U*$Z(kN・m),$05,$08", "1111,1111,1111"}},
               "1111,1111,1111");
    // The equivalent nodal forces are printed as the fixed heads' reactions
    // to the loads on the piles: the origin moves under the external forces
    // less their sums, which a check by hand from the matrix needs to know.
    pfm_text("CW_KHAN02.PFM", {"", "  ※ 等価節点力は杭頭を固定したときの反力の向きに示す",
                               "     (原点の変位は H - ΣH*, V - ΣV*, M - ΣM* による)", "", "  原点の変位", "      水平方向  δx =  $09^^^^^     (cm)",
                               "      鉛直方向  δy =  $10^^^^^     (cm)", "      回 転 角   α = $11^^^^^^    (rad)", "",
                               ""});
    std::vector<PfmRow> rows = {{"2,@,@", "杭頭変位及び作用力,@,@", "0000,@,@"}, {"2,3,3", ",$50,$51", "1111,1111,1111"}};
    for (const char* c : {"水平変位         (cm),$12,$20", "鉛直変位         (cm),$13,$21", "水 平 力         (kN),$14,$22",
                          "鉛 直 力         (kN),$15,$23", "モーメント    (kN・m),$16,$24", "水平方向力       (kN),$17,$25",
                          "軸方向力         (kN),$18,$26", "杭頭モーメント(kN・m),$19,$27"})
        rows.push_back({"3,3,3", c, "1111,1111,1111"});
    pile_table("CW_KHAN03.PFM", "10," + cols_of(rp) + ",2", "23,12,12", rows, "1111,1111,1111");
    // The head displacement against the allowable displacement of the case,
    // one line per pile row, worded as the sheet-pile chapters word theirs.
    std::vector<const char*> check = {"", "  杭頭の水平変位の照査", "",
                                      "      $50^^^^^ δ = $00^^^ cm$01^$02^^^ cm・・・$03"};
    if (rp.kui_hon == 2) check.push_back("      $51^^^^^ δ = $04^^^ cm$05^$06^^^ cm・・・$07");
    check.insert(check.end(), {"", "      $08^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^", ""});
    FILE* fp = pfm_create("CW_KHAN04.PFM");
    pfm_text_count(fp, static_cast<int>(check.size()));
    for (const char* s : check) pfm_line(fp, s);
    rep_close(fp, "CW_KHAN04.PFM");
}

// A moment header: the pile's name across the table, three heading rows;
// the last, narrow column is the marker column without rules.
void moment_header(const char* name, const std::string& layout, const char* widths, int cols,
                   const std::vector<std::string>& heads) {
    std::string joined = "2", name_cells = "$00", name_border = "0000", align = "3";
    for (int i = 1; i < cols; ++i) {
        joined += ",@";
        name_cells += ",@";
        name_border += ",@";
        align += ",3";
    }
    auto border = [cols](const char* code) { return repeat_codes(code, cols - 1) + ",0000"; };
    pile_table(name, layout, widths,
               {{joined, name_cells, name_border},
                {align, heads[0], border("1011")},
                {align, heads[1], border("1010")},
                {align, heads[2], border("1110")}});
}

void moment_row(const char* name, const std::string& layout, const char* widths, int cols, const char* align,
                const char* cells) {
    const std::string closing = repeat_codes("1110", cols - 1) + ",0000";
    pile_table(name, layout, widths, {{align, cells, repeat_codes("1010", cols - 1) + ",0000"}}, closing.c_str());
}

// The closing lines of a moment table; `part` names where the maximum of
// the section-change rule lies: "地中部", or, where the rule takes the first
// extreme from the head, "突出部" when that lies above the ground and
// "杭頭部" when no extreme exceeds the head moment.
void moment_summary(const char* name, const char* part = "地中部") {
    const std::string mmax = std::string("     杭頭固定で計算した") + part + "のMmax           $03^^^^^^  (kN・m)";
    pfm_text(name, {"", "     杭頭の傾斜角                             $00^^^^^^  (rad)",
                    "     杭頭の変位                                 $01^^^^  (cm)",
                    mmax.c_str(),
                    "     最大曲げモーメント1/2  1/2 x $03^^^^^^ = $04^^^^^^  (kN・m)",
                    "     最大曲げモーメント1/2 位置                 $02^^^^  (m)"});
}

void moments() {
    moment_header("CW_KMS00.PFM", "4,5,2,0", "12,12,12,12,8", 5,
                  {"フーチング,杭軸直角,曲げ　　　,せん断力,", ",方向変位,モーメント,　,", "x (m),δ (cm),M (kN・m),S (kN),"});
    moment_row("CW_KMS01.PFM", "1,5,2", "12,12,12,12,8", 5, "3,1,1,1,1", "$00,$01,$02,$03,$04");
    // The sheet-pile tables count x from the superstructure top, not from
    // the footing's underside as the pile tables do.
    moment_header("CW_KMC00.PFM", "4,3,2,0", "12,12,8", 3, {"上部工天端,曲げ　　　,", "から,モーメント,", "x (m),M (kN・m),"});
    moment_row("CW_KMC01.PFM", "1,3,2", "12,12,8", 3, "1,1,1", "$00 ,$01,$02");
    moment_summary("CW_KMS02.PFM");
    moment_header("CW_PMS00.PFM", "4,6,2,0", "12,12,12,12,12,8", 6,
                  {"フーチング,杭軸直角,曲げ　　　,せん断力,杭頭ピンの,", ",方向変位,モーメント,　,モーメント,",
                   "x (m),δ (cm),M (kN・m),S (kN),M (kN・m),"});
    moment_row("CW_PMS01.PFM", "1,6,2", "12,12,12,12,12,8", 6, "1,1,1,1,1,1", "$00,$01,$02,$03,$04,$05");
    moment_summary("CW_PMS02.PFM");
    moment_summary("CW_PMS03.PFM", "突出部");
    moment_summary("CW_PMS04.PFM", "杭頭部");
}

// The allowable axial compressive stress: a label line, then the formula.
void formula_page(const std::string& name, const std::vector<std::string>& formula) {
    FILE* fp = pfm_create(name.c_str());
    pfm_text_count(fp, static_cast<int>(formula.size()) + 2);
    pfm_line(fp, "");
    pfm_line(fp, "  〔$00^^^^^^^^^^^^^^^^〕");
    for (const std::string& s : formula) pfm_line(fp, s.c_str());
    rep_close(fp, name.c_str());
}

// The formula of the allowable axial compressive stress from L/r: σca, or
// σcag where local buckling reduces it on the notes below (σca = σcag x
// σcal / σca0), so that one page never labels two values σca.
void sca_formula_pages(bool global) {
    const std::string sym = global ? "σ$Scag$Z" : "σ$Sca$Z";
    const bool g = global;
    formula_page(kork_sca_pfm(g, 2), {"     L/r = $01^^^^ ≦$02         " + sym + " =$03^^  (N/mm$U2$Z)"});
    formula_page(kork_sca_pfm(g, 5), {"     L/r = $01^^^^ ≦$02         " + sym + " = $03^ $08^^^^^^^^^^^^^",
                                   "                                      =$04^^  (N/mm$U2$Z)"});
    formula_page(kork_sca_pfm(g, 3), {"    $01 ＜ L/r = $02^^^^ ≦$03   " + sym + " = $04^ - $05^・(L/r-$06$08^^^",
                                   "                                      =$07^^  (N/mm$U2$Z)"});
    formula_page(kork_sca_pfm(g, 6), {"    $01 ＜ L/r = $02^^^^ ≦$03   " + sym + " = ($04^ - $05^・(L/r-$06)・1.5$08^^^",
                                   "                                      =$07^^  (N/mm$U2$Z)"});
    formula_page(kork_sca_pfm(g, 4), {"                                            $03^^^^^",
                                   "     L/r = $01^^^^ ＞$02         " + sym + " = ────────$08^^^",
                                   "                                         $04^ + (L/r)$U2$Z", "",
                                   "                                      =$05^^  (N/mm$U2$Z)"});
    formula_page(kork_sca_pfm(g, 7), {"                                            $03^^^^^",
                                   "     L/r = $01^^^^ > $02         " + sym + " = ──────── ・1.5$08^^^",
                                   "                                         $04^ + (L/r)$U2$Z", "",
                                   "                                      =$05^^  (N/mm$U2$Z)"});
}

void stresses(const Report& rp) {
    pfm_text("CW_KORK00.PFM", {" $00^^^^^^^ $33^^^^^^^ m ～ $34^^^^^^^ m", " $01^^^^^^^ $35^^^^^^^ m ～ $36^^^^^^^ m"});
    pfm_text("CW_KORK10.PFM", {" $00^^^^^^^ $33^^^^^^^ m ～ $34^^^^^^^ m"});
    pfm_text("CW_KORK01.PFM", {("  $00" + std::string(70, '^')).c_str(), ""});
    pfm_text("CW_KORK0C.PFM", {("  $00" + std::string(70, '^')).c_str()});
    std::vector<PfmRow> rows = {{"3,3,3", ",$50,$51", "1111,1111,1111"}};
    const std::vector<PfmRow>& body = kork_stress_rows();
    rows.insert(rows.end(), body.begin(), body.end());
    pile_table("CW_KORK08.PFM", "18," + cols_of(rp) + ",1,0", "38,12,12", rows);
    // The single-column variant for the extra sections of one row.
    std::vector<PfmRow> one = {{"3,3", ",$00", "1111,1111,1111"}};
    for (std::size_t i = 0; i < body.size(); ++i) {
        PfmRow r = body[i];
        if (i == 11) r = {"3,2,2", "軸方向が圧縮,$12,$28", body[i].border};
        if (i == 14) r = {"3,2,2", "軸方向が引張, , ", body[i].border};
        one.push_back(r);
    }
    pile_table("CW_KORK11.PFM", "18,2,1,0", "38,12", one);
    // An H pile's allowable compressive stress takes l/r about its weak
    // axis; one row, a cantilever in the plane of the load and held along
    // the row, takes the larger of its two axes.
    const bool h_pile = rp.kozo_sw == 0 && rp.hkui_sw == 1;
    const bool two_axes = h_pile && standards::pile_head_free_to_turn(rp.kozo_sw, rp.kui_hon);
    pfm_text("CW_KORK09.PFM",
             {"", two_axes ? (" ※許容軸方向圧縮応力度 (L/r は各軸の大きい方) $99" + std::string(11, '^')).c_str()
                  : h_pile ? (" ※許容軸方向圧縮応力度 (L/r は弱軸まわり) $99" + std::string(15, '^')).c_str()
                           : (" ※許容軸方向圧縮応力度 $99" + std::string(34, '^')).c_str()});
    sca_formula_pages(false);
    sca_formula_pages(true);
    pfm_text("CW_KORKA.PFM", {" ※ $00^の軸方向力は照査位置におけるカーテン版", "    重量($01^^^^^ kN)を考慮した値である", ""});
    pfm_text("CW_KORKB.PFM", {" ※ $00^の軸方向力はカーテン版重量($01^^^^^ kN)を考慮した値である", ""});
}

}  // namespace

void make_pfm_kui(Report& rp) {
    eccentricity(rp);
    springs(rp);
    reactions(rp);
    moments();
    stresses(rp);
}
