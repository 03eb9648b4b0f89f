// The preview window of the viewer: the pages as Qt's print preview shows
// them, kept open after printing, turned with PageDown and PageUp (End and
// Home to the last and the first page), and
// sized to the room of the screen.
#pragma once

#include <QPrintPreviewDialog>
#include <QSize>
#include <QTranslator>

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

// The texts of the print dialog that Qt's Japanese translation leaves in
// English ("Pages" of the page range).
class Print_dialog_texts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

// PageDown and PageUp turn the pages, whatever has the focus in the preview;
// they stop at the first and the last page. End and Ctrl+End show the last
// page, Home and Ctrl+Home the first (but in the page-number box, where they
// move the cursor).
void page_keys(QPrintPreviewDialog& dialog);

// The preview's title, naming the document whose report it shows (none
// when `document` is empty).
QString report_title(const QString& document);

// The PDF file the print dialog proposes: `beside_document` as the front
// end gives it, else the document's name in the home folder ("print.pdf"
// without a name).
QString proposed_pdf(const QString& beside_document, const QString& document);

// The window at `wanted` size, or smaller where the screen's room is less
// (the window manager's frame takes some of it), centred in that room.
void fit_to_screen(QWidget& window, QSize wanted);

}  // namespace tqr::viewer
