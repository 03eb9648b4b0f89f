// The records of the result-case file "CW_KEKKA.DAT" between the report's
// writer and its two readers: what the shared layout puts, the summary
// engine and the results window take back field for field, and the lines
// and fields of its table are what both readers require.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Kekka_lines.h"
#include "Kekka_read.h"
#include "Kekka_record.h"
#include "engine_stop.h"
#include "rlt.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using tqr::test::TempFolder;

// The pieces the layout puts, gathered as the report's file holds them
// (CR LF line ends).
struct File_text {
    std::string text;
    void operator()(const char* format, auto value) {
        char b[512];
        std::snprintf(b, sizeof b, format, value);
        for (const char* p = b; *p != '\0'; ++p) text += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    }
};

// A case whose every real differs from every other of the file, exact in
// binary and in the decimals of its format: a displacement keeps nine
// (2^-9 = 0.001953125, which six would round), the rest three.
Kekka_case case_of(int seed, int rows) {
    constexpr double NINE_DECIMALS = 0.001953125;
    Kekka_case c;
    int n = 0;
    const auto next = [&](const char* format) {
        return seed * 1000.0 + (++n) * 0.375 + (format[1] == '.' ? NINE_DECIMALS : 0.0);
    };
    for (const auto& f : KEKKA_CASE_FIELDS) {
        if (const auto* m = std::get_if<double Kekka_case::*>(&f.member)) c.**m = next(f.format);
        const auto* row = std::get_if<std::array<double, KEKKA_ROW_ROOM> Kekka_case::*>(&f.member);
        for (int k = 0; row != nullptr && k < rows; ++k) (c.**row)[static_cast<std::size_t>(k)] = next(f.format);
    }
    c.nm = seed == 1 ? "H.H.W.L" : "L.W.L";
    c.jisin = seed == 1 ? 0 : 1;
    c.kind = seed == 1 ? Kekka_lines::CASE_CREST_UPLIFT : Kekka_lines::CASE_TROUGH;
    for (int k = 0; k < rows; ++k) {
        c.st_kind[static_cast<std::size_t>(k)] = (k + seed) % 2;
        c.sj_kind[static_cast<std::size_t>(k)] = (k + seed + 1) % 2;
    }
    return c;
}

// Every member a table names, equal in the record read and the one written.
template <class R, std::size_t N>
void expect_fields(const std::array<Kekka_field<R>, N>& table, const R& got, const R& want, int rows,
                   const char* reader) {
    for (const auto& f : table) {
        std::visit(
            [&](auto m) {
                using M = std::remove_reference_t<decltype(want.*m)>;
                if constexpr (std::is_same_v<M, const std::array<int, KEKKA_ROW_ROOM>> ||
                              std::is_same_v<M, const std::array<double, KEKKA_ROW_ROOM>>) {
                    for (std::size_t k = 0; k < static_cast<std::size_t>(rows); ++k)
                        EXPECT_EQ((got.*m)[k], (want.*m)[k]) << reader << " row " << k;
                } else {
                    EXPECT_EQ(got.*m, want.*m) << reader;
                }
            },
            f.member);
    }
}

void expect_case(const Kekka_case& got, const Kekka_case& want, int rows, const char* reader) {
    expect_fields(KEKKA_CASE_FIELDS, got, want, rows, reader);
}

void expect_verdict(const Kekka_verdict& got, const Kekka_verdict& want, const char* reader) {
    expect_fields(KEKKA_VERDICT_FIELDS, got, want, 0, reader);
}

// A file of two cases with two pile rows, a failed check and a passed one,
// and one note, all put through the shared layout as the report puts them.
struct Written {
    static constexpr int rows = 2;
    Kekka_head head{2, rows, 5.5, 10.25};
    std::vector<Kekka_case> cases{case_of(1, rows), case_of(2, rows)};
    // The sigma_ch of the connection fixture, and a passed bearing check.
    Kekka_lines::Check_name out_name{"sigma_ch", "N/mm$U2$Z", 2, 2, false};
    Kekka_verdict out{0, 0, 16, 3, 10.06, 7.2, 1.397222};
    std::vector<std::string> out_places{"CW_19KFK:412", "CW_19KFK:415", "CW_20KFK"};
    Kekka_lines::Check_name ok_name{"fatigue life", "10^6", 3, 1, true};
    Kekka_verdict ok{1, 1, 1, 0, 5722.5, 100.0, 0.017475};
    Kekka_note_values note{143.057, 120.0};

    std::string text() const {
        File_text t;
        put_kekka_head(head, t);
        for (const Kekka_case& c : cases) put_kekka_case(c, rows, t);
        put_kekka_count(2, t);
        put_kekka_check(out_name, "H.H.W.L front pile", out, "CW_19KFK:412", out_places, t);
        put_kekka_check(ok_name, "-", ok, "CW_16NIR", std::vector<std::string>{}, t);
        put_kekka_count(1, t);
        put_kekka_note("* l/r", {"B l/r", 3, 0}, note, "CW_12KRK:5", t);
        return t.text;
    }
};

