// The main result file of a real calculation run, walked section by section
// the way the report generator reads it: every count announces exactly the
// lines that follow, no data line is too long for the reader's buffer, and
// the force summary covers every superstructure case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "eng_shell.h"
#include "test_support.h"

namespace {

// Blank-separated fields of a data line, split with the engines' tokeniser.
std::vector<std::string> tokens(const std::string& line) {
    char buf[LINE_LEN] = {};
    std::strncpy(buf, line.c_str(), LINE_LEN - 1);
    cut_nl(buf, LINE_LEN);
    std::vector<std::string> out;
    for (int guard = 0; guard < LINE_LEN; ++guard) {
        char tok[LINE_LEN] = {};
        get_token(buf, tok);
        if (tok[0] == '\0') break;
        out.emplace_back(tok);
    }
    return out;
}

// The file's lines as the text-mode stream yields them (line end dropped).
std::vector<std::string> stream_lines(const std::string& path) {
    std::vector<std::string> out;
    FILE* fp = eng_fopen(path.c_str(), "r");
    if (fp == nullptr) return out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, fp) != nullptr) {
        std::string s(buf);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        out.push_back(s);
    }
    std::fclose(fp);
    return out;
}

// The data lines as the report generator's reader sees them.
std::vector<std::string> reader_lines(const std::string& path) {
    std::vector<std::string> out;
    FILE* fp = eng_fopen(path.c_str(), "r");
    if (fp == nullptr) return out;
    char buf[LINE_LEN];
    for (;;) {
        buf[0] = '\0';
        read_line(buf, fp);
        if (buf[0] == '\0' || std::feof(fp)) {
            if (buf[0] != '\0' && buf[0] != '$' && std::strchr(buf, '\n') == nullptr && std::feof(fp)) {
                out.emplace_back(buf);  // a last line without its line end
            }
            break;
        }
        cut_nl(buf, LINE_LEN);
        out.emplace_back(buf);
    }
    std::fclose(fp);
    return out;
}

// A cursor over the lines: headings and data lines in the expected order.
struct Walk {
    std::vector<std::string> lines;
    std::size_t at = 0;
    bool ok = true;

    bool is_heading() const { return at < lines.size() && !lines[at].empty() && lines[at][0] == '$'; }

    // The next line is a heading that starts with "$" + head.
    void heading(const std::string& head) {
        if (!ok) return;
        if (at >= lines.size() || lines[at].rfind("$" + head, 0) != 0) {
            ADD_FAILURE() << "line " << at + 1 << ": expected heading $" << tqr::text::cp932_to_utf8_lossy(head)
                          << ", found "
                          << (at < lines.size() ? tqr::text::cp932_to_utf8_lossy(lines[at]) : "end of file");
            ok = false;
            return;
        }
        ++at;
    }

    // The next line is a data line with `fields` fields (any number when
    // negative); returns its fields.
    std::vector<std::string> data(int fields = -1) {
        if (!ok) return {};
        if (at >= lines.size() || is_heading() || lines[at].empty()) {
            ADD_FAILURE() << "line " << at + 1 << ": expected a data line, found "
                          << (at < lines.size() ? tqr::text::cp932_to_utf8_lossy(lines[at]) : "end of file");
            ok = false;
            return {};
        }
        auto t = tokens(lines[at]);
        if (fields >= 0 && static_cast<int>(t.size()) != fields) {
            ADD_FAILURE() << "line " << at + 1 << ": " << t.size() << " fields, expected " << fields << ": "
                          << tqr::text::cp932_to_utf8_lossy(lines[at]);
            ok = false;
            return {};
        }
        ++at;
        return t;
    }

    void skip(int n) {
        for (int k = 0; k < n && ok; ++k) data();
    }

    // The section's announced lines are all read: a heading comes next.
    void section_ends() {
        if (!ok) return;
        if (!is_heading()) {
            ADD_FAILURE() << "line " << at + 1 << ": a heading should follow, found "
                          << (at < lines.size() ? tqr::text::cp932_to_utf8_lossy(lines[at]) : "end of file");
            ok = false;
        }
    }

