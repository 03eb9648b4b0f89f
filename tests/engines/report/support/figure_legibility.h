// A figure as the report viewer checks it for legibility: placed alone on a
// page of a one-figure document in the figure's folder, laid out by the
// viewer's page model and checked on what the painter would draw.
#pragma once

#include <string>
#include <vector>

namespace report_test {

// The viewer's legibility notes (UTF-8) on the figure file `figure` of
// `folder`, placed on a page of its own.
std::vector<std::string> figure_legibility_notes(const std::string& folder, const std::string& figure);

}  // namespace report_test
