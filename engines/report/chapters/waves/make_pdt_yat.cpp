// The uplift chapter "CW_02YAT.PDT": the formula pu = 4 w0 H once, then per
// uplift case its intensity and the table of force, lever arm and moment.
#include <string>

#include "eng_shell.h"
#include "report.h"

namespace {

void check_records(const Report& rp) {
    if (rp.n_yat < 0 || static_cast<size_t>(rp.n_yat) > rp.yat.size()) {
        const std::string msg = std::string("揚圧力の算定: 揚圧力のケース") + std::to_string(rp.n_yat) +
                                "件に対して記録(yat)が" + std::to_string(rp.yat.size()) + "件しかありません。";
        err_stop(msg.c_str());
    }
}

bool crest_takes_it(const Yat& y) { return y.crest == CREST_UP_REACHES || y.crest == CREST_UP_USER; }

void line(FILE* fp, const char* text) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_value(fp, 0, "%s", text);
}

// The uplift acts when the water under the bottom rises: with the trough's
// case, and with the crest where the crest reaches the bottom. The page
// prints the test: the tide level plus the crest height eta* at the wall
// against the elevation of the bottom.
void put_crest_test(FILE* fp, const Yat& y) {
    if (y.crest == CREST_UP_NONE) return;
    pdt_head(fp, 3, "波の山との組合せ");
    char buf[200];
    if (y.crest == CREST_UP_USER) {
        line(fp, "   波圧は直接入力 : 波の山の高さ η* を求めない");
        line(fp, "   揚圧力を波の山にも組み合わせる");
        return;
    }
    const bool reaches = y.crest == CREST_UP_REACHES;
    rep_snprintf(buf, sizeof buf, "   波の山の天端 = 潮位 + η* = %+.3f + %.3f = %+.3f m", y.lv, y.eta, y.lv + y.eta);
    line(fp, buf);
    rep_snprintf(buf, sizeof buf, "   %s 上部工下面 %+.3f m : 波の山が上部工下面に%s", reaches ? "≧" : "＜", y.bottom,
                 reaches ? "達する" : "達しない");
    line(fp, buf);
    if (reaches) {
        line(fp, "   揚圧力を波の山にも組み合わせる");
        line(fp, "   (揚圧力なしの波の山のケースも照査する)");
    } else {
        line(fp, "   揚圧力は波の谷のみに組み合わせる");
    }
}

void put_case(const Report& rp, FILE* fp, const Yat& y) {
    pdt_head(fp, 2, "%s時 (%+6.3f) %sが作用", y.nm.c_str(), y.lv, crest_takes_it(y) ? "波の山・波の谷" : "波の谷");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_head(fp, 3, "揚圧力強度");
    pdt_page(fp, false, "CW_YAT01.PFM");
    pdt_value(fp, 2, "%6.3f", rp.w0);
    pdt_value(fp, 3, "%6.3f", y.u[0]);
    pdt_value(fp, 4, "%7.3f", y.u[1]);
    pdt_head(fp, 3, "揚圧力及びモーメント");
    pdt_page(fp, false, "CW_YAT02.PFM");
    pdt_value(fp, 0, "%6.3f x %7.3f", y.u[2], y.u[1]);
    pdt_value(fp, 1, "%10.3f", y.u[3]);
    pdt_value(fp, 2, "%8.3f", y.u[4]);
    pdt_value(fp, 3, "%12.3f", y.u[5]);
    put_crest_test(fp, y);
}

}  // namespace

void make_pdt_yat(Report& rp) {
    static const char* const name = "CW_02YAT.PDT";
    check_records(rp);
    FILE* fp = rep_create(name);
    pdt_title(fp, "揚圧力の算定");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "揚圧力の算定");
    pdt_page(fp, true, "CW_YAT00.PFM");
    for (int c = 0; c < rp.n_yat; ++c) put_case(rp, fp, rp.yat[c]);
    pdt_end(fp);
    rep_close(fp, name);
}
