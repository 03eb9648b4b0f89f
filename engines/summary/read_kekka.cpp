// The result-case file, case by case, and the table of cases by tide group
// and situation.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Kekka_lines.h"
#include "Kekka_record.h"
#include "eng_shell.h"
#include "rlt.h"

namespace {

const char* const KEKKA = KEKKA_FILE;

// A non-fatal note on stderr, in the same form as the fatal stop's.
void warn(const std::string& text) {
    std::fprintf(stderr, "warning\n%s\n", tqr::text::cp932_to_utf8_lossy(text).c_str());
}

void stop_bad_count(const char* what, int value) {
    std::string msg =
        std::string("結果ファイル(") + KEKKA + ")の" + what + "(" + std::to_string(value) + ")が範囲外です。";
    err_stop(msg.c_str());
}

// The file's lines, comment lines passed over. A line past the end of the
// file is empty, and a value that is not there or not a well-formed finite
// number stops the run naming the line and the value's place in it: the
// report generator never writes one.
struct KekReader {
    FILE* fp;
    // The file is closed however the reading ends.
    ~KekReader() {
        if (fp != nullptr) std::fclose(fp);
    }
    char line[KEKKA_LINE_ROOM];
    char tok[KEKKA_LINE_ROOM];
    int line_no = 0;   // of the current line, counting every line of the file
    int field_no = 0;  // of the last value taken from it

    // False when the file had no further line.
    bool next() {
        const LineFetch got = fetch_line(fp, line, static_cast<int>(KEKKA_LINE_ROOM), line_no);
        field_no = 0;
        at_end = got == LineFetch::end;
        if (got == LineFetch::cut) {
            const std::string msg = std::string("結果ファイル(") + KEKKA + ")" + cut_text(line_no);
            err_stop(msg.c_str());
        }
        if (got == LineFetch::damaged) {
            const std::string msg =
                std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(line_no) + " 行目が壊れています。";
            err_stop(msg.c_str());
        }
        return got == LineFetch::data;
    }
    bool at_end = false;  // the last next() found no line

    [[noreturn]] void bad_value() {
        // A value missing after the last line: the file was cut.
        const bool cut = at_end || (tok[0] == '\0' && std::feof(fp));
        const std::string msg = cut ? std::string("結果ファイル(") + KEKKA + ")が途中で終わっています。"
                                       : "結果ファイル" + bad_value_text(KEKKA, line_no, field_no, tok);
        err_stop(msg.c_str());
    }
    int int_value() {
        get_token(line, tok);
        ++field_no;
        int v = 0;
        if (!tok_int(tok, v)) bad_value();
        return v;
    }
    double real_value() {
        get_token(line, tok);
        ++field_no;
        double v = 0.0;
        if (!tok_real(tok, v)) bad_value();
        // The writer puts a value beyond the bound as the bound.
        if (std::fabs(v) > KEKKA_REAL_BOUND) {
            const std::string msg = "結果ファイル" + out_of_bound_text(KEKKA, line_no, field_no, tok, KEKKA_REAL_BOUND);
            err_stop(msg.c_str());
        }
        return v;
    }
};

// The next line as a text of at most the room of its line in the record;
// a longer one is damage.
std::string text_line(KekReader& in, Kekka_line line) {
    if (!in.next()) in.bad_value();
    if (std::strlen(in.line) > kekka_text_room(line)) {
        const std::string msg =
            std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) + " 行目が長すぎます。";
        err_stop(msg.c_str());
    }
    return std::string(in.line);
}

// A text line where the file has one (the shared rule of the result-case
// file): a line of another kind in its place means lines lost or swapped.
void need_text(const KekReader& in, const std::string& line, const char* what) {
    if (Kekka_lines::Is_text_line(line)) return;
    const std::string msg = std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) + " 行目の" +
                            what + "が正しくありません。";
    err_stop(msg.c_str());
}

void split_name(const KekReader& in, const std::string& line, KekChk& c);

// The hooks by which the shared record layout takes the file's lines and
// fields: every damage stops the run naming the line and the field, so
// each hook says true. A case's tide name that the tables cannot take
// only sets why the case is skipped.
struct KekHooks {
    KekReader& in;
    int case_no = 0;   // of the case block being read, from 1
    std::string why;   // why that case is skipped, empty while it is good

