#include "steel_catalogues.h"
#include "kui_lines.h"

void read_kt_kui(kt_kui& t) {
    KuiLines in("Kt_s_jpn.kui", "read_kt_kui");
    kt_kui r;
    in.next();
    const int nd = in.count();
    // Grown group by group: a count larger than the file is reported as a
    // short file before anything of that size is allocated.
    for (int i = 0; i < nd; ++i) {
        in.next();
        r.dia.push_back(in.real());
        const int m = in.count();
        r.cnt.push_back(m);
        std::vector<double> c1, c2, c3, c4, c5;
        for (int j = 0; j < m; ++j) {
            in.next();
            c1.push_back(in.real());
            c2.push_back(in.real());
            c3.push_back(in.real());
            c4.push_back(in.real());
            c5.push_back(in.real());
        }
        r.col1.push_back(std::move(c1));
        r.col2.push_back(std::move(c2));
        r.col3.push_back(std::move(c3));
        r.col4.push_back(std::move(c4));
        r.col5.push_back(std::move(c5));
    }
    r.n = nd;
    t = std::move(r);
}
