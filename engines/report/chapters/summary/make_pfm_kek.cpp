// Page templates of the result summary, which tqrrlt places after this
// run: the summary heading, the case-group heading and the result table of
// two load cases side by side (KEK02) or of the first case only (KEK03);
// then the list of every check of the report: its heading (KEK04), its
// column heads (KEK05), one row per check (KEK06), the overall verdict
// (KEK07) and a line naming the pages of each failed check (KEK08).
#include "report.h"

namespace {

struct Row {
    const char* align;
    const char* cells;
    const char* border;
};

// Two pile rows: front and rear pile, a pile-name column.
const Row two_rows[] = {
    {"3,@,3,@,3,@", ",@,$00,@,$16,@", "1111,@,1111,@,1111,@"},
    {"3,3,3,3,3,3", "応力度,前  杭,$01,$02,$17,$18", "1011,1111,1111,1111,1111,1111"},
    {"3,3,3,3,3,3", ",後  杭,$03,$04,$19,$20", "1110,1111,1111,1111,1111,1111"},
    {"3,3,3,@,3,@", "変位量,杭  頭,$05,@,$21,@", "1111,1111,1111,@,1111,@"},
    {"3,3,3,3,3,3", "支持力,,$06,$07,$22,$23", "1011,1011,1011,1011,1011,1011"},
    {"3,3,3,3,3,3", ",前  杭,,$08,,$24", "1010,1010,1110,1110,1110,1110"},
    {"3,3,3,3,3,3", ",,$09,$10,$25,$26", "1010,1110,1111,1111,1111,1111"},
    {"3,3,3,3,3,3", ",,$11,$12,$27,$28", "1010,1011,1011,1011,1011,1011"},
    {"3,3,3,3,3,3", ",後  杭,,$13,,$29", "1010,1010,1110,1110,1110,1110"},
    {"3,3,3,3,3,3", ",,$14,$15,$30,$31", "1110,1110,1111,1111,1111,1111"},
};

// One pile row: no pile-name column.
const Row one_row[] = {
    {"3,3,@,3,@", ",$00,@,$16,@", "1111,1111,@,1111,@"},
    {"3,3,3,3,3", "応力度,$01,$02,$17,$18", "1011,1111,1111,1111,1111"},
    {"3,3,@,3,@", "変位量,$05,@,$21,@", "1111,1111,@,1111,@"},
    {"3,3,3,3,3", "支持力,$06,$07,$22,$23", "1011,1011,1011,1011,1011"},
    {"3,3,3,3,3", ",,$08,,$24", "1010,1110,1110,1110,1110"},
    {"3,3,3,3,3", ",$09,$10,$25,$26", "1110,1111,1111,1111,1111"},
};

// The result table; `cols` columns shown of the widths line.
template <size_t N>
void put_result_table(const char* name, const Row (&rows)[N], int cols, const char* widths) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, static_cast<int>(N), cols, 1);
    pfm_widths(fp, widths);
    for (const Row& r : rows) pfm_row(fp, r.align, r.cells, r.border);
    rep_close(fp, name);
}

// The check list: check, governing case, value and limit with the digits
// of their page, their unit, ratio, verdict and the page it stands on.
constexpr const char* CHECK_WIDTHS = "21,21,9,9,6,6,4,6";

void put_check_table(const char* name, const char* align, const char* cells) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 1, 8, 1);
    pfm_widths(fp, CHECK_WIDTHS);
    pfm_row(fp, align, cells, "1111,1111,1111,1111,1111,1111,1111,1111");
    rep_close(fp, name);
}

}  // namespace

void make_pfm_kek(Report& rp) {
    pfm_text("CW_KEK00.PFM", {"【 計算結果一覧 】"});
    pfm_text("CW_KEK01.PFM", {"", "$00^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    if (rp.kui_hon == 2) {
        put_result_table("CW_KEK02.PFM", two_rows, 6, "8,8,8,18,8,18");
        put_result_table("CW_KEK03.PFM", two_rows, 4, "8,8,8,18,8,18");
    } else {
        put_result_table("CW_KEK02.PFM", one_row, 5, "8,8,18,8,18");
        put_result_table("CW_KEK03.PFM", one_row, 3, "8,8,18,8,18");
    }
    pfm_text("CW_KEK04.PFM", {"", "【 検討項目別の判定 】"});
    put_check_table("CW_KEK05.PFM", "3,3,3,3,3,3,3,3", "検討項目,検討ケース,計算値,許容値,単位,比,判定,記載頁");
    put_check_table("CW_KEK06.PFM", "2,2,1,1,3,1,3,3", "$00,$01,$02,$03,$07,$04,$05,$06");
    pfm_text("CW_KEK07.PFM", {"", "$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    pfm_text("CW_KEK08.PFM", {"  $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
}
