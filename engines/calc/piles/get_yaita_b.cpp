#include <cmath>

#include "inp_gaibu.h"

namespace {

// Joint width (mm) of the round joints: r is the squared joint radius term
// and k the joint constant, a = 100 D.
double round_joint(double a, double r, double k, int joint_type, double D) {
    double q = a * a / 4.0 - r;
    // Below this diameter the joint does not fit the pipe and the root has
    // no value; a NaN width would reach every pile spring.
    if (q < 0.0) inp_err("（鋼管矢板）継手幅が計算できない杭径です  継手タイプ:%d  杭径:%1.3f", joint_type, D);
    return (std::sqrt(q) + a / 2.0 + k - a) * 10.0;
}

}  // namespace

double get_yaita_b(int joint_type, double D) {
    double a = 100.0 * D;
    double c;
    switch (joint_type) {
    case 0: c = round_joint(a, 64.0, 7.6, joint_type, D); break;
    case 1: c = round_joint(a, 81.0, 8.55, joint_type, D); break;
    case 2: c = round_joint(a, 81.0, 11.0, joint_type, D); break;
    case 3: c = 180.0; break;
    case 4: c = 247.8; break;
    default: c = 0.0; break;
    }
    return D + c / 1000.0;
}
