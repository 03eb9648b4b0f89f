// The ks chart of S-type ground: three lines of ks against the rate of
// increase of N.
#include "kokn.h"
#include "ws_chart.h"

const WsChart WS_KS_CHART = {
    "WS_KS", 0.3, 100.0, 500.0, 3000.0, 100.0, 30000.0, 2700.0, 200.0, 26, 8, 17, 21,
    3, {{0.5, 550.0, 100.0, 13000.0}, {0.5, 900.0, 100.0, 23000.0}, {0.5, 300.0, 100.0, 7700.0}},
    2, &KknKui::n_rate, "(%1.2lf,%1.1lf)", "N値の増加率", "k\\Ds(kN/m\\U3\\U.\\U5)",
};

std::string make_ws_ks(const Report& rp, int kcase, int row) { return make_ws_chart(rp, WS_KS_CHART, kcase, row); }
