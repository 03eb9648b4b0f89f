// The section-property window: its grid as the set-up leaves it.
#include <gtest/gtest.h>

#include <QComboBox>

#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Input_grid.h"
#include "frmEIsgn.h"

namespace {

// Builds the section-property window on a scripted sink, with no parent and without showing it,
// and checks the title, size, combo box and grid that construction alone leaves. The grid's extent
// is then worked out again from its own column widths and row heights, so the two must change
// together.
TEST(SectionPropertyWindow, LoadSetsUpTheGridWithItsHeaders) {
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt(sink);
    frmEIsgn w(rt, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("杭の断面諸元"));
    EXPECT_EQ(w.size(), QSize(312, 213));  // 4680 x 3195 twips
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Combo1"));
    // The text is there without a list entry, which a QComboBox gives only when it is editable.
    EXPECT_EQ(w.Combo1->count(), 0);

    const tqr::grid::Input_grid& g = *w.GridofEI;
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.ColWidth(0), 300);
    const QString headers[] = {QString(), QStringLiteral("A(cm2)"), QStringLiteral("I(cm4)"),
                               QStringLiteral("Z(cm3)"), QStringLiteral("r(cm)")};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.CellText(0, c), headers[c]) << c;
    // Four tabs separate five empty cells, so each row below the headers is blank.
    for (int r = 1; r < 7; ++r) EXPECT_EQ(g.RowText(r), QStringLiteral("\t\t\t\t")) << r;

    // The control takes its columns and rows plus a margin of 100 twips.
    int width = 100, height = 100;
    for (int c = 0; c < 5; ++c) width += g.ColWidth(c);
    for (int r = 0; r < 7; ++r) height += g.RowHeight(r);
    EXPECT_EQ(g.ControlWidth(), width);
    EXPECT_EQ(g.ControlHeight(), height);
    // The sums are in twips, while the widget's own width is in pixels.
    EXPECT_EQ(g.width(), rt.to_pixels_x(width));
}

}  // namespace
