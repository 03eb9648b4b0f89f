// The whole report of every bundled sample: the documents its flags call for
// and no other, each under its title, laid out by the viewer without a note
// and exported in that order; the templates and figures one file per name
// and the same bytes when the report is written again; and a run that lacks
// a result file it needs stops with the reader's message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report.h"
#include "support/chapter_harness.h"
#include "support/report_documents.h"
#include "tqr_text.h"

namespace fs = std::filesystem;

namespace {

using report_test::ReportFlags;
using report_test::SampleRun;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + " ";
    return s;
}

// The folder's file of this name, matched without regard to case ("" when none).
std::string find_file(const std::string& folder, const std::string& name) {
    for (const auto& e : fs::directory_iterator(folder))
        if (upper(e.path().filename().string()) == upper(name)) return e.path().string();
    return "";
}

// Templates and figures of the report generator (the check list's own page
// templates belong to the check-list engine, which is not run again).
bool report_template(const std::string& upper_name) {
    return (ends_with(upper_name, ".PFM") || ends_with(upper_name, ".PZK")) && upper_name.rfind("CHKLST", 0) != 0;
}

std::map<std::string, std::string> template_bytes(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = upper(e.path().filename().string());
        if (report_template(name)) out[name] = tqr::test::read_bytes(e.path().string());
    }
    return out;
}

// Deletes the files the report generator writes, so that what a new run of
// it leaves is its own.
void remove_report_outputs(const std::string& folder) {
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = upper(e.path().filename().string());
        const bool doc = name.rfind("CW_", 0) == 0 && ends_with(name, ".PDT") && name != "CW_00CHK.PDT" &&
                         name != "CW_32KEK.PDT";
        if (doc || report_template(name) || name == "CW_KEKKA.DAT" || name == "GSNPLT.PLT") fs::remove(e.path());
    }
}

std::string without_blanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    // The ideographic space counts as a blank too.
    for (size_t at; (at = out.find("\xE3\x80\x80")) != std::string::npos;) out.erase(at, 3);
    return out;
}

using Names = std::vector<std::string>;

std::string nn(int place, const char* code) {
    char name[32];
    std::snprintf(name, sizeof name, "CW_%02d%s.PDT", place, code);
    return name;
}


// The current folder's file of this name, without regard to case ("" when none).
std::string here(const std::string& name) {
    for (const auto& e : fs::directory_iterator("."))
        if (upper(e.path().filename().string()) == upper(name)) return e.path().string();
    return "";
}

bool pile_method(const Report& rp) { return rp.kei_sw == 0 || rp.kei_sw == 1; }

Names per_case(const Report& rp, const char* first) {
    Names out = {first};
    for (int i = 0; i < rp.n_case; ++i) out.push_back(nn(i + 8, "HAN"));
    return out;
}

