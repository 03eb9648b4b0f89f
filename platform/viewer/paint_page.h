// Paints one page of the model onto an A4 portrait paper rectangle of any
// device (screen, printer, PDF, picture).
#pragma once

#include <QPainter>
#include <QRectF>

#include "vw_model.h"

namespace tqr::viewer {

void paint_page(QPainter& p, const Page& page, const QRectF& paper);

}  // namespace tqr::viewer
