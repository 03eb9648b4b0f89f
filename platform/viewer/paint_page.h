// Paints one page of the model onto an A4 portrait paper rectangle of any
// device (screen, printer, PDF, picture).
#pragma once

#include <QPainter>
#include <QRectF>
#include <memory>

#include "vw_model.h"

namespace tqr::viewer {

// The glyphs of the report's characters, looked up once for all the pages
// that one export or preview paints.
class PageGlyphs {
public:
    PageGlyphs();
    ~PageGlyphs();
    PageGlyphs(const PageGlyphs&) = delete;
    PageGlyphs& operator=(const PageGlyphs&) = delete;
    struct Cache;

private:
    std::unique_ptr<Cache> cache_;
    friend void paint_page(QPainter&, const Page&, const QRectF&, PageGlyphs&);
};

void paint_page(QPainter& p, const Page& page, const QRectF& paper, PageGlyphs& glyphs);

// Where a page's sheet y (0 the top of line 1) lies on the paper, in mm
// from the paper's top edge.
double paper_mm_from_top(double sheet_y);

}  // namespace tqr::viewer
