// Reader of the calculation input "DMV_WIN.CAL": the data lines in the
// order of its layout (Dmv_win_cal.h), each cut at 128 bytes, its values
// taken from the start.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "Dmv_win_cal.h"
#include "eng_num.h"
#include "chk.h"

namespace {

using Dmv_win_cal::CAL_FILE;
using Dmv_win_cal::Cal;

// Only the first 127 bytes of a data line carry values.
constexpr int CAL_CUT = 128;

// The data lines of the calculation input, one after another.
class CalLines {
public:
    // Opening happens once, here, and a missing file stops the run at this point, so next() can
    // use fp_ without testing it.
    CalLines() {
        fp_ = eng_fopen(CAL_FILE, "rt");
        if (fp_ == nullptr) err_stop("報告書作成用ファイル(DMV_WIN.CAL)が見つかりません。");
    }
    // close() sets the pointer to null, so it does no harm when read_cal has already closed the
    // file itself.
    ~CalLines() { close(); }
    // The object owns its FILE*; a copy would share the pointer and both would close it.
    CalLines(const CalLines&) = delete;
    CalLines& operator=(const CalLines&) = delete;

    // May be called more than once. After it next() must not be called, since that reads from fp_
    // without a test.
    void close() {
        if (fp_ != nullptr) std::fclose(fp_);
        fp_ = nullptr;
    }

