// Page texts: CP932 characters on the column grid, with the inline codes of
// the report texts. A double-byte character takes two columns; the codes
// take none. The second byte of a double-byte character may be any of
// "\", "^" or "@", so every scan here steps by whole characters.
#include "vw_model.h"

namespace tqr::viewer {

int char_len(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    return lead && i + 1 < s.size() ? 2 : 1;
}

namespace {

constexpr double PAGE_TEXT_FILL = 0.86;

// "$U", "$S" or "$Z" at i: the shift it sets (1, -1, 0), else no code.
bool inline_code(const std::string& s, size_t i, int* shift) {
    if (s[i] != '$' || i + 1 >= s.size()) return false;
    switch (s[i + 1]) {
    case 'U': *shift = 1; return true;
    case 'S': *shift = -1; return true;
    case 'Z': *shift = 0; return true;
    default: return false;
    }
}

class RunBuilder {
public:
    RunBuilder(double x, double y, TextStyle style, std::vector<Placed>* out, int line, double squeeze)
        : x_(x), y_(y), squeeze_(squeeze), style_(style), out_(out), line_(line) {}

    // The character of `n` bytes at `ch`.
    void put(const char* ch, size_t n, int width) {
        if (n == 1 && *ch == ' ') {
            // Blanks split runs so that no run starts or ends with one.
            flush();
            col_ += 1;
            return;
        }
        if (cur_.empty()) start_ = col_;
        cur_.append(ch, n);
        col_ += width;
    }
    void shift(int s) {
        if (s == shift_) return;
        flush();
        shift_ = s;
    }
    void flush() {
        if (cur_.empty()) return;
        TextItem t;
        t.x = x_ + start_ * COLUMN * squeeze_;
        t.y = y_;
        t.cw *= squeeze_;
        t.shift = shift_;
        t.fill = PAGE_TEXT_FILL;
        t.style = style_;
        t.text = std::move(cur_);
        out_->emplace_back(line_, std::move(t));
        cur_.clear();
    }
    int columns() const { return col_; }

private:
    double x_, y_, squeeze_;
    TextStyle style_;
    std::vector<Placed>* out_;
    int line_;
    int col_ = 0, start_ = 0, shift_ = 0;
    std::string cur_;
};

}  // namespace

int text_width(const std::string& s) {
    int w = 0, shift = 0;
    for (size_t i = 0; i < s.size();) {
        if (inline_code(s, i, &shift)) {
            i += 2;
            continue;
        }
        const int n = char_len(s, i);
        w += n;
        i += n;
    }
    return w;
}

int text_runs(const std::string& text, double x, double y, TextStyle style, int cap, std::vector<Placed>* out,
              int line, double squeeze) {
    RunBuilder b(x, y, style, out, line, squeeze);
    int shift = 0;
    for (size_t i = 0; i < text.size();) {
        if (inline_code(text, i, &shift)) {
            b.shift(shift);
            i += 2;
            continue;
        }
        const int n = char_len(text, i);
        if (cap >= 0 && b.columns() + n > cap) break;
        b.put(text.data() + i, static_cast<size_t>(n), n);
        i += n;
    }
    b.flush();
    return b.columns();
}

}  // namespace tqr::viewer
