#include "cwdk.h"

namespace {

struct Bar {
    int size;
    double area;  // cm2
};

// Nominal areas of the deformed bars as the checks use them (D6 0.3169 and
// D35 9.556 as listed).
constexpr Bar kBars[] = {
    {6, 0.3169}, {10, 0.713}, {13, 1.267}, {16, 1.986}, {19, 2.865},  {22, 3.871},
    {25, 5.067}, {29, 6.424}, {32, 7.942}, {35, 9.556}, {38, 11.401}, {41, 13.396},
};

}  // namespace

int get_tekkin(int size, double& area) {
    for (const Bar& b : kBars) {
        if (b.size == size) {
            area = b.area;
            return 0;
        }
    }
    return -1;
}