// What each step writes, by the step's design; readers and the drawing
// model write nothing.
const std::map<std::string, std::function<Names(const Report&)>>& outputs() {
    static const std::map<std::string, std::function<Names(const Report&)>> table = {
        {"make_pfm_all",
         [](const Report&) {
             return Names{"BLNK000.PFM", "BLANK00.PFM", "BLANK01.PFM", "CW_KEK00.PFM", "CW_KEK01.PFM",
                          "CW_KEK02.PFM", "CW_KEK03.PFM", "CW_KEK04.PFM", "CW_KEK05.PFM",
                          "CW_KEK06.PFM", "CW_KEK07.PFM", "WS_KJU01.PFM"};
         }},
        {"make_pdt_skj", [](const Report&) { return Names{"CW_00SKJ.PDT"}; }},
        {"make_dan_model", [](const Report&) { return Names{}; }},
        {"make_pdt_hat", [](const Report&) { return Names{"CW_01HAT.PDT"}; }},
        {"make_pdt_yat", [](const Report&) { return Names{"CW_02YAT.PDT"}; }},
        {"make_pdt_dsa", [](const Report&) { return Names{"CW_03DSA.PDT"}; }},
        {"make_pdt_blk", [](const Report&) { return Names{"CW_04BLK.PDT"}; }},
        {"make_pdt_dmv", [](const Report&) { return Names{"CW_05DMV.PDT"}; }},
        {"make_pdt_gaip", [](const Report&) { return Names{"CW_05GAIP.PDT"}; }},
        {"make_pdt_gai", [](const Report&) { return Names{"CW_06GAI.PDT"}; }},
        {"make_zm_knt", [](const Report&) { return Names{"ZM_KNT.PZK"}; }},
        {"read_kuihan_hni", [](const Report&) { return Names{}; }},
        {"read_kuihan_frm", [](const Report&) { return Names{}; }},
        {"read_kuihan_chn", [](const Report&) { return Names{}; }},
        {"read_kuihan_kkn", [](const Report&) { return Names{}; }},
        {"read_kuihan2_sik", [](const Report&) { return Names{}; }},
        {"read_frm_sgn", [](const Report&) { return Names{}; }},
        {"read_frm_dat", [](const Report&) { return Names{}; }},
        {"make_pfm_sij", [](const Report&) { return Names{"CW_SIJ00.PFM"}; }},
        {"make_pfm_sym", [](const Report&) { return Names{"CW_SYM24.PFM"}; }},
        {"make_pdt_kui", [](const Report& rp) { return per_case(rp, "CW_07KUI.PDT"); }},
        {"make_pdt_cyn_chn",
         [](const Report& rp) {
             Names n = per_case(rp, "CW_07CYN.PDT");
             n.push_back(nn(rp.n_case + 8, "NIR"));
             return n;
         }},
        {"make_pdt_cyn_kkn",
         [](const Report& rp) {
             Names n = per_case(rp, "CW_07CYN.PDT");
             n.push_back(nn(rp.n_case + 8, "NIR"));
             return n;
         }},
        {"make_pdt_sij", [](const Report& rp) { return Names{nn(rp.n_case + 9, "SIJ")}; }},
        // Only with negative skin friction at the first pile row.
        {"make_pdt_sym",
         [](const Report& rp) { return rp.gaibu.neg_f_umu[0] == 1 ? Names{nn(rp.n_case + 10, "SYM")} : Names{}; }},
        {"make_kekka_dat", [](const Report&) { return Names{"CW_KEKKA.DAT"}; }},
        {"read_cwall2_sik", [](const Report&) { return Names{}; }},
        {"make_pfm_kfk", [](const Report&) { return Names{"CW_KFK01.PFM"}; }},
        {"make_pfm_kfk_ws", [](const Report&) { return Names{"CW_KFK01.PFM"}; }},
        {"make_pfm_cwdm", [](const Report&) { return Names{"CW_CWDM0.PFM"}; }},
        {"make_pdt_kfk", [](const Report& rp) { return Names{nn(rp.n_case + 11, "KFK")}; }},
        {"make_pfm_gkt", [](const Report&) { return Names{"CW_GKT00.PFM"}; }},
        {"make_pfm_gkt_ws", [](const Report&) { return Names{"CW_GKT00.PFM"}; }},
        {"make_pfm_dkg", [](const Report&) { return Names{"WS_DKG00.PFM"}; }},
        {"make_pdt_kfk_ls", [](const Report& rp) { return Names{nn(rp.n_case + 11, "KFK")}; }},
        {"make_pdt_kfk_ls_ws", [](const Report& rp) { return Names{nn(rp.n_case + 11, "KFK")}; }},
        {"make_pdt_cwd", [](const Report& rp) { return Names{nn(rp.n_case + 12, "CWD")}; }},
        {"make_pdt_cwd_ls", [](const Report& rp) { return Names{nn(rp.n_case + 12, "CWD")}; }},
        {"make_gsnplt", [](const Report&) { return Names{"GSNPLT.PLT"}; }},
        {"make_pdt_gtc", [](const Report&) { return Names{"CW_31GTC.PDT"}; }},
        // From the calculation's embedment records, when it wrote any.
        {"make_pdt_nir",
         [](const Report& rp) {
             const bool records = !here("K_NEIRE.SIK").empty() || !here("K_TUGIT.SIK").empty();
             return records && pile_method(rp) ? Names{nn(rp.n_case + 8, "NIR")} : Names{};
         }},
    };
    return table;
}

TEST(ReportStepOutputs, EveryStepHasItsFilesNamed) {
    for (const auto& s : report_steps()) {
        if (s.run == nullptr) continue;
        EXPECT_EQ(outputs().count(s.name), 1u) << s.name;
    }
}