    bool line(Kekka_line line, int) {
        const bool got = in.next();
        // The report generator always writes the head line; a file without
        // it is what a stopped or crashed writer leaves, and an empty
        // summary would pass for a calculation without cases.
        if (line == Kekka_line::head && (!got || in.line[0] == '\0'))
            err_stop("結果ファイル(CW_KEKKA.DAT)が空です。");
        if ((line == Kekka_line::check_values || line == Kekka_line::note_values) && !got) in.bad_value();
        return true;
    }
    bool text(Kekka_line line, std::string& out) {
        switch (line) {
        case Kekka_line::separator:
            if (!in.next()) {
                const std::string msg = std::string("結果ファイル(") + KEKKA + ")はケース" +
                                        std::to_string(case_no) + "の前で終わっています。";
                err_stop(msg.c_str());
            }
            break;
        case Kekka_line::tide:
            tide(out);
            break;
        case Kekka_line::check_name:
        case Kekka_line::note_subject:  // taken apart by their hooks
            out = text_line(in, line);
            break;
        case Kekka_line::check_where:
            out = text_line(in, line);
            need_text(in, out, "検討項目の照査箇所");
            break;
        case Kekka_line::note_topic:
            out = text_line(in, line);
            need_text(in, out, "注記の見出し");
            break;
        default:  // no other line is a text
            break;
        }
        return true;
    }
    bool name(const std::string& line, KekChk& c) {
        split_name(in, line, c);
        return true;
    }
    bool subject(const std::string& line, KekNote& n) {
        Kekka_lines::Note_subject s;
        const bool good = Kekka_lines::Read_note_subject(line, s);
        need_text(in, good ? s.subject : std::string(), "注記の対象");
        n.subject = s.subject;
        n.value_dec = s.value_dec;
        n.limit_dec = s.limit_dec;
        return true;
    }
    template <class R>
    bool field(const Kekka_field<R>&, int& out) {
        out = in.int_value();
        return true;
    }
    template <class R>
    bool field(const Kekka_field<R>&, double& out) {
        out = in.real_value();
        return true;
    }

    void tide(std::string& out) {
        in.next();
        if (std::strlen(in.line) > KEKKA_TIDE_ROOM) {
            why = "潮位名が" + std::to_string(KEKKA_TIDE_ROOM) + "バイトを超えています";
        } else if (std::strspn(in.line, " ") == std::strlen(in.line)) {
            // The report generator names every case's tide.
            why = "潮位名がありません";
        } else {
            out = in.line;
        }
    }
};

// Reads case `no` with its separator line; an empty text when it is good,
// else why it is skipped.
std::string read_case(KekReader& in, int no, int n_kui, Kek& k) {
    KekHooks hooks{in, no, {}};
    get_kekka_case(k, n_kui, hooks);
    std::string why = hooks.why;
    // The text tables and the case table have entries for these codes only.
    if (why.empty() && (k.jisin < 0 || k.jisin > 1)) why = "地震時の区分(" + std::to_string(k.jisin) + ")が範囲外です";
    const int kind_max = k.jisin == 0 ? Kekka_lines::CASE_CREST_UPLIFT : Kekka_lines::CASE_TROUGH;
    if (why.empty() && (k.kind < 1 || k.kind > kind_max))
        why = "作用方向の区分(" + std::to_string(k.kind) + ")が範囲外です";
    for (int r = 0; r < n_kui && why.empty(); ++r) {
        if (k.st_kind[r] < 0 || k.st_kind[r] >= KEKKA_ST_KINDS)
            why = "応力度の区分(" + std::to_string(k.st_kind[r]) + ")が範囲外です";
        else if (k.sj_kind[r] < 0 || k.sj_kind[r] > 1)
            why = "支持力の区分(" + std::to_string(k.sj_kind[r]) + ")が範囲外です";
    }
    return why;
}

// The next word of the line as a place token. A lone "-" (no place) is
// taken off the line as well: the shared tokenizer leaves it there, so
// the places after it would never come and a loop over them never end.
void place_token(KekReader& in) {
    get_token(in.line, in.tok);
    ++in.field_no;
    if (std::strcmp(in.tok, "-") != 0) return;
    const char* p = in.line;
    while (*p == ' ') ++p;
    std::memmove(in.line, p + 1, std::strlen(p + 1) + 1);
}

