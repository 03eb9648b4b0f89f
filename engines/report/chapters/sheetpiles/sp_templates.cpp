// Writers of the sheet-pile template files: each file is created, written
// whole and closed.
#include "sheetpiles.h"

namespace {

void put_rows(FILE* fp, const char* widths, std::span<const SpRow> rows) {
    pfm_widths(fp, widths);
    for (const SpRow& r : rows) pfm_row(fp, r.align, r.cells, r.border);
}

}  // namespace

// The count line is taken from the span, so it agrees with the text lines that follow; name_line
// is not counted.
void sp_pfm_text(const char* file, const char* name_line, std::span<const char* const> lines) {
    FILE* fp = rep_create(file);
    pfm_line(fp, name_line);
    pfm_text_count(fp, static_cast<int>(lines.size()));
    for (const char* l : lines) pfm_line(fp, l);
    rep_close(fp, file);
}

// The head goes out as given and is not compared with rows, so the caller must keep its row count
// in step when adding or removing a row.
void sp_pfm_table(const char* file, const char* head, const char* widths, std::initializer_list<SpRow> rows) {
    FILE* fp = pfm_create(file);
    pfm_line(fp, head);
    put_rows(fp, widths, std::span<const SpRow>(rows.begin(), rows.size()));
    rep_close(fp, file);
}

// The head's row count comes from rows.size(): three rows give 3, with or without last_border,
// which is written after them and not counted.
void sp_pfm_table(const char* file, int cols, int group, const char* widths, std::span<const SpRow> rows,
                  const char* last_border) {
    FILE* fp = pfm_create(file);
    pfm_table_head(fp, static_cast<int>(rows.size()), cols, group, 0);
    put_rows(fp, widths, rows);
    if (last_border != nullptr) pfm_border_line(fp, last_border);
    rep_close(fp, file);
}

// Unlike the text template, no line count is written: the commands follow the size line directly.
void sp_pzk_lines(const char* file, const char* size_line, std::initializer_list<const char*> lines) {
    FILE* fp = pzk_create(file, file);
    pfm_line(fp, size_line);
    for (const char* l : lines) pfm_line(fp, l);
    rep_close(fp, file);
}
