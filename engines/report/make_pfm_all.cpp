// The blank templates, then every template writer that does not depend on
// the pile results, before any document is written.
#include <string>

#include "report.h"

namespace {

// A full-width slot of 58 columns: "$00" and 55 marks.
std::string wide_slot(const char* code) { return std::string(code) + std::string(55, '^'); }

}  // namespace

void make_pfm_all(Report& rp) {
    pfm_text("BLNK000.PFM", {});
    pfm_text("BLANK00.PFM", {wide_slot("$00").c_str()});
    pfm_text("BLANK01.PFM", {wide_slot("$00").c_str(), wide_slot("$01").c_str()});
    make_pfm_hat(rp);
    make_pfm_yat(rp);
    make_pfm_dsa(rp);
    make_pfm_blk(rp);
    make_pfm_dmv(rp);
    make_pfm_gai(rp);
    make_pfm_kju(rp);
    make_pfm_ksho(rp);
    make_pfm_sgn(rp);
    make_pfm_kui(rp);
    make_pfm_gtc(rp);
    make_pfm_nei(rp);
    make_pfm_kek(rp);
}