// The summary engine's reader in `dir`, its stop caught.
tqr::test::InProcessResult summary_read(const TempFolder& dir, Rlt& rt) {
    char buf[4096];
    const std::string old_dir = ::getcwd(buf, sizeof buf) != nullptr ? buf : ".";
    if (::chdir(dir.path().c_str()) != 0) return {false, "no folder", false};
    const auto r = tqr::test::read_catching_stop([&rt] { read_kekka(rt); });
    if (::chdir(old_dir.c_str()) != 0) return {false, "no way back", false};
    return r;
}

TEST(KekkaRecord, BothReadersTakeBackEveryFieldTheWriterPuts) {
    const Written w;
    TempFolder dir;
    tqr::test::write_bytes(dir.file(KEKKA_FILE), w.text());
    tqr::test::mark_finished_run(dir.path());

    Rlt rt;
    const auto read = summary_read(dir, rt);
    ASSERT_TRUE(read.accepted) << read.message;
    EXPECT_EQ(rt.n_case, w.head.n_case);
    EXPECT_EQ(rt.n_kui, w.head.n_kui);
    EXPECT_EQ(rt.hen_a0, w.head.hen_a0);
    EXPECT_EQ(rt.hen_a1, w.head.hen_a1);
    ASSERT_EQ(rt.kek.size(), w.cases.size());
    for (std::size_t i = 0; i < w.cases.size(); ++i) expect_case(rt.kek[i], w.cases[i], w.rows, "summary");
    ASSERT_EQ(rt.chk.size(), 2u);
    expect_verdict(rt.chk[0], w.out, "summary");
    expect_verdict(rt.chk[1], w.ok, "summary");
    EXPECT_EQ(rt.chk[0].name, "sigma_ch");
    EXPECT_EQ(rt.chk[0].unit, "N/mm$U2$Z");
    EXPECT_EQ(rt.chk[0].where, "H.H.W.L front pile");
    EXPECT_EQ(rt.chk[0].place.doc, "CW_19KFK");
    EXPECT_EQ(rt.chk[0].place.line, 412);
    ASSERT_EQ(rt.chk[0].outs.size(), 3u);
    EXPECT_EQ(rt.chk[0].outs[1].line, 415);
    EXPECT_EQ(rt.chk[0].outs[2].doc, "CW_20KFK");
    EXPECT_TRUE(rt.chk[1].mega_count);
    EXPECT_EQ(rt.chk[1].value_dec, 3);
    EXPECT_EQ(rt.chk[1].limit_dec, 1);
    EXPECT_EQ(rt.chk[1].where, "-");
    ASSERT_EQ(rt.notes.size(), 1u);
    EXPECT_EQ(rt.notes[0].topic, "* l/r");
    EXPECT_EQ(rt.notes[0].subject, "B l/r");
    EXPECT_EQ(rt.notes[0].value_dec, 3);
    EXPECT_EQ(rt.notes[0].limit_dec, 0);
    EXPECT_EQ(rt.notes[0].value, w.note.value);
    EXPECT_EQ(rt.notes[0].limit, w.note.limit);
    EXPECT_EQ(rt.notes[0].place.line, 5);

    Kekka::Kekka_state st;
    ASSERT_TRUE(Kekka::Kekka_read(st, dir.file(KEKKA_FILE))) << st.refused;
    EXPECT_EQ(st.Kek_kui, w.rows);
    ASSERT_EQ(st.Kek_cnt, 2);
    for (std::size_t i = 0; i < w.cases.size(); ++i) expect_case(st.Kek_data[i], w.cases[i], w.rows, "window");
    ASSERT_TRUE(st.checks_read);
    ASSERT_EQ(st.checks.size(), 2u);
    expect_verdict(st.checks[0], w.out, "window");
    expect_verdict(st.checks[1], w.ok, "window");
    EXPECT_EQ(st.checks[0].name, "sigma_ch");
    EXPECT_EQ(st.checks[0].where, "H.H.W.L front pile");
    EXPECT_EQ(st.checks[0].place.line, 412);
    ASSERT_EQ(st.checks[0].outs.size(), 3u);
    EXPECT_EQ(st.checks[0].outs[2].doc, "CW_20KFK");
    EXPECT_TRUE(st.checks[1].count);
}

