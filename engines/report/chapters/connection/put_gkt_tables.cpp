// The design-value table (GKT_SYO1 head, GKT_SYO2 one pile row) and the
// pile-head dimension table (GKT_SNP1 head, GKT_SNP2 one pile row). With
// two pile rows a first column carries the row's name; the sheet-pile form
// of the design values shows the vertical forces only.
#include "gkt.h"

namespace {

// cols and widths describe the table as printed, so when drop_first is set they count one column
// fewer than the rows in body hold.
void table(const char* name, int rows, int cols, int f, const char* widths, const std::vector<PfmRow>& body,
           bool drop_first, const char* closing) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, rows, cols, 2, f);
    pfm_widths(fp, widths);
    put_pfm_rows(fp, body, drop_first, closing);
    rep_close(fp, name);
}

// put_gkt_snp fills slots $00 to $06 by number, whichever form was written, so a slot keeps its
// number even where the name column is left out.
void snp(bool two) {
    const std::vector<PfmRow> head = {{{"3", "杭No", "1111"},
                                       {"3", "D (mm)", "1111"},
                                       {"3", "l (mm)", "1111"},
                                       {"3", "d (mm)", "1111"},
                                       {"3", "p", "1111"},
                                       {"3", "d'(mm)", "1111"},
                                       {"3", "p'", "1111"}}};
    const std::vector<PfmRow> row = {{{"3", "$00", "1111"},
                                      {"1", "$01 ", "1111"},
                                      {"1", "$02 ", "1111"},
                                      {"1", "$03 ", "1111"},
                                      {"1", "$04 ", "1111"},
                                      {"3", "$05 ", "1111"},
                                      {"1", "$06 ", "1111"}}};
    const char* const widths = two ? "6,10,10,10,10,10,10" : "10,10,10,10,10,10";
    table("GKT_SNP1.PFM", 1, two ? 7 : 6, 0, widths, head, !two, nullptr);
    // The closing list has seven groups in both forms, one for each cell of the full row, and must
    // grow with it.
    table("GKT_SNP2.PFM", 1, two ? 7 : 6, -1, widths, row, !two, "1111,1111,1111,1111,1111,1111,1111");
}

void syo(bool two) {
    const std::vector<PfmRow> head = {
        {{"2", "$99", "0000"}, PFM_JOIN, PFM_JOIN, PFM_JOIN, PFM_JOIN},
        {{"3", "", "1011"}, {"3", "水平力", "1011"}, {"3", "鉛直力 +", "1011"}, {"3", "鉛直力 -", "1011"},
         {"3", "モーメント", "1011"}},
        {{"3", "", "1110"}, {"3", "H (kN)", "1110"}, {"3", "V (kN)", "1110"}, {"3", "V (kN)", "1110"},
         {"3", "M (kN・m)", "1110"}},
    };
    // Slots run H, V+, V-, M, while the stored values run V+, H, M, V-; put_gkt_syo does the
    // reordering, so a column moved here must keep its slot number.
    const std::vector<PfmRow> row = {
        {{"3", "$00", "1111"}, {"1", "$01 ", "1111"}, {"1", "$02 ", "1111"}, {"1", "$03 ", "1111"}, {"1", "$04 ", "1111"}}};
    const char* const widths = two ? "6,12,12,12,12" : "12,12,12,12";
    table("GKT_SYO1.PFM", 3, two ? 5 : 4, 0, widths, head, !two, nullptr);
    table("GKT_SYO2.PFM", 1, two ? 5 : 4, -1, widths, row, !two, "1111,1111,1111,1111,1111");
}

// The vertical forces V+ and V- alone.
void syo_ws() {
    const std::vector<PfmRow> head = {
        {{"2", "$99", "0000"}, PFM_JOIN},
        {{"3", "鉛直力 +", "1011"}, {"3", "鉛直力 -", "1011"}},
        {{"3", "V (kN)", "1110"}, {"3", "V (kN)", "1110"}},
    };
    // The forces keep the slot numbers they have in syo. Numbered from $00, they would receive the
    // pile name and H that put_gkt_syo writes to slots 0 and 1.
    const std::vector<PfmRow> row = {{{"1", "$02 ", "1111"}, {"1", "$03 ", "1111"}}};
    // The file names are those of syo, so put_gkt_syo can place either form without knowing which
    // was written; only one of the two may run.
    table("GKT_SYO1.PFM", 3, 2, 0, "12,12", head, false, nullptr);
    table("GKT_SYO2.PFM", 1, 2, -1, "12,12", row, false, "1111,1111");
}

}  // namespace

void put_gkt_tables(int rows, bool ws) {
    // Two rows give 7 and 5 columns, one row 6 and 4; a sheet-pile structure gets 6 and 2 whatever
    // its row count.
    const bool two = rows == 2 && !ws;
    snp(two);
    if (ws) {
        syo_ws();
    } else {
        syo(two);
    }
}
