// The template family of the limit-state curtain-wall chapter: page
// templates and overlay figures of fixed text, written by make_pfm_dkg in
// the order of dkg_index(), and the writers of each file.
#pragma once

#include <initializer_list>
#include <vector>

struct DkgRow {
    const char* align;
    const char* cells;
    const char* border;
};

// The table head line: rows, columns shown, group and, when not -1, f.
struct DkgHead {
    int rows, cols, group, f = -1;
};

// A table template: name line, head line, widths, the rows and, when
// `further` is given, the one further border line after the last row.
// With `left_out` (a cell's place, from 0) every row below the title row
// goes without that cell: the earthquake-only form of a table of both the
// wave and the earthquake case, without its wave column.
void put_dkg_table(const char* name, DkgHead head, const char* widths, const std::vector<DkgRow>& rows,
                   const char* further, int left_out = -1);
// An overlay figure: its name line, then the size line and the commands
// exactly as given (a repeated size line included).
void put_dkg_figure(const char* name, std::initializer_list<const char*> lines);

// One file of the family and the writer that creates it under its name.
struct DkgFile {
    const char* name;
    void (*write)(const char* name);
};
// The family in the order it is written.
const std::vector<DkgFile>& dkg_index();

// Design conditions and section forces.
void ws_dkg00(const char* name);
void cw_dkg01(const char* name);
void cw_dkg02(const char* name);
void cw_dkg13(const char* name);
void cw_dkg14(const char* name);
void cw_dkg15(const char* name);
void cw_dkg16(const char* name);

// Member checks: formula pages, figures and check tables.
void cw_dkg03(const char* name);
void cw_dkg04(const char* name);
void cw_dkg05(const char* name);
void cw_dkg06(const char* name);
void cw_dkg07(const char* name);
void cw_dkg08(const char* name);
void cw_dkg09(const char* name);
void cw_dkg10(const char* name);
void cw_dkg11(const char* name);
void cw_dkg12(const char* name);
void cw_dkg17(const char* name);
void cw_dkg18(const char* name);
void cw_dkg19(const char* name);
void cw_dkg20(const char* name);
void cw_dkg03_fig(const char* name);
void cw_dkg05_fig(const char* name);
void cw_dkg06_fig(const char* name);
void cw_dkg25(const char* name);
void cw_dkg26(const char* name);
void cw_dkg27(const char* name);
void cw_dkg25_fig(const char* name);
void cw_dkg27_fig(const char* name);
void cw_dkg30(const char* name);
void cw_dkg31(const char* name);
void cw_dkg32(const char* name);

// Fatigue checks.
void cw_dkh00(const char* name);
void cw_dkh00_fig(const char* name);
void cw_dkh01(const char* name);
void cw_dkh02(const char* name);
void cw_dkh03(const char* name);
void cw_dkh04(const char* name);
void cw_dkh05(const char* name);
void cw_dkh06(const char* name);
void cw_dkh07(const char* name);
void cw_dkh08(const char* name);
void cw_dkh09(const char* name);
void cw_dkh10(const char* name);
void cw_dkh11(const char* name);
void cw_dkh12(const char* name);
void cw_dkh13(const char* name);
void cw_dkh14(const char* name);
void cw_dkh15(const char* name);
void cw_dkh16(const char* name);
void cw_dkh17(const char* name);
void cw_dkh18(const char* name);
void cw_dkh19(const char* name);
void cw_dkh20(const char* name);