// The lines of the written file, without their CR LF.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// The numbers each line of a case block holds, by the table, in file order.
std::vector<int> case_line_fields(int rows) {
    std::vector<int> out{0};  // the separator
    for (std::size_t i = 0; i < KEKKA_CASE_FIELDS.size(); ++i) {
        const auto& f = KEKKA_CASE_FIELDS[i];
        if (i > 0 && KEKKA_CASE_FIELDS[i - 1].line == f.line) continue;
        const int n = kekka_text_member(f) ? 0 : kekka_line_fields(KEKKA_CASE_FIELDS, f.line);
        for (int k = 0; k < (kekka_per_row(f) ? rows : 1); ++k) out.push_back(n);
    }
    return out;
}

// The line without its last number; a line of one number keeps a blank, so
// that it stays a line of the file.
std::string without_last_field(const std::string& line) {
    const std::size_t blank = line.rfind(' ');
    return blank == std::string::npos ? " " : line.substr(0, blank);
}

// The table lays out the file the writer puts and the fields each reader
// requires: a case block has the table's lines with the table's numbers on
// each, and a line short of its last number is refused by the summary,
// naming the line and the field the table counts to, and by the window.
TEST(KekkaRecord, TheTableLaysOutTheLinesWrittenAndRead) {
    for (int rows : {1, 2}) {
        File_text t;
        put_kekka_case(case_of(1, rows), rows, t);
        const std::vector<std::string> lines = lines_of(t.text);
        const std::vector<int> fields = case_line_fields(rows);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kekka_case_lines(rows))) << rows;
        ASSERT_EQ(lines.size(), fields.size()) << rows;
        EXPECT_EQ(lines[0], KEKKA_SEPARATOR);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (fields[i] == 0) continue;
            int blanks = 0;
            for (char ch : lines[i]) blanks += ch == ' ' ? 1 : 0;
            EXPECT_EQ(blanks + 1, fields[i]) << "rows " << rows << " line " << i << ": " << lines[i];
        }
    }

    Written w;
    const std::vector<std::string> lines = lines_of(w.text());
    const std::vector<int> fields = case_line_fields(w.rows);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i] == 0) continue;
        SCOPED_TRACE("case line " + std::to_string(i));
        std::string text;
        for (std::size_t j = 0; j < lines.size(); ++j)
            text += (j == 1 + i ? without_last_field(lines[j]) : lines[j]) + "\r\n";  // in the first case
        TempFolder dir;
        tqr::test::write_bytes(dir.file(KEKKA_FILE), text);
        tqr::test::mark_finished_run(dir.path());
        Rlt rt;
        const auto read = summary_read(dir, rt);
        EXPECT_FALSE(read.accepted);
        // Line i of the first case block is the file's line i + 2, after the head.
        const std::string names = " " + std::to_string(i + 2) + " " + tqr::test::u8s(u8"行目の ") +
                                  std::to_string(fields[i]) + " " + tqr::test::u8s(u8"番目の値がありません");
        EXPECT_NE(read.message.find(names), std::string::npos) << read.message;
        // The window reads a line's numbers by their place between single
        // blanks and an empty field as 0: a line of one number is always
        // long enough for it.
        if (fields[i] == 1) continue;
        Kekka::Kekka_state st;
        EXPECT_FALSE(Kekka::Kekka_read(st, dir.file(KEKKA_FILE)));
        EXPECT_EQ(st.Kek_cnt, 0);
    }
}

// A number of a check's or a note's values line that breaks its field's rule
// ("NaN", "inf", "abc", a number with a unit after it, an empty field) is
// refused by both readers, which name the file's line and the field: the
// window's leading-number reading of the case lines never reaches them.
TEST(KekkaRecord, ANumberOfTheChecksOrNotesIsReadByItsFieldsRule) {
    const Written w;
    const std::vector<std::string> good = lines_of(w.text());
    // The values lines: the first check's and the note's (the last line).
    const std::size_t check_values = 1 + 2 * static_cast<std::size_t>(kekka_case_lines(w.rows)) + 3;
    const std::size_t note_values = good.size() - 1;
    ASSERT_EQ(good[check_values].substr(0, 8), "0 0 16 3");
    ASSERT_EQ(good[note_values].substr(0, 10), "143.057000");
    struct Damage {
        std::size_t line;
        int field;
    } const places[] = {{check_values, 5}, {check_values, 1}, {note_values, 1}, {note_values, 2}};
    for (const Damage& d : places) {
        for (const char* bad : {"NaN", "inf", "abc", "12.5kN", "1e999"}) {
            SCOPED_TRACE(std::to_string(d.line + 1) + " " + std::to_string(d.field) + " " + bad);
            std::vector<std::string> lines = good;
            std::istringstream in(lines[d.line]);
            std::vector<std::string> words;
            for (std::string x; in >> x;) words.push_back(x);
            words[static_cast<std::size_t>(d.field - 1)] = bad;
            lines[d.line].clear();
            for (const std::string& x : words) lines[d.line] += (lines[d.line].empty() ? "" : " ") + x;
            std::string text;
            for (const std::string& l : lines) text += l + "\r\n";
            TempFolder dir;
            tqr::test::write_bytes(dir.file(KEKKA_FILE), text);
            tqr::test::mark_finished_run(dir.path());
            const std::string named = " " + std::to_string(d.line + 1) + " " + tqr::test::u8s(u8"行目の ") +
                                      std::to_string(d.field) + " " + tqr::test::u8s(u8"番目の値 \"") + bad + "\"";
            Rlt rt;
            const auto read = summary_read(dir, rt);
            EXPECT_FALSE(read.accepted);
            EXPECT_NE(read.message.find(named), std::string::npos) << read.message;
            Kekka::Kekka_state st;
            EXPECT_FALSE(Kekka::Kekka_read(st, dir.file(KEKKA_FILE)));
            EXPECT_FALSE(st.checks_read);
            EXPECT_NE(tqr::text::cp932_to_utf8_lossy(st.refused).find(named), std::string::npos)
                << tqr::text::cp932_to_utf8_lossy(st.refused);
        }
    }
}

