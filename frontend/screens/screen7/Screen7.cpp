/*
 * Builds the parts of screen 7 that are made in code: a soil-layer grid in each of the two inner
 * frames, and the small exponents laid over an option's caption. The constructor also adjusts the
 * spacing, connects the click and change handlers and finally registers the screen's branch. The
 * branch and the handlers work on the grids through OFLG_Doso, so both grids must exist before any
 * of them runs.
 */
#include "Screen7.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "Input_grid.h"
#include "Screens.h"

namespace screens {

namespace {
// Narrow number boxes keep the side column beside the grid.
constexpr int Number_box_pixels = 64;
constexpr int Grid_min_pixels = 300;
}  // namespace

Screen7::Screen7(Screens& s) : s_(s) {
    const char* inner[] = {"fra_gm10", "fra_gm16"};
    for (int i = 0; i < 2; ++i) {
        tqr::forms::Frame& frame = s.form.fra(inner[i], 5);
        auto* grid = new tqr::grid::Input_grid(s.form.runtime(), frame.inner());
        grid->setObjectName(QStringLiteral("OFLG_Doso_%1").arg(i));
        grid->setMinimumWidth(Grid_min_pixels);
        if (auto* layout = qobject_cast<QGridLayout*>(frame.inner()->layout())) {
            // The grid spans three layout rows on the first tab and two on the second, and its
            // column takes the spare width.
            layout->addWidget(grid, 0, 0, i == 0 ? 3 : 2, 1);
            layout->setColumnStretch(0, 1);
        }
        OFLG_Doso[i] = grid;
    }
    // A caption stands inside its frame's contents: room for it above the rows.
    for (int16_t i : s.form.indexes("fra_gm17")) {
        QWidget* w = s.form.fra("fra_gm17", i).inner();
        if (auto* grid = qobject_cast<QGridLayout*>(w->layout())) {
            grid->setContentsMargins(6, w->fontMetrics().height() + 2, 6, 4);
            grid->setVerticalSpacing(2);
            // The side columns keep their rows at the top.
            if (i == 2 || i == 4) grid->setRowStretch(grid->rowCount(), 1);
        }
    }
    for (int16_t i : {0, 1, 2, 6}) s.form.txt("txt_gm10", i).widget()->setFixedWidth(Number_box_pixels);
    s.form.txt("txt_gm16", 6).widget()->setFixedWidth(Number_box_pixels);
    place_exponents();
    // The handlers capture this, so the object must stay alive as long as the form can call them.
    s.form.on("cmd_gm17").Click = [this](int16_t i) { cmd_gm17_Click(i); };
    s.form.on("txt_gm10").Change = [this](int16_t i) { txt_gm10_Change(i); };
    s.form.on("txt_gm16").Change = [this](int16_t i) { txt_gm16_Change(i); };
    install();
}

Screen7::~Screen7() = default;

void Screen7::place_exponents() {
    auto* option = qobject_cast<QRadioButton*>(s_.form.opt("opt_gm16", 0).widget());
    if (!option) return;
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    // The caption starts to the right of the radio indicator, and the exponents are measured from
    // that point.
    const int text_left = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).left();
    const QString caption = option->text();
    const QString unit = QStringLiteral("kN/m");
    const char* exponents[] = {"2.5", "3.5"};
    int from = 0;
    for (int16_t i = 0; i < 2; ++i) {
        tqr::forms::Text_box& box = s_.form.txt("Txt_gmd", i);
        box.setText(QString::fromUtf8(exponents[i]));
        auto* e = static_cast<QLineEdit*>(box.widget());
        // As a child of the option, the box is placed in the option's own coordinates and moves
        // with it.
        e->setParent(option);
        e->setReadOnly(true);
        e->setFrame(false);
        e->setFocusPolicy(Qt::NoFocus);
        // Clicks pass through to the radio button, so a click on an exponent still selects the
        // option.
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
        e->setTextMargins(0, 0, 0, 0);
        QFont small = option->font();
        small.setPointSizeF(small.pointSizeF() * 0.7);
        e->setFont(small);
        const int at = caption.indexOf(unit, from);
        // Without a further unit in the caption the box gets its text but no position.
        if (at < 0) continue;
        // The next search starts behind this unit: found at 10, its four characters set from to
        // 14, so the second exponent lands after the second unit.
        from = at + unit.size();
        const int x = text_left + option->fontMetrics().horizontalAdvance(caption.left(from));
        const QFontMetrics fm(small);
        e->setGeometry(x, 0, fm.horizontalAdvance(box.Text()) + 4, fm.height());
        // Qt hides a widget when setParent is called, so its visibility has to be set again.
        e->setVisible(box.Visible());
    }
}

void Screen7::install() { s_.branch[7] = branch(); }

}  // namespace screens
