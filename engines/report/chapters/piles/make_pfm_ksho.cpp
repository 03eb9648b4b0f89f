// Templates of the pile data pages: the design-condition tables, the
// section constants before corrosion, the layer constants after corrosion,
// and the allowable-stress pages. The tables of the section constants have
// one column per pile row.
#include <string>
#include <vector>

#include "Design_standards.h"
#include "pile_pfm.h"
#include "report.h"

namespace {

// Each row is three comma-separated lists: an alignment code per cell, the cell texts and a border
// code per cell. All three need one entry per table column, two here. These rows are shared by the
// plain and the joint table, so an edit changes both.
const PfmRow COND_HEAD{"2,2", " 杭頭条件, 固  定", "1111,1111"};
const PfmRow COND_TIP{"2,2", " 杭先端条件,$02", "1111,1111"};
const PfmRow COND_DRIVE{"2,2", " 打設工法,$03", "1111,1111"};
const PfmRow COND_YOUNG{"2,2", " 杭の弾性係数,$04", "1111,1111"};

// The layout string opens with the row and column counts, so a row added to the list also needs
// the leading 5 raised.
void design_conditions() {
    pile_table("CW_KSHO0.PFM", "5,2,2", "14,32",
               {{"2,2", " 杭の種類,$00", "1111,1111"}, COND_HEAD, COND_TIP, COND_DRIVE, COND_YOUNG}, "1111,1111");
}

// The pile kind takes two rows here, $00 and $01, so the layout counts six. Their border codes
// 1011 and 1110 are the ones layer_tables gives its first and last heading rows.
void design_conditions_joint() {
    pile_table("CW_KSHO6.PFM", "6,2,2", "14,32",
               {{"2,2", " 杭の種類,$00", "1011,1011"}, {"2,2", ",$01", "1110,1110"}, COND_HEAD, COND_TIP, COND_DRIVE,
                COND_YOUNG},
               "1111,1111");
}

// The design conditions of one member row on the sheet-pile pages: `member`
// names it, "矢板" for a sheet-pile wall, "杭" for the one row of piles of
// a curtain type.
void sheet_pile_conditions(const char* name, const std::string& member, const char* grades) {
    // `grades` follows the comma and fills the second cell, so it must hold no comma of its own:
    // "$00  $01" puts both values in one cell.
    pile_table(name, "3,2,2", "16,32",
               {{"2,2", " " + member + "の種類," + grades, "1111,1111"}, {"2,2", " 打設工法,$03", "1111,1111"},
                {"2,2", " " + member + "の弾性係数,$04", "1111,1111"}},
               "1111,1111");
}

// Layer constants after corrosion: the header and the row of one layer.
void layer_tables(const char* head_name, const char* row_name, int cols, const char* widths,
                  const std::vector<std::string>& head_cells, const char* row_cells, const char* row_align) {
    // The first column has its own code, so cols = 7 gives "2,3,3,3,3,3,3". `widths` and each
    // heading string must also have `cols` entries, and head_cells at least three strings, as it
    // is indexed directly.
    std::string head_align = "2";
    for (int i = 1; i < cols; ++i) head_align += ",3";
    pile_table(head_name, "3," + std::to_string(cols) + ",2,0", widths,
               {{head_align, head_cells[0], repeat_codes("1011", cols)},
                {head_align, head_cells[1], repeat_codes("1010", cols)},
                {head_align, head_cells[2], repeat_codes("1110", cols)}});
    // The layer row is a separate template with the heading's widths, so that its columns line up
    // beneath it. The last argument is the closing border; the temporary string behind c_str()
    // lives until the call returns.
    pile_table(row_name, "1," + std::to_string(cols) + ",2", widths,
               {{row_align, row_cells, repeat_codes("1010", cols)}}, repeat_codes("1110", cols).c_str());
}

// Section constants before corrosion: a header and the data rows, the
// inclination only with two pile rows.
const char* const ROW_D = "杭  径              (mm),$01 ,$21 ";
// In the ROW_ constants the slot of the second pile row is that of the first plus 20: $02 and $22
// here, $14 and $34 in ROW_R2.
const char* const ROW_L = "長  さ               (m),$02 ,$22 ";
const char* const ROW_LJ = "継手位置             (m),$12 ,$32 ";
const char* const ROW_LT = "突出長               (m),$03 ,$23 ";
const char* const ROW_KAKU = "傾斜角              (度),$04 ,$24 ";
const char* const ROW_X = "X 座標               (m),$05 ,$25 ";
const char* const ROW_T1 = "厚さ1               (mm),$06 ,$26 ";
const char* const ROW_A1 = "断面積1            (cm$U2$Z),$07 ,$27 ";
const char* const ROW_I1 = "断面二次モーメント1(cm$U4$Z),$08 ,$28 ";
const char* const ROW_R1 = "断面諸元の低減率1　　(%),$13 ,$33 ";
// The four rows numbered 2 go with ROW_LJ: only the joint table CW_KSHO7.PFM lists them. They have
// slots of their own, so the rows numbered 1 keep theirs in both tables.
const char* const ROW_T2 = "厚さ2               (mm),$09 ,$29 ";
const char* const ROW_A2 = "断面積2            (cm$U2$Z),$10 ,$30 ";
const char* const ROW_I2 = "断面二次モーメント2(cm$U4$Z),$11 ,$31 ";
const char* const ROW_R2 = "断面諸元の低減率2　　(%),$14 ,$34 ";

// The cell strings and widths are written for two pile rows; the column count in the layout
// follows the real number, held between 1 and SIK_ROWS.
void section_table(const Report& rp, const char* name, const std::vector<const char*>& cells) {
    const int rows = rp.kui_hon < 1 ? 1 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    std::vector<PfmRow> out = {{"3,3,3", ",$50,$51", "1111,1111,1111"}};
    for (const char* c : cells) {
        // This compares pointers, not text, so the inclination is dropped only if the caller
        // passes ROW_KAKU itself. The same words written as a new literal need not compare equal.
        if (c == ROW_KAKU && rows <= 1) continue;
        out.push_back({"3,1,1", c, "1111,1111,1111"});
    }
    // The row count is taken after the inclination may have been dropped. The nine cells of
    // CW_KSHO5.PFM with the header give "10,3,2" for two pile rows and "9,2,2" for one.
    pile_table(name, std::to_string(out.size()) + "," + std::to_string(rows + 1) + ",2", "26,10,10", out);
}

// kozo_sw is tested before hkui_sw, so the H-pile switch counts only when kozo_sw is 0.
// grade_cells and allowable_legend decide the same way, and the three must agree or the title,
// grades and legend would describe different piles.
void allowable_title(const Report& rp) {
    const char* title;
    if (rp.kozo_sw != 0) {
        title = "                             鋼管矢板の許容応力度                (N/mm$U2$Z)  ";
    } else if (rp.hkui_sw == 1) {
        // One byte longer than the pipe's name: one blank less keeps the unit's column.
        title = "                              H形鋼杭の許容応力度                (N/mm$U2$Z)  ";
    } else {
        title = "                              鋼管杭の許容応力度                 (N/mm$U2$Z)  ";
    }
    pfm_text("CW_KSHO1.PFM", {"", title, ""});
}

// Five cells for the second heading row of allowable_table: three empty ones, then the two grades,
// the lower first to match the 140 and 185 columns.
const char* grade_cells(const Report& rp) {
    if (rp.kozo_sw != 0) return ",,,SKY400,SKY490";
    if (rp.hkui_sw == 1) return rp.hko_sw == 0 ? ",,,SHK400M,SHK490M" : ",,,SS400,SS490";
    return ",,,SKK400,SKK490";
}

// The limits are fixed text, the same for each pile type, and do not follow a change in the
// calculation. The compression formulas nearly meet at their bounds: at lr = 92 the first grade
// gives 140 - 0.82 x 74 = 79.3 and 1200000 / (6700 + 92 x 92) = 79.1.
void allowable_table(const Report& rp) {
    // An "@" joins a cell to the one on its left. The combined-force rows join the two grade
    // columns too, as one check serves both grades. The fraction is three rows, numerator, rule
    // and denominator, which must stay together.
    pile_table("CW_KSHO4.PFM", "26,5,7", "6,6,6,24,24",
               {
                   {"3,3,3,3,3", ",,鋼種,,", "101001,0001,0011,1011,1011"},
                   {"3,3,3,3,3", grade_cells(rp), "1000,100000,0010,1010,1010"},
                   {"3,3,3,3,3", "応力,,,,", "1100,0100,100110,1110,1110"},
                   {"2,@,@,3,3", "    軸方向,@,@,,", "1011,@,@,1011,1011"},
                   {"2,@,@,3,3", "    引張応力度,@,@,140,185", "1010,@,@,1010,1010"},
                   {"3,@,@,3,3", "σ$Sta$Z,@,@,,", "1110,@,@,1110,1110"},
                   {"2,@,@,2,2", "    軸方向,@,@, lr≦18, lr≦16", "1011,@,@,1011,1011"},
                   {"2,@,@,3,3", "    圧縮応力度,@,@,140,185", "1010,@,@,1010,1010"},
                   {"3,@,@,2,2", "σ$Sca$Z,@,@, 18<lr≦92, 16<lr≦79", "1010,@,@,1010,1010"},
                   {"3,@,@,1,1", ",@,@,140-0.82(lr-18) ,185-1.2(lr-16)  ", "1010,@,@,1010,1010"},
                   {"3,@,@,2,2", ",@,@, lr>92, lr>79", "1010,@,@,1010,1010"},
                   {"3,@,@,1,1", ",@,@,1200000      ,1200000      ", "1010,@,@,1010,1010"},
                   {"3,@,@,1,1", ",@,@,─────    ,─────    ", "1010,@,@,1010,1010"},
                   {"3,@,@,1,1", ",@,@,6700+lr$U2$Z     ,5000+lr$U2$Z     ", "1110,@,@,1110,1110"},
                   {"2,@,@,3,3", "   曲げ,@,@,,", "1011,@,@,1011,1011"},
                   {"3,@,@,3,3", "引張応力度,@,@,140,185", "1010,@,@,1010,1010"},
                   {"3,@,@,3,3", "σ$Sbt$Z,@,@,,", "1110,@,@,1110,1110"},
                   {"2,@,@,3,3", "   曲げ,@,@,,", "1011,@,@,1011,1011"},
                   {"3,@,@,3,3", "圧縮応力度,@,@,140,185", "1010,@,@,1010,1010"},
                   {"3,@,@,3,3", "σ$Sba$Z,@,@,,", "1110,@,@,1110,1110"},
                   {"2,@,@,2,@", " 軸方向力,@,@, (1) 軸方向力が引張の場合,@", "1011,@,@,1011,@"},
                   {"2,@,@,2,@", " 及び,@,@,        | σ$St$Z - σ$Sbt$Z | ≦ σ$Sta$Z,@", "1010,@,@,1010,@"},
                   {"2,@,@,2,@", " 曲げモーメントを,@,@,,@", "1010,@,@,1010,@"},
                   {"2,@,@,2,@", " 同時に受ける,@,@, (2) 軸方向力が圧縮の場合,@", "1010,@,@,1010,@"},
                   {"2,@,@,2,@", " 部材の照査,@,@,        σ/σ$Sca$Z + σ$Sbc$Z/σ$Sba$Z ≦ 1.0,@", "1010,@,@,1010,@"},
                   {"2,@,@,2,@", ",@,@,,@", "1110,@,@,1110,@"},
               });
}

// An H pile buckles about its weak axis: the calculation takes r about
// that axis whichever axis the pile bends about, and the legend says so.
void allowable_legend(const Report& rp) {
    // One row of H piles takes each axis with its own length: the one of the
    // larger l/r.
    const bool h_pile = rp.kozo_sw == 0 && rp.hkui_sw == 1;
    // The note CW_KORK09.PFM in make_pfm_kui.cpp uses the same test, so both must change together
    // to name the same axis.
    const bool two_axes = h_pile && standards::pile_head_free_to_turn(rp.kozo_sw, rp.kui_hon);
    // two_axes implies h_pile, so it has to be asked first; otherwise the line for the larger l/r
    // would never be chosen.
    pfm_text("CW_KSHO8.PFM", {"", "        ここに", "          lr = l/r", "          l    : 有効座屈長       (m)",
                              two_axes ? "          r    : l/r の大きい軸の断面二次半径 (m)"
                              : h_pile ? "          r    : 弱軸まわりの断面二次半径 (m)"
                                       : "          r    : 断面二次半径     (m)",
                              "          σ   : 軸方向圧縮応力度      σ   = N/A",
                              "          σ$St$Z  : 軸方向引張応力度      σ$St$Z  = N/A",
                              "          σ$Sbc$Z : 曲げ圧縮応力度        σ$Sbc$Z = M/Z",
                              "          σ$Sbt$Z : 曲げ引張応力度        σ$Sbt$Z = M/Z",
                              "          N    : 軸方向力        (kN)", "          M    : 曲げモーメント (kN・m)",
                              "          A    : 断面積          (m$U2$Z)", "          Z    : 断面係数        (m$U3$Z)"});
}

}  // namespace

