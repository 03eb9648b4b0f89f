// The kc chart of C-type ground: one line, through (1, 520) and (100, 8400).
#include "kokn.h"
#include "ws_chart.h"

const WsChart WS_KC_CHART = {
    "WS_KC", 0.5, 100.0, 300.0, 3000.0, 100.0, 20000.0, 2700.0, 200.0, 24, 6, 15, 20,
    1, {{1.0, 520.0, 100.0, 8400.0}, {}, {}},
    1, &KknKui::n_c, "(%1.1lf,%1.1lf)", "N  値", "k\\Dc(kN/m\\U2\\U.\\U5)",
};

std::string make_ws_kc(const Report& rp, int kcase, int row) { return make_ws_chart(rp, WS_KC_CHART, kcase, row); }
