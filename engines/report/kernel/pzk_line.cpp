// The figure file: name and size lines, drawing commands, the sheet frame
// of full-page figures.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "eng_shell.h"
#include "rep_kernel.h"

FILE* pzk_create(const char* name, const char* name_line) {
    FILE* fp = rep_create(name);
    std::fprintf(fp, "%s\n", name_line);
    return fp;
}

void pzk_size(FILE* fp, int code, int lines, int gap, int width) {
    std::fprintf(fp, "%d%*s%*d\n", code, gap, "", width, lines);
}

// The widths are minimums: a longer coordinate widens its field, and the blanks in the format
// still keep the numbers apart.
void pzk_l(FILE* fp, int x1, int y1, int x2, int y2, int t, int p) {
    std::fprintf(fp, "L %4d %4d %4d %4d %1d %1d\n", x1, y1, x2, y2, t, p);
}

// The command takes two lines, and the text must follow its K line directly.
void pzk_k(FILE* fp, int x, int y, int w, int h, int a, int p, const char* fmt, ...) {
    std::fprintf(fp, "K %4d %4d %4d %4d %4d %1d\n", x, y, w, h, a, p);
    va_list ap;
    va_start(ap, fmt);
    rep_vprintf(fp, fmt, ap);
    va_end(ap);
    std::fputc('\n', fp);
}

void pzk_y(FILE* fp, int x1, int y1, int x2, int y2, int a, int b, int p) {
    std::fprintf(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, a, b, p);
}

void pzk_p(FILE* fp, int x1, int y1, int xc, int yc, int x2, int y2, int p) {
    std::fprintf(fp, "P %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, xc, yc, x2, y2, p);
}

void pzk_a(FILE* fp, int x, int y, int r, int p) { std::fprintf(fp, "A %4d %4d %4d %1d\n", x, y, r, p); }

void pzk_label(FILE* fp, const char* text) { std::fprintf(fp, "#%s\n", text); }

namespace {

// The four sides of the full-page frame, heavy pen.
void put_sheet_frame(FILE* fp) {
    pzk_l(fp, 100, 300, 4000, 300, 0, 3);
    pzk_l(fp, 4000, 300, 4000, 6200, 0, 3);
    pzk_l(fp, 4000, 6200, 100, 6200, 0, 3);
    pzk_l(fp, 100, 6200, 100, 300, 0, 3);
}

}  // namespace

void pzk_frame_upright(FILE* fp, const char* title, int title_x) {
    put_sheet_frame(fp);
    // Closes the title band between y = 300 and 500; the 120-high title stands on 460, inside it.
    pzk_l(fp, 100, 500, 4000, 500, 0, 3);
    pzk_k(fp, title_x, 460, 120, 120, 0, 2, "%s", title);
}

void pzk_frame_turned(FILE* fp, const char* title, const char* subtitle) {
    put_sheet_frame(fp);
    // Here the band runs along the left side, x = 100 to 300, and the title reads up the sheet
    // from y = 6100.
    pzk_l(fp, 300, 300, 300, 6200, 0, 3);
    pzk_k(fp, 260, 6100, 120, 120, 90, 2, "%s", title);
    // The subtitle starts 1320 units after the title on the same base line, so a longer title
    // would run into it.
    if (subtitle != nullptr) pzk_k(fp, 260, 4780, 100, 100, 90, 2, "%s", subtitle);
}

int pzk_trunc(double v) {
    // Every comparison with not-a-number is false, so without this test it would reach the cast,
    // which is undefined for it.
    if (std::isnan(v)) return 0;
    // Both limits come before the cast because converting a double outside the int range is
    // undefined.
    if (v >= PZK_SHEET_LIMIT) return PZK_SHEET_LIMIT;
    if (v <= -PZK_SHEET_LIMIT) return -PZK_SHEET_LIMIT;
    return static_cast<int>(v);  // toward zero
}

int pzk_steps(FILE* fp, double count, int max_steps, const char* what) {
    // The finite test is needed for minus infinity, which would pass the comparison. The count is
    // compared before truncation: with a limit of 100, 99.9 gives 99 but 100.5 stops.
    if (std::isfinite(count) && count <= max_steps) return count > 0.0 ? static_cast<int>(count) : 0;
    // The name is known only while the file is open; without it the message leaves out the
    // brackets.
    const char* file = fp != nullptr ? rep_file_name(fp) : nullptr;
    std::string count_text = "点の数が限りなく多くなります";
    if (std::isfinite(count)) {
        char n[64];
        std::snprintf(n, sizeof n, "%.3g", count);
        count_text = std::string(n) + " 個の点になります";
    }
    std::string msg = std::string("図") + (file != nullptr ? std::string("(") + file + ")" : std::string()) + "の" +
                      what + "を描けません。" + count_text + "（" + std::to_string(max_steps) +
                      " 個まで）。計算結果ファイルの値を確かめてください。";
    // err_stop does not come back, so no value is returned on this path.
    err_stop(msg.c_str());
}