    int count() {
        auto t = data();
        return t.empty() ? -1 : std::atoi(t[0].c_str());
    }
};

// What the walk learnt about the run.
struct Found {
    int kui_hon = 0;
    int settings_lines = 0;
    int nami_cnt = 0;
    int quake_flag = 0;
    int summary_cases = -1;
    std::vector<int> summary_kinds;
    std::map<std::string, std::string> case_tide_levels;     // name -> level of the load-record cases
    std::vector<std::pair<std::string, std::string>> summary_tides;  // name, level per summary case
    double kh = 0.0;
    bool quake_tide = false;  // a tide is checked for waves and earthquake
    int segments = 0;                  // pressure segments of the wave cases seen
    std::vector<std::string> upward;   // those whose upper end lies below the lower one
};

// A pressure segment of a case's list, upper level first: it must not run
// upward (a segment of negative height).
void segment(Found& f, const std::vector<std::string>& t, std::size_t upper, std::size_t lower,
             const std::string& where) {
    if (t.size() <= upper || t.size() <= lower) return;
    ++f.segments;
    if (std::atof(t[upper].c_str()) < std::atof(t[lower].c_str()) - 1e-9) {
        f.upward.push_back(where + ": " + t[upper] + " -> " + t[lower]);
    }
}

// One self-weight record.
void jijyu(Walk& w, const std::string& title) {
    w.heading("jijyu.h   " + title);
    auto t = w.data(2);
    if (t.empty()) return;
    int n = std::atoi(t[0].c_str());
    for (int e = 0; e < n && w.ok; ++e) {
        w.data(6);
        w.data(6);
    }
    if (n > 0) w.data(4);
    w.section_ends();
}

// Division lines: the count, then the coordinates under their own heading.
void division_lines(Walk& w) {
    w.heading("分割線");
    int n = w.count();
    if (n > 0) {
        w.section_ends();
        w.heading("分割線座標");
        for (int k = 0; k < n && w.ok; ++k) w.data(4);
    }
}

