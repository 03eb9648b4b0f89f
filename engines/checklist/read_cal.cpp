// Reader of the calculation input "DMV_WIN.CAL": the data lines in the
// writer's order, each cut at 128 bytes, its values taken from the start.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "eng_num.h"
#include "chk.h"

namespace {

constexpr const char* CAL_FILE = "DMV_WIN.CAL";
// Only the first 127 bytes of a data line carry values.
constexpr int CAL_CUT = 128;

// The data lines of the calculation input, one after another.
class CalLines {
public:
    CalLines() {
        fp_ = eng_fopen(CAL_FILE, "rt");
        if (fp_ == nullptr) err_stop("報告書作成用ファイル(DMV_WIN.CAL)が見つかりません。");
    }
    ~CalLines() { close(); }
    CalLines(const CalLines&) = delete;
    CalLines& operator=(const CalLines&) = delete;

    void close() {
        if (fp_ != nullptr) std::fclose(fp_);
        fp_ = nullptr;
    }

    // The next data line; lines beginning with "$" are headings. Taking the
    // previous line again would shift every later value, so an input that
    // ends early stops.
    void next() {
        fld_ = 0;
        do {
            if (std::fgets(line_, LINE_LEN, fp_) == nullptr) {
                err_stop("報告書作成用ファイル(DMV_WIN.CAL)のデータが途中で終わっています。");
            }
            ++lno_;
        } while (line_[0] == '$');
        // A line longer than the buffer: the rest is passed over, so that it
        // is not taken for the next line.
        if (std::strchr(line_, '\n') == nullptr) {
            int c;
            while ((c = std::fgetc(fp_)) != EOF && c != '\n') {
            }
        }
        cut_nl(line_, CAL_CUT);
    }
    int integer() {
        take();
        int v = 0;
        if (!strict_int(tok_, v)) bad_value();
        return v;
    }
    double real() {
        take();
        double v = 0.0;
        if (!strict_real(tok_, v)) bad_value();
        return v;
    }
    // A switch the writer puts with decimals ("1.000"): a whole number.
    int whole_number() {
        const double v = real();
        // The range first: a value beyond it has no integer to compare with.
        if (v < -32768.0 || v > 32767.0 || v != static_cast<double>(static_cast<long long>(v))) bad_value();
        return static_cast<int>(v);
    }
    // The value just read must be one of the codes of its field.
    int code(const char* label, int v, std::initializer_list<int> codes) const {
        for (int k : codes) {
            if (v == k) return v;
        }
        char msg[LINE_LEN * 2];
        rep_snprintf(msg, sizeof msg,
                      "報告書作成用ファイル(DMV_WIN.CAL)の %d 行目の %d 番目の値 %s が正しくありません。 値:%d", lno_,
                      fld_, label, v);
        err_stop(msg);
    }
    int code(const char* label, std::initializer_list<int> codes) { return code(label, integer(), codes); }
    // A number of years: below 0 it has no meaning.
    int non_negative(const char* label) {
        const int v = integer();
        if (v < 0) {
            char msg[LINE_LEN * 2];
            rep_snprintf(msg, sizeof msg, "報告書作成用ファイル(DMV_WIN.CAL)の %d 行目の %s が負の値です。 値:%d", lno_,
                          label, v);
            err_stop(msg);
        }
        return v;
    }
    // The cut line unchanged, leading blanks included, in at most cap bytes.
    std::string whole(size_t cap) const { return std::string(line_, cp932_cut(line_, cap)); }

private:
    void take() {
        get_token(line_, tok_);
        ++fld_;
    }
    // A value that is not a plain finite number: damage, never read as 0.
    [[noreturn]] void bad_value() {
        tok_[std::strcspn(tok_, "\r\n")] = '\0';
        char msg[LINE_LEN * 2];
        rep_snprintf(msg, sizeof msg, "報告書作成用ファイル(DMV_WIN.CAL)の %d 行目の %d 番目の値が正しくありません。 [%s]",
                      lno_, fld_, tok_);
        err_stop(msg);
    }