// A verdict's place token: "CW_19KFK:412", the document alone, or "-".
KekPlace read_place(const KekReader& in) {
    KekPlace p;
    const std::string tok = in.tok;
    if (tok.empty() || tok == "-") return p;
    const size_t colon = tok.find(':');
    p.doc = tok.substr(0, colon);
    if (colon == std::string::npos) return p;
    const std::string num = tok.substr(colon + 1);
    bool digits = !num.empty() && num.size() <= 7 && !p.doc.empty();
    for (char ch : num) digits = digits && ch >= '0' && ch <= '9';
    if (!digits) {
        const std::string msg = std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) +
                                " 行目の記載箇所 \"" + tok + "\" が正しくありません。";
        err_stop(msg.c_str());
    }
    p.line = std::stoi(num);
    return p;
}

// The name line with how the page prints the check's values (the shared
// rule of the result-case file); anything else after the name is damage.
void split_name(const KekReader& in, const std::string& line, KekChk& c) {
    Kekka_lines::Check_name n;
    const bool good = Kekka_lines::Read_check_name(line, n);
    c.name = n.name;
    if (!good || !Kekka_lines::Is_text_line(n.name)) {
        const std::string msg = std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) +
                                " 行目の単位と桁数が正しくありません。";
        err_stop(msg.c_str());
    }
    c.unit = n.unit;
    c.value_dec = n.value_dec;
    c.limit_dec = n.limit_dec;
    c.mega_count = n.count;
}

// The checks after the cases: their count, then per check its name line,
// its place line and its values line.
void read_checks(KekReader& in, Rlt& rt) {
    // Every report has checks; a file without their list is one whose
    // writer stopped, and a summary without it would hide what failed.
    if (!in.next()) err_stop("結果ファイル(CW_KEKKA.DAT)に検討項目の判定がありません。");
    const int m = in.int_value();
    if (m < 0 || m > KEK_CHK_MAX) stop_bad_count("検討項目数", m);
    KekHooks hooks{in, 0, {}};
    for (int i = 0; i < m; ++i) {
        KekChk c;
        get_kekka_check(c, hooks);
        if (c.ok < 0 || c.ok > 1 || c.sense < 0 || c.sense > 1 || c.n < 1 || c.n_out < 0 || c.n_out > c.n ||
            (c.ok == 1) != (c.n_out == 0)) {
            const std::string msg =
                std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) + " 行目の判定が正しくありません。";
            err_stop(msg.c_str());
        }
        place_token(in);
        c.place = read_place(in);
        for (;;) {
            place_token(in);
            if (in.tok[0] == '\0') break;
            c.outs.push_back(read_place(in));
        }
        rt.chk.push_back(c);
    }
}

// The notes after the checks: their count, then per note its topic line,
// its subject line and "value limit place". The report generator writes
// the count when there is no note: a file that ends after its checks was
// cut, and a summary of it would drop the warnings without a word.
void read_notes(KekReader& in, Rlt& rt) {
    if (!in.next()) err_stop("結果ファイル(CW_KEKKA.DAT)に注記の数がありません。");
    const int m = in.int_value();
    if (m < 0 || m > KEK_NOTE_MAX) stop_bad_count("注記数", m);
    KekHooks hooks{in, 0, {}};
    for (int i = 0; i < m; ++i) {
        KekNote n;
        get_kekka_note(n, hooks);
        // The report notes a value beyond its limit only: above an upper
        // limit (a slenderness), below a least value (a spacing, a wall); a
        // note of a setting gives a limit of 0.
        if (n.value == n.limit) {
            const std::string msg = std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) +
                                    " 行目の注記の値が上限を超えていません。";
            err_stop(msg.c_str());
        }
        place_token(in);
        // A note has its place ("-" for none), and nothing after it.
        if (in.tok[0] == '\0') in.bad_value();
        n.place = read_place(in);
        place_token(in);
        if (in.tok[0] != '\0') {
            const std::string msg = std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) +
                                    " 行目の記載箇所の後に \"" + in.tok + "\" があります。";
            err_stop(msg.c_str());
        }
        rt.notes.push_back(n);
    }
}

int tide_group(const std::string& nm) {
    if (nm == "H.H.W.L") return 0;
    if (nm == "H.W.L") return 1;
    if (nm == "L.W.L") return 2;
    return 3;  // the arbitrary tide
}