// Makes the run's folder current for the steps, which open bare names.
class InRunFolder {
public:
    explicit InRunFolder(const std::string& dir) {
        char buf[4096];
        old_ = ::getcwd(buf, sizeof buf) ? buf : ".";
        if (::chdir(dir.c_str()) != 0) std::perror("chdir");
    }
    ~InRunFolder() {
        if (::chdir(old_.c_str()) != 0) std::perror("chdir");
    }
    InRunFolder(const InRunFolder&) = delete;
    InRunFolder& operator=(const InRunFolder&) = delete;

private:
    std::string old_;
};

// The test documents kept for the whole reports the samples no longer
// make: H-section piles installed by inner excavation, one row and two rows.
const char* const kFixtures[] = {"h_section_one_row_inner_excavation", "h_section_two_rows_inner_excavation"};

std::string document_of(const std::string& name) {
    for (const char* f : kFixtures)
        if (name == f) return "tests/fixtures/documents/" + name + ".pxn";
    return name + ".pxn";
}

class SampleReport : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        run_ = std::make_unique<SampleRun>(document_of(GetParam()));
        ASSERT_EQ(run_->exit_code(), 0) << run_->output();
        dir_ = run_->folder().path();
        flags_ = report_test::run_flags(dir_);
    }

    void documents_of_the_table();
    void viewer_lays_out_without_a_note();
    void pdf_holds_the_titles_in_order();
    void templates_one_file_per_name();
    void second_report_writes_the_same_templates();
    void missing_result_files_stop_the_report();
    void lost_negative_friction_flag_stops_the_report();
    void without_embedment_records();
    void each_step_writes_its_files();
    void no_negative_zero();

    std::unique_ptr<SampleRun> run_;
    std::string dir_;
    ReportFlags flags_;
};

// What the samples' descriptions say of each, so that a sample that no longer
// exercises what it is there for shows (its list would still match its flags).
struct SampleFacts {
    const char* sample;
    int rows, n_case;
    bool curtain, piles, limit_state, other_forces, neg_friction;
};
// The case counts take the crests with the uplift on the deck (one per tide
// with uplift whose crest reaches the deck's bottom).
const SampleFacts sample_facts[] = {
    {"SAMPLE", 2, 11, true, true, false, false, true},
    {"KURODA", 1, 10, true, true, false, false, false},
    {"HSECTION", 1, 9, true, true, false, false, false},
    {"SOIHA", 1, 10, true, true, true, false, true},
    {"CHANG", 1, 11, false, false, false, false, true},
    {"FRAME", 2, 13, true, true, false, true, true},
    {"STYPE", 1, 11, false, false, false, false, false},
    {"LIMIT2", 2, 11, true, true, true, false, false},
    {"CSTYPE", 1, 11, false, false, true, false, true},
    {"tests/fixtures/documents/overloaded_two_rows", 2, 11, true, true, false, false, true},
    {"h_section_one_row_inner_excavation", 1, 10, true, true, false, false, false},
    {"h_section_two_rows_inner_excavation", 2, 11, true, true, true, false, true},
};

