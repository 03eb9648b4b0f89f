// The pile data pages, written for piles and for sheet piles alike: what
// the two writers share.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

// `rows`, the pile rows the pages show, or a fatal stop with `short_text`
// when the records hold fewer rows.
int ksho_rows(const Report& rp, int rows, const char* short_text);
// Whether either pile row has a joint.
bool ksho_any_joint(const Report& rp);
// Driving method and Young's modulus of the design conditions.
void put_ksho_drive(const Report& rp, FILE* fp);
// Column r of the constants before corrosion: the row name, the pipe part
// (slots 20 r + 1 to 20 r + 8 and 20 r + 13), and the joint part (slots
// 20 r + 9 to 20 r + 12 and 20 r + 14, bars where the row has no joint).
void put_kua_pipe(const Report& rp, FILE* fp, int r);
void put_kua_joint(const Report& rp, FILE* fp, int r);
// The opening of the table of constants before corrosion: its heading
// between empty lines and the table page.
void put_kua_open(FILE* fp, const char* head, const char* page);
// Pages of the constants after corrosion: the table page of a row, the
// page of a layer, whether the layer label ends in a line end of its own
// (an empty line follows it), the fatal stop when a row's lists hold fewer
// layers than its count.
struct KubPages {
    const char* row_page;
    const char* layer_page;
    bool label_line;
    const char* short_text;
};
// The constants after corrosion of every pile row, layer by layer, under
// their section heading.
void put_kub_layers(const Report& rp, FILE* fp, int rows, const KubPages& pages);
// Under the layers: the local-buckling limits of every corroded layer (a
// check per row), a pipe wall below the handling minimum and centre
// spacings below 2.5 D (pile types only; noted for the summary), and that
// no scour allowance is included.
void put_ksho_limits(const Report& rp, FILE* fp, int rows);
// The local-buckling limits alone, under the layers of a sheet-pile wall:
// its pipes are walls of the same tubes, held to the same upper limits.
void put_ksho_local_limits(const Report& rp, FILE* fp, int rows);
// Every topic those notes are listed under in the result summary.
std::vector<std::string> ksho_note_topics();
