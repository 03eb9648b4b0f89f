// Small helpers of the catalogue lists: the item texts of catalogue values,
// the bounds of the tables in use and the data the series items carry.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5::catalogue {
namespace {

constexpr int Row_bits = 65536;  // a series item's data: entry * Row_bits + row

bool reads_back(const char* first, const char* last, double value) {
    double back = 0;
    const auto r = std::from_chars(first, last, back);
    return r.ec == std::errc() && back == value;
}

// Digits before the point, for the cap of 15 significant digits.
int integer_digits(double value) {
    const double a = std::fabs(value);
    return a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
}

}  // namespace

QString value_text(double value) {
    if (!std::isfinite(value)) return QString();
    if (value == 0) return QStringLiteral("0");
    char buf[400];
    const int most = std::clamp(15 - integer_digits(value), 0, 15);
    for (int decimals = 0; decimals <= most; ++decimals) {
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) break;
        if (reads_back(buf, r.ptr, value) || decimals == most) {
            std::string text(buf, r.ptr);
            // Rounded to the cap: drop the zeros it leaves at the end.
            if (text.find('.') != std::string::npos) {
                text.erase(text.find_last_not_of('0') + 1);
                if (text.back() == '.') text.pop_back();
            }
            return QString::fromStdString(text);
        }
    }
    return QString();
}

int kt_entries(const Screens& s) {
    return std::clamp(static_cast<int>(s.win.catalogues.Kt_n) + 1, 0, Pile_tab_len);
}
int kt_rows(const Kt_rec& e) { return std::clamp<int>(e.Kt_rows, 0, static_cast<int>(e.Kt_col1.size())); }

int hk_entries(const Screens& s) { return std::clamp<int>(s.win.catalogues.Hk_n, 0, Pile_tab_len); }
int hk_rows(const Hk_rec& e) {
    const size_t least = std::min({e.Hk_col1.size(), e.Hk_col2.size(), e.Hk_col3.size(), e.Hk_col4.size()});
    return std::clamp<int>(e.Hk_rows, 0, static_cast<int>(std::min<size_t>(least, Row_bits - 1)));
}

int32_t series_data(int entry, int row) { return entry * Row_bits + row; }
int series_entry(int32_t data) { return data / Row_bits; }
int series_row(int32_t data) { return data % Row_bits; }

int selected_diameter(const Screens& s, int i) {
    const tqr::forms::Combo_box& list = s.form.cbo("cbo_gm8", static_cast<int16_t>(6 + i));
    if (list.ListIndex() < 0) return -1;
    const int k = list.ItemData(list.ListIndex());
    return k >= 0 && k < kt_entries(s) ? k : -1;
}

}  // namespace screens::screen5::catalogue
