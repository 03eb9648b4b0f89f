// Page 杭寸法: grades and dimensions of each pile row, the catalogue series of
// H-section rows and the switches of the pile checks.
#include <string>

#include "Local_buckling.h"
#include "Design_standards.h"
#include "chk.h"

namespace {

// Grade text of a row, 11 bytes right-aligned.
const char* grade_text(const Chk& ck, int grade) {
    const bool g400 = grade == 1;
    if (ck.Struct_type != 0) return g400 ? "     SKY400" : "     SKY490";
    if (ck.Pile_kind == 0) return g400 ? "     SKK400" : "     SKK490";
    if (ck.Hko_flag == 0) return g400 ? "    SHK400M" : "    SHK490M";
    return g400 ? "      SS400" : "      SS490";
}

// Joint of the free-standing wall, 10 bytes; type 5 prints the spacing itself.
const char* joint_text(int v) {
    switch (v) {
        case 0: return "  L65x65x8";
        case 1: return "  L75x75x9";
        case 2: return "L100x75x10";
        case 3: return "     P-T型";
        case 4: return "     P-P型";
        default: return "          ";
    }
}

const char* dir_text(int v) {
    switch (v) {
        case 0: return "    軸方向";
        case 1: return "軸直角方向";
        default: return "          ";
    }
}

void grade_line(FILE* fp, const Chk& ck, const char* label, const Tab<int, CHK_ROWS>& grade) {
    std::string cells;
    for (int r = 0; r < chk_rows(ck); ++r) cells += grade_text(ck, grade[r]);
    chk_lbl(fp, label, 41, "%s", cells.c_str());
}

void dimensions(FILE* fp, const Chk& ck) {
    const bool pipe = ck.Pile_kind == 0;
    // The rear pile's spacing is entered from the front pile (a2 of the
    // input figure), not from the superstructure's left end.
    chk_row(fp, ck,
            ck.Pile_rows > 1 ? "  ◇ 杭間隔 (左端から前杭,前杭から後杭) (m)" : "  ◇ 杭間隔 (上部工左端からの距離)    (m)", 44,
            "%8.3f   ", ck.Kui_pos);
    chk_row(fp, ck, "  ◇ 杭　長 (埋込長含む)              (m)", 44, "%8.3f   ", ck.Kui_len);
    chk_row(fp, ck, "  ◇ 埋込長                           (m)", 44, "%8.3f   ", ck.Kui_embed);
    if (ck.Pile_rows > 1) chk_row(fp, ck, "  ◇ 傾斜角 (鉛直下向より左回りを－) (度)", 44, "%8.3f   ", ck.Kui_angle);
    chk_row(fp, ck, "  ◇ 押し込み有効厚                   (m)", 44, "%8.3f   ", ck.Kui_push_h);
    chk_row(fp, ck, "  ◇ 引き抜き有効厚                   (m)", 44, "%8.3f   ", ck.Kui_pull_h);
    if (chk_limit_state(ck)) {
        chk_row(fp, ck, "  ◇ 押し込み時鉄筋比", 44, "%8.6f   ", ck.Kui_push_rebar);
        chk_row(fp, ck, "  ◇ 引き抜き時鉄筋比", 44, "%8.6f   ", ck.Kui_pull_rebar);
    }
    if (pipe) {
        chk_row(fp, ck, "  ◇ 杭　径 (外径)                   (mm)", 44, "%8.1f   ", ck.Kui_dia);
        chk_row(fp, ck, "  ◇ 杭厚さ1  (杭頭から)             (mm)", 44, "%8.3f   ", ck.Kui_t1);
        chk_row(fp, ck, "  ◇ 杭厚さ2  (継手位置以降)         (mm)", 44, "%8.3f   ", ck.Kui_t2);
    } else {
        chk_row(fp, ck, "  ◇ 高さ                            (mm)", 44, "%8.1f   ", ck.Hsec_h);
        chk_row(fp, ck, "  ◇ 幅                              (mm)", 44, "%8.1f   ", ck.Hsec_b);
        chk_row(fp, ck, "  ◇ ウェブ厚                        (mm)", 44, "%8.1f   ", ck.Hsec_tw);
        chk_row(fp, ck, "  ◇ フランジ厚                      (mm)", 44, "%8.1f   ", ck.Hsec_tf);
    }
    chk_row(fp, ck, "  ◇ 杭厚継手位置 (杭頭から)          (m)", 44, "%8.3f   ", ck.Kui_tchange);
}

void joint_and_series(FILE* fp, const Chk& ck) {
    const int rows = chk_rows(ck);
    if (ck.Struct_type != 0) {
        std::string cells;
        for (int r = 0; r < rows; ++r) {
            cells += ck.Kui_joint_type[r] == 5 ? chk_fmt("%8.3f  ", ck.Kui_joint_pitch[r])
                                               : chk_fmt("%s ", joint_text(ck.Kui_joint_type[r]));
        }
        chk_lbl(fp, "  ◇ 継手有効間隔                     (m)", 44, "%s", cells.c_str());
    }
    if (ck.Pile_kind != 0) {
        std::string cells;
        for (int r = 0; r < rows; ++r) cells += chk_fmt("%s ", dir_text(ck.Hsec_dir[r]));
        chk_lbl(fp, "  ◇ 設置方向", 42, "%s", cells.c_str());
        // Only the front row's switch decides whether the series are shown.
        if (ck.Kui_catalog[0] != 0) {
            cells.clear();
            for (int r = 0; r < rows; ++r) cells += chk_fmt(" %s   ", ck.Hsec_series_name[r].c_str());
            chk_lbl(fp, "  ◇ 系列", 44, "%s", cells.c_str());
        }
    }
}

// A pipe pile's wall below the handling minimum of the pipe-pile standards:
// noted with the value, the minimum and the source, not refused (the
// catalogue holds such sections). Pile types only: a sheet-pile wall has a
// minimum of its own.
void wall_minimum_notes(FILE* fp, const Chk& ck) {
    if (ck.Struct_type != 0 || ck.Pile_kind != 0) return;
    const char* row_nm[2] = {"前杭", "後杭"};
    bool any = false;
    for (int r = 0; r < chk_rows(ck); ++r) {
        const bool joint = ck.Kui_tchange[r] > 0.0;
        for (int part = 0; part < (joint ? 2 : 1); ++part) {
            const double t = part == 0 ? ck.Kui_t1[r] : ck.Kui_t2[r];
            const double need = Local_buckling::pile_wall_minimum(ck.Kui_dia[r], t);
            if (need <= 0.0) continue;
            chk_putf(fp, "  ※%s 杭厚さ%d %.1f mm < %.1f mm : 鋼管杭の最小板厚を下回る", chk_rows(ck) > 1 ? row_nm[r] : "杭",
                     part + 1, t, need);
            any = true;
        }
    }
    if (any) {
        chk_put(fp, "    (9 mm 以上かつ D/100 以上 : 取扱い上の最小板厚、照査は続ける)");
        chk_put(fp, "    (港湾の施設の技術上の基準、道路橋示方書 下部構造編)");
    }
}

void reductions(FILE* fp, const Chk& ck) {
    std::string cells1, cells2;
    for (int r = 0; r < chk_rows(ck); ++r) {
        cells1 += chk_fmt("%8.1f   ", ck.Kui_reduce1[r]);
        cells2 += chk_fmt("%8.1f   ", ck.Kui_reduce2[r]);
    }
    chk_putf(fp, "  ◇ 杭断面諸元の低減率1              (%%)   %s", cells1.c_str());
    chk_putf(fp, "  ◇ 杭断面諸元の低減率2              (%%)   %s", cells2.c_str());
}

// The buckling length the checks take: the option's length (the protrusion,
// or down to the virtual fixed point) with the factor of the plane of the
// load, and for one row of the curtain type, whose deck holds the heads
// along the row, the length along the row and the flange's
// lateral-torsional length (common/standards).
void buckling_lines(FILE* fp, const Chk& ck) {
    const bool fixed_point = ck.Buckling_method != 0;
    const char* l = fixed_point ? "突出長+1/β" : "突出長";
    const int kui_hon = ck.Struct_type == 0 ? ck.Pile_rows : 1;
    if (!standards::pile_head_free_to_turn(ck.Struct_type, kui_hon)) {
        chk_lbl(fp, " ◎ 座屈長計算方法", 57, "%s", fixed_point ? "突出長+1/β" : "突出長のみ");
        return;
    }
    chk_lbl(fp, " ◎ 座屈長計算方法", 57, "%s", fixed_point ? "2 x (突出長+1/β)" : "2 x 突出長");
    if (!standards::heads_tied_along_row(ck.Struct_type)) {
        chk_put(fp, "     自立式 : 片持ち柱");
        return;
    }
    chk_put(fp, "     荷重面内 : 片持ち柱 (一列杭の杭頭は回転が拘束されない)");
    chk_putf(fp, "     杭列方向 : %s (上部工が杭頭の回転を拘束)", l);
    if (ck.Pile_kind != 0) chk_putf(fp, "     横ねじれ座屈の l : %s (杭頭から)", l);
}

}  // namespace

