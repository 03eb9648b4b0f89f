/*
 * Builds the byte image of a serviceability record, field by field, in a buffer of the struct's
 * size. A field added to the record needs its own line here, with the macro for its type, or its
 * value does not reach the image.
 */
#include "cw_genkai.h"
#include "le_image.h"

std::string cw_siyou_image(const cw_siyou_rec& s) {
    le_image im(sizeof(cw_siyou_rec));
    LE_INT(im, cw_siyou_rec, s, chk);
    LE_INT(im, cw_siyou_rec, s, hats_sw);
    LE_INT(im, cw_siyou_rec, s, hats_hni);
    LE_INT(im, cw_siyou_rec, s, kind);
    // Names are text of fixed length: tide t's name starts t x SIYOU_NM_LEN bytes into the field.
    for (int t = 0; t < TIDE_CNT; ++t)
        im.text(offsetof(cw_siyou_rec, tide_nm) + SIYOU_NM_LEN * t, s.tide_nm[t], SIYOU_NM_LEN);
    LE_DBL(im, cw_siyou_rec, s, tide);
    LE_DBL(im, cw_siyou_rec, s, el_seabed);
    LE_DBL(im, cw_siyou_rec, s, el_mound);
    LE_DBL(im, cw_siyou_rec, s, el_jbu);
    LE_DBL(im, cw_siyou_rec, s, el_cw);
    LE_DBL(im, cw_siyou_rec, s, h_in);
    LE_DBL(im, cw_siyou_rec, s, h13);
    LE_INT(im, cw_siyou_rec, s, h_sw);
    LE_INT(im, cw_siyou_rec, s, l_sw);
    LE_DBL(im, cw_siyou_rec, s, t);
    LE_DBL(im, cw_siyou_rec, s, l);
    LE_DBL(im, cw_siyou_rec, s, beta);
    LE_DBL(im, cw_siyou_rec, s, el_hb);
    LE_DBL(im, cw_siyou_rec, s, lambda1);
    LE_DBL(im, cw_siyou_rec, s, lambda2);
    LE_DBL(im, cw_siyou_rec, s, d);
    LE_DBL(im, cw_siyou_rec, s, h);
    LE_DBL(im, cw_siyou_rec, s, h_dash);
    LE_DBL(im, cw_siyou_rec, s, hb);
    LE_DBL(im, cw_siyou_rec, s, hd);
    // The alpha factors and eta are set by the Goda template only; after a Hiroi run they hold
    // what the record had before.
    LE_DBL(im, cw_siyou_rec, s, alpha1);
    LE_DBL(im, cw_siyou_rec, s, alpha2);
    LE_DBL(im, cw_siyou_rec, s, alpha3);
    LE_DBL(im, cw_siyou_rec, s, alpha2a);
    LE_DBL(im, cw_siyou_rec, s, alpha2b);
    LE_DBL(im, cw_siyou_rec, s, eta);
    LE_DBL(im, cw_siyou_rec, s, p1);
    LE_DBL(im, cw_siyou_rec, s, p2);
    LE_DBL(im, cw_siyou_rec, s, p3);
    LE_DBL(im, cw_siyou_rec, s, pt);
    LE_DBL(im, cw_siyou_rec, s, eta_t);
    LE_DBL(im, cw_siyou_rec, s, p_cw);
    // From here on the values come from the Hiroi template; Goda does not touch them.
    LE_DBL(im, cw_siyou_rec, s, el_base);
    LE_DBL(im, cw_siyou_rec, s, eta_c);
    LE_DBL(im, cw_siyou_rec, s, p_h);
    LE_DBL(im, cw_siyou_rec, s, eta_t2);
    // Set only for a wave that is not breaking, with kijun_sw 2.
    LE_DBL(im, cw_siyou_rec, s, p1t);
    LE_DBL(im, cw_siyou_rec, s, p2t);
    return im.bytes();
}
