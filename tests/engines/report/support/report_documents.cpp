/*
 * Works out which documents a run should produce and under what names and titles, from a set of
 * flags that can be read back from the run's own result files. run_flags fills a ReportFlags from
 * a folder, expected_documents turns the flags into a sorted list, and expected_pdt_names keeps
 * just the names of that list. The readers depend on the process's working directory, which is
 * switched for the length of run_flags and put back on return.
 */
#include "report_documents.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "report.h"

namespace fs = std::filesystem;

namespace report_test {

namespace {

bool pile_method(int kei) { return kei == 0 || kei == 1; }

// Pads the number to two digits, so 8 with "HAN" gives "CW_08HAN.PDT" and name order follows
// number order up to 99.
std::string numbered(int nn, const char* code) {
    char name[32];
    std::snprintf(name, sizeof name, "CW_%02d%s.PDT", nn, code);
    return name;
}

// The readers open bare names: the run's folder is made current for them.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& dir) {
        char buf[4096];
        old_ = ::getcwd(buf, sizeof buf) ? buf : ".";
        if (::chdir(dir.c_str()) != 0) std::perror("chdir");
    }
    ~CurrentFolder() {
        if (::chdir(old_.c_str()) != 0) std::perror("chdir");
    }
    // A copy would change the process-wide directory back a second time when it is destroyed.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::string old_;
};

bool has_file(const std::string& folder, const std::string& name) {
    // Both names are folded to upper case, so the match also holds on a case-sensitive file
    // system. The cast to unsigned char is needed because toupper is undefined for negative
    // values, which CP932 bytes can be.
    auto up = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    for (const auto& e : fs::directory_iterator(folder))
        if (up(e.path().filename().string()) == up(name)) return true;
    return false;
}

}  // namespace

std::vector<ExpectedDocument> expected_documents(const ReportFlags& f) {
    const bool piles = pile_method(f.kei_sw);
    const bool curtain = f.kozo_sw == 0;
    const int n = f.n_case;
    std::vector<ExpectedDocument> docs = {
        {"CW_00CHK.PDT", "入力データチェックリスト"},
        {"CW_00SKJ.PDT", "入力条件"},
        {"CW_01HAT.PDT", "波圧の算定"},
        {"CW_04BLK.PDT", "壁体重量の算定"},
        {"CW_06GAI.PDT", "外力の集計"},
        {numbered(n + 9, "SIJ"), "支持力の検討"},
        {numbered(n + 11, "KFK"), "杭とﾌｰﾁﾝｸﾞの結合計算"},
        {"CW_32KEK.PDT", "計算結果一覧"},
    };
    if (f.n_yat > 0) docs.push_back({"CW_02YAT.PDT", "揚圧力の算定"});
    if (f.n_jisin > 0) docs.push_back({"CW_03DSA.PDT", "動水圧の算定"});
    if (curtain) docs.push_back({"CW_05DMV.PDT", "ｶｰﾃﾝｳｫｰﾙ重量の算定"});
    if (f.n_tagai != 0) docs.push_back({"CW_05GAIP.PDT", "他外力"});
    if (piles) {
        docs.push_back({"CW_07KUI.PDT", "杭の諸元"});
    } else {
        docs.push_back({"CW_07CYN.PDT", "矢板の算出"});
    }
    // Per-case documents start at 08 and push the later chapters up: with n = 3 they take 08 to
    // 10, then NIR is 11, SIJ 12, SYM 13, KFK 14 and CWD 15. A number whose chapter is left out
    // stays unused.
    for (int i = 0; i < n; ++i) docs.push_back({numbered(i + 8, "HAN"), piles ? "杭反力/応力 " : "矢板の検討 ", true});
    // The sheet-pile chapters always write their embedment document; the
    // pile chapter only from the calculation's embedment records.
    if (!piles) {
        docs.push_back({numbered(n + 8, "NIR"), "根入れ部の検討"});
    } else if (f.embedment_records) {
        docs.push_back({numbered(n + 8, "NIR"), "杭の根入れ長"});
    }
    if (f.neg_friction) docs.push_back({numbered(n + 10, "SYM"), "負の周面摩擦の検討"});
    if (curtain) docs.push_back({numbered(n + 12, "CWD"), "カーテンウォールの断面計算"});
    if (curtain && f.kui_hon == 2 && f.kei_sw == 0) docs.push_back({"CW_31GTC.PDT", "上部工剛体チェック"});
    std::sort(docs.begin(), docs.end(),
              [](const ExpectedDocument& a, const ExpectedDocument& b) { return a.name < b.name; });
    return docs;
}

std::vector<std::string> expected_pdt_names(const ReportFlags& f) {
    std::vector<std::string> names;
    for (const auto& d : expected_documents(f)) names.push_back(d.name);
    return names;
}

ReportFlags run_flags(const std::string& folder) {
    ReportFlags f;
    // Looked up before the directory changes, because a relative folder would no longer resolve
    // afterwards.
    f.embedment_records = has_file(folder, "K_NEIRE.SIK") || has_file(folder, "K_TUGIT.SIK");
    CurrentFolder here(folder);
    Report rp;
    read_cwall_sik(rp);
    read_p_gairyk(rp);
    // The pile result reader is picked by kei_sw, so the common readers have to run first.
    switch (rp.kei_sw) {
        case 0: read_kuihan_hni(rp); break;
        case 1: read_kuihan_frm(rp); break;
        case 2: read_kuihan_chn(rp); break;
        default: read_kuihan_kkn(rp); break;
    }
    f.kozo_sw = rp.kozo_sw;
    f.kei_sw = rp.kei_sw;
    f.sekkei_sw = rp.sekkei_sw;
    f.kui_hon = rp.kui_hon;
    f.n_case = rp.n_case;
    f.n_yat = rp.n_yat;
    f.n_jisin = rp.n_jisin;
    f.n_tagai = rp.tagai.n;
    f.neg_friction = rp.gaibu.neg_f_umu[0] == 1;
    return f;
}

}  // namespace report_test
