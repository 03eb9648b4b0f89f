// Small report files written into a temporary program folder for the
// viewer's tests. The test sources are compiled to CP932, so the literals
// are already the files' bytes; lines are joined with CR LF.
#pragma once

#include <string>
#include <vector>

#include "test_support.h"
#include "vw_model.h"

namespace tqr::viewer::test {

inline void put(const tqr::test::TempFolder& f, const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    tqr::test::write_bytes(f.file(name), bytes);
}

// The date line of a document, as the report generator writes it.
inline std::string date_line() { return "  26  12  16  15  33  36        TEST-1"; }

// The run header that goes with date_line(), in the older version's form:
// a folder of documents without a mark is a set of that version only with it.
inline void put_run_header(const tqr::test::TempFolder& f) {
    put(f, "TIMEDATE", {"26/12/16", "15:33:36"});
    put(f, "CAL_DATA", {"TEST-1"});
}

inline const TextItem* find_text(const Page& page, const std::string& text) {
    for (const Item& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text) return t;
    return nullptr;
}

inline int page_of_text(const Report& r, const std::string& text) {
    for (const Page& p : r.pages)
        if (find_text(p, text)) return p.number;
    return 0;
}

inline const Block* find_block(const Page& page, BlockKind kind, const std::string& name = "") {
    for (const Block& b : page.blocks)
        if (b.kind == kind && (name.empty() || b.name == name)) return &b;
    return nullptr;
}

inline int count_blocks(const Page& page, BlockKind kind) {
    int n = 0;
    for (const Block& b : page.blocks) n += b.kind == kind;
    return n;
}

inline bool has_line(const Page& page, double x1, double y1, double x2, double y2) {
    for (const Item& item : page.items)
        if (const auto* l = std::get_if<LineItem>(&item))
            if (l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2) return true;
    return false;
}

}  // namespace tqr::viewer::test
