// Templates of the external-force summary: the force table in five columns
// (V, H, V·x, H·y) for the pile methods and in four (without V·x) for the
// sheet-pile methods, and the text pages of the chapter.
#include "report.h"

namespace {

// One layout of the force table as comma-separated lists. A $nn in a cell is the slot pdt_value
// fills by number, so the numbers must agree with put_forces.
struct TableForm {
    int cols;
    const char* widths;
    const char* head_align;
    const char* head_cells1;
    const char* head_border1;
    const char* head_cells2;
    const char* head_border2;
    const char* row_align;
    // Slot numbers follow the quantity, not the column: put_forces fills $01 to $04 for both
    // layouts, and the four-column row leaves out $03, the V・x value.
    const char* row_cells;
    const char* row_border;
    const char* tot_align;
    // The first total row shows $00 to $03, per 1.000 m; the second shows $04 to $07, with $08 as
    // its label for the width in zgai_haba.
    const char* tot_cells1;
    const char* tot_cells2;
    const char* tot_border;
};

const TableForm five = {
    5,
    "22,12,12,12,12",
    "3,3,3,3,3",
    ",V,H,V・x,H・y",
    "1011,1011,1011,1011,1011",
    ",(kN/m),(kN/m),(kN・m/m),(kN・m/m)",
    "1110,1110,1110,1110,1110",
    "2,1,1,1,1",
    " $00,$01 ,$02 ,$03 ,$04 ",
    "1010,1010,1010,1010,1010",
    "3,1,1,1,1",
    "幅 1.000 m当たり,$00 ,$01 ,$02 ,$03 ",
    "$08,$04 ,$05 ,$06 ,$07 ",
    "1111,1111,1111,1111,1111",
};

// The head's alignment keeps its five codes, as the layout gives it.
const TableForm four = {
    4,
    "22,12,12,12",
    "3,3,3,3,3",
    ",V,H,H・y",
    "1011,1011,1011,1011",
    ",(kN/m),(kN/m),(kN・m/m)",
    "1110,1110,1110,1110",
    "2,1,1,1",
    " $00,$01 ,$02 ,$04 ",
    "1010,1010,1010,1010",
    "3,1,1,1",
    "幅 1.000 m当たり,$00 ,$01 ,$03 ",
    "$08,$04 ,$05 ,$07 ",
    "1111,1111,1111,1111",
};

// Three templates, because the number of forces varies: put_forces places the head once, the row
// once per named force and the totals once. They share one widths string so that the columns line
// up.
void put_tables(const TableForm& t) {
    FILE* fp = pfm_create("CW_GAI01.PFM");
    pfm_table_head(fp, 2, t.cols, 2, 0);
    pfm_widths(fp, t.widths);
    pfm_row(fp, t.head_align, t.head_cells1, t.head_border1);
    pfm_row(fp, t.head_align, t.head_cells2, t.head_border2);
    rep_close(fp, "CW_GAI01.PFM");

    fp = pfm_create("CW_GAI02.PFM");
    pfm_table_head(fp, 1, t.cols, 2);
    pfm_widths(fp, t.widths);
    pfm_row(fp, t.row_align, t.row_cells, t.row_border);
    pfm_border_line(fp, t.row_border);
    rep_close(fp, "CW_GAI02.PFM");

    fp = pfm_create("CW_GAI03.PFM");
    pfm_table_head(fp, 2, t.cols, 2);
    pfm_widths(fp, t.widths);
    pfm_row(fp, t.tot_align, t.tot_cells1, t.tot_border);
    pfm_row(fp, t.tot_align, t.tot_cells2, t.tot_border);
    pfm_border_line(fp, t.tot_border);
    rep_close(fp, "CW_GAI03.PFM");
}

}  // namespace

void make_pfm_gai(Report& rp) {
    // Must stay the same test as pile_method, which picks the heading above this table.
    put_tables(rp.kei_sw == 0 || rp.kei_sw == 1 ? five : four);
    // A slot and its carets are as wide as the value printed there: $00 with seven carets makes 10
    // characters for %10.3f.
    pfm_text("CW_GAI09.PFM", {"  全水平力の合力の作用高さ h = $00^^^^^^^ / $01^^^^^^^ = $02^^^^ (m)", ""});
    pfm_text("CW_GAI04.PFM", {"  ・鉛直力"});
    // Placed up to twice, for the weight above water and the weight below, each when it is greater
    // than 0.
    pfm_text("CW_GAI05.PFM", {"     $02^部分   幅$00^^^m  長さ1.000m当り  $01^^^^ (kN)"});
    // put_horizontal places one of CW_GAI06, 07 and 08 per case: wave, earthquake with kozo_sw 0,
    // other earthquake.
    pfm_text("CW_GAI06.PFM", {"", "  ・水平力", "     波による水平力は、次ページのように作用する"});
    pfm_text("CW_GAI07.PFM", {"", "  ・水平力", "                幅$00^^^m  長さ1.000m当り  $01^^^^ (kN)", "",
                              "     地震による動水圧は、次ページのように作用する"});
    pfm_text("CW_GAI08.PFM", {"", "  ・水平力", "     地震による動水圧は、次ページのように作用する"});
    // The wave force on the piles (Morison's equation, linear wave theory up
    // to the still water level): the wave once, then one block a row; a
    // case without the drag says why.
    pfm_text("CW_GAI10.PFM", {"", "  ・杭に作用する波力（モリソン式、流速は微小振幅波理論により静水面まで）",
                              "     設計波 H = $00^^^ m  T = $01^^^ s  L = $02^^^^^ m  水深 h = $03^^^^ m",
                              "     静水面 $04^^^^ m  k = 2π/L = $05^^^^^ 1/m  ω = 2π/T = $06^^^^^ 1/s",
                              "     海水の密度 ρ = w0/g = $09^^^ / $10^ = $08^^ t/m$U3$Z",
                              "     $07^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    // Velocities, drags and force arrive as absolute values; the flow direction is told by the
    // phase text in $07 of CW_GAI10.
    pfm_text("CW_GAI11.PFM", {"", "     $00^^^^^  $02^^^^^^^^^^^^^^  幅 D = $01^^ m  CD = $03^  CM = $04^",
                              "       作用範囲 上端 $05^^^^ m$13^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
                              "                下端 $06^^^^ m（地盤面）",
                              "       流速 u = πH/T・cosh k(h+z)/sinh kh    上端 $07^^ m/s  下端 $08^^ m/s",
                              "       抗力 f = ρ・CD・D・u|u|/2             上端 $09^^^ kN/m  下端 $10^^^ kN/m",
                              "       慣性力 ρ・CM・A・du/dt = 0（加速度 0）",
                              "       杭1本当り F = ∫f dz = $11^^^^^ kN   作用位置 $12^^^^ m"});
    // The two lines of CW_GAI12 without its heading, for a note that follows CW_GAI10 and stands
    // under that heading.
    pfm_text("CW_GAI13.PFM", {"     $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^", "     $01^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    pfm_text("CW_GAI12.PFM", {"", "  ・杭に作用する波力",
                              "     $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
                              "     $01^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
}