// A value beyond the file's bound is written as the bound (a count in 10^6
// cycles at 10^12 cycles, any other real at 10^12 with its sign), which
// both readers take and show as beyond it.
TEST(KekkaRecord, AValueBeyondItsBoundIsWrittenAtItAndShownBeyondIt) {
    Written w;
    w.ok.value = 4.45e9;  // 4.45 x 10^15 cycles
    w.out.limit = -3.0e13;
    const std::string text = w.text();
    EXPECT_NE(text.find("1 1 1 0 1000000.000000 100.000000 "), std::string::npos) << text;
    EXPECT_NE(text.find("0 0 16 3 10.060000 -1000000000000.000000 "), std::string::npos) << text;
    TempFolder dir;
    tqr::test::write_bytes(dir.file(KEKKA_FILE), text);
    tqr::test::mark_finished_run(dir.path());
    Rlt rt;
    const auto read = summary_read(dir, rt);
    ASSERT_TRUE(read.accepted) << read.message;
    EXPECT_TRUE(kekka_at_bound(rt.chk[1].value, true));
    Kekka::Kekka_state st;
    ASSERT_TRUE(Kekka::Kekka_read(st, dir.file(KEKKA_FILE))) << st.refused;
    EXPECT_EQ(Kekka::Kekka_check_row(st.checks[1])[2], "> 10^12 10^6");
    EXPECT_EQ(Kekka::Kekka_check_row(st.checks[0])[3], "< -1e+12 N/mm2");
}

// An OUT is never shown with a ratio that reads as a pass or as 1.000: a
// stress of 185.04 N/mm2 against 185.0 prints 185.0 against 185.0 (a ratio
// of exactly 1 from the printed row), so the file's 185.04 / 185.0 =
// 1.000216 is taken, which still prints 1.000 and is shown as the next step,
// 1.001. A ratio that prints above 1 stands as it is, and so does the ratio
// of a check that fails by another rule.
TEST(KekkaRecord, AnOutIsShownWithARatioAboveOne) {
    struct Case {
        double shown, file, want;
    } const cases[] = {
        {1.0, 1.000216, 1.001},     // the tie above
        {0.9998, 1.0002, 1.001},    // the printed row even looks inside its limit
        {1.0004, 1.0004, 1.001},    // prints 1.000 at three decimals
        {1.0005, 1.0005, 1.0005},   // prints 1.001 (half away from zero)
        {68.66, 68.66, 68.66},      // a shortfall of the embedment: 270.30 / 3.937
        {1.0, 1.0, 1.001},          // a tie that the rule judged OUT
        {0.765, 0.765, 0.765},      // fails by a rule beside its ratio (a flange's l/b)
        {1.0, 0.98, 1.001},         // the file's ratio below: still never 1.000
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Kekka_lines::Out_ratio(c.shown, c.file), c.want) << c.shown;

    Written w;
    w.out_name = {"sigma", "N/mm$U2$Z", 1, 1, false};
    w.out = Kekka_verdict{0, 0, 16, 1, 185.04, 185.0, 185.04 / 185.0};
    TempFolder dir;
    tqr::test::write_bytes(dir.file(KEKKA_FILE), w.text());
    tqr::test::mark_finished_run(dir.path());
    Kekka::Kekka_state st;
    ASSERT_TRUE(Kekka::Kekka_read(st, dir.file(KEKKA_FILE))) << st.refused;
    const auto row = Kekka::Kekka_check_row(st.checks[0]);
    EXPECT_EQ(row[2], "185.0 N/mm2");
    EXPECT_EQ(row[3], "185.0 N/mm2");
    EXPECT_EQ(row[4], "1.001");
    EXPECT_EQ(row[5], "OUT");
}

}  // namespace