    // The next data line; lines beginning with "$" are headings. Taking the
    // previous line again would shift every later value, so an input that
    // ends early stops.
    void next() {
        // Field numbers start again on each line; take() raises the number before the value is
        // checked, so the first value of a line is reported as field 1.
        fld_ = 0;
        do {
            if (std::fgets(line_, LINE_LEN, fp_) == nullptr) {
                err_stop("報告書作成用ファイル(DMV_WIN.CAL)のデータが途中で終わっています。");
            }
            // Headings are counted too, so the number in a message is the line's place in the
            // file, not its place among the data lines.
            ++lno_;
        } while (line_[0] == '$');
        // A line longer than the buffer: the rest is passed over, so that it
        // is not taken for the next line.
        if (std::strchr(line_, '\n') == nullptr) {
            // An int, because EOF must stay distinct from every byte value. A last line without a
            // newline also gets here: the first fgetc then returns EOF and the loop ends at once.
            int c;
            while ((c = std::fgetc(fp_)) != EOF && c != '\n') {
            }
        }
        // The cut comes last because the test above looks for the newline, which a line cut at
        // CAL_CUT may have lost. Whatever lies beyond the cut is seen neither by take() nor by
        // whole().
        cut_nl(line_, CAL_CUT);
    }
    // Each call uses up one field of the current line, so callers must ask for values in the order
    // they stand in the line, one statement per value. value_taken is told the line, field and
    // value only after the token has passed the check.
    int integer() {
        take();
        int v = 0;
        if (!strict_int(tok_, v)) bad_value();
        Dmv_win_cal::value_taken(lno_, fld_, v);
        return v;
    }
    // The counterpart of integer() for fields with decimals; it shares the same field count, so
    // the two can be mixed freely within a line.
    double real() {
        take();
        double v = 0.0;
        if (!strict_real(tok_, v)) bad_value();
        Dmv_win_cal::value_taken(lno_, fld_, v);
        return v;
    }
    // A switch the writer puts with decimals ("1.000"): a whole number.
    int whole_number() {
        // Read as a real and then tested: "2.000" gives 2, while "1.5" is truncated to 1, differs
        // from it and stops the run, as does 40000 by the range test.
        const double v = real();
        // The range first: a value beyond it has no integer to compare with.
        if (v < -32768.0 || v > 32767.0 || v != static_cast<double>(static_cast<long long>(v))) bad_value();
        // The tests above have left only whole values within the range, so this conversion loses
        // nothing.
        return static_cast<int>(v);
    }
    // The value just read must be one of the codes of its field.
    int code(const char* label, int v, std::initializer_list<int> codes) const {
        // Compares with each permitted code in turn; 4 against {1, 2, 3} matches none and falls
        // through to the message. Nothing is read here, so lno_ and fld_ still point at the value
        // being judged.
        for (int k : codes) {
            if (v == k) return v;
        }
        char msg[LINE_LEN * 2];
        rep_snprintf(msg, sizeof msg,
                      "報告書作成用ファイル(DMV_WIN.CAL)の %d 行目の %d 番目の値 %s が正しくありません。 値:%d", lno_,
                      fld_, label, v);
        err_stop(msg);
    }
    // integer() runs before the check is entered, so the message names the field just taken.
    int code(const char* label, std::initializer_list<int> codes) { return code(label, integer(), codes); }
    // A number of years: below 0 it has no meaning.
    int non_negative(const char* label) {
        // Zero is accepted; only a value below it stops the run.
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
    // The one place where fields are consumed and counted. No position is kept in the class: the
    // same line_ is passed for every field, and get_token is relied on to move on. For that reason
    // whole() belongs on a line from which nothing has been taken yet.
    void take() {
        get_token(line_, tok_);
        ++fld_;
    }
    // A value that is not a plain finite number: damage, never read as 0.
    [[noreturn]] void bad_value() {
        // The token is quoted in the message, so a line end still attached to it is removed first.
        tok_[std::strcspn(tok_, "\r\n")] = '\0';
        char msg[LINE_LEN * 2];
        rep_snprintf(msg, sizeof msg, "報告書作成用ファイル(DMV_WIN.CAL)の %d 行目の %d 番目の値が正しくありません。 [%s]",
                      lno_, fld_, tok_);
        err_stop(msg);
    }

    // Owned by this object; null once closed.
    FILE* fp_ = nullptr;
    // The number of the line last read, headings included; 0 before the first.
    int lno_ = 0;
    // The number of fields taken from the current line, used in messages and passed to
    // value_taken.
    int fld_ = 0;
    char line_[LINE_LEN] = {};
    char tok_[LINE_LEN] = {};
};

// A count that gives the number of lines that follow: beyond its table the
// pages could not show it, so the run stops and says which count it is.
int counted(int n, int cap, const char* what) {
    // Zero is valid and means that no such lines follow; n equal to cap just fills the table.
    // Reader::line indexes its tables without a check of its own, so a count has to pass here
    // before it is stored.
    if (n < 0 || n > cap) {
        char msg[LINE_LEN];
        rep_snprintf(msg, sizeof msg, "入力データ(DMV_WIN.CAL)の%sの数 %d が範囲(0～%d)を外れています。", what, n, cap);
        err_stop(msg);
    }
    return n;
}

// Fills v[0] to v[n-1] from the next n fields of the current line. n must not exceed N, since the
// index is not checked; elements from n on keep their values.
template <typename T, size_t N>
void ints(CalLines& in, std::array<T, N>& v, int n) {
    for (int i = 0; i < n; ++i) v[i] = in.integer();
}
// As ints(), for real values. When the third of four fields is unreadable, the run stops naming
// field 3, with v[2] not yet written.
template <typename T, size_t N>
void reals(CalLines& in, std::array<T, N>& v, int n) {
    for (int i = 0; i < n; ++i) v[i] = in.real();
}

// The catalogue series that holds the row's section, when the row takes its
// sections from the catalogue; otherwise, or when no series holds it, none.
std::string series_name(Chk& ck, int r) {
    // The catalogue line, which sets this switch and loads ck.hk, and the row's four section sizes
    // must have been read before this is called.
    if (ck.Kui_catalog[r] == 0) return "";
    // The search goes by the four sizes, not by the series number in the input; a negative result
    // means that no series matched.
    const int s = srch_hk_mm(ck.hk, ck.Hsec_h[r], ck.Hsec_b[r], ck.Hsec_tw[r], ck.Hsec_tf[r]);
    if (s < 0) return "";
    const std::string& name = ck.hk.name[s];
    // The length comes from cp932_cut rather than a plain byte count because a CP932 character may
    // take two bytes and must not be split.
    return name.substr(0, cp932_cut(name.c_str(), CHK_SERIES_LEN));
}

// The check list's side of the walk over the lines of the calculation input
// (Dmv_win_cal.h): each line the walk names is taken from the file, its
// values into the check list's record.
class Reader {
public:
    // Only references are kept, so the line source and the record must outlive the reader.
    Reader(CalLines& in, Chk& ck) : in_(in), ck_(ck) {}

