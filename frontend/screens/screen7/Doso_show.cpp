/*
 * Writes the working soil layers of one side into its grid as text. Doso_show formats each layer
 * of Wk_doso into one tab-separated line, with the friction code turned into its text, and blanks
 * the rows below the last layer. Doso_read takes the same columns back into the same working
 * record.
 */
#include <QStringList>

#include <algorithm>

#include "Cp932_text.h"
#include "Input_grid.h"
#include "Screen7.h"
#include "Screens.h"
#include "Strtool.h"

namespace screens {
namespace {

QString formatted(double value, const char* pattern) {
    return tqr::forms::to_qstring(Strtool::FormatNumber(value, pattern));
}

// The text of a friction code; a code outside the list shows nothing.
QString friction_text(int16_t code) {
    const QStringList texts = QString::fromUtf8(Doso_friction_list).split(QLatin1Char('|'));
    // Codes count from 1 and the list from 0: code 3 shows texts[2], and Doso_read adds the 1
    // again.
    return code >= 1 && code <= texts.size() ? texts[code - 1] : QString();
}

}  // namespace

// The grid has 15 layer rows: a 16th layer of the record is not shown.
void Screen7::Doso_show(tqr::grid::Input_grid& g, int16_t side) {
    const Doso_rec& d = Wk_doso.at(side);
    // A count of 16 shows 15 rows, and a negative one shows none.
    const int shown = std::clamp<int>(d.Doso_n, 0, Doso_layer_rows);
    g.Redraw(false);
    for (int i = 0; i < shown; ++i) {
        const QStringList cells{formatted(i + 1, "0"),
                                formatted(d.Doso_elev[i], "#0.000"),
                                formatted(d.Doso_c0[i], "#0.000"),
                                formatted(d.Doso_k[i], "#0.000"),
                                friction_text(d.Doso_fric[i]),
                                formatted(d.Doso_kmethod[i], "0"),
                                formatted(d.Doso_nval[i], "#0.0"),
                                formatted(d.Doso_kh[i], "#0.0"),
                                formatted(d.Doso_e0[i], "#0.0")};
        g.RowText(i + 1, cells.join(QLatin1Char('\t')));
    }
    // Eight tabs part nine empty cells. Rows left over from a longer list would otherwise be read
    // back as layers.
    for (int r = shown + 1; r <= Doso_layer_rows; ++r) g.RowText(r, QString(Doso_cols - 1, QLatin1Char('\t')));
    g.Redraw(true);
}

}  // namespace screens