void SampleReport::documents_of_the_table() {
    SCOPED_TRACE("documents");
    for (const auto& s : sample_facts) {
        if (std::string(s.sample) != GetParam()) continue;
        EXPECT_EQ(flags_.kui_hon, s.rows);
        EXPECT_EQ(flags_.n_case, s.n_case);
        EXPECT_EQ(flags_.kozo_sw == 0, s.curtain);
        EXPECT_EQ(flags_.kei_sw == 0 || flags_.kei_sw == 1, s.piles);
        EXPECT_EQ(flags_.sekkei_sw != 0, s.limit_state);
        EXPECT_EQ(flags_.n_tagai != 0, s.other_forces);
        EXPECT_EQ(flags_.neg_friction, s.neg_friction) << "negative skin friction at the first pile row";
    }
    if (std::string(GetParam()) == "FRAME") {
        EXPECT_EQ(flags_.kei_sw, 1);
    }
    // The curtain plate of this sample is checked on its sea and its land
    // side, each with its own serviceability records.
    if (std::string(GetParam()) == "LIMIT2" || std::string(GetParam()) == kFixtures[1]) {
        EXPECT_FALSE(find_file(dir_, "CW_SIYOU0.SIK").empty());
        EXPECT_FALSE(find_file(dir_, "CW_SIYOU1.SIK").empty());
    }
    const auto names = report_test::pdt_names(dir_);
    EXPECT_EQ(names, report_test::expected_pdt_names(flags_))
        << "kozo_sw " << flags_.kozo_sw << ", kei_sw " << flags_.kei_sw << ", n_case " << flags_.n_case;
    for (const auto& d : report_test::expected_documents(flags_)) {
        const std::string path = find_file(dir_, d.name);
        if (path.empty()) continue;  // reported above
        const auto lines = report_test::read_cp932_lines(path);
        ASSERT_FALSE(lines.empty()) << d.name;
        if (d.title_is_prefix) {
            EXPECT_EQ(lines[0].rfind(d.title, 0), 0u) << d.name << ": " << tqr::text::cp932_to_utf8_lossy(lines[0]);
        } else {
            EXPECT_EQ(lines[0], d.title) << d.name << ": " << tqr::text::cp932_to_utf8_lossy(lines[0]);
        }
    }
}

// The check includes what cannot be read well: text on text, a figure's
// line through a text, a figure's item outside its frame, a number at a
// table rule, a heading alone at a page's foot, a diagram's value that
// reads as another line's. None on any page.
void expect_viewer_silent(SampleRun& run) {
    SCOPED_TRACE("viewer check");
    const auto check = run.run_program("VIEWOLM2", {"--check"});
    EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err.find("Sanitizer"), std::string::npos) << check.err;
}

void SampleReport::viewer_lays_out_without_a_note() { expect_viewer_silent(*run_); }

void SampleReport::pdf_holds_the_titles_in_order() {
    SCOPED_TRACE("pdf");
    const std::string pdf = run_->file("report.pdf"), txt = run_->file("report.txt");
    const auto exported = run_->run_program("VIEWOLM2", {"--pdf", pdf});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    const std::string cmd = "pdftotext -enc UTF-8 '" + pdf + "' '" + txt + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd << " (poppler-utils is installed by scripts/setup.sh)";
    const std::string text = without_blanks(tqr::test::read_bytes(txt));
    size_t from = 0;
    for (const auto& name : report_test::pdt_names(dir_)) {
        // The title as the document states it (the per-case documents add
        // the case to the table's fixed start).
        const auto lines = report_test::read_lines(find_file(dir_, name));
        ASSERT_FALSE(lines.empty()) << name;
        const std::string title = without_blanks(lines[0]);
        const size_t at = text.find(title, from);
        EXPECT_NE(at, std::string::npos) << name << ": \"" << lines[0] << "\" not found after the previous title";
        if (at != std::string::npos) from = at;
    }
}

void SampleReport::templates_one_file_per_name() {
    SCOPED_TRACE("one file per name");
    std::set<std::string> seen;
    for (const auto& e : fs::directory_iterator(dir_)) {
        const std::string file = e.path().filename().string(), name = upper(file);
        if (!ends_with(name, ".PFM") && !ends_with(name, ".PZK")) continue;
        EXPECT_TRUE(seen.insert(name).second) << "two files named " << name;
        const std::string bytes = tqr::test::read_bytes(e.path().string());
        const std::string first = bytes.substr(0, bytes.find("\r\n"));
        // A template names itself in capitals, a sheet-pile template with its
        // description after the name; a figure's name may be in small letters.
        if (ends_with(name, ".PFM")) {
            EXPECT_EQ(first.substr(0, first.find(' ')), name) << file;
        } else {
            EXPECT_EQ(upper(first.substr(0, first.find(' '))), name) << file;
        }
    }
}

void SampleReport::second_report_writes_the_same_templates() {
    SCOPED_TRACE("second report");
    const auto first = template_bytes(dir_);
    remove_report_outputs(dir_);
    const auto again = run_->run_program("tqrprn");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    const auto second = template_bytes(dir_);
    std::vector<std::string> names1, names2, differ;
    for (const auto& [n, b] : first) names1.push_back(n);
    for (const auto& [n, b] : second) names2.push_back(n);
    EXPECT_EQ(names2, names1);
    for (const auto& [n, b] : first) {
        const auto it = second.find(n);
        if (it != second.end() && it->second != b) differ.push_back(n);
    }
    EXPECT_TRUE(differ.empty()) << "not the same bytes: " << join(differ);
    EXPECT_EQ(report_test::pdt_names(dir_), report_test::expected_pdt_names(flags_));
}

