// Run step of tqrcal. For now it reads the steel catalogues and the
// calculation input; the load cases, the pile analysis and the result files
// follow in later steps.
#include <memory>

#include "cwdk.h"
#include "gaibu.h"
#include "inp_gaibu.h"
#include "inp_rec.h"

namespace {

// Everything one run reads; it lives until the process ends.
struct cwall_state {
    gaibu g{};
    kt_kui kt;
    hk_kui hk;
    inp_rec r;
};

}  // namespace

void cwall() {
    static auto st = std::make_unique<cwall_state>();
    st->g.pai = 3.141592653589793;
    st->g.w0 = 10.1;
    read_kt_kui(st->kt);
    read_hk_kui(st->hk);
    inp_gaib(st->g, st->r);
}
