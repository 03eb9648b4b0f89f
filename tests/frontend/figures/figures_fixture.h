// A picture box of a figure's designed size, and filters of its recorded
// commands.
#pragma once

#include <QWidget>

#include <algorithm>
#include <vector>

#include "Dialog_sink.h"
#include "Form_controls.h"
#include "Form_runtime.h"
#include "Picture_box.h"

namespace figures_test {

using tqr::forms::Draw_command;
using Op = Draw_command::Op;

struct Picture_fixture {
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    QWidget host;
    tqr::forms::Form_controls form{rt};

    // A picture of the given twips size at 15 twips per pixel.
    tqr::forms::Picture_box& picture(const char* array, int twips_w, int twips_h) {
        auto& p = form.add<tqr::forms::Picture_box>(nullptr, &host, array, 0);
        p.widget()->resize(twips_w / 15, twips_h / 15);
        return p;
    }
};

inline std::vector<Draw_command> of(const std::vector<Draw_command>& all, Op op, QColor c) {
    std::vector<Draw_command> r;
    std::copy_if(all.begin(), all.end(), std::back_inserter(r),
                 [&](const Draw_command& d) { return d.op == op && d.color == c; });
    return r;
}

}  // namespace figures_test
