// The table of the pile dimensions at the top right of the section
// figures: material, diameter (or series), length with the embedment,
// thickness by length range and the spacing along the breakwater.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report.h"
#include "gcc12_string_warnings.h"

namespace {

constexpr int TABLE_RIGHT = 4000;
constexpr int TABLE_TOP = 500;
constexpr int TABLE_COLS = 6;
// A pile row has a joint when its lower thickness is given.
constexpr double JOINT_T_EPS = 0.0001;
constexpr int GRADE_400 = 1;

struct Column {
    int chars;             // width in characters
    const char* head1;     // header text at 1.2 text heights
    const char* head2;     // second header line at 2.4, or nullptr
};

// Header of each column; column 2 depends on the pile kind.
const Column pipe_cols[TABLE_COLS] = {
    {4, nullptr, nullptr},
    {16, "   材    質   ", nullptr},
    {4, "外径", "(mm)"},
    {16, "杭長さ (埋込長）", "      (m)       "},
    {20, "    厚み    (mm)    ", nullptr},
    {8, "縦断方向", "間隔 (m)"},
};
const Column h_col2 = {9, "  系 列", ""};
// An H pile's thickness is its web over its flange thickness.
const Column h_col4 = {24, "    厚み tw/tf (mm)     ", nullptr};

// The material texts: the kind alone (over two grade lines) and the kind
// with its grade in one line, for steel pipes, H-sections and sheet piles.
struct Material {
    const char* kind;
    const char* with_grade;
};
const Material pipe_mat{" 鋼管杭 ", " 鋼管杭 (%s)"};
const Material h_mat{"H形鋼杭 ", "H形鋼杭 (%s)"};
const Material sheet_mat{"鋼管矢板", "鋼管矢板(%s)"};

const Material& material_of(const Report& rp) {
    if (rp.kozo_sw == 1) return sheet_mat;
    return rp.hkui_sw != 0 ? h_mat : pipe_mat;
}

int row_count(const Report& rp) { return rp.kui_hon < 0 ? 0 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon); }

// The material texts of row r, top to bottom: the kind with its grade in
// one line, or, when the grade changes at the joint, the kind over the
// upper and the lower grade.
TQR_GCC12_STRING_WARNINGS_OFF
std::vector<std::string> material_texts(const Report& rp, int r) {
    const Material& mat = material_of(rp);
    const SikGaibu& g = rp.gaibu;
    char buf[128];
    if (std::fabs(rp.kozo.kui_t2[r]) >= JOINT_T_EPS && g.kui_type2[r] != g.kui_type[r]) {
        std::vector<std::string> t{mat.kind};
        rep_snprintf(buf, sizeof buf, "        (%s)", rp.kui_kou_nm[r].c_str());
        t.emplace_back(buf);
        const std::string& lower = g.kui_type2[r] == GRADE_400 ? rp.kou_nm400 : rp.kou_nm490;
        rep_snprintf(buf, sizeof buf, "        (%s)", lower.c_str());
        t.emplace_back(buf);
        return t;
    }
    rep_snprintf(buf, sizeof buf, mat.with_grade, rp.kui_kou_nm[r].c_str());
    return {buf};
}
TQR_GCC12_STRING_WARNINGS_ON

// The material column is 16 characters, which hold the steel-pipe and
// sheet-pile names; the H-section makers' grade names ("SHK490M") are one
// character longer, so the column widens to its longest text rather than
// let the text run over the rule into the diameter column.
int material_chars(const Report& rp) {
    size_t widest = 0;
    for (int r = 0; r < row_count(rp); ++r)
        for (const auto& t : material_texts(rp, r)) widest = std::max(widest, t.size());
    return std::max(pipe_cols[1].chars, static_cast<int>(widest));
}

}  // namespace

