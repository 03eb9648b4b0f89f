// The record behind the template document "NEWFILE.PXN": a complete
// curtain-wall breakwater on one row of vertical steel pipe piles that
// passes the input checks, from which every new document starts.
#pragma once

#include "Project_input.h"

Project_input Default_input();
