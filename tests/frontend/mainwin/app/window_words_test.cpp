// The window's words say what its values are: each coordinate field its
// origin, each soil column its unit, each box the decimals it takes, the
// pile picture where a2 is counted from. What the window does by itself it
// says (a diameter whose catalogue lacks the thickness chosen), a refused
// cell keeps the cursor for the value to be typed again, and a stop over a
// file of the program folder says where the file is and what to do.
// Driven by the keys on the shown window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen5/screen5.h"
#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

QWidget* focus() { return QApplication::focusWidget(); }

QString label(Window& w, const char* array, int16_t index) { return w.s->form.lbl(array, index).Caption(); }

// 他外力: the vertical force's X is in the superstructure's coordinates (its
// points are relative to its underside), the horizontal force's Y an
// elevation, as the calculation takes them: H·y = H (Y - underside), so
// H 2 at Y 1.0 under an underside at 2.5 gives -3.000. Each says so, in
// both situations, and so does its help sentence.
TEST(WindowWords, EveryCoordinateFieldSaysItsOrigin) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(8, 0);
    for (int k : {0, 1}) {
        const auto x_unit = static_cast<int16_t>(10 + 4 * k + 1), y_unit = static_cast<int16_t>(10 + 4 * k + 3);
        EXPECT_EQ(label(w, "lbl_gm11", static_cast<int16_t>(5 * k + 2)), QStringLiteral("作用位置 X")) << k;
        EXPECT_EQ(label(w, "lbl_gm11", x_unit), QStringLiteral("(m) 相対")) << k;
        EXPECT_EQ(label(w, "lbl_gm11", static_cast<int16_t>(5 * k + 4)), QStringLiteral("作用位置 Y")) << k;
        EXPECT_EQ(label(w, "lbl_gm11", y_unit), QStringLiteral("(m) 標高")) << k;
    }
    // The help sentence of the box with the focus, in the status bar.
    for (const auto& [box, words] : {std::pair{int16_t{2}, QStringLiteral("上部工下面からの相対座標")},
                                     std::pair{int16_t{4}, QStringLiteral("標高で入力します")}}) {
        w.s->form.txt("txt_gm11", box).widget()->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(w.window->StatusBar1_panel1->text().contains(words)) << w.window->StatusBar1_panel1->text().toStdString();
    }
    picture(*w.window, QStringLiteral("other-forces-origins"));
    // The superstructure's points say theirs already.
    w.show(3, 0);
    EXPECT_EQ(label(w, "lbl_gm6", 0), QStringLiteral("※上部工下面からの相対座標になります"));
    // 波条件 > 直接入力: the positions are elevations (the range below the
    // table is given in elevations too).
    w.show(2, 1);
    Input_grid* loads = w.grid(2, 1, [](const Input_grid&) { return true; });
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->CellText(0, 1), QStringLiteral(" 作用位置 上限 (標高 m)"));
    EXPECT_EQ(loads->CellText(0, 3), QStringLiteral(" 作用位置 下限 (標高 m)"));
    picture(*w.window, QStringLiteral("direct-loads-origins"));
    // 基本条件 > 条件その２: the corrosion frame and its column agree on
    // elevations (the zones are compared with the tide levels).
    w.show(1, 1);
    EXPECT_EQ(w.s->form.fra("fra_gm2", 0).Caption(), QStringLiteral("腐食 (範囲上限は標高で入力して下さい)"));
    Input_grid* zones = w.grid(1, 1, [](const Input_grid& g) { return g.CellText(0, 1).contains(QStringLiteral("範囲上限")); });
    ASSERT_NE(zones, nullptr);
    EXPECT_TRUE(zones->CellText(0, 1).contains(QStringLiteral("(標高)")));
    picture(*w.window, QStringLiteral("corrosion-origin"));
}

// 土質条件: Co and E0 in kN/m2, K and Kh in kN/m3 (the units of the help).
TEST(WindowWords, TheSoilGridNamesItsUnits) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    for (int tab : {0, 1}) {
        w.show(7, tab);
        Input_grid* g = w.grid(7, tab, [](const Input_grid& g) { return g.NumberRows(); });
        ASSERT_NE(g, nullptr) << tab;
        EXPECT_EQ(g->CellText(0, 2), QStringLiteral("粘着力Co (kN/m2)"));
        EXPECT_EQ(g->CellText(0, 3), QStringLiteral("粘着勾配K (kN/m3)"));
        EXPECT_EQ(g->CellText(0, 7), QStringLiteral("地盤反力係数 Kh (kN/m3)"));
        EXPECT_EQ(g->CellText(0, 8), QStringLiteral("変形係数 E0 (kN/m2)"));
    }
    w.show(7, 0);
    picture(*w.window, QStringLiteral("soil-units"));
}