Found walk_cwall_sik(Walk& w) {
    Found f;
    // Settings block.
    w.heading("gaibu.h");
    std::size_t block_start = w.at;
    while (w.at < w.lines.size() && !w.is_heading()) ++w.at;
    f.settings_lines = static_cast<int>(w.at - block_start);
    w.at = block_start;
    auto l1 = w.data(14);
    if (l1.empty()) return f;
    f.kh = std::atof(l1[4].c_str());
    f.kui_hon = std::atoi(l1[6].c_str());
    int hkui_sw = std::atoi(l1[11].c_str());
    auto l2 = w.data();  // tide levels, switches and the optional tide name
    for (std::size_t k = 4; k < 8 && k < l2.size(); ++k) f.quake_tide = f.quake_tide || l2[k] == "2";
    w.data(5);
    w.data(6);
    w.data(9);
    auto l6 = w.data(3);
    if (l6.empty()) return f;
    int hats_sw = std::atoi(l6[0].c_str());
    w.data(12);
    w.data(8);
    w.data(4);  // driving, tip, spacing and the buckling length option
    for (int r = 0; r < f.kui_hon; ++r) w.data(5);
    w.data(5);
    for (int r = 0; r < f.kui_hon; ++r) w.data(3);
    w.data(8);
    w.section_ends();

    w.heading("カーテンウオールタイプ");
    w.data(1);
    w.section_ends();

    w.heading("上部工の点数");
    int points = w.count();
    w.section_ends();
    w.heading("上部工の座標");
    for (int k = 0; k < points && w.ok; ++k) w.data(2);
    w.section_ends();

    w.heading("杭の寸法");
    for (int r = 0; r < f.kui_hon && w.ok; ++r) {
        w.data(8);
        if (hkui_sw != 0) w.data(5);  // height, width, axis, web and flange thickness
    }
    w.section_ends();

    for (int r = 0; r < f.kui_hon && w.ok; ++r) {
        w.heading(r == 0 ? "土質常数(前杭側)　　層の数" : "土質常数(後杭側)　　層の数");
        int layers = w.count();
        w.section_ends();
        w.heading("土質常数　　杭の支持層の標高");
        for (int k = 0; k < layers && w.ok; ++k) w.data(7);
        w.section_ends();
    }

    // External forces.
    w.heading("軸方向の外力の算定");
    f.nami_cnt = w.count();
    w.skip(f.nami_cnt);
    f.quake_flag = w.count();
    if (f.quake_flag == 1) w.data();
    w.section_ends();

    w.heading("波力の計算");
    w.count();
    w.data(4);
    w.section_ends();

    for (int i = 0; i < f.nami_cnt && w.ok; ++i) {
        w.heading("ケース番号  " + std::to_string(i));
        auto head = w.data(6);
        if (head.empty()) break;
        // The superstructure list, then the curtain-plate list in depth
        // below the superstructure bottom printed as elevations, and its
        // entry after the plate bottom.
        int segs = std::atoi(head[0].c_str());
        for (int k = 0; k < segs && w.ok; ++k) {
            auto t = w.data(4);
            segment(f, t, 0, 2, "case " + std::to_string(i) + " segment " + std::to_string(k));
        }
        w.data(1);
        if (!w.ok) break;
        if (std::atoi(head[1].c_str()) != 0) {
            w.section_ends();
            continue;
        }
        // The formula record: its heading names the formula, its lines are fixed.
        const std::string& h = w.at < w.lines.size() ? w.lines[w.at] : std::string();
        int lines = -1;
        if (h.rfind("$aid.h", 0) == 0) lines = 5;
        else if (h.rfind("$gyo_nami.h", 0) == 0) lines = 3;
        else if (h.rfind("$sih.h", 0) == 0) lines = 2;
        else if (h.rfind("$soi.h", 0) == 0) lines = 2;
        if (lines < 0) {
            ADD_FAILURE() << "case " << i << ": no formula record, found " << tqr::text::cp932_to_utf8_lossy(h)
                          << " (hats_sw " << hats_sw << ")";
            w.ok = false;
            break;
        }
        ++w.at;
        w.skip(lines);
        w.section_ends();
    }

    w.heading("kajyu.h  躯体底面に関する回転モーメント");
    for (int i = 0; i < f.nami_cnt && w.ok; ++i) {
        w.heading("ケース番号  " + std::to_string(i));
        auto tide = w.data(3);
        if (!tide.empty()) f.case_tide_levels[tide[0]] = tide[1];
        w.section_ends();
        w.heading("kajyu.h  波圧による水平力とモーメント");
        int n = w.count();
        if (n == 0) {
            w.data(2);
        } else {
            for (int k = 0; k < n && w.ok; ++k) {
                auto t = w.data(6);
                // The second field is the segment's height.
                if (t.size() == 6 && std::atof(t[1].c_str()) < -1e-9) {
                    f.upward.push_back("load list of case " + std::to_string(i) + ": height " + t[1]);
                }
            }
            w.data(2);
        }
        w.section_ends();
    }

    w.heading("揚圧力パターン数");
    int uplifts = w.count();
    for (int k = 0; k < uplifts && w.ok; ++k) {
        w.data(2);
        w.data(2);
        w.data(4);
        w.data(3);
    }
    w.section_ends();

    // The reader takes the hydrodynamic pressure whenever the axial section
    // announces the earthquake cases; the writer must follow that flag.
    if (f.quake_flag == 1) {
        w.heading("dsiat.h     動水圧");
        w.data(2);
        for (int side = 0; side < 2 && w.ok; ++side) {
            w.data(8);
            w.data(6);
            w.section_ends();
            w.heading("各レベルでの動水圧（強度）＊＊＊追加＊＊＊");
            w.data(2);
        }
        for (int list = 0; list < 4 && w.ok; ++list) {
            int n = w.count();
            for (int k = 0; k < n && w.ok; ++k) {
                auto t = w.data(4);
                segment(f, t, 0, 2, "earthquake list " + std::to_string(list) + " segment " + std::to_string(k));
            }
        }
        w.section_ends();
    }

    jijyu(w, "自重");
    division_lines(w);
    w.section_ends();

    w.heading("浮力パターン数");
    int buoyancy = w.count();
    for (int k = 0; k < buoyancy && w.ok; ++k) {
        w.data(2);
        w.section_ends();
        jijyu(w, "浮力");
        division_lines(w);
    }
    w.section_ends();

    w.heading("cw_jijyu.h  カーテンウオールの寸法");
    w.data(6);
    w.section_ends();
    w.heading("カーテンウオール重量パターン数");
    int walls = w.count();
    w.section_ends();
    for (int k = 0; k < walls && w.ok; ++k) {
        w.heading("cw_jijyu.h  カーテンウオールの重量");
        w.data(2);
        w.data(6);
        w.data(6);
        w.data(5);
        w.section_ends();
    }

    w.heading("syrkn_gki.h  kui_mov_vh.h  外力の集計");
    auto sum_head = w.data(2);
    if (!sum_head.empty()) f.summary_cases = std::atoi(sum_head[0].c_str());
    for (int i = 0; i < f.summary_cases && w.ok; ++i) {
        auto head = w.data(5);
        if (head.empty()) break;
        f.summary_kinds.push_back(std::atoi(head[3].c_str()));
        f.summary_tides.emplace_back(head[1], head[4]);
        int rows = std::atoi(head[0].c_str());
        for (int k = 0; k < rows && w.ok; ++k) w.data(5);
        w.data(4);
        w.data(4);
    }
    w.section_ends();

    w.heading("腐食率の影響範囲");
    w.data(4);
    for (int r = 0; r < f.kui_hon && w.ok; ++r) {
        w.section_ends();
        w.heading("杭の処理");
        w.data(2);
        int ranges = w.count();
        for (int k = 0; k < ranges && w.ok; ++k) w.data(4);
    }
    // The tail follows the last pile row without a heading.
    w.data(1);
    w.data(2);
    w.data(1);
    w.data(1);
    if (w.ok && w.at != w.lines.size()) {
        ADD_FAILURE() << "line " << w.at + 1 << ": lines after the tail: "
                      << tqr::text::cp932_to_utf8_lossy(w.lines[w.at]);
    }
    return f;
}

