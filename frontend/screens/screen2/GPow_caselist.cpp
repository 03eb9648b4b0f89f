// The load cases of the direct loads, from the tide patterns, the trough
// study and the seismic coefficient; the case list and the tables follow.
#include <utility>

#include "Cp932_text.h"
#include "Direct_loads.h"
#include "Form_runtime.h"
#include "GPow_cases.h"
#include "Project_input.h"
#include "Screens.h"

namespace screens {
namespace {

using Load_case = File_io::GPow_case;

// The name as the list shows it; the record keeps its CP932 form.
QString case_name(const Project_input& d, Load_case c) {
    return tqr::forms::to_qstring(File_io::GPow_tide_label(d, c.tide)) +
           tqr::forms::to_qstring(File_io::GPow_kind_suffix(c.kind));
}

}  // namespace

void Direct_loads::GPow_caselist() {
    Project& prj = s.prj;
    Project_input& d = prj.inp;
    // The cases the tables belonged to, when the list still names them.
    const std::vector<int16_t> old_tide = prj.GPow_tide, old_kind = prj.GPow_kind;
    tqr::forms::Combo_box& list = s.form.cbo("Cbo_gm18", 0);
    const std::vector<Load_case> cases = File_io::GPow_cases(d);
    d.GPow_n = static_cast<int16_t>(cases.size());
    prj.GPow_tide.clear();
    prj.GPow_kind.clear();
    std::vector<QString> names;
    for (const Load_case& c : cases) {
        prj.GPow_tide.push_back(c.tide);
        prj.GPow_kind.push_back(c.kind);
        names.push_back(case_name(d, c));
    }
    prj.GPow_aux1 = 0;
    bool changed = list.ListCount() != d.GPow_n;
    for (int p = 0; !changed && p < d.GPow_n; ++p)
        changed = list.List(p) != names[p];
    if (!changed) return;
    prj.GPow_aux1 = 1;

    // A table moves with its case (same tide and kind) when the old list
    // described the tables: the readers clear that description when they
    // make the tables anew. Otherwise the tables keep their positions.
    const int old_n = static_cast<int>(old_tide.size());
    const bool known = old_n > 0 && old_n == list.ListCount() && old_kind.size() == old_tide.size() &&
                       static_cast<int>(d.GPow_load.size()) >= old_n;
    std::vector<GPow_rec> tables(static_cast<size_t>(d.GPow_n) + 1);
    if (known) {
        std::vector<bool> taken(old_n, false);
        for (int q = 0; q < d.GPow_n; ++q) {
            for (int p = 0; p < old_n; ++p) {
                if (!taken[p] && old_tide[p] == cases[q].tide && old_kind[p] == cases[q].kind) {
                    tables[q] = d.GPow_load[p];
                    taken[p] = true;
                    break;
                }
            }
        }
        for (int p = 0; p < old_n; ++p) {
            if (taken[p] || d.GPow_load[p].GPow_rows <= 0) continue;
            // Named as the old list showed it: the table may have no name.
            s.form.runtime().message_box(list.List(p) +
                                             QStringLiteral(" の荷重表は検討対象外となるため削除されます"),
                                         QStringLiteral("確認"));
        }
    } else {
        for (int p = 0; p < d.GPow_n && p < static_cast<int>(d.GPow_load.size()); ++p) tables[p] = d.GPow_load[p];
    }
    d.GPow_load = std::move(tables);
    // The tables moved: the grid shows no case until an entry is chosen.
    if (known) prj.GPow_cur = -1;
    list.Clear();
    for (int p = 0; p < d.GPow_n; ++p) {
        list.AddItem(names[p]);
        // A table that moved with its case takes the case's name. One that
        // keeps its position keeps an empty name the document gave it (the
        // list built after a read names no table): a Save writes back what
        // was read.
        std::string& name = d.GPow_load[p].GPow_name;
        if (known || !name.empty()) name = tqr::forms::to_cp932(names[p]).value_or(std::string());
    }
    rebuilding_ = true;
    if (d.GPow_n > 0) list.setListIndex(0);
    rebuilding_ = false;
}

}  // namespace screens