    void heading(const char*) {}  // CalLines passes over every heading

    // The values read that decide which lines follow.
    int count(Cal id, int r) const {
        // The answers come from the record being filled, so the walk must have passed the line
        // holding a value before it asks for it. r matters only for the counts kept per pile row
        // or load case; an id with no entry here stops the run.
        switch (id) {
        case Cal::wave_formula: return ck_.Wave_formula;
        case Cal::pile_rows: return ck_.Pile_rows;
        case Cal::fsk_n: return ck_.Fsk_n[r];
        case Cal::jbk_n: return ck_.Jbk_n;
        case Cal::drive_method: return ck_.Drive_method;
        case Cal::tip_method: return ck_.Tip_method;
        case Cal::doso_n: return ck_.Doso_n[r];
        case Cal::hg_n: return ck_.Hg_n;
        case Cal::gpow_n: return ck_.GPow_n;
        case Cal::gpow_case: return ck_.GPow_rows[r];
        default: err_stop("報告書作成用ファイル(DMV_WIN.CAL)の行の構成が正しくありません。");
        }
    }

    void line(Cal id, int r, int k);

private:
    CalLines& in_;
    Chk& ck_;
};

// Takes exactly one data line per call and stores its fields. r selects the pile row or load case
// and k the place within a repeated block; ids that need neither ignore them. Within a case the
// order of the statements is the order of the fields, so rearranging them would put values into
// the wrong members.
void Reader::line(Cal id, int r, int k) {
    CalLines& in = in_;
    Chk& ck = ck_;
    // Done before the switch for every id, even those whose case reads no value, because a line
    // left untaken would shift all that follow.
    in.next();
    switch (id) {
    case Cal::version: ck.Ver_num = in.integer(); break;
    // Taken whole, since reading it by fields would break a title at its blanks.
    case Cal::title: ck.Project_title = in.whole(CHK_TITLE_LEN); break;
    case Cal::structure:
        ck.Struct_type = in.integer();
        ck.Pile_kind = in.integer();
        break;
    case Cal::pile_rows: ck.Pile_rows = counted(in.integer(), CHK_ROWS, "杭本数"); break;
    case Cal::design_code: ck.Design_code = in.integer(); break;
    // The code is checked here because count() hands it to the walk, which chooses the following
    // lines by it.
    case Cal::wave_formula: ck.Wave_formula = in.code("波圧式", {1, 2, 3}); break;
    case Cal::wave_range: ck.Wave_range = in.integer(); break;
    case Cal::calc_method: ck.Calc_method = in.integer(); break;
    case Cal::level_0: case Cal::level_1: case Cal::level_2: case Cal::level_3: case Cal::level_4:
        // The index is the distance from the first id, so level_2 goes to Level[2]. This needs the
        // level ids to stay consecutive and in order in the enumeration; the tide, cw_dim and
        // head_chk ids rely on the same rule.
        ck.Level[static_cast<size_t>(id) - static_cast<size_t>(Cal::level_0)] = in.real();
        break;
    case Cal::tide_0: case Cal::tide_1: case Cal::tide_2: case Cal::tide_3:
        ck.Tide_level[static_cast<size_t>(id) - static_cast<size_t>(Cal::tide_0)] = in.real();
        break;
    case Cal::tide_name: ck.Tide_name = in.whole(CHK_TIDE_NAME_LEN); break;
    case Cal::tide_case: ints(in, ck.Tide_case, CHK_TIDES); break;
    case Cal::wave_break: ints(in, ck.Wave_break, CHK_TIDES); break;
    case Cal::wave_h13: reals(in, ck.Wave_h13, CHK_TIDES); break;
    // Both ids fill the same table, so later code finds the wave height in one place whichever
    // line supplied it.
    case Cal::wave_h_goda: case Cal::wave_h_design: reals(in, ck.Wave_h, CHK_TIDES); break;
    case Cal::wave_lsw: ints(in, ck.Wave_lsw, CHK_TIDES); break;
    case Cal::wave_t: reals(in, ck.Wave_t, CHK_TIDES); break;
    case Cal::wave_l: reals(in, ck.Wave_l, CHK_TIDES); break;
    case Cal::wave_angle: reals(in, ck.Wave_angle, CHK_TIDES); break;
    case Cal::wave_back: ints(in, ck.Wave_back, CHK_TIDES); break;
    case Cal::wave_uplift: ints(in, ck.Wave_uplift, CHK_TIDES); break;
    case Cal::wave_hb_ground: reals(in, ck.Wave_hb_ground, CHK_TIDES); break;
    case Cal::gai_name_0: ck.Gai_name[0] = in.whole(CHK_GAI_NAME_LEN); break;
    case Cal::gai_name_1: ck.Gai_name[1] = in.whole(CHK_GAI_NAME_LEN); break;
    case Cal::gai_wave: case Cal::gai_quake: {
        // The wave line goes to index 0 and the earthquake line to index 1 of all four tables.
        const size_t f = id == Cal::gai_wave ? 0 : 1;
        ck.Gai_v[f] = in.real();
        ck.Gai_x[f] = in.real();
        ck.Gai_h[f] = in.real();
        ck.Gai_y[f] = in.real();
        break;
    }
    case Cal::seismic:
        ck.Kh_switch = in.integer();
        reals(in, ck.Kh_factor, 3);
        ck.Kh_value = in.real();
        break;
    case Cal::spring: ck.Spring_method = in.integer(); break;
    case Cal::fsk_n: ck.Fsk_n[r] = counted(in.integer(), CHK_FSK, "腐食範囲"); break;
    // r is the pile row and k the zone within it; the limit checked for fsk_n keeps k inside the
    // table.
    case Cal::fsk_zone:
        ck.Fsk_top[r][k] = in.real();
        ck.Fsk_rate[r][k] = in.real();
        ck.Fsk_prot[r][k] = in.integer();
        break;
    case Cal::cp_rate: ck.Cp_rate = in.real(); break;
    case Cal::cp_years: ck.Cp_years = in.non_negative("防食の有効年数"); break;
    case Cal::service_life: ck.Service_life = in.non_negative("耐用年数"); break;
    case Cal::cw_inside_corr: ck.CW_inside_corr = in.integer(); break;
    case Cal::jbk_n: ck.Jbk_n = counted(in.integer(), CHK_JBK, "上部工の構成点"); break;
    case Cal::jbk_point:
        ck.Jbk_x[k] = in.real();
        ck.Jbk_y[k] = in.real();
        break;
    case Cal::jbk_gamma: reals(in, ck.Jbk_gamma, 2); break;
    case Cal::cw_type:
        ck.CW_type = in.integer();
        ck.CW_overhang_sw = in.integer();
        ck.CW_overhang = in.real();
        break;
    case Cal::cw_dim_0: case Cal::cw_dim_1: case Cal::cw_dim_2: case Cal::cw_dim_3: case Cal::cw_dim_4:
    case Cal::cw_dim_5: case Cal::cw_dim_6:
        // Seven ids share this case, giving the indices 0 to 6.
        ck.CW_dim[static_cast<size_t>(id) - static_cast<size_t>(Cal::cw_dim_0)] = in.real();
        break;
    case Cal::cw_gamma: reals(in, ck.CW_gamma, 2); break;
    case Cal::cw_rebar:
        // Pitch and cover alternate in the line, so two calls of reals() would mix them up.
        ck.CW_pitch[0] = in.real();
        ck.CW_cover[0] = in.real();
        ck.CW_pitch[1] = in.real();
        ck.CW_cover[1] = in.real();
        ck.CW_sides = in.integer();
        ck.CW_rebar_sa = in.real();
        ck.CW_pile_dist = in.real();
        break;
    case Cal::concrete: reals(in, ck.Concrete_fck, 2); break;
    case Cal::pile_pitch: ck.Pile_pitch = in.real(); break;
    case Cal::pile_tip: ck.Pile_tip = in.integer(); break;
    case Cal::joint_reduce: ck.Joint_reduce = in.real(); break;
    case Cal::head_cut: ck.Head_cut = in.integer(); break;
    case Cal::buckling: ck.Buckling_method = in.integer(); break;
    case Cal::stress_check:
        ck.Stress_check = in.integer();
        reals(in, ck.Head_disp, 2);
        break;
    case Cal::catalog:
        ints(in, ck.Kui_catalog, 2);
        ck.Embed_check = in.integer();
        // Still taken, so that Embed_x starts at the fifth field; being checked like any other
        // value, an unreadable one stops the run.
        in.integer();  // the fourth field is not used
        reals(in, ck.Embed_x, 2);
        // The catalogue is read whatever the pile kind; the series names of
        // the pile rows come from it.
        read_hk_kui(ck.hk);
        break;
    case Cal::kui_grade:
        ck.Kui_grade[r] = in.integer();
        ck.Kui_joint_type[r] = in.integer();
        ck.Kui_reduce1[r] = in.real();
        ck.Kui_reduce2[r] = in.real();
        break;
    case Cal::kui_pos:
        ck.Kui_pos[r] = in.real();
        ck.Kui_joint_pitch[r] = in.real();
        break;
    case Cal::kui_len: ck.Kui_len[r] = in.real(); break;
    case Cal::kui_embed: ck.Kui_embed[r] = in.real(); break;
    case Cal::kui_dia: ck.Kui_dia[r] = in.real(); break;
    case Cal::kui_angle: ck.Kui_angle[r] = in.real(); break;
    case Cal::kui_push_h: ck.Kui_push_h[r] = in.real(); break;
    case Cal::kui_pull_h: ck.Kui_pull_h[r] = in.real(); break;
    case Cal::kui_t1: ck.Kui_t1[r] = in.real(); break;
    case Cal::kui_t2: ck.Kui_t2[r] = in.real(); break;
    case Cal::kui_tchange: ck.Kui_tchange[r] = in.real(); break;
    case Cal::kui_push_rebar: ck.Kui_push_rebar[r] = in.real(); break;
    case Cal::kui_pull_rebar: ck.Kui_pull_rebar[r] = in.real(); break;
    case Cal::kui_grade2: ck.Kui_grade2[r] = in.whole_number(); break;
    case Cal::hsec_h: ck.Hsec_h[r] = in.real(); break;
    case Cal::hsec_b: ck.Hsec_b[r] = in.real(); break;
    case Cal::hsec_tw: ck.Hsec_tw[r] = in.real(); break;
    case Cal::hsec_tf: ck.Hsec_tf[r] = in.real(); break;
    case Cal::hsec_dir: ck.Hsec_dir[r] = in.integer(); break;
    // The series number is not used; the name comes from the catalogue.
    case Cal::hsec_series: ck.Hsec_series_name[r] = series_name(ck, r); break;
    // Like the wave formula, this code and the tip method below are returned by count() and so
    // must be known values.
    case Cal::drive_method: ck.Drive_method = in.code("施工方法", {1, 2, 3}); break;
    case Cal::friction_spec: ck.Friction_spec = in.integer(); break;
    case Cal::drive_tech: ck.Drive_tech = in.integer(); break;
    // The line itself has already been taken by next(), which is all that is needed to stay in
    // step.
    case Cal::bearing_slope: break;  // the slope of the bearing layer is not used
    case Cal::pile_weight: ints(in, ck.Pile_weight, 2); break;
    case Cal::drv_n1: ck.Drv_n1[r] = in.real(); break;
    case Cal::drv_n2:
        ck.Drv_n2[r] = in.real();
        ck.Drv_alpha[r] = in.real();
        break;
    case Cal::tip_method: ck.Tip_method = in.code("先端処理方法", {1, 2, 3, 4, 5, 6}); break;
    case Cal::drv_a: ck.Drv_a[r] = in.real(); break;
    case Cal::drv_nmean: ck.Drv_nmean[r] = in.real(); break;
    case Cal::drv_ntip2: ck.Drv_ntip2[r] = in.real(); break;
    case Cal::drv_ntip3: ck.Drv_ntip3[r] = in.real(); break;
    case Cal::drv_qu: ck.Drv_qu[r] = in.real(); break;
    case Cal::drv_eta: ck.Drv_eta[r] = in.real(); break;
    case Cal::drv_nres: ck.Drv_nres[r] = in.real(); break;
    case Cal::soil_consts:
        // Two reals come first, so the method is the third field and its three values are the
        // fourth to sixth.
        reals(in, ck.Kh_alpha, 2);
        ck.Cs_method = in.integer();
        ck.Cs_value1 = in.real();
        ck.Cs_value2 = in.real();
        ck.Cs_value3 = in.real();
        break;
    case Cal::doso_n: ck.Doso_n[r] = counted(in.integer(), CHK_DOSO, "土層"); break;
    case Cal::doso_cref: ck.Doso_cref[r] = in.real(); break;
    case Cal::soil_layer:
        // Seven fields: the fourth to sixth are integers, the others real.
        ck.Doso_elev[r][k] = in.real();
        ck.Doso_c0[r][k] = in.real();
        ck.Doso_k[r][k] = in.real();
        ck.Doso_fric[r][k] = in.integer();
        ck.Doso_kmethod[r][k] = in.integer();
        ck.Doso_nval[r][k] = in.integer();
        ck.Doso_kh_e0[r][k] = in.real();
        break;
    case Cal::section_change: ck.Section_change = in.integer(); break;
    case Cal::cw_weight_in_pile: ck.CW_weight_in_pile = in.integer(); break;
    case Cal::goda_lambda:
        ck.Goda_lambda1 = in.real();
        ck.Goda_lambda2 = in.real();
        break;
    case Cal::design_method: ck.Design_method = in.integer(); break;
    case Cal::gm_concrete: reals(in, ck.Gm_concrete, 3); break;
    case Cal::gm_rebar: reals(in, ck.Gm_rebar, 3); break;
    case Cal::gf_self: reals(in, ck.Gf_self, 4); break;
    case Cal::gf_wave: reals(in, ck.Gf_wave, 4); break;
    case Cal::gf_quake: reals(in, ck.Gf_quake, 4); break;
    case Cal::gf_gai_wave: reals(in, ck.Gf_gai_wave, 4); break;
    case Cal::gf_gai_quake: reals(in, ck.Gf_gai_quake, 4); break;
    case Cal::gb_bend: reals(in, ck.Gb_bend, 4); break;
    case Cal::gb_shear: reals(in, ck.Gb_shear, 4); break;
    case Cal::gi_struct: reals(in, ck.Gi_struct, 4); break;
    case Cal::head_chk_0: case Cal::head_chk_1: case Cal::head_chk_2: case Cal::head_chk_3: {
        // One index serves both tables, keeping the switch and the factor of a check together:
        // head_chk_2 fills Head_chk[2] and Head_gb[2].
        const size_t j = static_cast<size_t>(id) - static_cast<size_t>(Cal::head_chk_0);
        ck.Head_chk[j] = in.integer();
        ck.Head_gb[j] = in.real();
        break;
    }
    case Cal::rebar_fk:
        ck.CW_rebar_fyk = in.real();
        ck.CW_rebar_fuk = in.real();
        break;
    case Cal::hg_tide: ck.Hg_tide = in.real(); break;
    case Cal::hg_lambda:
        ck.Hg_lambda1 = in.real();
        ck.Hg_lambda2 = in.real();
        break;
    case Cal::hg_n: ck.Hg_n = counted(in.integer(), CHK_HG, "疲労限界状態検討用波浪"); break;
    case Cal::hg_wave:
        // The first eight fields have the same order as those of sg_wave; the ninth, the count,
        // exists only here and is read as a real.
        ck.Hg_h[k] = in.real();
        ck.Hg_h13[k] = in.real();
        ck.Hg_break[k] = in.integer();
        ck.Hg_lsw[k] = in.integer();
        ck.Hg_t[k] = in.real();
        ck.Hg_l[k] = in.real();
        ck.Hg_angle[k] = in.real();
        ck.Hg_hb_ground[k] = in.real();
        ck.Hg_count[k] = in.real();
        break;
    case Cal::sg_wave:
        ck.Sg_h[k] = in.real();
        ck.Sg_h13[k] = in.real();
        ck.Sg_break[k] = in.integer();
        ck.Sg_lsw[k] = in.integer();
        ck.Sg_t[k] = in.real();
        ck.Sg_l[k] = in.real();
        ck.Sg_angle[k] = in.real();
        ck.Sg_hb_ground[k] = in.real();
        break;
    case Cal::x_divisor: ck.X_divisor = in.real(); break;
    case Cal::crack_method: ck.Crack_method = in.whole_number(); break;
    case Cal::chloride_check: ck.Chloride_check = in.whole_number(); break;
    case Cal::gcl: ck.Gcl = in.real(); break;
    case Cal::cl_clim: ck.Cl_clim = in.real(); break;
    case Cal::cl_co: ck.Cl_co = in.real(); break;
    case Cal::cl_dk: ck.Cl_dk = in.real(); break;
    case Cal::cl_do: ck.Cl_do = in.real(); break;
    case Cal::gpow_n: ck.GPow_n = counted(in.integer(), CHK_GPOW, "直接入力の荷重ケース"); break;
    // r is the load case here. Its row count is stored per case, and count() returns it for the
    // gpow_row lines of that case.
    case Cal::gpow_case: ck.GPow_rows[r] = counted(in.integer(), CHK_GPOW_ROWS, "直接入力の荷重の行"); break;
    case Cal::gpow_row:
        // Both indices are bounded by earlier checks: r by the limit on GPow_n, k by the limit on
        // GPow_rows[r].
        ck.GPow_x1[r][k] = in.real();
        ck.GPow_q1[r][k] = in.real();
        ck.GPow_x2[r][k] = in.real();
        ck.GPow_q2[r][k] = in.real();
        break;
    // Listed so that the switch names this enumerator too; without a default label, a compiler can
    // warn of an id that has no case.
    case Cal::count_: break;
    }
}

}  // namespace

// The walk drives the reading: it calls back into Reader, asking count() for the values that
// decide which lines come next and line() to take each one. The record is therefore both the
// result and the state the walk depends on, and it is filled strictly in file order.
void read_cal(Chk& ck) {
    CalLines in;
    Reader reader(in, ck);
    Dmv_win_cal::walk_dmv_win_cal(reader);
    // Closes the file as soon as the walk is done instead of waiting for the destructor.
    in.close();
    // Set after the walk because the fourth name comes from the input's tide_name line; the other
    // three are fixed.
    ck.Tide_names = {"H.H.W.L", "H.W.L", "L.W.L", ck.Tide_name};
}
