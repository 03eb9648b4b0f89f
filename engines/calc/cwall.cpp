// Run step of tqrcal. For now it reads the calculation input; the load
// cases, the pile analysis and the result files follow in later steps.
#include <memory>

#include "gaibu.h"
#include "inp_gaibu.h"
#include "inp_rec.h"

void cwall() {
    // The records of a run live until the process ends.
    static auto g = std::make_unique<gaibu>();
    static auto r = std::make_unique<inp_rec>();
    g->pai = 3.141592653589793;
    g->w0 = 10.1;
    inp_gaib(*g, *r);
}