// Each template is written on every run whatever the pile type, and the document pages then pick
// theirs by file name.
void make_pfm_ksho(Report& rp) {
    design_conditions();
    layer_tables("CW_KSHO2.PFM", "CW_KSHO3.PFM", 7, "23,8,9,7,8,11,10",
                 {"$00,層厚 L,杭径 D,厚み t,断面積,断面二次,断面係数", ",,,,A,モーメント,Z",
                  ",(m),(mm),(mm),(cm$U2$Z),I (cm$U4$Z),(cm$U3$Z)"},
                 "$00,$03 ,$04 ,$05 ,$06 ,$07 ,$08 ", "3,1,1,1,1,1,1");
    // The H-pile layers use the slots $00 and $03 to $07 like the pipe's, but have no section
    // modulus, hence six columns.
    layer_tables("CW_KSH22.PFM", "CW_KSH23.PFM", 6, "24,10,10,10,10,12",
                 {"$00,層 厚 L,高 さ H,幅 B,断 面 積,断面二次", ",,,,A,モーメント", ",(m),(mm),(mm),(cm$U2$Z),I (cm$U4$Z)"},
                 "$00,$03 ,$04 ,$05 ,$06 ,$07 ", "3,1,1,1,1,1");
    section_table(rp, "CW_KSHO5.PFM", {ROW_D, ROW_L, ROW_LT, ROW_KAKU, ROW_X, ROW_T1, ROW_A1, ROW_I1, ROW_R1});
    // Only the four H dimensions have new slots, with the second pile row 10 higher. Area, moment
    // of inertia and reduction rate reuse $07, $08 and $13 of the pipe table.
    section_table(rp, "CW_KSH25.PFM",
                  {"高  さ              (mm),$61 ,$71 ", "幅                  (mm),$62 ,$72 ",
                   "ウェブ厚            (mm),$63 ,$73 ", "フランジ厚          (mm),$64 ,$74 ", ROW_L, ROW_LT, ROW_KAKU,
                   ROW_X, "断面積             (cm$U2$Z),$07 ,$27 ", "断面二次モーメント (cm$U4$Z),$08 ,$28 ",
                   "断面諸元の低減率 　　(%),$13 ,$33 "});
    design_conditions_joint();
    section_table(rp, "CW_KSHO7.PFM",
                  {ROW_D, ROW_L, ROW_LJ, ROW_LT, ROW_KAKU, ROW_X, ROW_T1, ROW_A1, ROW_I1, ROW_R1, ROW_T2, ROW_A2, ROW_I2,
                   ROW_R2});
    allowable_title(rp);
    allowable_table(rp);
    allowable_legend(rp);
    // The templates come in pairs for each member name, with one value or two in the kind cell.
    sheet_pile_conditions("CW_KSH10.PFM", "矢板", "$00  ");
    sheet_pile_conditions("CW_KSH11.PFM", "矢板", "$00  $01");
    sheet_pile_conditions("CW_KSH12.PFM", "杭", "$00  ");
    sheet_pile_conditions("CW_KSH13.PFM", "杭", "$00  $01");
}