// Each result file the report needs, removed in turn: the report generator
// stops with its reader's message. The folder is left as it was.
void SampleReport::missing_result_files_stop_the_report() {
    std::vector<std::string> needed = {"cwall.sik", "kuihan.sik"};
    // The pile-head load patterns are read by the limit-state connection
    // chapters, the serviceability records by the limit-state curtain wall.
    if (flags_.sekkei_sw != 0) needed.insert(needed.end(), {"KJ_MAXA.DAT", "KJ_MAXP.DAT"});
    for (const char* side : {"CW_SIYOU.SIK", "CW_SIYOU0.SIK"})
        if (!find_file(dir_, side).empty()) needed.push_back(side);
    if (flags_.sekkei_sw != 0 && flags_.kozo_sw == 0) {
        EXPECT_GT(needed.size(), 3u) << "a limit-state curtain wall without its serviceability records";
    }
    // The piles' wave force of a curtain wall on piles: the calculation of a
    // run of this version (its set marked) always writes it.
    if (flags_.kozo_sw == 0 && (flags_.kei_sw == 0 || flags_.kei_sw == 1)) needed.push_back("kui_nami.sik");
    for (const auto& name : needed) {
        SCOPED_TRACE(name);
        const std::string path = find_file(dir_, name);
        ASSERT_FALSE(path.empty()) << "the run wrote no " << name;
        const std::string bytes = tqr::test::read_bytes(path);
        fs::remove(path);
        remove_report_outputs(dir_);
        const auto r = run_->run_program("tqrprn");
        tqr::test::write_bytes(path, bytes);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err.rfind("error\n", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(tqr::test::u8s(u8"報告書作成用ファイル(") + upper(name) +
                             tqr::test::u8s(u8")が見つかりません。")),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    }
}

// The negative-friction flag line of the pile results deleted: in the run's
// marked set the file no longer is the one the calculation recorded; in a
// set without the mark (an older version's) the reader finds the lines of
// the first block where the flag should be. Either way the report stops,
// naming the file, never dropping the chapter and its verdicts unseen.
void SampleReport::lost_negative_friction_flag_stops_the_report() {
    const std::string path = find_file(dir_, "kuihan.sik");
    ASSERT_FALSE(path.empty());
    const std::string bytes = tqr::test::read_bytes(path);
    const std::string label = tqr::text::utf8_to_cp932_lossy(tqr::test::u8s(u8"$ 負の周辺摩擦の検討\r\n"));
    const size_t at = bytes.find(label);
    ASSERT_NE(at, std::string::npos);
    const size_t flag = at + label.size();
    std::string cut = bytes;
    cut.erase(flag, bytes.find('\n', flag) + 1 - flag);
    tqr::test::write_bytes(path, cut);
    remove_report_outputs(dir_);
    auto r = run_->run_program("tqrprn");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(tqr::test::u8s(u8"計算結果ファイル(kuihan.sik)は、書き込んだプログラムの終了後に書き換えられています。")),
              std::string::npos)
        << r.err;
    const std::string mark = find_file(dir_, "TQR_RUN.END");
    ASSERT_FALSE(mark.empty());
    const std::string mark_bytes = tqr::test::read_bytes(mark);
    fs::remove(mark);
    // The run header still says the set goes with a mark: a lost mark.
    r = run_->run_program("tqrprn");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(tqr::test::u8s(u8"計算の終了記録(TQR_RUN.END)がありません。")), std::string::npos) << r.err;
    // An older version's run header has the date and time lines only.
    const std::string header = find_file(dir_, "TIMEDATE");
    ASSERT_FALSE(header.empty());
    const std::string header_bytes = tqr::test::read_bytes(header);
    const std::vector<std::string> header_lines = tqr::test::lines_of_crlf_text(header_bytes);
    ASSERT_EQ(header_lines.size(), 3u);
    tqr::test::write_bytes(header, tqr::test::crlf_text_of_lines({header_lines[0], header_lines[1]}));
    r = run_->run_program("tqrprn");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(tqr::test::u8s(u8"報告書作成用ファイル")), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("KUIHAN.SIK"), std::string::npos) << r.err;
    tqr::test::write_bytes(path, bytes);
    tqr::test::write_bytes(mark, mark_bytes);
    tqr::test::write_bytes(header, header_bytes);
}

