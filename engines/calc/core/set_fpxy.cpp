#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "cwdk.h"
#include "eng_shell.h"
#include "jijyu.h"

namespace {

// The submerged ring of one block as it is collected.
struct Part {
    zhy& xy;
    std::vector<int> pts;

    void add(int p) { pts.push_back(p); }
    // Where the edge a -> b crosses the level L; the vertex b itself when it
    // lies within 0.00001 of the level.
    int crossing(int a, int b, double L) {
        if (std::fabs(xy.y[b] - L) < 0.00001) return b;
        double x;
        hokan1(xy.y[a], xy.x[a], xy.y[b], xy.x[b], L, x);
        return set_xy(xy, x, L);
    }
};

}  // namespace

void set_fpxy(const gaibu& g, zhy& xy, const poi* pxy, const ::an_jy& an_jy, int gi,
              const ::brk_name& brk_name, double level, std::vector<poi>& fpxy,
              ::brk_name& fbrk_name) {
    const double L = cnv_depth2(level, g.ref_el);
    int parts = 0;
    for (int k = 0; k < an_jy.b_n[gi]; ++k) {
        const char* name = an_jy.name[gi][k];
        int e = 0;
        while (e < brk_name.n && std::strcmp(brk_name.name[e], name) != 0) ++e;
        if (e == brk_name.n) {
            char msg[160];
            std::snprintf(msg, sizeof msg, "このブロック名は入力されていません %s", name);
            err_stop(msg);
        }
        const poi& ring = pxy[e];
        const int n = ring.n;
        auto y_of = [&](int pos) { return xy.y[ring.p_int[((pos % n) + n) % n]]; };

        // Start at the vertex before the first one below the level, so the
        // walk comes down into the water first.
        int first_below = 0;
        while (first_below < n && y_of(first_below) >= L) ++first_below;
        const int start = first_below > 0 ? first_below - 1 : 0;

        Part part{xy, {}};
        bool above = false;
        bool been_below = false;
        for (int j = 0; j < n; ++j) {
            const int v = ring.p_int[(start + j) % n];
            const int prev = ring.p_int[(start + j - 1 + n) % n];
            if (xy.y[v] < L) {
                if (above) part.add(part.crossing(prev, v, L));
                part.add(v);
                above = false;
                been_below = true;
            } else if (!above && been_below) {
                part.add(part.crossing(prev, v, L));
                above = true;
            } else {
                above = true;
            }
        }
        // A walk that started in the water and ended above it still has to
        // come down across the closing edge.
        if (above && been_below && y_of(start) < L) {
            part.add(part.crossing(ring.p_int[(start + n - 1) % n], ring.p_int[start], L));
        }

        if (part.pts.size() > 2) {
            if (part.pts.back() == part.pts.front()) part.pts.pop_back();
            if (static_cast<int>(fpxy.size()) <= parts) {
                try {
                    fpxy.resize(parts + 1);
                } catch (const std::bad_alloc&) {
                    err_stop("浮力[fpxy->poi]のエリアを確保できません");
                }
            }
            mal_array(fpxy[parts].p_int, static_cast<long long>(part.pts.size()),
                      "浮力[fpxy->poi]のエリアを確保できません");
            for (std::size_t i = 0; i < part.pts.size(); ++i) fpxy[parts].p_int[i] = part.pts[i];
            fpxy[parts].n = static_cast<int>(part.pts.size());
            std::memcpy(fbrk_name.name[parts], brk_name.name[e], BRK_NM_LEN);
            fbrk_name.w_air[parts] = brk_name.w_air[e] - brk_name.w_wat[e];
            fbrk_name.w_wat[parts] = 0.0;
            ++parts;
        }
    }
    fbrk_name.n = parts;
}
