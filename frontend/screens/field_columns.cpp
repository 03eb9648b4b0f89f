// The two columns of the screens' tables that describe a field beyond its
// place: how a number box shows its value once the user leaves it (display
// pattern) with the length the box accepts, and the field's one-line help
// sentence for the status bar. They are entered once here, by array and
// element range, and joined into the rows when the tables are assembled,
// so the builders of each screen stay about layout.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "field_columns.h"

namespace screens {
namespace {

using tqr::forms::Kind;
using tqr::forms::Length_unit;
using tqr::forms::Screen_row;
using tqr::forms::Screen_table;

struct Pattern_entry {
    const char* array;
    int16_t first, last;
    const char* pattern;
};

struct Length_entry {
    const char* array;
    int16_t first, last;
    int length;
    Length_unit unit;
};

struct Help_entry {
    const char* array;
    int16_t first, last;
    const char* sentence;
};

// Display patterns on focus loss; a box not listed (the names) keeps its
// text as typed.
const Pattern_entry Patterns[] = {
    // Screen 1: levels and tides; the other conditions; the limit-state factors.
    {"txt_gm1", 1, 9, "##0.000"},
    {"txt_gm2", 0, 1, "#0.0"},
    {"txt_gm2", 2, 2, "##0.00"},
    {"txt_gm2", 3, 3, "#0"},
    {"txt_gm2", 4, 5, "##0.00"},
    {"txt_gm2", 6, 6, "#0"},
    {"txt_gm2", 7, 10, "##0.00"},
    {"txt_gm2", 11, 15, "#0.0"},
    {"txt_gm13", 0, 42, "#0.00"},
    // Screen 2: the correction factors of the Goda formula.
    {"txt_gm4", 5, 6, "##0.000"},
    // Screen 3: the unit weights, as the screen's load shows them.
    {"txt_gm6", 2, 3, "##0.000"},
    // Screen 4: curtain-wall dimensions, rebar, the limit-state wave data and chloride data.
    {"txt_gm7", 0, 7, "0.000"},
    {"txt_gm7", 8, 8, "0"},
    {"txt_gm7", 9, 9, "0.0"},
    {"txt_gm7", 10, 10, "0"},
    {"txt_gm7", 11, 12, "0.0"},
    {"txt_gm7", 13, 14, "0.000"},
    {"txt_gm7", 15, 16, "0"},
    {"txt_gm7", 17, 17, "0.000"},
    // The correction factors keep the three decimals the screen's load shows.
    {"txt_gm14", 7, 8, "#0.000"},
    {"txt_gm14", 9, 9, "##0.000"},
    {"txt_gm15", 6, 8, "##0.000"},
    {"txt_gm15", 9, 9, "##0"},
    // Screen 5: pile dimensions, front pile then rear pile.
    {"txt_gm8", 0, 11, "0.000"},
    {"txt_gm8", 12, 17, "0.0"},
    {"txt_gm8", 18, 20, "0.000"},
    {"txt_gm8", 21, 24, "0.0000000"},
    {"txt_gm8", 25, 25, "0.0"},
    {"txt_gm8", 26, 26, "0.000"},
    {"txt_gm8", 27, 34, "0.0"},
    {"txt_gm8", 35, 36, "0.000"},
    {"txt_gm8", 37, 41, "0.0"},
    // Screen 6: installation data.
    // The N values and the tip factors take one decimal (the calculation
    // input keeps one); α takes two.
    {"txt_gm9", 0, 17, "0.0"},
    {"txt_gm9", 18, 19, "0.00"},
    // Screen 7: the C-type / S-type values and the cohesion reference levels.
    {"txt_gm10", 0, 1, "#0.0"},
    {"txt_gm10", 2, 2, "0.00"},
    {"txt_gm10", 6, 6, "#0.000"},
    {"txt_gm16", 6, 6, "##0.000"},
    // Screen 8: forces and positions (not the names, 0 and 5).
    {"txt_gm11", 1, 4, "##0.000"},
    {"txt_gm11", 6, 9, "##0.000"},
};

// MaxLength of the boxes that have one: the job name counts half-width
// characters (a full-width one takes two), the others characters.
const Length_entry Lengths[] = {
    {"txt_gm1", 0, 0, 60, Length_unit::bytes},
    {"txt_gm4", 5, 6, 10, Length_unit::characters},
    {"txt_gm14", 7, 9, 10, Length_unit::characters},
    {"txt_gm15", 6, 9, 10, Length_unit::characters},
};

// Help sentences. A control not listed has none: pointing at it or giving
// it the focus leaves the status bar as it was.
const Help_entry Sentences[] = {
    // txt_gm1
    {"txt_gm1", 0, 0, "業務名称を入力します（半角60文字まで）"},
    {"txt_gm1", 1, 1, "上部工天端高（標高 m）を入力します"},
    {"txt_gm1", 2, 2, "上部工下面高（標高 m）を入力します"},
    {"txt_gm1", 3, 3, "ｶｰﾃﾝ版の下端高（標高 m）を入力します"},
    {"txt_gm1", 4, 4, "ﾏｳﾝﾄﾞ天端高（標高 m）を入力します。ﾏｳﾝﾄﾞがなければ地盤高の値を入力します"},
    {"txt_gm1", 5, 5, "波圧計算で使用する地盤高(標高 m)を入力します。前杭側／後杭側で地盤高が違う場合は前杭側の値を入力します"},
    {"txt_gm1", 6, 6, "H.H.W.Lでの潮位を入力します"},
    {"txt_gm1", 7, 7, "H.W.Lでの潮位を入力します"},
    {"txt_gm1", 8, 8, "L.W.Lでの潮位を入力します"},
    {"txt_gm1", 9, 9, "任意潮位を入力します"},
    {"txt_gm1", 10, 10, "任意潮位の名称を入力します（半角８文字まで）"},
    // opt_gm1
    {"opt_gm1", 0, 1, "設計基準を指定します。基準により設計震度の入力項目が切り替わります"},
    {"opt_gm1", 2, 3, "杭頭部の結合計算／カーテン版の断面計算に使用する計算法を指定します"},
    {"opt_gm1", 4, 5, "設計・検討を行う構造物を選択します"},
    {"opt_gm1", 6, 7, "構造物に使用する杭本数を設定します（カーテン式防波堤のみ）"},
    {"opt_gm1", 8, 9, "構造物に使用する杭種類を設定します（カーテン式防波堤のみ）"},
    // txt_gm2
    {"txt_gm2", 0, 0, "地盤反力係数の推定に用いる係数α（N値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）"},
    {"txt_gm2", 1, 1, "地盤反力係数の推定に用いる係数α（E0値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）"},
    {"txt_gm2", 2, 2, "電気防食率を入力します"},
    {"txt_gm2", 3, 3, "電気防食有効年数を入力します"},
    {"txt_gm2", 4, 4, "根入れ長の検討で使用する値Xを入力します"},
    {"txt_gm2", 5, 5, "根入れ長の検討で使用する値Xを入力します（継手位置以降）"},
    {"txt_gm2", 6, 6, "耐用年数を入力します"},
    {"txt_gm2", 7, 7, "設計震度を入力します（漁港基準）"},
    {"txt_gm2", 8, 10, "設計震度を計算するための係数を入力します（港湾基準）"},
    {"txt_gm2", 11, 12, "ｺﾝｸﾘｰﾄの基準強度(N/mm2)を入力します"},
    {"txt_gm2", 13, 13, "通常 40.0 ～ 80.0 の値を入力します"},
    // opt_gm2
    {"opt_gm2", 0, 1, "杭の軸方向バネ定数の算定方法を選択します"},
    {"opt_gm2", 2, 2, "設計震度を入力します（漁港基準）"},
    {"opt_gm2", 3, 3, "設計震度を計算するための係数を入力します（港湾基準）"},
    {"opt_gm2", 4, 5, "｢杭頭固定のみ｣では杭頭ピンの計算なし、｢杭頭固定／ピン｣では杭頭ピンの計算あり"},
    {"opt_gm2", 6, 7, "杭の断面計算／支持力計算において、カーテン版の重量を考慮するかどうか指定します"},
    {"opt_gm2", 8, 8, "構造物の計算方法を指定します"},
    {"opt_gm2", 9, 11, "構造物の計算方法を指定します（自立鋼管矢板）"},
    {"opt_gm2", 12, 12, "構造物の計算方法を指定します"},
    {"opt_gm2", 14, 15, "根入れ長の検討方法を指定します"},
    // txt_gm13
    {"txt_gm13", 0, 5, "各限界状態の材料係数を入力します"},
    {"txt_gm13", 6, 25, "各限界状態の荷重係数を入力します"},
    {"txt_gm13", 26, 33, "各限界状態の部材係数を入力します"},
    {"txt_gm13", 34, 37, "各限界状態の構造物係数を入力します"},
    {"txt_gm13", 38, 41, "杭頭部の結合計算で使用する部材係数を入力します"},
    // chk_gm13
    {"chk_gm13", 0, 3, "杭頭部の結合計算で検討する項目をチェックします"},
    // opt_gm3
    {"opt_gm3", 0, 1, "波圧算定式を指定します"},
    {"opt_gm3", 2, 4, "波圧作用範囲を指定します"},
    {"opt_gm3", 5, 5, "波圧算定式を指定します"},
    // txt_gm4
    {"txt_gm4", 5, 6, "波圧の補正係数λを入力します（合田式で使用）"},
    // txt_gm6
    {"txt_gm6", 2, 3, "単位体積重量(kN/m3)を入力します"},
    // txt_gm7
    {"txt_gm7", 0, 5, "各部の寸法を入力します"},
    {"txt_gm7", 6, 7, "単位体積重量(kN/m3)を入力します"},
    {"txt_gm7", 8, 10, "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します"},
    {"txt_gm7", 11, 11, "使用鉄筋の引張降伏強度の特性値fyk(N/mm2)を入力します"},
    {"txt_gm7", 12, 12, "使用鉄筋の引張強度の特性値fuk(N/mm2)を入力します"},
    {"txt_gm7", 14, 14, "各部の寸法を入力します"},
    // opt_gm7
    {"opt_gm7", 0, 4, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します"},
    // txt_gm14
    {"txt_gm14", 7, 8, "波圧の補正係数λを入力します（合田式で使用）"},
    {"txt_gm14", 9, 9, "疲労限界状態で検討する潮位を入力します"},
    // txt_gm15
    {"txt_gm15", 6, 6, "鋼材腐食発生限界濃度を入力します"},
    {"txt_gm15", 7, 7, "コンクリート表面における塩化物イオン濃度を入力します"},
    {"txt_gm15", 8, 8, "コンクリートの塩化物イオンに対する拡散係数の特性値を入力します"},
    {"txt_gm15", 9, 9, "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数を入力します"},
    // opt_gm15
    {"opt_gm15", 4, 5, "曲げひび割れの計算方法を指定します"},
    {"opt_gm15", 6, 7, "塩化物イオン濃度の検討を行うかどうか指定します"},
    // txt_gm8
    {"txt_gm8", 0, 1, "杭間隔を入力します。 図中 a1,a2 参照"},
    {"txt_gm8", 2, 3, "埋込み長を含む杭長を入力します"},
    {"txt_gm8", 4, 5, "埋込み長を入力します。 図中 b1,b2 参照"},
    {"txt_gm8", 6, 7, "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照"},
    {"txt_gm8", 8, 9, "杭頭から上部工天端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 d1,d2 参照"},
    {"txt_gm8", 10, 11, "最下のずれ止め位置から上部工下端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 e1,e2 参照"},
    {"txt_gm8", 12, 13, "杭径(mm)を入力します"},
    {"txt_gm8", 14, 15, "杭厚さ(mm)を入力します"},
    {"txt_gm8", 16, 17, "継手位置以降の杭厚さを入力します（継手がなければ 0.0）"},
    {"txt_gm8", 18, 19, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
    {"txt_gm8", 20, 20, "杭の縦断方向の間隔を入力します"},
    {"txt_gm8", 25, 25, "継手位置の応力計算で使用する許容応力度の低減率を入力します"},
    {"txt_gm8", 26, 26, "スリップレイヤ工法時の τ:負の周面摩擦力(kN/m2) を入力します。支持力/負の周面摩擦力の検討で使用"},
    {"txt_gm8", 27, 28, "Ｈ形鋼の高さ(mm)を入力します"},
    {"txt_gm8", 29, 30, "Ｈ形鋼の幅(mm)を入力します"},
    {"txt_gm8", 31, 32, "Ｈ形鋼のウェブ厚(mm)を入力します"},
    {"txt_gm8", 33, 34, "Ｈ形鋼のフランジ厚(mm)を入力します"},
    {"txt_gm8", 35, 36, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
    {"txt_gm8", 37, 37, "継手位置の応力計算で使用する許容応力度の低減率を入力します"},
    {"txt_gm8", 38, 39, "断面諸元の低減率を入力します"},
    {"txt_gm8", 40, 41, "継手位置以降の断面諸元の低減率を入力します"},
    // opt_gm8
    {"opt_gm8", 0, 1, "杭先端の支持条件（自由、ヒンジ）を指定します"},
    {"opt_gm8", 2, 3, "上部工内の杭頭部を水平にカットするかどうか指定します。結合計算で考慮します"},
    {"opt_gm8", 4, 5, "座屈長計算方法を指定します"},
    {"opt_gm8", 6, 7, "杭の応力照査の方法を指定します"},
    // cbo_gm8
    {"cbo_gm8", 0, 1, "杭の種類を指定します"},
    {"cbo_gm8", 2, 3, "継手位置以降の杭の種類を指定します"},
    {"cbo_gm8", 4, 5, "ｽﾘｯﾌﾟﾚｲﾔ工法（Rnf,max= τ･Ｌ･ψ）による負の周面摩擦力/支持力の検討を行うかどうか指定します。従来の方法では Rnf,max=0.5･qu･Ｌ･ψを使用"},
    {"cbo_gm8", 6, 7, "杭径(mm)を指定します"},
    {"cbo_gm8", 8, 9, "杭厚さ(mm)を指定します"},
    {"cbo_gm8", 10, 11, "継手位置以降の杭厚さ(mm)を指定します"},
    {"cbo_gm8", 12, 12, "鋼管矢板の継手有効間隔を指定もしくは入力します"},
    {"cbo_gm8", 13, 14, "継手位置以降の杭の種類を指定します"},
    {"cbo_gm8", 15, 16, "Ｈ形鋼の設置方向を指定します"},
    {"cbo_gm8", 17, 18, "Ｈ形鋼の高さ(mm)を指定します"},
    {"cbo_gm8", 19, 20, "Ｈ形鋼の幅(mm)を指定します"},
    {"cbo_gm8", 21, 22, "Ｈ形鋼のウェブ厚(mm)を指定します"},
    {"cbo_gm8", 23, 24, "Ｈ形鋼のフランジ厚(mm)を指定します"},
    {"cbo_gm8", 25, 26, "Ｈ形鋼の規格を指定します"},
    // txt_gm9
    {"txt_gm9", 0, 0, "杭先端位置でのN値を入力します"},
    {"txt_gm9", 1, 1, "杭先端から上方へ杭径の４倍までの平均N値を入力します"},
    {"txt_gm9", 2, 2, "開端杭の閉塞効力：ηを入力します（閉端杭ではη=１）"},
    {"txt_gm9", 3, 3, "先端抵抗Ｎ値（杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均）を入力します"},
    {"txt_gm9", 4, 4, "（支持層の換算根入れ）／（杭径）を入力します"},
    {"txt_gm9", 5, 5, "先端地盤平均Ｎ値を入力します"},
    {"txt_gm9", 6, 7, "杭先端位置のＮ値を入力します"},
    {"txt_gm9", 8, 8, "一軸圧縮強度：quを入力します"},
    // opt_gm9
    {"opt_gm9", 0, 2, "鋼管杭の打設工法を指定します（指定した工法により支持層データの入力項目が変更）"},
    {"opt_gm9", 3, 7, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
    {"opt_gm9", 12, 12, "中堀り鋼管杭の先端処理方式を指定します（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"},
    {"opt_gm9", 13, 13, "杭の最大周面摩擦力度を推定します　（道路橋示方書H14改定）"},
    {"opt_gm9", 14, 14, "杭の最大周面摩擦力度を推定します　（道路橋示方書H8）"},
    // txt_gm10: the C-type / S-type ground values beside their three options,
    // then the cohesion reference level.
    {"txt_gm10", 0, 0, "C型地盤のKc値、S型地盤のKs値を直接入力します"},
    {"txt_gm10", 1, 1, "Kc値、Ks値を計算する平均N値を入力します"},
    {"txt_gm10", 2, 2, "Kc値、Ks値を計算するN値の増加率を入力します"},
    {"txt_gm10", 6, 6, "粘土層の粘着力基準高（DL:m）を入力します"},
    // txt_gm16
    {"txt_gm16", 6, 6, "粘土層の粘着力基準高（DL:m）を入力します"},
    // txt_gm11
    {"txt_gm11", 0, 0, "外力の名称を入力します（半角12文字まで）"},
    {"txt_gm11", 5, 5, "外力の名称を入力します（半角12文字まで）"},
    {"txt_gm11", 1, 1, "鉛直力を入力します（↓方向：＋値　↑方向：－値）"},
    {"txt_gm11", 6, 6, "鉛直力を入力します（↓方向：＋値　↑方向：－値）"},
    {"txt_gm11", 2, 2, "鉛直力作用位置(X)を上部工の構成点と同じ座標（上部工下面からの相対座標）で入力します"},
    {"txt_gm11", 7, 7, "鉛直力作用位置(X)を上部工の構成点と同じ座標（上部工下面からの相対座標）で入力します"},
    {"txt_gm11", 3, 3, "水平力を入力します（→方向：＋値　←方向：－値）"},
    {"txt_gm11", 8, 8, "水平力を入力します（→方向：＋値　←方向：－値）"},
    {"txt_gm11", 4, 4, "水平力作用位置(Y)を標高で入力します（上部工下面からの値ではありません）"},
    {"txt_gm11", 9, 9, "水平力作用位置(Y)を標高で入力します（上部工下面からの値ではありません）"},
};

std::string name_of(const std::string& array, int16_t index) { return array + "(" + std::to_string(index) + ")"; }

// Every row of every table by array and index.
std::map<std::pair<std::string, int16_t>, Screen_row*> rows_by_name(std::vector<Screen_table>& tables) {
    std::map<std::pair<std::string, int16_t>, Screen_row*> out;
    for (Screen_table& t : tables)
        for (Screen_row& r : t.rows) out[{r.array, r.index}] = &r;
    return out;
}

// Each element of an entry's range must be a row of the tables of one of
// the given kinds: an entry naming a control that no screen has is a
// programming error, found at start-up.
template <class Entry, class Fill>
void join(const std::map<std::pair<std::string, int16_t>, Screen_row*>& rows, const Entry& e,
          std::initializer_list<Kind> kinds, Fill fill) {
    for (int i = e.first; i <= e.last; ++i) {
        const auto index = static_cast<int16_t>(i);
        auto it = rows.find({e.array, index});
        if (it == rows.end()) throw std::logic_error("field columns: no control " + name_of(e.array, index));
        bool kind_ok = false;
        for (Kind k : kinds) kind_ok |= it->second->kind == k;
        if (!kind_ok) throw std::logic_error("field columns: " + name_of(e.array, index) + " of another kind");
        fill(*it->second);
    }
}

}  // namespace

std::vector<Screen_table> with_field_columns(std::vector<Screen_table> tables) {
    const auto rows = rows_by_name(tables);
    for (const Pattern_entry& e : Patterns) join(rows, e, {Kind::text}, [&e](Screen_row& r) { r.pattern = e.pattern; });
    for (const Length_entry& e : Lengths)
        join(rows, e, {Kind::text}, [&e](Screen_row& r) {
            r.max_length = e.length;
            r.length_unit = e.unit;
        });
    for (const Help_entry& e : Sentences)
        join(rows, e, {Kind::text, Kind::option, Kind::check, Kind::combo},
             [&e](Screen_row& r) { r.help = e.sentence; });
    return tables;
}

}  // namespace screens