void chk_kui(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-5", "【杭寸法】");
    chk_put(fp, " ◎ 杭寸法");
    if (ck.Pile_rows > 1) chk_put(fp, "                                             前  杭     後  杭");
    grade_line(fp, ck, "  ◇ 杭タイプ", ck.Kui_grade);
    dimensions(fp, ck);
    wall_minimum_notes(fp, ck);
    grade_line(fp, ck, "  ◇ 杭タイプ2", ck.Kui_grade2);
    joint_and_series(fp, ck);
    reductions(fp, ck);
    chk_put(fp, "");
    if (ck.Kui_catalog[0] != 0) chk_put(fp, " ◎ カタログ値を用いる");
    chk_putf(fp, " ◎ 許容応力度の低減率(%%)                                 %5.1f", ck.Joint_reduce);
    if (ck.Struct_type == 0) chk_lbl(fp, " ◎ 杭縦断方向間隔", 55, "%8.3f", ck.Pile_pitch);
    if (ck.Calc_method < 2) chk_lbl(fp, " ◎ 杭先端支持方法", 57, "%s", ck.Pile_tip == 1 ? "自由  " : "ヒンジ");
    if (ck.Pile_rows > 1) chk_lbl(fp, " ◎ 杭頭部水平カット", 57, "%s", ck.Head_cut == 0 ? "カットしない" : "カットする");
    buckling_lines(fp, ck);
    chk_lbl(fp, " ◎ 杭の応力計算", 57, "%s", ck.Stress_check == 0 ? "最大モーメントで算定" : "各断面諸元で算定");
}
