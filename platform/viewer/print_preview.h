// The print preview of the report: what the front end's 帳票印刷 opens. A
// report that is not whole is refused as the exports refuse it, before a
// page is shown, and the user is told why.
#pragma once

#include <string>
#include <vector>

#include "report_pdf.h"
#include "vw_model.h"
#include "vw_select.h"

namespace tqr::viewer {

// The refusal of a report that is not whole (UTF-8): `lead` (what is not
// done), then what is not there (page and document as --check names them),
// at most a bounded number of pages.
std::string refusal_text(const std::string& lead, const std::vector<LayoutNote>& lacking);

// What the preview shows the user instead of the pages of `report` (the
// report of `folder`, or of one document `doc`): empty when it is whole.
std::string preview_refusal(const Report& report, const std::string& folder, const std::string& doc);

// Shows the pages in the preview, from which the user prints them, and
// returns 0 when it is closed; a report that is not whole is refused in a
// message box (and on stderr), and 1 returned without a page shown.
int show_preview(const Report& report, const PdfInfo& info, const std::string& folder, const std::string& doc);

}  // namespace tqr::viewer