// Without the calculation's embedment records the report still ends well;
// the pile methods then have no embedment document.
void SampleReport::without_embedment_records() {
    SCOPED_TRACE("no embedment records");
    std::map<std::string, std::string> kept;
    for (const char* name : {"K_NEIRE.SIK", "K_TUGIT.SIK"}) {
        const std::string path = find_file(dir_, name);
        if (path.empty()) continue;
        kept[path] = tqr::test::read_bytes(path);
        fs::remove(path);
    }
    remove_report_outputs(dir_);
    const auto r = run_->run_program("tqrprn");
    for (const auto& [path, bytes] : kept) tqr::test::write_bytes(path, bytes);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ReportFlags without = flags_;
    without.embedment_records = false;
    EXPECT_EQ(report_test::pdt_names(dir_), report_test::expected_pdt_names(without));
}

// Each step taken for the run's flags, run alone in the run's folder with its
// files deleted first, writes them again.
void SampleReport::each_step_writes_its_files() {
    SCOPED_TRACE("steps");
    InRunFolder in(dir_);
    Report rp;
    read_cal_data(rp.head);
    read_timedate(rp.head);
    read_hko_name(rp);
    read_cwall_sik(rp);
    read_p_gairyk(rp);
    // As the driver reads them: the load diagram draws the pile wave force.
    if (rp.kozo_sw == 0 && (rp.kei_sw == 0 || rp.kei_sw == 1)) read_kui_nami(rp);
    set_kou_nm(rp);
    rp.w0 = 10.1;
    rp.es = 2.0;
    for (const ReportStep& step : report_steps()) {
        if (step.run == nullptr || !step.when(rp)) continue;
        const auto entry = outputs().find(step.name);
        ASSERT_NE(entry, outputs().end()) << step.name;
        // The names of the per-case documents follow the pile results, which
        // are read before the chapters that write them.
        const Names names = entry->second(rp);
        for (const auto& n : names)
            if (const std::string f = here(n); !f.empty()) fs::remove(f);
        step.run(rp);
        for (const auto& n : names) EXPECT_FALSE(here(n).empty()) << step.name << " wrote no " << n;
    }
}

// No number of the report reads as a negative zero ("-0.000", "-0"): a value
// that floating point reached from below zero prints as zero.
void SampleReport::no_negative_zero() {
    SCOPED_TRACE("negative zero");
    const std::regex negative_zero(R"((^|[^0-9A-Za-z_.])-0(\.0+)?($|[^0-9.]))");
    for (const auto& e : fs::directory_iterator(dir_)) {
        const std::string name = upper(e.path().filename().string());
        if (!ends_with(name, ".PDT") && !ends_with(name, ".PFM") && !ends_with(name, ".PZK")) continue;
        // Read loosely: the line ends are the business of other checks (a
        // figure of the connection pages ends with its ^Z as written).
        std::istringstream in(tqr::test::read_bytes(e.path().string()));
        int line_no = 0;
        for (std::string line; std::getline(in, line);) {
            ++line_no;
            EXPECT_FALSE(std::regex_search(line, negative_zero)) << name << " line " << line_no << ": " << line;
        }
    }
}

// One test per sample, so that the sample is calculated once: the viewer
// looks at the report as the run left it, before the later checks write
// the report again and take result files away.
TEST_P(SampleReport, WholeReport) {
    no_negative_zero();
    viewer_lays_out_without_a_note();
    pdf_holds_the_titles_in_order();
    documents_of_the_table();
    templates_one_file_per_name();
    each_step_writes_its_files();
    second_report_writes_the_same_templates();
    missing_result_files_stop_the_report();
    lost_negative_friction_flag_stops_the_report();
    without_embedment_records();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleReport,
                         ::testing::Values("SAMPLE", "KURODA", "HSECTION", "SOIHA", "CHANG", "FRAME", "STYPE",
                                           "LIMIT2", "CSTYPE", "tests/fixtures/documents/overloaded_two_rows",
                                           kFixtures[0], kFixtures[1]),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::filesystem::path(info.param).filename().string();
                         });

