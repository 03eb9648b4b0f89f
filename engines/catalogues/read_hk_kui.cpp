#include "steel_catalogues.h"
#include "kui_lines.h"

namespace {

// The engine keeps a series name in a 64-byte slot: at most 63 bytes, cut
// before a double-byte character that would not fit whole.
std::string name_slot(const std::string& tok) {
    std::size_t end = 0;
    while (end < tok.size()) {
        const unsigned char c = static_cast<unsigned char>(tok[end]);
        const std::size_t w = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        if (end + w > 63) break;
        end += w;
    }
    return tok.substr(0, end);
}

void read_series(KuiLines& in, hk_kui& r) {
    in.next();
    r.name.push_back(name_slot(in.text()));
    const int rows = in.count();
    r.cnt.push_back(rows);
    std::vector<double> h, b, tw, tf, a, ix, iy, zx, zy, rx, ry;
    for (int k = 0; k < rows; ++k) {
        in.next();
        h.push_back(in.real());
        b.push_back(in.real());
        tw.push_back(in.real());
        tf.push_back(in.real());
        in.real();  // the fifth value is not used
        a.push_back(in.real());
        ix.push_back(in.real());
        iy.push_back(in.real());
        zx.push_back(in.real());
        zy.push_back(in.real());
        rx.push_back(in.real());
        ry.push_back(in.real());
    }
    r.H.push_back(std::move(h));
    r.B.push_back(std::move(b));
    r.tw.push_back(std::move(tw));
    r.tf.push_back(std::move(tf));
    r.a.push_back(std::move(a));
    r.i_x.push_back(std::move(ix));
    r.i_y.push_back(std::move(iy));
    r.z_x.push_back(std::move(zx));
    r.z_y.push_back(std::move(zy));
    r.r_x.push_back(std::move(rx));
    r.r_y.push_back(std::move(ry));
}

}  // namespace

void read_hk_kui(hk_kui& t) {
    KuiLines in("Hk_s_jpn.kui", "read_hk_kui");
    hk_kui r;
    in.next();
    const int ng = in.count();
    const int total = in.count();
    int k = 0;
    for (int g = 0; g < ng; ++g) {
        in.next();
        const int b = in.count();
        // The series are numbered across the groups up to the total of the
        // first line; more series than that have no place.
        if (b > total - k) in.fail("のシリーズ数が合計を超えています");
        for (int i = 0; i < b; ++i) read_series(in, r);
        k += b;
    }
    // Series the total announces but no group holds stay empty: no lookup
    // finds a row in them.
    r.name.resize(total);
    r.cnt.resize(total, 0);
    for (auto* col : {&r.H, &r.B, &r.tw, &r.tf, &r.a, &r.i_x, &r.i_y, &r.z_x, &r.z_y, &r.r_x, &r.r_y})
        col->resize(total);
    r.N = total;
    t = std::move(r);
}