// 打設条件: the N boxes take one decimal, as the calculation input keeps
// it, and show one; α shows and takes two.
TEST(WindowWords, TheDrivingBoxesShowTheDecimalsTheyTake) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(6, 0);
    tqr::forms::Text_box& n1 = w.s->form.txt("txt_gm9", 0);
    EXPECT_EQ(n1.Text(), QStringLiteral("%1").arg(w.window->prj.inp.Drv_n1[0], 0, 'f', 1));
    auto* edit = qobject_cast<QLineEdit*>(n1.widget());
    ASSERT_NE(edit, nullptr);
    // hand: 32.5 is taken as typed; 32.55 is finer than the one decimal
    // kept and is refused in the status bar, the box keeping 32.5.
    for (const char* keys : {"32.5", "32.55"}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(keys));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(n1.Text(), QStringLiteral("32.5")) << keys;
    }
    EXPECT_TRUE(w.window->StatusBar1_panel1->text().contains(QStringLiteral("小数第1位までの数値")))
        << w.window->StatusBar1_panel1->text().toStdString();
    EXPECT_EQ(w.s->form.txt("txt_gm9", 18).Text(), QStringLiteral("%1").arg(w.window->prj.inp.Drv_alpha[0], 0, 'f', 2));
    picture(*w.window, QStringLiteral("driving-decimals"));
    w.window->Toolbar2_buttons.at(1)->trigger();
}

// 杭寸法: a2 is counted from the front pile (the dimension rows give the
// rear pile's place from it), and the picture draws it so: its line starts
// at the front pile (x 80) and not at the superstructure's front end (30).
TEST(WindowWords, ThePilePictureCountsA2FromTheFrontPile) {
    const QImage two = screens::screen5::pile_figure(0).toImage();
    const QColor dimension(0, 255, 255);
    EXPECT_EQ(two.pixelColor(50, 200), QColor(Qt::black));  // between the front end and the front pile
    EXPECT_EQ(two.pixelColor(130, 200), dimension);          // between the piles
    EXPECT_EQ(two.pixelColor(50, 175), dimension);           // a1: from the front end
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(5, 0);
    picture(*w.window, QStringLiteral("pile-a2"));
}

// 模式図 of KURODA: the layer -4.5 .. -6.5 m (N=20) is thin at the
// schematic's scale; its value stands clear of every elevation on the
// left edge, "-6.500" below it above all, and within the picture.
TEST(WindowWords, TheSchematicKeepsAThinLayersValueOffTheElevations) {
    Window w;
    w.open_sample("KURODA.pxn");
    w.show(9, 0);
    QApplication::processEvents();
    const auto& pic = w.s->form.get<tqr::forms::Picture_box>("pic_gm12", 0);
    using Op = tqr::forms::Draw_command::Op;
    const tqr::forms::Draw_command* value = nullptr;
    std::vector<const tqr::forms::Draw_command*> levels;
    for (const auto& c : pic.commands()) {
        if (c.op != Op::print) continue;
        if (c.text == "N=20" && !value) value = &c;
        if (c.text.find('.') != std::string::npos && c.text.find('=') == std::string::npos) levels.push_back(&c);
    }
    ASSERT_NE(value, nullptr);
    const double h = value->font_size > 0 ? value->font_size : 12;
    bool below = false;
    for (const auto* l : levels) {
        below = below || l->text == " -6.500";
        const bool across = value->x1 < l->x1 + l->text.size() * h / 2 && l->x1 < value->x1 + 4 * h / 2;
        EXPECT_FALSE(across && value->y1 < l->y1 + h && l->y1 < value->y1 + h) << l->text;
    }
    EXPECT_TRUE(below);
    picture(*w.window, QStringLiteral("schematic-thin-layer"));
}

