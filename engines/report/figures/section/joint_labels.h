// Where the joint labels of the section figures stand, for the texts that
// must keep clear of them.
#pragma once

#include <vector>

#include "report.h"

struct JointLabelBox {
    int left, right, top, base;  // sheet units: edges, top and base line
};
// The boxes of the labels draw_joint writes with the same x0.
std::vector<JointLabelBox> joint_label_boxes(const Report& rp, int x0);