    FILE* fp_ = nullptr;
    int lno_ = 0;
    int fld_ = 0;
    char line_[LINE_LEN] = {};
    char tok_[LINE_LEN] = {};
};

// A count that gives the number of lines that follow: beyond its table the
// pages could not show it, so the run stops and says which count it is.
int counted(int n, int cap, const char* what) {
    if (n < 0 || n > cap) {
        char msg[LINE_LEN];
        rep_snprintf(msg, sizeof msg, "入力データ(DMV_WIN.CAL)の%sの数 %d が範囲(0～%d)を外れています。", what, n, cap);
        err_stop(msg);
    }
    return n;
}

template <typename T, size_t N>
void ints(CalLines& in, std::array<T, N>& v, int n) {
    for (int i = 0; i < n; ++i) v[i] = in.integer();
}
template <typename T, size_t N>
void reals(CalLines& in, std::array<T, N>& v, int n) {
    for (int i = 0; i < n; ++i) v[i] = in.real();
}

void read_conditions(CalLines& in, Chk& ck) {
    in.next();  // 1
    ck.Ver_num = in.integer();
    in.next();  // 2
    ck.Project_title = in.whole(CHK_TITLE_LEN);
    in.next();  // 3
    ck.Struct_type = in.integer();
    ck.Pile_kind = in.integer();
    in.next();  // 4
    ck.Pile_rows = counted(in.integer(), CHK_ROWS, "杭本数");
    in.next();  // 5
    ck.Design_code = in.integer();
    in.next();  // 6
    ck.Wave_formula = in.code("波圧式", {1, 2, 3});
    in.next();  // 7
    ck.Wave_range = in.integer();
    in.next();  // 8
    ck.Calc_method = in.integer();
    for (int i = 0; i < 5; ++i) {  // 9 to 13
        in.next();
        ck.Level[i] = in.real();
    }
    for (int t = 0; t < CHK_TIDES; ++t) {  // 14 to 17
        in.next();
        ck.Tide_level[t] = in.real();
    }
    in.next();  // 18
    ck.Tide_name = in.whole(CHK_TIDE_NAME_LEN);
}

void read_waves(CalLines& in, Chk& ck) {
    in.next();  // 19
    ints(in, ck.Tide_case, CHK_TIDES);
    in.next();  // 20
    if (ck.Wave_formula == 1) {
        ints(in, ck.Wave_break, CHK_TIDES);
    } else {
        reals(in, ck.Wave_h13, CHK_TIDES);
    }
    in.next();  // 21
    reals(in, ck.Wave_h, CHK_TIDES);
    in.next();  // 22
    ints(in, ck.Wave_lsw, CHK_TIDES);
    in.next();  // 23
    reals(in, ck.Wave_t, CHK_TIDES);
    in.next();  // 24
    reals(in, ck.Wave_l, CHK_TIDES);
    if (ck.Wave_formula != 3) {  // 25
        in.next();
        reals(in, ck.Wave_angle, CHK_TIDES);
    }
    in.next();  // 26
    ints(in, ck.Wave_back, CHK_TIDES);
    in.next();  // 27
    ints(in, ck.Wave_uplift, CHK_TIDES);
    if (ck.Wave_formula == 1) {  // 28
        in.next();
        reals(in, ck.Wave_hb_ground, CHK_TIDES);
    }
}

void read_forces_corrosion(CalLines& in, Chk& ck) {
    for (int f = 0; f < 2; ++f) {  // 29, 30
        in.next();
        ck.Gai_name[f] = in.whole(CHK_GAI_NAME_LEN);
    }
    for (int f = 0; f < 2; ++f) {  // 31, 32
        in.next();
        ck.Gai_v[f] = in.real();
        ck.Gai_x[f] = in.real();
        ck.Gai_h[f] = in.real();
        ck.Gai_y[f] = in.real();
    }
    in.next();  // 33
    ck.Kh_switch = in.integer();
    reals(in, ck.Kh_factor, 3);
    ck.Kh_value = in.real();
    in.next();  // 34
    ck.Spring_method = in.integer();
    for (int r = 0; r < ck.Pile_rows; ++r) {  // 35
        in.next();
        ck.Fsk_n[r] = counted(in.integer(), CHK_FSK, "腐食範囲");
        for (int z = 0; z < ck.Fsk_n[r]; ++z) {
            in.next();
            ck.Fsk_top[r][z] = in.real();
            ck.Fsk_rate[r][z] = in.real();
            ck.Fsk_prot[r][z] = in.integer();
        }
    }
    in.next();  // 36
    ck.Cp_rate = in.real();
    in.next();  // 37
    ck.Cp_years = in.non_negative("防食の有効年数");
    in.next();  // 38
    ck.Service_life = in.non_negative("耐用年数");
    in.next();  // 39
    ck.CW_inside_corr = in.integer();
}

void read_superstructure(CalLines& in, Chk& ck) {
    in.next();  // 40
    ck.Jbk_n = counted(in.integer(), CHK_JBK, "上部工の構成点");
    for (int i = 0; i < ck.Jbk_n; ++i) {  // 41
        in.next();
        ck.Jbk_x[i] = in.real();
        ck.Jbk_y[i] = in.real();
    }
    in.next();  // 42
    reals(in, ck.Jbk_gamma, 2);
    in.next();  // 43
    ck.CW_type = in.integer();
    ck.CW_overhang_sw = in.integer();
    ck.CW_overhang = in.real();
    for (int i = 0; i < 7; ++i) {  // 44 to 50
        in.next();
        ck.CW_dim[i] = in.real();
    }
    in.next();  // 51
    reals(in, ck.CW_gamma, 2);
    in.next();  // 52
    ck.CW_pitch[0] = in.real();
    ck.CW_cover[0] = in.real();
    ck.CW_pitch[1] = in.real();
    ck.CW_cover[1] = in.real();
    ck.CW_sides = in.integer();
    ck.CW_rebar_sa = in.real();
    ck.CW_pile_dist = in.real();
    in.next();  // 53
    reals(in, ck.Concrete_fck, 2);
}

void read_pile_switches(CalLines& in, Chk& ck) {
    in.next();  // 54
    ck.Pile_pitch = in.real();
    in.next();  // 55
    ck.Pile_tip = in.integer();
    in.next();  // 56
    ck.Joint_reduce = in.real();
    in.next();  // 57
    ck.Head_cut = in.integer();
    in.next();  // 58
    ck.Buckling_method = in.integer();
    in.next();  // 59
    ck.Stress_check = in.integer();
    reals(in, ck.Head_disp, 2);
    in.next();  // 60
    ints(in, ck.Kui_catalog, 2);
    ck.Embed_check = in.integer();
    in.integer();  // the fourth field is not used
    reals(in, ck.Embed_x, 2);
}

// The catalogue series that holds the row's section, when the row takes its
// sections from the catalogue; otherwise, or when no series holds it, none.
std::string series_name(Chk& ck, int r) {
    if (ck.Kui_catalog[r] == 0) return "";
    const int s = srch_hk_mm(ck.hk, ck.Hsec_h[r], ck.Hsec_b[r], ck.Hsec_tw[r], ck.Hsec_tf[r]);
    if (s < 0) return "";
    const std::string& name = ck.hk.name[s];
    return name.substr(0, cp932_cut(name.c_str(), CHK_SERIES_LEN));
}

void read_pile_row(CalLines& in, Chk& ck, int r) {
    in.next();  // 61
    ck.Kui_grade[r] = in.integer();
    ck.Kui_joint_type[r] = in.integer();
    ck.Kui_reduce1[r] = in.real();
    ck.Kui_reduce2[r] = in.real();
    in.next();  // 62
    ck.Kui_pos[r] = in.real();
    ck.Kui_joint_pitch[r] = in.real();
    double* one_value[] = {&ck.Kui_len[r],    &ck.Kui_embed[r],  &ck.Kui_dia[r],         &ck.Kui_angle[r],
                           &ck.Kui_push_h[r], &ck.Kui_pull_h[r], &ck.Kui_t1[r],          &ck.Kui_t2[r],
                           &ck.Kui_tchange[r], &ck.Kui_push_rebar[r], &ck.Kui_pull_rebar[r]};
    for (double* v : one_value) {  // 63 to 73
        in.next();
        *v = in.real();
    }
    in.next();  // 74
    ck.Kui_grade2[r] = in.whole_number();
    double* dims[] = {&ck.Hsec_h[r], &ck.Hsec_b[r], &ck.Hsec_tw[r], &ck.Hsec_tf[r]};
    for (double* v : dims) {  // 75 to 78
        in.next();
        *v = in.real();
    }
    in.next();  // 79
    ck.Hsec_dir[r] = in.integer();
    in.next();  // 80: the series number is not used; the name comes from the catalogue
    ck.Hsec_series_name[r] = series_name(ck, r);
}

void read_drive_row(CalLines& in, Chk& ck, int r) {
    switch (ck.Drive_method) {
        case 1:  // 86
            in.next();
            ck.Drv_n1[r] = in.real();
            in.next();
            ck.Drv_n2[r] = in.real();
            ck.Drv_alpha[r] = in.real();
            break;
        case 2:  // 87
            in.next();
            ck.Tip_method = in.code("先端処理方法", {1, 2, 3, 4, 5, 6});
            switch (ck.Tip_method) {
                case 1:
                    in.next();
                    ck.Drv_a[r] = in.real();
                    in.next();
                    ck.Drv_nmean[r] = in.real();
                    break;
                case 2:
                    in.next();
                    ck.Drv_ntip2[r] = in.real();
                    break;
                case 3:
                    in.next();
                    ck.Drv_ntip3[r] = in.real();
                    break;
                case 5:
                    in.next();
                    ck.Drv_qu[r] = in.real();
                    break;
                default:
                    break;
            }
            break;
        case 3:  // 88
            in.next();
            ck.Drv_eta[r] = in.real();
            in.next();
            ck.Drv_nres[r] = in.real();
            break;
        default:
            break;
    }
}

void read_soil(CalLines& in, Chk& ck) {
    in.next();  // 89
    reals(in, ck.Kh_alpha, 2);
    ck.Cs_method = in.integer();
    ck.Cs_value1 = in.real();
    ck.Cs_value2 = in.real();
    ck.Cs_value3 = in.real();
    for (int r = 0; r < ck.Pile_rows; ++r) {  // 90, 91
        in.next();
        ck.Doso_n[r] = counted(in.integer(), CHK_DOSO, "土層");
        in.next();
        ck.Doso_cref[r] = in.real();
        for (int j = 0; j < ck.Doso_n[r]; ++j) {
            in.next();
            ck.Doso_elev[r][j] = in.real();
            ck.Doso_c0[r][j] = in.real();
            ck.Doso_k[r][j] = in.real();
            ck.Doso_fric[r][j] = in.integer();
            ck.Doso_kmethod[r][j] = in.integer();
            ck.Doso_nval[r][j] = in.integer();
            ck.Doso_kh_e0[r][j] = in.real();
        }
    }
}

void read_factors(CalLines& in, Chk& ck) {
    in.next();  // 92
    ck.Section_change = in.integer();
    in.next();  // 93
    ck.CW_weight_in_pile = in.integer();
    in.next();  // 94
    ck.Goda_lambda1 = in.real();
    ck.Goda_lambda2 = in.real();
    in.next();  // 95
    ck.Design_method = in.integer();
    in.next();  // 96
    reals(in, ck.Gm_concrete, 3);
    in.next();  // 97
    reals(in, ck.Gm_rebar, 3);
    Ls4* cells[] = {&ck.Gf_self, &ck.Gf_wave, &ck.Gf_quake, &ck.Gf_gai_wave,
                    &ck.Gf_gai_quake, &ck.Gb_bend, &ck.Gb_shear, &ck.Gi_struct};
    for (Ls4* f : cells) {  // 98 to 105
        in.next();
        reals(in, *f, 4);
    }
    for (int k = 0; k < 4; ++k) {  // 106 to 109
        in.next();
        ck.Head_chk[k] = in.integer();
        ck.Head_gb[k] = in.real();
    }
    in.next();  // 110
    ck.CW_rebar_fyk = in.real();
    ck.CW_rebar_fuk = in.real();
}

void read_ls_waves(CalLines& in, Chk& ck) {
    in.next();  // 111
    ck.Hg_tide = in.real();
    in.next();  // 112
    ck.Hg_lambda1 = in.real();
    ck.Hg_lambda2 = in.real();
    in.next();  // 113
    ck.Hg_n = counted(in.integer(), CHK_HG, "疲労限界状態検討用波浪");
    for (int j = 0; j < ck.Hg_n; ++j) {  // 114
        in.next();
        ck.Hg_h[j] = in.real();
        ck.Hg_h13[j] = in.real();
        ck.Hg_break[j] = in.integer();
        ck.Hg_lsw[j] = in.integer();
        ck.Hg_t[j] = in.real();
        ck.Hg_l[j] = in.real();
        ck.Hg_angle[j] = in.real();
        ck.Hg_hb_ground[j] = in.real();
        ck.Hg_count[j] = in.real();
    }
    for (int t = 0; t < CHK_TIDES; ++t) {  // 115
        in.next();
        ck.Sg_h[t] = in.real();
        ck.Sg_h13[t] = in.real();
        ck.Sg_break[t] = in.integer();
        ck.Sg_lsw[t] = in.integer();
        ck.Sg_t[t] = in.real();
        ck.Sg_l[t] = in.real();
        ck.Sg_angle[t] = in.real();
        ck.Sg_hb_ground[t] = in.real();
    }
}

void read_chloride_loads(CalLines& in, Chk& ck) {
    in.next();  // 116
    ck.X_divisor = in.real();
    in.next();  // 117
    ck.Crack_method = in.whole_number();
    in.next();  // 118
    ck.Chloride_check = in.whole_number();
    double* one_value[] = {&ck.Gcl, &ck.Cl_clim, &ck.Cl_co, &ck.Cl_dk, &ck.Cl_do};
    for (double* v : one_value) {  // 119 to 123
        in.next();
        *v = in.real();
    }
    in.next();  // 124
    ck.GPow_n = counted(in.integer(), CHK_GPOW, "直接入力の荷重ケース");
    for (int c = 0; c < ck.GPow_n; ++c) {
        in.next();
        ck.GPow_rows[c] = counted(in.integer(), CHK_GPOW_ROWS, "直接入力の荷重の行");
        for (int k = 0; k < ck.GPow_rows[c]; ++k) {
            in.next();
            ck.GPow_x1[c][k] = in.real();
            ck.GPow_q1[c][k] = in.real();
            ck.GPow_x2[c][k] = in.real();
            ck.GPow_q2[c][k] = in.real();
        }
    }
}

}  // namespace

void read_cal(Chk& ck) {
    CalLines in;
    read_conditions(in, ck);
    read_waves(in, ck);
    read_forces_corrosion(in, ck);
    read_superstructure(in, ck);
    read_pile_switches(in, ck);
    // The catalogue is read whatever the pile kind; the series names of the
    // pile rows come from it.
    read_hk_kui(ck.hk);
    for (int r = 0; r < ck.Pile_rows; ++r) read_pile_row(in, ck, r);  // 61 to 80
    in.next();  // 81
    ck.Drive_method = in.code("施工方法", {1, 2, 3});
    in.next();  // 82
    ck.Friction_spec = in.integer();
    in.next();  // 83
    ck.Drive_tech = in.integer();
    in.next();  // 84: the slope of the bearing layer is not used
    in.next();  // 85
    ints(in, ck.Pile_weight, 2);
    for (int r = 0; r < ck.Pile_rows; ++r) read_drive_row(in, ck, r);  // 86 to 88
    read_soil(in, ck);
    read_factors(in, ck);
    read_ls_waves(in, ck);
    read_chloride_loads(in, ck);
    in.close();
    ck.Tide_names = {"H.H.W.L", "H.W.L", "L.W.L", ck.Tide_name};
}
