// Joint labels at the joint marks of the drawing model, with the joint's
// elevation on the pile axis. A label that a line of the figure would strike
// (a corrosion zone's arrow beside the pile) moves along its level.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "joint_labels.h"
#include "report.h"
#include "section_labels.h"

namespace {

struct JointLabel {
    int x, y;          // sheet point of the joint mark's end (the pile's right edge)
    int x_start;       // sheet x of the mark's start (its left edge)
    std::string text;  // "継手位置 %-7.3f"
};

// A label stands right of its mark. When the joints of the two pile rows lie
// at nearly the same height and the front row's label would reach the rear
// pile (and the rear row's label beside it), both become unreadable; that
// label goes to the left of its pile, ending half a character before the
// mark's start.
bool runs_into_next(const std::vector<JointLabel>& labels, size_t i, int w) {
    const int width = static_cast<int>(labels[i].text.size()) * w / 2;
    for (size_t j = 0; j < labels.size(); ++j) {
        if (j == i || labels[j].x <= labels[i].x) continue;
        const int label_end = labels[i].x + w / 2 + width;
        if (std::abs(labels[j].y - labels[i].y) < w && label_end + w / 2 > labels[j].x_start) return true;
    }
    return false;
}

}  // namespace

namespace {

struct PlacedLabel {
    int x, y;
    std::string text;
};

std::vector<PlacedLabel> placed_labels(const Report& rp, int x0) {
    const int w = rp.zm_cs1;
    const DanModel& dm = rp.dan_model;
    std::vector<JointLabel> labels;
    for (int s = 0; s < dm.dan_sn && s < DAN_MAX; ++s) {
        if (dm.dan_vis[s] != DAN_VIS_JOINT) continue;
        const int ed = dm.dan_ed[s];
        // The mark's end point follows the axis point of the joint and the
        // mark's start point.
        const int axis = ed - 2;
        if (axis < 0) continue;
        char buf[64];
        rep_snprintf(buf, sizeof buf, "継手位置 %-7.3f", dm.dan_y[axis]);
        labels.push_back({zm_sheet_x(rp, dm.dan_x[ed], x0), zm_sheet_y(rp, dm.dan_y[ed]),
                          zm_sheet_x(rp, dm.dan_x[dm.dan_st[s]], x0), buf});
    }
    std::vector<PlacedLabel> out;
    for (size_t i = 0; i < labels.size(); ++i) {
        const JointLabel& l = labels[i];
        const int width = static_cast<int>(l.text.size()) * w / 2;
        const int x = runs_into_next(labels, i, w) ? l.x_start - w / 2 - width : l.x + w / 2;
        out.push_back({x, l.y + w / 2, l.text});
    }
    return out;
}

}  // namespace

std::vector<JointLabelBox> joint_label_boxes(const Report& rp, int x0) {
    const int w = rp.zm_cs1;
    std::vector<JointLabelBox> out;
    for (const PlacedLabel& l : placed_labels(rp, x0))
        out.push_back({l.x, l.x + static_cast<int>(l.text.size()) * w / 2, l.y - w, l.y});
    return out;
}

void draw_joint(const Report& rp, FigLabels& labels, int x0) {
    const int w = rp.zm_cs1;
    for (const PlacedLabel& l : placed_labels(rp, x0)) {
        FigLabel t;
        t.x = l.x, t.y = l.y, t.cw = t.ch = w, t.text = l.text;
        t.along = true;  // it names its mark's level
        // Less than the half character before it that its own mark leaves.
        t.end_room = w / 4;
        labels.add(t);
    }
}

void draw_joint(const Report& rp, FILE* fp, int x0) {
    FigLabels labels;
    draw_joint(rp, labels, x0);
    labels.write(fp);
}
