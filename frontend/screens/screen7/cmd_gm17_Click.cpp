#include "Form_controls.h"
#include "Form_runtime.h"
#include "Input_grid.h"
#include "Screen7.h"
#include "Screens.h"

namespace screens {
namespace {

constexpr int16_t Datum_level_box = 6;  // the cohesion datum level of a side

}  // namespace

// Copies every layer cell of the other side into this side's grid, empty
// cells included, and the cohesion datum level the cohesion cells are
// measured from: a copy without it would change the cohesion of every
// clay layer. The copy is one step of the grid's undo history: Ctrl+Z in
// the grid takes the cells and the level back together.
void Screen7::cmd_gm17_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    const bool to_front = index == 0;
    const QString from = QString::fromUtf8(to_front ? "コピー元：後杭側の土層データ" : "コピー元：前杭側の土層データ");
    const QString to = QString::fromUtf8(to_front ? "コピー先：前杭側の土層データ" : "コピー先：後杭側の土層データ");
    const QString text = from + QLatin1Char('\r') + to + QStringLiteral("\r\rコピーを開始してよろしいですか？");
    const auto answer = s_.form.runtime().message_box(text, QStringLiteral("確認"), tqr::forms::Icon::question,
                                                      tqr::forms::Buttons::yes_no, 0);
    if (answer != tqr::forms::Answer::yes) return;
    tqr::grid::Input_grid& source = *OFLG_Doso[to_front ? 1 : 0];
    tqr::grid::Input_grid& dest = *OFLG_Doso[to_front ? 0 : 1];
    tqr::forms::Text_box& level = s_.form.txt(to_front ? "txt_gm16" : "txt_gm10", Datum_level_box);
    tqr::forms::Text_box& dest_level = s_.form.txt(to_front ? "txt_gm10" : "txt_gm16", Datum_level_box);
    dest.cells().side_value = [&dest_level] { return dest_level.Text(); };
    dest.cells().set_side_value = [&dest_level](const QString& t) { dest_level.setText(t); };
    dest.CopyFrom(source);
    dest_level.setText(level.Text());
}

}  // namespace screens
