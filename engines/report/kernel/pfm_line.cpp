// The page-template layouts: text pages and ruled tables.
#include <cstdio>

#include "rep_kernel.h"

// The name serves both as the file's name and as its first line. The caller closes the stream with
// rep_close, which also drops its entry in the list of open files.
FILE* pfm_create(const char* name) {
    FILE* fp = rep_create(name);
    std::fprintf(fp, "%s\n", name);
    return fp;
}

void pfm_text_count(FILE* fp, int n) { std::fprintf(fp, "%d\n", n); }

// The text goes through "%s", so a percent sign in a template is written unchanged.
void pfm_line(FILE* fp, const char* text) { std::fprintf(fp, "%s\n", text); }

void pfm_text(const char* name, std::initializer_list<const char*> lines, int count) {
    FILE* fp = pfm_create(name);
    // Only a negative count is replaced by the number of lines; 0 is written as given.
    pfm_text_count(fp, count < 0 ? static_cast<int>(lines.size()) : count);
    for (const char* line : lines) pfm_line(fp, line);
    rep_close(fp, name);
}

void pfm_table_head(FILE* fp, int rows, int cols, int group, int f) {
    // f = 0 is still written as a fourth number; only a negative f leaves it out.
    if (f < 0) {
        std::fprintf(fp, "%d,%d,%d\n", rows, cols, group);
    } else {
        std::fprintf(fp, "%d,%d,%d,%d\n", rows, cols, group, f);
    }
}

void pfm_widths(FILE* fp, const char* widths) { pfm_line(fp, widths); }

void pfm_row(FILE* fp, const char* align, const char* cells, const char* border) {
    pfm_line(fp, align);
    pfm_line(fp, cells);
    pfm_line(fp, border);
}

void pfm_border_line(FILE* fp, const char* border) { pfm_line(fp, border); }
