#include "Form_runtime.h"
#include "Input_grid.h"
#include "Screen7.h"
#include "Screens.h"

namespace screens {

// Copies every layer cell of the other side into this side's grid, empty
// cells included; the number column and the working copies stay as they
// are until the next store and load.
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
    source.CommitEdit();
    dest.CommitEdit();
    for (int r = 1; r < dest.Rows(); ++r)
        for (int c = 1; c < dest.Cols(); ++c) dest.CellText(r, c, source.CellText(r, c));
}

}  // namespace screens