struct Sample {
    const char* file;
    int rows;  // pile rows of the sample
};

// One real calculation of a bundled sample and the walk of its cwall.sik.
struct Walked {
    std::vector<std::string> lines;
    Found found;
};

void run_and_walk(const Sample& s, Walked* out) {
    Project prj;
    Silent_hooks ui;
    ASSERT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(s.file), ui));
    ASSERT_EQ(prj.inp.Pile_rows, s.rows);

    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(prj.inp));
    auto run = pf.run("tqrcal");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string path = pf.file("cwall.sik");
    ASSERT_TRUE(tqr::test::exists(path));

    // Every line ends in CR LF and fits the reader's 255-character line.
    const std::string bytes = tqr::test::read_bytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    auto raw = calc_test::split_lines(bytes);
    for (std::size_t k = 0; k < raw.size(); ++k) {
        EXPECT_LT(raw[k].size(), 255u) << "line " << k + 1;
        EXPECT_EQ(raw[k].find('\n'), std::string::npos) << "line " << k + 1 << " has a bare line feed";
        EXPECT_FALSE(raw[k].empty()) << "line " << k + 1 << " is empty";
    }

    Walk w{stream_lines(path)};
    ASSERT_EQ(w.lines.size(), raw.size());
    out->found = walk_cwall_sik(w);
    EXPECT_TRUE(w.ok);
    out->lines = w.lines;

    // The reader, which skips headings, sees exactly the data lines walked.
    std::vector<std::string> data;
    for (const auto& l : w.lines)
        if (l.empty() || l[0] != '$') data.push_back(l);
    EXPECT_EQ(reader_lines(path), data);
}

class CwallSikWalk : public ::testing::TestWithParam<Sample> {};

