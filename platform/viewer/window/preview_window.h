// The preview window of the viewer: the pages as Qt's print preview shows
// them, kept open after printing, turned with PageDown and PageUp, and
// sized to the room of the screen.
#pragma once

#include <QPrintPreviewDialog>
#include <QSize>

class QString;
class QWidget;

namespace tqr::viewer {

// The preview stays open after printing: the user closes it. (Qt's own
// preview closes itself once the pages are printed.)
class Report_preview : public QPrintPreviewDialog {
public:
    using QPrintPreviewDialog::QPrintPreviewDialog;
    void accept() override {}
};

// PageDown and PageUp turn the pages, whatever has the focus in the preview;
// they stop at the first and the last page.
void page_keys(QPrintPreviewDialog& dialog);

// The preview's title, naming the document whose report it shows (none
// when `document` is empty).
QString report_title(const QString& document);

// The window at `wanted` size, or smaller where the screen's room is less
// (the window manager's frame takes some of it), centred in that room.
void fit_to_screen(QWidget& window, QSize wanted);

}  // namespace tqr::viewer
