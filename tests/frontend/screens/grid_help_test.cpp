// The grids' help: every column the help set lists is a column of the grid
// on the tab it names (headers as the grid shows them), and the values it
// gives are the range table's bounds, the ones the input checks hold.
#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

#include "Cp932_text.h"
#include "Default_input.h"
#include "Input_grid.h"
#include "Input_ranges.h"
#include "Project_input.h"
#include "grid_help.h"
#include "real_screens.h"

namespace {

using Grid_help_fixture = Real_screens;

QStringList headers_of(const tqr::grid::Input_grid& g) {
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c) out << g.CellText(0, c).simplified();
    return out;
}

// The wave grids are set up for the formula the record chooses: each of
// the three is looked for under its formula.
TEST_F(Grid_help_fixture, EveryListedColumnIsAColumnOfItsTabsGrid) {
    const auto helps = screens::grid_help();
    std::vector<bool> found(helps.size(), false);
    for (int16_t formula = 1; formula <= 3; ++formula) {
        Project p;
        p.inp = Default_input();
        p.inp.Wave_formula = formula;
        for (int16_t n = 1; n <= 8; ++n) load(n, p);
        for (size_t k = 0; k < helps.size(); ++k) {
            const screens::Grid_help& help = helps[k];
            QWidget* page = s->tab_gm(static_cast<int16_t>(help.screen)).page(help.tab);
            ASSERT_NE(page, nullptr);
            ASSERT_FALSE(help.columns.empty());
            for (const tqr::grid::Input_grid* g : page->findChildren<tqr::grid::Input_grid*>()) {
                const QStringList headers = headers_of(*g);
                bool all = true;
                for (const screens::Grid_column_help& c : help.columns) all = all && headers.contains(c.header);
                if (all) found[k] = true;
            }
        }
    }
    for (size_t k = 0; k < helps.size(); ++k)
        EXPECT_TRUE(found[k]) << helps[k].grid.toStdString() << ": no grid of screen " << helps[k].screen << " tab "
                              << helps[k].tab << " has these columns";
}

// The soil grid's N, the waves' period and the corrosion rate, by hand
// from the range table: N 0 .. 300, a whole number; T 0 .. 30 s; the rate
// not negative. The fatigue occurrences are whole numbers; the outline's Y
// is bounded as the elevation it is stored as (±99.999 m). The soil rows'
// rule names the supporting layer.
TEST(GridHelp, TheValuesAreTheRangeTablesBounds) {
    struct Case {
        const char* grid;
        const char* header;
        const char* unit;
        const char* values;
    };
    const Case cases[] = {
        {"土層", "N値(回)", "回", "0 以上、300 以下の値"},
        {"土層", "N値(回)", "回", "整数（小数は保存されないため入力できません）"},
        {"波条件（合田式）", "周期Ｔ(s)", "s", "0 以上、30 以下の値"},
        {"腐食速度（前杭・後杭）", "腐食速度(mm/年)", "mm/年", "0 以上の値"},
        {"波条件〔疲労限界用〕（合田式）", "発生回数 (回)", "回", "整数（小数は保存されないため入力できません）"},
        {"波条件〔使用限界用〕（沿い波）", "周期Ｔ(s)", "s", "0 以上、30 以下の値"},
        {"構成点座標", "Y(m)", "m（上部工下面から）", "-99.999 以上、99.999 以下の値"},
    };
    const auto helps = screens::grid_help();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        bool seen = false;
        for (const screens::Grid_help& h : helps) {
            if (h.grid != QString::fromUtf8(c.grid)) continue;
            for (const screens::Grid_column_help& col : h.columns) {
                if (col.header != QString::fromUtf8(c.header)) continue;
                seen = true;
                EXPECT_EQ(col.unit, QString::fromUtf8(c.unit));
                EXPECT_TRUE(col.values.split(QLatin1Char('\r')).contains(QString::fromUtf8(c.values)) ||
                            col.values.contains(QString::fromUtf8(c.values) + QStringLiteral("（")))
                    << col.values.toStdString();
            }
            if (QString::fromUtf8(c.grid) == QStringLiteral("土層")) {
                EXPECT_TRUE(h.rows.contains(QStringLiteral("最後の層は必ず「支持地盤」を指定して下さい")));
            }
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
