/*
 * Builds the rows that carry values between a screen's controls and its fields. Each factory packs
 * up to three closures, and load_rows, store_rows and rows_differ run them in list order, skipping
 * empty ones. The closures hold fields and controls by reference or pointer, so both must outlive
 * the rows. Numbers pass through val_of and texts through to_cp932, in store and in compare alike.
 */
#include "Binders.h"

#include <cmath>
#include <stdexcept>

#include "Cp932_text.h"
#include "Form_runtime.h"
#include "Strtool.h"
#include "screen_numbers.h"

namespace screens {

using tqr::forms::to_cp932;
using tqr::forms::to_qstring;

namespace {

// Without a runtime the refusal is silent; the caller has kept the field's value either way.
void refuse_whole(const Field_place& place, const QString& text) {
    if (!place.rt) return;
    place.rt->message_box(out_of_range_words(place, text), QStringLiteral("入力値エラー"), tqr::forms::Icon::exclamation);
}

// Shared by the 16-bit and 32-bit boxes, which differ in the converter. CInt throws on 40000
// before the assignment happens, so the field keeps its value, the message appears, and the row
// goes on reporting a difference while the text stays.
template <class Whole>
Bind whole(tqr::forms::Text_box& box, Whole& field, std::string pattern, Field_place place,
           Whole (*convert)(double)) {
    Bind b;
    b.load = [&box, &field, pattern] { box.setText(shown(field, pattern)); };
    b.store = [&box, &field, place, convert] {
        try {
            field = convert(val_of(box.Text()));
        } catch (const std::overflow_error&) {
            refuse_whole(place, box.Text());
        }
    };
    // Unrounded: 10.4 stored as 10 differs again at the next compare.
    b.differs = [&box, &field] { return val_of(box.Text()) != static_cast<double>(field); };
    return b;
}

}  // namespace

void refuse_out_of_range(const Field_place& place, const QString& text) { refuse_whole(place, text); }

QString out_of_range_words(const Field_place& place, const QString& text) {
    return QStringLiteral("%1の「%2」の値 %3 は整数の範囲を超えるため、設定できません。").arg(place.screen, place.field, text);
}

void load_rows(const Rows& rows) {
    for (const Bind& r : rows)
        if (r.load) r.load();
}

void store_rows(const Rows& rows) {
    for (const Bind& r : rows)
        if (r.store) r.store();
}

bool rows_differ(const Rows& rows) {
    // Returning at the first difference would skip the on_compare calls of later rows.
    bool differs = false;
    for (const Bind& r : rows)
        if (r.differs && r.differs()) differs = true;
    return differs;
}

Bind real_box(tqr::forms::Text_box& box, double& field, std::string pattern) {
    Bind b;
    b.load = [&box, &field, pattern] { box.setText(shown(field, pattern)); };
    b.store = [&box, &field] { field = val_of(box.Text()); };
    b.differs = [&box, &field] { return val_of(box.Text()) != field; };
    return b;
}

Bind whole_box(tqr::forms::Text_box& box, int16_t& field, std::string pattern, Field_place place) {
    return whole<int16_t>(box, field, std::move(pattern), std::move(place), &Strtool::CInt);
}

Bind long_box(tqr::forms::Text_box& box, int32_t& field, std::string pattern, Field_place place) {
    return whole<int32_t>(box, field, std::move(pattern), std::move(place), &Strtool::CLng);
}

// When to_cp932 yields nothing, store leaves the field alone and compare reports no difference, so
// the two agree that nothing would be written.
Bind text_box(tqr::forms::Text_box& box, std::string& field) {
    Bind b;
    b.load = [&box, &field] { box.setText(to_qstring(field)); };
    b.store = [&box, &field] {
        if (auto t = to_cp932(box.Text())) field = *t;
    };
    b.differs = [&box, &field] {
        auto t = to_cp932(box.Text());
        return t && *t != field;
    };
    return b;
}

namespace {

// The first set button in group order decides. back() needs a group that is not empty, which
// option_code ensures before it builds the closures.
int16_t code_of(const std::vector<Coded_option>& group, int16_t field, Option_none none) {
    for (const Coded_option& o : group)
        if (o.button->Value()) return o.code;
    return none == Option_none::last_code ? group.back().code : field;
}

}  // namespace

// The load and none rules combine. With codes 0 and 1 and a field of 5, equality clears both
// buttons; last_code then compares 1 with 5 and reports a difference before any input, while
// keep_field reports none. Under last_takes_rest the second button is set instead.
Bind option_code(std::vector<Coded_option> group, int16_t& field, Option_load load, Option_none none) {
    if (group.empty()) throw std::logic_error("option group for a code without buttons");
    Bind b;
    b.load = [group, &field, load] {
        if (load == Option_load::equality) {
            for (const Coded_option& o : group) o.button->setValue(o.code == field);
            return;
        }
        for (const Coded_option& o : group) {
            if (o.code == field) {
                o.button->setValue(true);
                return;
            }
        }
        group.back().button->setValue(true);
    };
    b.store = [group, &field, none] { field = code_of(group, field, none); };
    b.differs = [group, &field, none] { return code_of(group, field, none) != field; };
    return b;
}

// With base 1, field 3 selects index 2, and field 0 gives -1, no selection, which stores back as
// 0. With base 0, no selection stores -1. A code beyond the list also loads as -1, so it differs
// at once and the next store replaces it.
Bind list_code(tqr::forms::Combo_box& list, int16_t& field, int base) {
    Bind b;
    b.load = [&list, &field, base] {
        const int i = field - base;
        list.setListIndex(i >= 0 && i < list.ListCount() ? i : -1);
    };
    b.store = [&list, &field, base] { field = static_cast<int16_t>(list.ListIndex() + base); };
    b.differs = [&list, &field, base] { return list.ListIndex() + base != field; };
    return b;
}

Bind catalogue_list(tqr::forms::Combo_box& list, double& field) {
    Bind b;
    b.load = [&list, &field] {
        int chosen = -1;
        // The loop stops at the first match, so of two entries with the same number the earlier is
        // chosen. The comparison is exact: the field must equal the parsed entry to the last bit.
        for (int i = 0; i < list.ListCount() && chosen < 0; ++i)
            if (val_of(list.List(i)) == field) chosen = i;
        list.setListIndex(chosen);
    };
    b.store = [&list, &field] { field = val_of(list.Text()); };
    b.differs = [&list, &field] { return val_of(list.Text()) != field; };
    return b;
}

// A field of 2 loads as unticked, so it compares as different from 0 and a store replaces it.
Bind check_box(tqr::forms::Check_box& box, int16_t& field) {
    Bind b;
    b.load = [&box, &field] { box.setValue(field == 1 ? 1 : 0); };
    b.store = [&box, &field] { field = box.Value(); };
    b.differs = [&box, &field] { return box.Value() != field; };
    return b;
}

// An empty on_compare must leave differs empty too, so that rows_differ passes over the row.
// Otherwise the wrapper runs the call for its effects and returns false; a change it makes in a
// field can be noticed only by other rows.
Bind call(std::function<void()> on_load, std::function<void()> on_store, std::function<void()> on_compare) {
    Bind b;
    b.load = std::move(on_load);
    b.store = std::move(on_store);
    if (on_compare) {
        b.differs = [on_compare] {
            on_compare();
            return false;
        };
    }
    return b;
}

}  // namespace screens