// The cases by their tide, a tide being its name and its level together:
// an arbitrary tide named like a fixed one (or a damaged name) keeps its
// own group and its cases. The groups stand in the order of the fixed tides
// (H.H.W.L., H.W.L., L.W.L., then any other), each kind in file order. The
// report generator writes one case of a tide and situation: a second one
// would hide the first (perhaps a failed one), so it stops the summary.
void group_cases(Rlt& rt) {
    struct Tide {
        std::string nm;
        double lv;
        int rank;
    };
    std::vector<Tide> tides;
    std::vector<int> tide_of(rt.kek.size());
    for (size_t i = 0; i < rt.kek.size(); ++i) {
        const Kek& k = rt.kek[i];
        size_t t = 0;
        while (t < tides.size() && !(tides[t].nm == k.nm && tides[t].lv == k.lv)) ++t;
        if (t == tides.size()) {
            if (tides.size() == static_cast<size_t>(KEK_GROUPS)) {
                const std::string msg = std::string("結果ファイル(") + KEKKA + ")の潮位が " +
                                        std::to_string(KEK_GROUPS) + " つを超えています（ケース" +
                                        std::to_string(k.no) + "「" + k.nm + "」）。";
                err_stop(msg.c_str());
            }
            tides.push_back({k.nm, k.lv, tide_group(k.nm)});
        }
        tide_of[i] = static_cast<int>(t);
    }
    std::vector<int> order(tides.size());
    for (size_t t = 0; t < order.size(); ++t) order[t] = static_cast<int>(t);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tides[a].rank < tides[b].rank; });
    std::vector<int> group_of(tides.size());
    for (size_t g = 0; g < order.size(); ++g) group_of[static_cast<size_t>(order[g])] = static_cast<int>(g);

    for (auto& group : rt.kek_idx) {
        for (int& cell : group) cell = -1;
    }
    for (size_t i = 0; i < rt.kek.size(); ++i) {
        const Kek& k = rt.kek[i];
        int& cell = rt.kek_idx[group_of[static_cast<size_t>(tide_of[i])]][kek_slot(k)];
        if (cell >= 0) {
            char lv[32];
            rep_snprintf(lv, sizeof lv, "%.3f", k.lv);
            const std::string msg = std::string("結果ファイル(") + KEKKA + ")のケース" + std::to_string(rt.kek[static_cast<size_t>(cell)].no) +
                                    "とケース" + std::to_string(k.no) + "は同じ潮位「" + k.nm + "」(" + lv +
                                    " m)の同じ状態です。一方の結果が一覧から落ちるため、一覧を作成できません。";
            err_stop(msg.c_str());
        }
        cell = static_cast<int>(i);
    }
}

}  // namespace

void read_kekka(Rlt& rt) {
    FILE* fp = eng_fopen(KEKKA, "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(CW_KEKKA.DAT)が見つかりません。");
    KekReader in{fp, {}, {}};
    KekHooks head{in, 0, {}};
    get_kekka_head(rt, head);
    if (rt.n_case < 0) stop_bad_count("ケース数", rt.n_case);
    // The lines of every case depend on the pile rows, and the record has
    // room for two.
    if (rt.n_case > 0 && (rt.n_kui < 1 || rt.n_kui > KEK_ROWS)) stop_bad_count("杭列数", rt.n_kui);

    try {
        for (int i = 0; i < rt.n_case; ++i) {
            Kek k;
            std::string why = read_case(in, i + 1, rt.n_kui, k);
            if (!why.empty()) {
                const std::string text = "ケース" + std::to_string(i + 1) + "を読み飛ばしました: " + why + "。";
                warn(std::string("結果ファイル(") + KEKKA + ")の" + text);
                // The page says so too: its case tables are not the whole run.
                rt.skipped.push_back("※ 結果ファイルの" + text);
                continue;
            }
            k.no = i + 1;
            rt.kek.push_back(k);
        }
    } catch (const std::bad_alloc&) {
        err_stop("メモリー(kek)を確保できません。");
    }
    read_checks(in, rt);
    read_notes(in, rt);
    // The report generator writes the notes of its count and nothing after
    // them: a line beyond the last note (a line written twice, appended
    // text) means the values were not read from their own lines.
    if (!in.at_end && in.next()) {
        const std::string msg = std::string("結果ファイル(") + KEKKA + ")の " + std::to_string(in.line_no) +
                                " 行目が注記数 " + std::to_string(rt.notes.size()) + " の最後の注記より後にあります。";
        err_stop(msg.c_str());
    }
    std::fclose(in.fp);
    in.fp = nullptr;

    group_cases(rt);
}