// Test documents whose reports only the viewer looks at: run once and laid
// out, without the whole report's other checks. Their depth diagrams draw
// the fixed- and the pinned-head moments both, the two maxima often at one
// depth.
class FixtureLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(FixtureLayout, ViewerFindsNothingToNote) {
    SampleRun run(std::string("tests/fixtures/documents/") + GetParam() + ".pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    expect_viewer_silent(run);
}

INSTANTIATE_TEST_SUITE_P(FixedAndPinned, FixtureLayout,
                         ::testing::Values("sample_fixed_and_pinned_moments", "kuroda_fixed_and_pinned_moments"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The other test documents, each a kind of structure the samples leave out
// (among them a two-row frame with a batter pile, whose moment figure puts
// the two heads' values side by side).
INSTANTIATE_TEST_SUITE_P(OtherFixtures, FixtureLayout,
                         ::testing::Values("chang_one_row_driven_joint", "cstype_limit_state_mean_n",
                                           "frame_two_rows_batter_joint", "kuroda_one_row_inner_excavation",
                                           "sample_pile_head_connection_out", "soiha_along_wall_fatigue",
                                           "stype_fishing_port_inner_excavation"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The table's lists for the samples' flags, as the samples' descriptions
// give them: the main sample (eight cases, two rows, curtain wall, uplift,
// earthquake, displacement method, allowable stress) and the sheet-pile
// walls (no curtain wall, no rigid-body check, the sheet-pile chapter).
TEST(ReportDocumentTable, ListsOfTheSamplesFlags) {
    ReportFlags main;
    main.kui_hon = 2;
    main.n_case = 8;
    main.n_yat = 1;
    main.n_jisin = 1;
    EXPECT_EQ(join(report_test::expected_pdt_names(main)),
              "CW_00CHK.PDT CW_00SKJ.PDT CW_01HAT.PDT CW_02YAT.PDT CW_03DSA.PDT CW_04BLK.PDT CW_05DMV.PDT "
              "CW_06GAI.PDT CW_07KUI.PDT CW_08HAN.PDT CW_09HAN.PDT CW_10HAN.PDT CW_11HAN.PDT CW_12HAN.PDT "
              "CW_13HAN.PDT CW_14HAN.PDT CW_15HAN.PDT CW_16NIR.PDT CW_17SIJ.PDT CW_19KFK.PDT CW_20CWD.PDT "
              "CW_31GTC.PDT CW_32KEK.PDT ");
    ReportFlags sheet = main;
    sheet.kozo_sw = 1;
    sheet.kei_sw = 2;
    sheet.kui_hon = 1;
    sheet.n_case = 4;
    sheet.embedment_records = false;  // the sheet-pile chapter writes it all the same
    EXPECT_EQ(join(report_test::expected_pdt_names(sheet)),
              "CW_00CHK.PDT CW_00SKJ.PDT CW_01HAT.PDT CW_02YAT.PDT CW_03DSA.PDT CW_04BLK.PDT CW_06GAI.PDT "
              "CW_07CYN.PDT CW_08HAN.PDT CW_09HAN.PDT CW_10HAN.PDT CW_11HAN.PDT CW_12NIR.PDT CW_13SIJ.PDT "
              "CW_15KFK.PDT CW_32KEK.PDT ");
    // The frame method with other forces and negative skin friction; ten
    // cases put the later documents past 20.
    ReportFlags frame = main;
    frame.kei_sw = 1;
    frame.n_case = 10;
    frame.n_tagai = 2;
    frame.neg_friction = true;
    const auto names = report_test::expected_pdt_names(frame);
    for (const char* n : {"CW_05GAIP.PDT", "CW_17HAN.PDT", "CW_18NIR.PDT", "CW_19SIJ.PDT", "CW_20SYM.PDT",
                          "CW_21KFK.PDT", "CW_22CWD.PDT"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    EXPECT_EQ(std::find(names.begin(), names.end(), "CW_31GTC.PDT"), names.end());
}

}  // namespace
