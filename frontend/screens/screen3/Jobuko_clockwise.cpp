// The outline starts at its point (0, 0) and runs clockwise: the list is
// rotated to that point, and a list entered counter-clockwise is reversed
// after a message. The turn is read at the lowest point from the
// directions of its two edges.
#include <vector>

#include "CalTool.h"
#include "Form_runtime.h"
#include "Screen3.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

namespace {

struct Point {
    double x, y;
};

}  // namespace

void Screen3::Jobuko_clockwise() {
    const int n = Wk_jbk_n;
    if (n <= 0) return;
    std::vector<Point> t(n);
    for (int i = 0; i < n; ++i) t[i] = {Wk_jbk_x[i], Wk_jbk_y[i]};

    int k = n;
    for (int i = 0; i < n && k == n; ++i)
        if (t[i].x == 0 && t[i].y == 0) k = i;
    if (k < n) {
        std::vector<Point> r;
        for (int i = 0; i < n; ++i) r.push_back(t[(k + i) % n]);
        t = r;
    }

    int d = 0;
    double lowest = 999999;
    for (int i = 0; i < n; ++i) {
        if (t[i].y < lowest) {
            lowest = t[i].y;
            d = i;
        }
    }
    const Point& next = t[d == n - 1 ? 0 : d + 1];
    const Point& prev = t[d == 0 ? n - 1 : d - 1];
    const double bN = CalTool::funAtn2(next.y - t[d].y, next.x - t[d].x, s.win);
    const double bP = CalTool::funAtn2(prev.y - t[d].y, prev.x - t[d].x, s.win);
    if (bN >= bP) {
        s.form.runtime().message_box(QStringLiteral("入力順が左回りになっています\r\n右回りに変換します"), QString(),
                                     tqr::forms::Icon::exclamation);
        std::vector<Point> r{t[0]};
        for (int i = n - 1; i >= 1; --i) r.push_back(t[i]);
        t = r;
    }
    for (int i = 0; i < n; ++i) {
        Wk_jbk_x[i] = t[i].x;
        Wk_jbk_y[i] = t[i].y;
    }
}

}  // namespace screens
