#include <cmath>

#include "hni.h"

void mlkuims(kui_ms& ms, double zentyo) {
    // A point per whole metre and one at each end, the ground point and the
    // extra entries, with a margin for rounding.
    const long long cap = static_cast<long long>(std::ceil(zentyo > 0 ? zentyo : 0)) + 4 + KUI_MS_EXTRA + 4;
    for (auto* v : {&ms.x, &ms.dlt, &ms.pit, &ms.mom, &ms.sen, &ms.wrk})
        mal_array(*v, cap, "中間部のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    ms.n = ms.n_top = 0;
}