void draw_kui_table(const Report& rp, FILE* fp) {
    const int v = rp.zm_cs2;
    const bool h_pile = rp.hkui_sw != 0;
    Column cols[TABLE_COLS];
    for (int k = 0; k < TABLE_COLS; ++k) cols[k] = pipe_cols[k];
    if (h_pile) cols[2] = h_col2, cols[4] = h_col4;
    cols[1].chars = material_chars(rp);
    int e[TABLE_COLS + 1];
    e[TABLE_COLS] = TABLE_RIGHT;
    for (int k = TABLE_COLS - 1; k >= 0; --k) e[k] = e[k + 1] - (cols[k].chars + 1) * v / 2;

    // Header.
    const int yh = TABLE_TOP + pzk_trunc(2.6 * v);
    const int yt1 = TABLE_TOP + pzk_trunc(1.2 * v), yt2 = TABLE_TOP + pzk_trunc(2.4 * v);
    for (int k = 0; k < TABLE_COLS; ++k) {
        pzk_l(fp, e[k], TABLE_TOP, e[k], yh, 0, 2);
        if (cols[k].head1 != nullptr) pzk_k(fp, e[k] + v / 4, yt1, v, v, 0, 2, "%s", cols[k].head1);
        if (cols[k].head2 != nullptr) pzk_k(fp, e[k] + v / 4, yt2, v, v, 0, 2, "%s", cols[k].head2);
    }
    pzk_l(fp, e[0], yh, TABLE_RIGHT, yh, 0, 2);

    // One row per pile row.
    const SikKozo& kz = rp.kozo;
    const SikGaibu& g = rp.gaibu;
    const int rows = row_count(rp);
    int yt = yh;
    for (int r = 0; r < rows; ++r) {
        const bool joint = std::fabs(kz.kui_t2[r]) >= JOINT_T_EPS;
        const int yb = yt + (joint ? pzk_trunc(2.6 * v) : pzk_trunc(1.4 * v));
        const int y1 = joint ? yb - pzk_trunc(0.8 * v) : yb - pzk_trunc(0.2 * v);
        const int y2 = joint ? yb - pzk_trunc(1.4 * v) : y1;
        const int dy = pzk_trunc(1.2 * v);
        pzk_l(fp, e[0], yb, TABLE_RIGHT, yb, 0, 2);
        for (int k = 0; k < TABLE_COLS; ++k) pzk_l(fp, e[k], yt, e[k], yb, 0, 2);
        auto text = [&](int k, int y, const std::string& s) { pzk_k(fp, e[k] + v / 4, y, v, v, 0, 2, "%s", s.c_str()); };
        char buf[128];

        const char* row_name = rows >= 2 ? (r == 0 ? "前杭" : "後杭") : (rp.kozo_sw == 1 ? "矢板" : " 杭 ");
        text(0, y1, row_name);

        const std::vector<std::string> material = material_texts(rp, r);
        text(1, y1, material[0]);
        if (material.size() == 3) {
            text(1, y2, material[1]);
            text(1, y2 + dy, material[2]);
        }

        if (h_pile) {
            rep_snprintf(buf, sizeof buf, "%4.0fx%4.0f", kz.kui_h1[r], kz.kui_h2[r]);
        } else {
            rep_snprintf(buf, sizeof buf, "%4.0f", kz.kui_d[r] * 1000.0);
        }
        text(2, y1, buf);

        rep_snprintf(buf, sizeof buf, " %6.3f (%6.3f)", kz.kui_len[r], kz.kui_umekomi[r]);
        text(3, y1, buf);

        char t1[32], t2[32];
        if (h_pile) {
            rep_snprintf(t1, sizeof t1, " %4.1f/%4.1f", kz.kui_tw[r], kz.kui_tf[r]);
            rep_snprintf(t2, sizeof t2, "%s", t1);
        } else {
            rep_snprintf(t1, sizeof t1, "  %4.1f", kz.kui_t1[r]);
            rep_snprintf(t2, sizeof t2, "  %4.1f", kz.kui_t2[r]);
        }
        if (joint) {
            rep_snprintf(buf, sizeof buf, "%6.3f～%6.3f%s", 0.0, kz.kui_tugite[r], t1);
            text(4, y2, buf);
            rep_snprintf(buf, sizeof buf, "%6.3f～%6.3f%s", kz.kui_tugite[r], kz.kui_len[r], t2);
            text(4, y2 + dy, buf);
        } else {
            rep_snprintf(buf, sizeof buf, "%6.3f～%6.3f%s", 0.0, kz.kui_len[r], t1);
            text(4, y2, buf);
        }

        rep_snprintf(buf, sizeof buf, "  %6.3f", g.kui_kan);
        text(5, y1, buf);
        yt = yb;
    }
}
