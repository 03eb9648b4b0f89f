// The load-combination tables of the pile-head load patterns: a title row,
// the head, and per pile and force component the permanent load with its
// factor, the variable load with its factor and the design value.
// CW_CHK11 adds a second row per component for the loads of the other
// external forces. The one-row forms leave out the pile-label column; the
// sheet-pile forms keep the V rows of the front pile only. CW_CHK12 and
// CW_CHK13 are the row of one design value under a table of either kind.
#include <string>

#include "gkt.h"
#include "gcc12_string_warnings.h"

namespace {

const char* const COMP_NM[3] = {"V", "H", "M"};

// The slot texts "$NN " of every pile, component and value.
TQR_GCC12_STRING_WARNINGS_OFF
struct Slots {
    std::string s[60];
    Slots() {
        for (int i = 0; i < 60; ++i) s[i] = "$" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ";
    }
};
TQR_GCC12_STRING_WARNINGS_ON
TQR_GCC12_STRING_WARNINGS_OFF
const Slots& slot() {
    static const Slots s;
    return s;
}
TQR_GCC12_STRING_WARNINGS_ON
const char* val(int pile, int comp, int k) { return slot().s[(pile * 3 + comp) * 10 + k].c_str(); }

const char* pile_label(int pile) { return pile == 0 ? "$95" : "$96"; }

PfmRow title_row() {
    return {{"2", "$99", "0100"}, PFM_JOIN, PFM_JOIN, PFM_JOIN, PFM_JOIN, PFM_JOIN, PFM_JOIN};
}

// ---- CW_CHK10 ----

std::vector<PfmRow> chk10_rows(bool ws) {
    std::vector<PfmRow> rows = {
        title_row(),
        {{"3", "", "1111"}, {"3", "", "1111"}, {"3", "永久荷重", "1111"}, PFM_JOIN, {"3", "変動荷重", "1111"},
         PFM_JOIN, {"3", "", "1111"}},
    };
    static const char* const first_border[3] = {"1011", "1010", "1110"};
    for (int p = 0; p < 2; ++p) {
        for (int b = 0; b < 3; ++b) {
            rows.push_back({{"3", b == 1 ? pile_label(p) : "", first_border[b]},
                            {"3", COMP_NM[b], "1111"},
                            {"1", val(p, b, 0), "1111"},
                            {"1", val(p, b, 1), "1111"},
                            {"1", val(p, b, 2), "1111"},
                            {"1", val(p, b, 3), "1111"},
                            {"1", val(p, b, 8), "1111"}});
            if (ws) return rows;
        }
    }
    return rows;
}

// ---- CW_CHK11 ----

PfmRow chk11_first(int p, int b) {
    const char* label = b == 0 ? pile_label(p) : "";
    PfmRow r = {{"3", label, b == 0 ? "1011" : "1010"}, {"3", COMP_NM[b], "1011"}};
    for (int k = 0; k < 4; ++k) r.push_back({"1", val(p, b, k), "1011"});
    r.push_back({"1", "", "1011"});
    return r;
}

PfmRow chk11_second(int p, int b) {
    PfmRow r = {{"3", "", b == 2 ? "1110" : "1010"}, {"3", "", "1110"}};
    for (int k = 4; k < 8; ++k) r.push_back({"1", val(p, b, k), "1110"});
    r.push_back({"1", val(p, b, 8), "1110"});
    return r;
}

std::vector<PfmRow> chk11_rows(bool ws) {
    std::vector<PfmRow> rows = {
        title_row(),
        {{"3", "", "1011"}, {"3", "", "1011"}, {"3", "永久荷重", "1111"}, PFM_JOIN, {"3", "変動荷重", "1111"},
         PFM_JOIN, {"3", "", "1011"}},
        {{"3", "", "1110"}, {"3", "", "1110"}, {"3", "", "1111"}, PFM_JOIN, {"3", "", "1111"}, PFM_JOIN,
         {"3", "", "1110"}},
    };
    for (int p = 0; p < 2; ++p) {
        for (int b = 0; b < 3; ++b) {
            rows.push_back(chk11_first(p, b));
            rows.push_back(chk11_second(p, b));
            if (ws) return rows;
        }
    }
    return rows;
}

// ---- CW_CHK12, CW_CHK13 ----
// A design value's own row under a table, the pile's name at $97 and the
// value's at $98; CW_CHK13 in two lines as CW_CHK11.

std::vector<PfmRow> chk12_rows() {
    PfmRow r = {{"3", "$97", "1111"}, {"3", "$98", "1111"}};
    for (int k : {0, 1, 2, 3, 8}) r.push_back({"1", slot().s[k].c_str(), "1111"});
    return {r};
}

std::vector<PfmRow> chk13_rows() {
    PfmRow first = {{"3", "$97", "1011"}, {"3", "$98", "1011"}};
    for (int k = 0; k < 4; ++k) first.push_back({"1", slot().s[k].c_str(), "1011"});
    first.push_back({"1", "", "1011"});
    PfmRow second = {{"3", "", "1110"}, {"3", "", "1110"}};
    for (int k = 4; k < 8; ++k) second.push_back({"1", slot().s[k].c_str(), "1110"});
    second.push_back({"1", slot().s[8].c_str(), "1110"});
    return {first, second};
}

void write_table(const char* name, int declared, bool two_rows, const std::vector<PfmRow>& rows,
                 const char* closing) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, declared, two_rows ? 7 : 6, 1);
    pfm_widths(fp, two_rows ? "8,3,12,6,12,6,12" : "3,12,6,12,6,12");
    put_pfm_rows(fp, rows, !two_rows, closing);
    rep_close(fp, name);
}

}  // namespace

void put_chk_tables(int rows, bool ws) {
    const bool two = rows == 2 && !ws;
    // Each row shown: the title, the head, three components per pile row
    // (two lines each in CW_CHK11); the sheet-pile form its V rows only.
    const int n10 = ws ? rows + 2 : 3 * rows + 2;
    const int n11 = ws ? 2 * rows + 3 : 6 * rows + 3;
    write_table("CW_CHK10.PFM", n10, two, chk10_rows(ws), "1110,1111,1111,1111,1111,1111,1111");
    write_table("CW_CHK11.PFM", n11, two, chk11_rows(ws), "1110,1110,1110,1110,1110,1110,1110");
    write_table("CW_CHK12.PFM", 1, two, chk12_rows(), "1110,1111,1111,1111,1111,1111,1111");
    write_table("CW_CHK13.PFM", 2, two, chk13_rows(), "1110,1110,1110,1110,1110,1110,1110");
}
