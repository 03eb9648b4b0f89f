#include "report.h"

// Not written yet: the report has no cross-section drawing model.
void make_dan_model(Report&) {}
