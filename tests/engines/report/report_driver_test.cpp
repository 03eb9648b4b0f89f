// The report generator's fixed order and its choices by the structure
// flags, the grade names, and the result-summary templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "report.h"
#include "kernel/report_test_util.h"

namespace {

using report_test::crlf;

// The writers and progress points the driver takes for these flags.
std::vector<std::string> taken(const Report& rp) {
    // Nothing is run here: each entry's when() is evaluated against rp and only its label is kept,
    // in table order, so a plain Report with a few flags set is enough and no input files are
    // needed.
    std::vector<std::string> out;
    for (const auto& s : report_steps()) {
        if (!s.when(rp)) continue;
        // An entry with no run function is a progress point and is recorded by its number, as in
        // "hook 100". An entry with one is recorded by name, so the two kinds interleave in a
        // single list.
        out.push_back(s.run ? s.name : "hook " + std::to_string(s.hook));
    }
    return out;
}

// All seven parameters are int, so swapped arguments still compile; keep to the order kozo, kei,
// rows, sekkei, n_yat, n_jisin, tagai. Fields not set here keep the defaults of Report.
Report flags(int kozo, int kei, int rows, int sekkei, int n_yat, int n_jisin, int tagai) {
    Report rp;
    rp.kozo_sw = kozo;
    rp.kei_sw = kei;
    rp.kui_hon = rows;
    rp.sekkei_sw = sekkei;
    rp.n_yat = n_yat;
    rp.n_jisin = n_jisin;
    rp.tagai.n = tagai;
    return rp;
}

TEST(ReportOrder, CurtainTypeDisplacementMethodAllowableStress) {
    // The whole vector is compared, so an added, dropped or moved step fails the test. With two
    // rows and all three counts at 1, hooks 0 to 13 appear in ascending order, with 100, 108 and
    // 112 set among them.
    const std::vector<std::string> expected = {
        "hook 100", "make_pfm_all", "make_pdt_skj", "hook 0", "make_dan_model", "make_pdt_hat", "hook 1",
        "make_pdt_yat", "hook 2", "make_pdt_dsa", "hook 3", "make_pdt_blk", "hook 4", "make_pdt_dmv", "hook 5",
        "make_pdt_gaip", "make_pdt_gai", "hook 6", "make_zm_knt", "hook 7", "read_kuihan_hni", "read_kuihan2_sik",
        "make_pfm_sij", "make_pfm_sym", "hook 108", "make_pdt_kui", "hook 8", "hook 9", "make_pdt_sij", "hook 10",
        "make_pdt_sym", "hook 11", "read_cwall2_sik", "hook 112", "make_pfm_kfk", "make_pfm_cwdm",
        "make_pdt_kfk", "hook 12", "make_pdt_cwd", "hook 13", "make_gsnplt", "make_pdt_gtc", "make_pdt_nir",
        "make_kekka_dat"};
    EXPECT_EQ(taken(flags(0, 0, 2, 0, 1, 1, 1)), expected);
}

TEST(ReportOrder, FreeStandingGroundMethodLimitState) {
    // With the counts at 0, hooks 2, 3 and 5 drop out together with the writers they follow in the
    // list above. Hooks 9 and 13 do not depend on a writer of their own: 13 stays although
    // make_pdt_cwd is not taken.
    const std::vector<std::string> expected = {
        "hook 100", "make_pfm_all", "make_pdt_skj", "hook 0", "make_dan_model", "make_pdt_hat", "hook 1",
        "make_pdt_blk", "hook 4", "make_pdt_gai", "hook 6", "make_zm_knt", "hook 7", "read_kuihan_kkn",
        "make_pfm_sij", "make_pfm_sym", "hook 108", "make_pdt_cyn_kkn", "hook 8", "hook 9", "make_pdt_sij", "hook 10",
        "make_pdt_sym", "hook 11", "read_cwall2_sik", "hook 112", "make_pfm_gkt_ws", "make_pfm_dkg",
        "make_pdt_kfk_ls_ws", "hook 12", "hook 13", "make_gsnplt", "make_kekka_dat"};
    EXPECT_EQ(taken(flags(1, 3, 1, 1, 0, 0, 0)), expected);
    EXPECT_EQ(taken(flags(1, 4, 1, 1, 0, 0, 0)), expected);  // methods 3 and 4 take one path
}

// Matches the whole name, so "make_pdt_cwd" is not found in a list that holds only
// "make_pdt_cwd_ls".
bool has(const std::vector<std::string>& v, const char* name) { return std::find(v.begin(), v.end(), name) != v.end(); }

TEST(ReportOrder, ChoicesByMethodAndStructure) {
    // These cases check presence and absence only, not order, and a step in neither list is left
    // unchecked. The first case has two rows and still expects no make_pdt_gtc, so two rows alone
    // do not bring that step in.
    struct {
        const char* what;
        Report rp;
        std::vector<const char*> in, out;
    } cases[] = {
        {"frame method, limit state", flags(0, 1, 2, 1, 0, 0, 0),
         {"read_kuihan_frm", "read_kuihan2_sik", "read_frm_sgn", "read_frm_dat", "make_pdt_kui", "make_pfm_gkt",
          "make_pdt_kfk_ls", "make_pdt_cwd_ls", "make_pdt_nir"},
         {"make_pdt_gtc", "make_pdt_cwd", "make_pfm_kfk", "make_pfm_cwdm"}},
        {"Chang's method, allowable stress", flags(1, 2, 1, 0, 0, 0, 0),
         {"read_kuihan_chn", "read_kuihan2_sik", "make_pdt_cyn_chn", "make_pfm_kfk_ws", "make_pfm_cwdm",
          "make_pdt_kfk"},
         {"make_pdt_nir", "make_pdt_dmv", "make_pdt_cwd", "read_frm_sgn", "make_pdt_kui"}},
        {"one pile row, no rigid-body check", flags(0, 0, 1, 0, 0, 0, 0), {"make_pdt_dmv", "make_pdt_cwd"},
         {"make_pdt_gtc", "make_pdt_yat", "make_pdt_dsa", "make_pdt_gaip"}},
    };
    for (const auto& c : cases) {
        auto t = taken(c.rp);
        for (const char* n : c.in) EXPECT_TRUE(has(t, n)) << c.what << ": " << n;
        for (const char* n : c.out) EXPECT_FALSE(has(t, n)) << c.what << ": " << n;
    }
}

TEST(ReportDriver, GradeNames) {
    // With kozo 0, hkui 0 gives the SKK names; with hkui 1, hko decides, 0 giving SHK with a
    // trailing M and 1 giving SS.
    struct {
        int kozo, hkui, hko;
        const char *n400, *n490;
    } cases[] = {
        {1, 1, 1, "SKY400", "SKY490"},  // free-standing: whatever the pile kind
        {1, 0, 0, "SKY400", "SKY490"},   {0, 0, 1, "SKK400", "SKK490"},
        {0, 1, 0, "SHK400M", "SHK490M"}, {0, 1, 1, "SS400", "SS490"},
    };
    for (const auto& c : cases) {
        Report rp;
        rp.kozo_sw = c.kozo;
        rp.hkui_sw = c.hkui;
        rp.hko_sw = c.hko;
        set_kou_nm(rp);
        EXPECT_EQ(rp.kou_nm400, c.n400);
        EXPECT_EQ(rp.kou_nm490, c.n490);
    }
}

TEST(ReportDriver, SwitchFileFirstToken) {
    struct {
        std::string bytes;
        // Leading blanks, text after the number, a missing line end and a minus sign are all
        // accepted.
        int expected;
    } cases[] = {{"0\r\n", 0}, {"1\r\n", 1}, {"  2 grade names\r\n", 2}, {"-1", -1}};
    for (const auto& c : cases) {
        report_test::InFolder dir;
        // The name is in capitals here and in mixed case in the next test, so read_hko_name has to
        // find the file under both spellings.
        dir.put("HKO_NAME.DAT", c.bytes);
        Report rp;
        // -7 is none of the expected values, so a read that leaves the field untouched cannot
        // pass.
        rp.hko_sw = -7;
        read_hko_name(rp);
        EXPECT_EQ(rp.hko_sw, c.expected) << c.bytes;
    }
}

// The switch is an installed file edited by hand: a first token that is not
// a plain integer stops the run naming the file, the line and the value.
// Read as before (strtol, a non-number as 0), "0x1F" and "x" chose the
// "SHK" grade names and "1e309" or "1.2.3" the "SS" ones without a word.
TEST(ReportDriver, SwitchFileThatIsNoIntegerStops) {
    // 1e308 fits a double and 1e309 overflows it, yet both must be refused. 99999999999 is all
    // digits but too large for a 32-bit int. The empty file gets a different message, that the
    // value is missing, not that it is wrong.
    struct {
        const char* bytes;
        const char8_t* message;
    } cases[] = {
        {"1e309\r\n", u8"の 1 行目の 1 番目の値 \"1e309\" が正しくありません。"},
        {"1e308\r\n", u8"の 1 行目の 1 番目の値 \"1e308\" が正しくありません。"},
        {"0x1F\r\n", u8"の 1 行目の 1 番目の値 \"0x1F\" が正しくありません。"},
        {"1e\r\n", u8"の 1 行目の 1 番目の値 \"1e\" が正しくありません。"},
        {"1.2.3\r\n", u8"の 1 行目の 1 番目の値 \"1.2.3\" が正しくありません。"},
        {"x\r\n", u8"の 1 行目の 1 番目の値 \"x\" が正しくありません。"},
        {"99999999999\r\n", u8"の 1 行目の 1 番目の値 \"99999999999\" が正しくありません。"},
        {"", u8"の 1 行目の 1 番目の値がありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        report_test::InFolder dir;
        dir.put("Hko_name.dat", c.bytes);
        Report rp;
        // The call ends the process, so EXPECT_EXIT runs it in a child and matches the child's
        // exit code and stderr. The file label and the message must be adjacent, but other text
        // may surround them.
        EXPECT_EXIT(read_hko_name(rp), ::testing::ExitedWithCode(1),
                    ::testing::HasSubstr(tqr::test::u8s(u8"報告書作成用ファイル(Hko_name.dat)") + tqr::test::u8s(c.message)));
    }
}

// The first line holds six widths; then come ten groups of three lines, the middle one holding the
// cells. Each right-hand placeholder is its left-hand partner plus 16: $00 pairs with $16 and $15
// with $31. An @ takes the same position in all three lines of its group.
const std::string two_row_body =
    crlf({"8,8,8,18,8,18", "3,@,3,@,3,@", ",@,$00,@,$16,@", "1111,@,1111,@,1111,@", "3,3,3,3,3,3",
          "応力度,前  杭,$01,$02,$17,$18", "1011,1111,1111,1111,1111,1111", "3,3,3,3,3,3", ",後  杭,$03,$04,$19,$20",
          "1110,1111,1111,1111,1111,1111", "3,3,3,@,3,@", "変位量,杭  頭,$05,@,$21,@", "1111,1111,1111,@,1111,@",
          "3,3,3,3,3,3", "支持力,,$06,$07,$22,$23", "1011,1011,1011,1011,1011,1011", "3,3,3,3,3,3",
          ",前  杭,,$08,,$24", "1010,1010,1110,1110,1110,1110", "3,3,3,3,3,3", ",,$09,$10,$25,$26",
          "1010,1110,1111,1111,1111,1111", "3,3,3,3,3,3", ",,$11,$12,$27,$28", "1010,1011,1011,1011,1011,1011",
          "3,3,3,3,3,3", ",後  杭,,$13,,$29", "1010,1010,1110,1110,1110,1110", "3,3,3,3,3,3", ",,$14,$15,$30,$31",
          "1110,1110,1111,1111,1111,1111"});

// Five widths and six groups. The placeholders keep their two-row numbers: $05 is still the
// displacement although $03 and $04 are gone, so closing the gaps would break the shared
// numbering.
const std::string one_row_body =
    crlf({"8,8,18,8,18", "3,3,@,3,@", ",$00,@,$16,@", "1111,1111,@,1111,@", "3,3,3,3,3", "応力度,$01,$02,$17,$18",
          "1011,1111,1111,1111,1111", "3,3,@,3,@", "変位量,$05,@,$21,@", "1111,1111,@,1111,@", "3,3,3,3,3",
          "支持力,$06,$07,$22,$23", "1011,1011,1011,1011,1011", "3,3,3,3,3", ",,$08,,$24", "1010,1110,1110,1110,1110",
          "3,3,3,3,3", ",$09,$10,$25,$26", "1110,1111,1111,1111,1111"});

TEST(SummaryTemplates, ResultTablesByPileRows) {
    struct {
        // The first two numbers of head02 are the body's groups and columns: 10 and 6, or 6 and 5.
        // head03 gives two columns fewer over the very same body.
        int rows;
        const char *head02, *head03;
        const std::string& body;
    } cases[] = {{2, "10,6,1", "10,4,1", two_row_body}, {1, "6,5,1", "6,3,1", one_row_body}};
    for (const auto& c : cases) {
        report_test::InFolder dir;
        Report rp;
        rp.kui_hon = c.rows;
        make_pfm_kek(rp);
        EXPECT_EQ(dir.get("CW_KEK00.PFM"), crlf({"CW_KEK00.PFM", "1", "【 計算結果一覧 】"}));
        // The placeholder is padded with 27 carets to 30 characters in all.
        EXPECT_EQ(dir.get("CW_KEK01.PFM"), crlf({"CW_KEK01.PFM", "2", "", "$00" + std::string(27, '^')}));
        // The body is appended directly, which relies on crlf ending its last line as well.
        EXPECT_EQ(dir.get("CW_KEK02.PFM"), crlf({"CW_KEK02.PFM", c.head02}) + c.body) << c.rows;
        EXPECT_EQ(dir.get("CW_KEK03.PFM"), crlf({"CW_KEK03.PFM", c.head03}) + c.body) << c.rows;
    }
}

TEST(SummaryTemplates, LoadListRow) {
    report_test::InFolder dir;
    Report rp;
    make_pfm_kju(rp);
    // The blank after $01 is part of the expected bytes, so an editor that trims inside strings
    // would break this test.
    EXPECT_EQ(dir.get("WS_KJU01.PFM"),
              crlf({"WS_KJU01.PFM", "1,2,1", "12,12", "3,1", "$00,$01 ", "1111,1111", "1111,1111"}));
}

}  // namespace
