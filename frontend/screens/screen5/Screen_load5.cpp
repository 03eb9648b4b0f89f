// Record -> screen 5. Both pile rows are shown whatever the pile count, so
// that the store, which writes both rows, writes the rear row back as it
// was; only the counted rows have their grade 0 turned into 1.
#include <algorithm>

#include "Form_runtime.h"
#include "Start_rear_row.h"
#include "screen5.h"

namespace screens::screen5 {
namespace {

using namespace detail;

constexpr const char* Length = "##0.000";
constexpr const char* Section = "##0.0";

void show_pile_figures(Screens& s) {
    const bool two = basic_option(s, 7), one = basic_option(s, 6);
    for (int16_t i = 0; i <= 1; ++i) s.form.img("img_gm8", i).Show_with(two);
    s.form.img("img_gm8", 2).Show_with(one);
    for (int16_t i = 3; i <= 4; ++i) s.form.img("img_gm8", i).Show_with(false);
}

void load_grades(Screens& s, Project_input& inp, int i, bool counted) {
    if (counted) {
        if (inp.Kui_grade[i] == 0) inp.Kui_grade[i] = 1;
        if (inp.Kui_grade2[i] == 0) inp.Kui_grade2[i] = 1;
    }
    auto cbo = [&s](int k) -> tqr::forms::Combo_box& { return s.form.cbo("cbo_gm8", static_cast<int16_t>(k)); };
    show_position(cbo(i), inp.Kui_grade[i] - 1);
    show_position(cbo(2 + i), inp.Kui_grade2[i] - 1);
    show_position(cbo(4 + i), inp.Kui_coating[i]);
    show_position(cbo(27 + i), inp.Kui_grade[i] - 1);
    show_position(cbo(13 + i), inp.Kui_grade2[i] - 1);
}

void load_dimensions(Screens& s, const Project_input& inp, int i) {
    auto put = [&s, i](int base, double value, const char* pattern) {
        s.form.txt("txt_gm8", static_cast<int16_t>(base + i)).setText(shown(value, pattern));
    };
    put(0, inp.Kui_pos[i], Length);
    put(2, inp.Kui_len[i], Length);
    put(4, inp.Kui_embed[i], Length);
    put(6, inp.Kui_angle[i], Length);
    put(8, inp.Kui_push_h[i], Length);
    put(10, inp.Kui_pull_h[i], Length);
    put(12, inp.Kui_dia[i], Section);
    put(14, inp.Kui_t1[i], Section);
    put(16, inp.Kui_t2[i], Section);
    put(27, inp.Hsec_h[i], Section);
    put(29, inp.Hsec_b[i], Section);
    put(31, inp.Hsec_tw[i], Section);
    put(33, inp.Hsec_tf[i], Section);
    put(38, inp.Kui_reduce1[i], Section);
    put(40, inp.Kui_reduce2[i], Section);
    show_position(s.form.cbo("cbo_gm8", static_cast<int16_t>(15 + i)), inp.Hsec_dir[i]);
    put(18, inp.Kui_tchange[i], Length);
    put(35, inp.Kui_tchange[i], Length);
}

void load_joint(Screens& s, const Project_input& inp) {
    tqr::forms::Combo_box& joint = s.form.cbo("cbo_gm8", 12);
    const int type = inp.Kui_joint_type[0];
    if (joint.ListCount() - 1 < type)
        joint.setText(shown(inp.Kui_joint_pitch[0], "#0.000"));
    else if (type < 0)
        joint.setText(QString());
    else
        joint.setText(joint.List(type));
}

// The option of a code, or none when the code has no option.
void select_code(Screens& s, int code, int16_t first, int16_t second, int first_code, int second_code) {
    s.form.opt("opt_gm8", first).setValue(code == first_code);
    s.form.opt("opt_gm8", second).setValue(code == second_code);
}

int16_t head_cut_index(int16_t head_cut) {
    return static_cast<int16_t>(std::clamp(2 + static_cast<int>(head_cut), -32768, 32767));
}

}  // namespace

// A rear pile the record has no section for (two rows chosen for a document
// of one) starts from the front pile: its section and grades, which the
// catalogue holds when the front's is a catalogue one, and every other
// value of the row. The engineer is told, by the pile's name, and the
// document counts as changed.
void Start_rear_pile(Screens& s) {
    Project_input& inp = s.prj.inp;
    if (!File_io::Rear_row_unset(inp)) return;
    File_io::Start_rear_row(inp);
    s.prj.Changed_save = Flag_true;
    s.prj.Changed_calc = Flag_true;
    // A spacing of 0: the underside holds no second pile clear of the first.
    const QString spacing =
        inp.Kui_pos[1] > 0
            ? QStringLiteral("杭間隔は上部工下面に杭頭が収まる %1 m とします。").arg(QString::number(inp.Kui_pos[1], 'f', 3))
            : QStringLiteral("杭間隔は 0 のままです（上部工下面の幅が、前杭と離して後杭を並べるには足りません）。"
                             "２本にするときは上部工の形状か杭径を見直して下さい。");
    s.form.runtime().message_box(QStringLiteral("杭寸法：後杭の断面が入力されていません。\r"
                                                "前杭と同じ断面（%1）から始めます。長さ・鉄筋比・打込み条件・"
                                                "腐食速度・土層も前杭と同じ値から始め、%2\r"
                                                "後杭の断面と杭間隔を確かめて下さい。")
                                     .arg(section_words(inp, 0), spacing),
                                 QStringLiteral("確認"), tqr::forms::Icon::information);
}

void Screen_load5(Screens& s) {
    Project_input& inp = s.prj.inp;
    Start_rear_pile(s);
    const int rows = loaded_rows(inp);
    show_pile_figures(s);
    load_catalogue_switches(s, inp);
    s.procs.Chk_gm8_Click(0);
    s.procs.Chk_gm8_Click(1);
    for (int i = 0; i <= 1; ++i) load_grades(s, inp, i, i < rows);
    for (int i = 0; i <= 1; ++i) load_dimensions(s, inp, i);
    load_catalogue_choice(s, inp);
    s.procs.cbo_gm8_LostFocus(15);
    s.form.txt("txt_gm8", 20).setText(shown(inp.Pile_pitch, Length));
    select_code(s, inp.Pile_tip, 0, 1, 1, 2);
    load_joint(s, inp);
    for (int16_t i = 0; i <= 1; ++i) {
        s.form.txt("txt_gm8", static_cast<int16_t>(21 + i)).setText(shown(inp.Kui_push_rebar[i], "#0.0000000"));
        s.form.txt("txt_gm8", static_cast<int16_t>(23 + i)).setText(shown(inp.Kui_pull_rebar[i], "#0.0000000"));
    }
    s.form.txt("txt_gm8", 25).setText(shown(inp.Joint_reduce, "#0.0"));
    s.form.txt("txt_gm8", 37).setText(shown(inp.Joint_reduce, "#0.0"));
    select_code(s, inp.Head_cut, 2, 3, 0, 1);
    s.procs.opt_gm8_Click(head_cut_index(inp.Head_cut));
    s.form.txt("txt_gm8", 26).setText(shown(inp.Neg_friction, "0.000"));
    select_code(s, inp.Buckling_method, 4, 5, 0, 1);
    s.form.opt("opt_gm8", inp.Stress_check != 0 ? 6 : 7).setValue(true);
}

}  // namespace screens::screen5