TEST_P(CwallSikWalk, EveryCountAnnouncesTheLinesThatFollow) {
    const Sample s = GetParam();
    Walked r;
    run_and_walk(s, &r);
    if (HasFatalFailure()) return;
    const Found& f = r.found;

    // The settings block: eleven fixed lines and two lines per pile row.
    EXPECT_EQ(f.kui_hon, s.rows);
    EXPECT_EQ(f.settings_lines, 11 + 2 * s.rows);
    ASSERT_GE(f.summary_cases, 0);

    // The earthquake pair exists exactly when a tide is checked in
    // earthquake with a seismic coefficient (without such a tide the input
    // reader clears kh); also in limit-state design, where the pile cases
    // follow the pair in the case table.
    EXPECT_EQ(f.quake_flag, f.quake_tide && f.kh > 0.0 ? 1 : 0);
    // The force summary covers the wave cases and, when the axial section
    // announces them, the two earthquake cases; earthquake cases come last.
    const int expected_cases = f.nami_cnt + (f.quake_flag == 1 ? 2 : 0);
    EXPECT_EQ(f.summary_cases, expected_cases);
    for (int i = 0; i < static_cast<int>(f.summary_kinds.size()); ++i) {
        EXPECT_EQ(f.summary_kinds[i], i < f.nami_cnt ? 0 : 1) << "case " << i;
    }
}

// The force summary names each case's tide with the same level as the load
// records of that tide (an elevation, not a depth below the superstructure).
TEST_P(CwallSikWalk, ForceSummaryTideLevelsMatchTheLoadRecords) {
    Walked r;
    run_and_walk(GetParam(), &r);
    if (HasFatalFailure()) return;
    for (const auto& [name, level] : r.found.summary_tides) {
        auto it = r.found.case_tide_levels.find(name);
        if (it == r.found.case_tide_levels.end()) continue;
        EXPECT_EQ(level, it->second) << tqr::text::cp932_to_utf8_lossy(name);
    }
}

// Every pressure list of every bundled sample loads its face from the top
// down: no segment runs upward. Such a segment (for a standing-wave crest
// above the superstructure top whose band lies below its bottom, once
// printed as 4.5 -> 1.75, then 1.75 -> 2.0) subtracts a force that acts
// nowhere, so the face got a quarter less than its load.
// The failing designs kept as fixtures are walked as well.
std::vector<std::string> sample_files() {
    std::vector<std::string> samples;
    for (const std::string folder : {"samples", "tests/fixtures/documents"}) {
        const std::string prefix = folder == "samples" ? "" : folder + "/";
        for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/" + folder)) {
            if (e.path().extension() == ".pxn") samples.push_back(prefix + e.path().filename().string());
        }
    }
    std::sort(samples.begin(), samples.end());
    return samples;
}

class CwallSikSegments : public ::testing::TestWithParam<std::string> {};

TEST_P(CwallSikSegments, NoSegmentOfNegativeHeight) {
    const std::string file = GetParam();
    Project prj;
    Silent_hooks ui;
    ASSERT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(file), ui));
    Walked r;
    run_and_walk(Sample{file.c_str(), prj.inp.Pile_rows}, &r);
    if (HasFatalFailure()) return;
    EXPECT_GT(r.found.segments, 0);
    for (const std::string& u : r.found.upward) ADD_FAILURE() << u;
}

TEST(CwallSikSegments, EverySampleIsWalked) { EXPECT_GE(sample_files().size(), 10u); }

INSTANTIATE_TEST_SUITE_P(AllSamples, CwallSikSegments, ::testing::ValuesIn(sample_files()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             return std::filesystem::path(p.param).stem().string();
                         });

INSTANTIATE_TEST_SUITE_P(
    Samples, CwallSikWalk,
    ::testing::Values(Sample{"SAMPLE.pxn", 2}, Sample{"tests/fixtures/documents/overloaded_two_rows.pxn", 2},
                      Sample{"KURODA.pxn", 1}, Sample{"SOIHA.pxn", 1}),
    [](const ::testing::TestParamInfo<Sample>& p) { return std::filesystem::path(p.param.file).stem().string(); });

}  // namespace