// 杭寸法 with the catalogue: each diameter chosen by the arrow keys keeps the
// thicknesses chosen where its catalogue has them; where it lacks one, the
// first is taken and the user is told which, once, naming the pile.
TEST(WindowWords, ADiameterChangesNoThicknessWithoutAWord) {
    Window w;
    w.window->mnuFileNew_Click();
    w.show(5, 0);
    tqr::forms::Combo_box& diameter = w.s->form.cbo("cbo_gm8", 6);
    tqr::forms::Combo_box& t1 = w.s->form.cbo("cbo_gm8", 8);
    tqr::forms::Combo_box& t2 = w.s->form.cbo("cbo_gm8", 10);
    if (w.s->form.chk("Chk_gm8", 0).Value() == 0) {
        w.s->form.chk("Chk_gm8", 0).widget()->setFocus();
        QTest::keyClick(focus(), Qt::Key_Space);
    }
    ASSERT_TRUE(diameter.widget()->isVisible());
    diameter.widget()->setFocus();
    ASSERT_EQ(focus(), diameter.widget());
    int told = 0, kept = 0;
    auto has = [](const tqr::forms::Combo_box& list, const QString& text) {
        for (int p = 0; p < list.ListCount(); ++p)
            if (list.List(p) == text) return true;
        return false;
    };
    // The thickest wall of the first diameter, then every diameter in turn.
    QTest::keyClick(diameter.widget(), Qt::Key_Home);
    t1.setListIndex(t1.ListCount() - 1);
    for (int step = 0; step + 1 < diameter.ListCount(); ++step) {
        const QString before1 = t1.Text(), before2 = t2.Text();
        w.sink.messages.clear();
        QTest::keyClick(diameter.widget(), Qt::Key_Down);
        ASSERT_EQ(focus(), diameter.widget()) << (focus() ? focus()->metaObject()->className() : "none");
        const bool lacks = !has(t1, before1) || !has(t2, before2);
        SCOPED_TRACE((diameter.Text() + QStringLiteral(" from ") + before1 + QStringLiteral("/") + before2).toStdString());
        if (!lacks) {
            EXPECT_EQ(t1.Text(), before1);
            EXPECT_EQ(t2.Text(), before2);
            EXPECT_TRUE(w.sink.messages.empty());
            ++kept;
            continue;
        }
        ASSERT_EQ(w.sink.messages.size(), 1u);
        const QString text = w.sink.messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("杭寸法：前杭の外径 %1 mm").arg(diameter.Text()))) << text.toStdString();
        if (!has(t1, before1))
            EXPECT_TRUE(text.contains(QStringLiteral("厚さ １ %1 mm → %2 mm").arg(before1, t1.Text()))) << text.toStdString();
        if (told++ == 0) {
            picture(w.sink.messages[0], QStringLiteral("thickness-changed-box"));
            // The picture's box took the window's activation, as a real box
            // gives it back when it closes.
            QApplication::setActiveWindow(w.window.get());
            diameter.widget()->setFocus();
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(told, 0);
}

// A value the field refuses leaves the cursor on its cell, by Return and
// by Tab alike; an accepted one moves on.
TEST(WindowWords, ARefusedCellKeepsTheCursor) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, [](const Input_grid& g) { return g.NumberRows(); });
    ASSERT_NE(g, nullptr);
    struct Case {
        const char* keys;
        Qt::Key key;
        int row, col;  // where the cursor stands after the key
    };
    // hand: a cohesion of -5 kN/m2 has no meaning (負はない); 12.5 is taken.
    const Case cases[] = {{"-5", Qt::Key_Return, 1, 2}, {"-5", Qt::Key_Tab, 1, 2},
                          {"12.5", Qt::Key_Return, 2, 2}, {"12.5", Qt::Key_Tab, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.key == Qt::Key_Tab ? " Tab" : " Return"));
        g->setFocus();
        g->selectionModel()->setCurrentIndex(g->cells().index(1, 2), QItemSelectionModel::ClearAndSelect);
        QTest::keyClicks(g, QString::fromLatin1(c.keys).left(1));
        ASSERT_TRUE(g->editing());
        QTest::keyClicks(focus(), QString::fromLatin1(c.keys).mid(1));
        QTest::keyClick(focus(), c.key);
        EXPECT_EQ(g->currentIndex().row(), c.row);
        EXPECT_EQ(g->currentIndex().column(), c.col);
        if (c.row == 1 && c.col == 2) {
            EXPECT_NE(g->CellText(1, 2), QStringLiteral("-5.000"));
            EXPECT_TRUE(w.window->StatusBar1_panel1->text().contains(QStringLiteral("粘着力Co")))
                << w.window->StatusBar1_panel1->text().toStdString();
        }
    }
    picture(*w.window, QStringLiteral("refused-cell-cursor"));
}

// The report generator stopping over a missing GSNPLT.DAT: the box gives
// its words, where the file belongs (the program folder, by its path) and
// what to do.
TEST(WindowWords, AStopOverAnInstalledFileSaysWhereAndWhatToDo) {
    Window w;
    w.stand_in("tqrprn", "printf 'error\\n報告書作成用ファイル(GSNPLT.DAT)が見つかりません。\\n' >&2\nexit 1");
    w.open_sample("SAMPLE.pxn");
    w.window->Toolbar1_buttons.at(5)->trigger();
    const tqr::forms::Message* box = w.box(QStringLiteral("エラー"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text.contains(QStringLiteral("報告書作成用ファイル(GSNPLT.DAT)が見つかりません。"))) << box->text.toStdString();
    EXPECT_TRUE(box->text.contains(QStringLiteral("プログラムフォルダ（%1）の GSNPLT.DAT を入れ直してから")
                                       .arg(QString::fromStdString(w.folder.path()))))
        << box->text.toStdString();
    picture(*box, QStringLiteral("gsnplt-stop"));
}

}  // namespace
