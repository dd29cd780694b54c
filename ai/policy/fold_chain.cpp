// The fold policy's chain: every row in the order it is tried. A rule row names its
// condition, the code and mode it writes (FOLD_KEEP: left as it stands) and its lines; a step
// row runs a step of the frame. New rows slot in by number within their group's range (see
// fold_frame.h); the table must stay in increasing order and end with FOLD_CHAIN_END.
#include "ai/policy/fold_rules.h"
#include "ai/policy/policy.h"

namespace {

// These short aliases keep the table rows below each on one line.
constexpr int32_t KEEP = FOLD_KEEP;
constexpr int32_t PUSH = AI_FLAG_PUSH;
constexpr int32_t ORI = AI_FLAG_ORI;
constexpr int32_t NO_CHANCE = AI_FLAG_ORI_NO_CHANCE;
constexpr int32_t BETAORI = AI_FLAG_BETAORI;
constexpr int32_t KEISHIKI = AI_FLAG_KEISHIKI_TENPAI;

// A step row has no condition and no lines, and it leaves both code and mode as KEEP; its fn runs
// a step of the frame and returns an int32_t.
constexpr fold_row step(int32_t number, int32_t (*fn)(fold_situation&)) {
  return {number, KEEP, KEEP, nullptr, {}, fn};
}

// Lines several rows share.
constexpr const char* SUUKAN_DRAW = "・四槓算了で流局確定なので、安全な牌を捨てる";
constexpr const char* ENDS_LAST_1 = "・流局ノーテンだと、4位のまま終局してしまう";
constexpr const char* ENDS_LAST_2 = "・テンパイなら終局せずに次局になる。形式テンパイを考える";
constexpr const char* ESCAPE_LAST = "・流局テンパイならラス回避の可能性あり、形式テンパイを考える";
constexpr const char* MAY_END_LAST = "・流局ノーテンならラスで終局する可能性も、形式テンパイを考える";
constexpr const char* ENDS_LAST = "・流局ノーテンならラスで終局、形式テンパイを考える";
constexpr const char* UNKNOWN_TENPAI = "・他家がテンパイか不明、危険牌を捨てずに形式テンパイを狙う";
constexpr const char* LONE_RIICHI_LATE_1 = "・12巡以降、オーラス、1人立直、立直者が1人テンパイなら4位で終局";
constexpr const char* LONE_RIICHI_LATE_2 = "　オリることよりも、流局時に形式テンパイにはなるように優先する";
constexpr const char* LONE_RIICHI_EARLY_1 = "・オーラス、1人立直、立直者が1人テンパイなら4位で終局";
constexpr const char* LONE_RIICHI_EARLY_2 = "　オリない。和了を目指しつつ、無理そうなら形式テンパイを狙う";

// Numbers rise by 10 within a group, which leaves room to insert rows. Several codes appear on
// more than one row: 3020 and 3021 both write 20002, one for each round, and 3010 and 3530 both
// write 20001. Group 2 is only the step at 2000, and the group 4 rows keep the code as it is and
// write only the mode.
constexpr fold_row ROWS[] = {
    // ---- Group 1: forced rules ----
    {1010, 997, KEISHIKI, fold_997_called_keishiki, {}, nullptr},
    {1020, 998, PUSH, fold_998_called_to_tenpai, {}, nullptr},
    {1030, 999, PUSH, fold_999_called_kuikae_held, {}, nullptr},
    {1040, 13888, BETAORI, fold_13888_agari_houki,
     {"・アガリ放棄中。テンパイは意味がないので、オリに徹する"}, nullptr},
    step(1050, fold_release_13750_dragons),
    step(1060, fold_release_13751_winds),
    step(1070, fold_hold_betaori),
    {1080, 13089, BETAORI, fold_13089_suukan_draw, {SUUKAN_DRAW}, nullptr},
    {1090, 13090, BETAORI, fold_13090_suukan_draw_four_melds, {SUUKAN_DRAW}, nullptr},
    {1100, 901, PUSH, fold_901_own_suukantsu, {"・四槓子が確定。オリずに和了を目指して打つ"}, nullptr},
    {1110, 13002, BETAORI, fold_13002_haitei_any_tenpai,
     {"・海底牌、何を捨ててもテンパイ。最も安全なものを捨てる"}, nullptr},
    {1120, 13000, BETAORI, fold_13000_haitei_dealer_riichi,
     {"・親が立直、テンパイを崩してでも海底牌を放銃するリスクを回避",
      "　まだ自分の親が残っているので、ここでは無理をしない"},
     nullptr},
    {1130, 13001, BETAORI, fold_13001_haitei_top_lead,
     {"・1位、2位と4000点差以上ある、他家が立直している",
      "　海底牌を放銃するリスクよりも、テンパイ崩してでも放銃しない"},
     nullptr},
    {1140, 13020, BETAORI, fold_13020_haitei_oorasu_place_kept,
     {"・他家が立直、テンパイを崩してでも海底牌を放銃するリスクを回避",
      "　オーラス、4位以外、流局ノーテンでも順位の変動がない"},
     nullptr},
    {1150, 13673, BETAORI, fold_13673_nagashi_certain,
     {"・残りのツモがない、他家が流し満貫を確定。安全な牌を捨てる",
      "　流局テンパイでも意味がない。振らないことを優先する"},
     nullptr},
    {1160, 13674, BETAORI, fold_13674_oorasu_dealer_last_draw,
     {"・オーラス、親、4位以外、テンパイ、残りのツモがない",
      "　次局以降、1位になるのは厳しく、4位になる可能性があると判断",
      "　4位にならないために、安全牌を捨てられるなら捨てて終局にする"},
     nullptr},
    {1170, 10675, ORI, fold_10675_oorasu_second_noten,
     {"・オーラス、2位、ノーテン、他家からの立直、点差がある",
      "　放銃し3位以下になるより、流局なら2位、オリを選ぶ"},
     nullptr},

    step(2000, fold_checkpoint_a),

    // ---- Group 3: formal-tenpai rules ----
    {3010, 20001, KEISHIKI, fold_20001_hakoten_risk,
     {"・ノーテンだと箱になる可能性がある、形式テンパイも考えていく"}, nullptr},
    {3020, 20002, KEISHIKI, fold_20002_south_dealer_behind,
     {"・南場の親、1位と12000点以上の点差がついて負けている",
      "  最低でも形式テンパイにし、流局での親継続を考える"},
     nullptr},
    {3021, 20002, KEISHIKI, fold_20002_west_dealer_behind,
     {"・西場の親、1位と12000点以上の点差がついて負けている",
      "  最低でも形式テンパイにし、流局での親継続を考える"},
     nullptr},
    {3030, 20301, KEISHIKI, fold_20301_last_place_ends, {ENDS_LAST_1, ENDS_LAST_2}, nullptr},
    {3040, 20302, KEISHIKI, fold_20302_last_place_ends, {ENDS_LAST_1, ENDS_LAST_2}, nullptr},
    {3050, 20303, KEISHIKI, fold_20303_last_place_ends, {ENDS_LAST_1, ENDS_LAST_2}, nullptr},
    {3060, 20200, KEISHIKI, fold_20200_escape_last, {ESCAPE_LAST}, nullptr},
    {3070, 20201, KEISHIKI, fold_20201_escape_last, {ESCAPE_LAST}, nullptr},
    {3080, 20202, KEISHIKI, fold_20202_escape_last, {ESCAPE_LAST}, nullptr},
    {3090, 20100, KEISHIKI, fold_20100_may_fall_last,
     {"・流局ノーテンならラスの可能性あり、形式テンパイを考える"}, nullptr},
    {3100, 20111, KEISHIKI, fold_20111_may_end_last, {MAY_END_LAST}, nullptr},
    {3110, 20112, KEISHIKI, fold_20112_may_end_last, {MAY_END_LAST}, nullptr},
    {3120, 20121, KEISHIKI, fold_20121_may_end_last, {MAY_END_LAST}, nullptr},
    {3130, 20122, KEISHIKI, fold_20122_may_end_last, {MAY_END_LAST}, nullptr},
    {3140, 20131, KEISHIKI, fold_20131_ends_last, {ENDS_LAST}, nullptr},
    {3150, 20132, KEISHIKI, fold_20132_ends_last, {ENDS_LAST}, nullptr},
    {3160, 20004, KEISHIKI, fold_20004_oorasu_dealer_last,
     {"・オーラス、親、4位、和了が無理なら形式テンパイを考える"}, nullptr},
    {3170, 20005, KEISHIKI, fold_20005_top_may_fall,
     {"・流局ノーテンなら2位以下の可能性あり、形式テンパイを考える"}, nullptr},
    {3180, 20006, KEISHIKI, fold_20006_tenpai_may_top,
     {"・流局テンパイなら1位の可能性あり、形式テンパイを考える"}, nullptr},
    {3190, 20008, KEISHIKI, fold_20008_nobody_open, {UNKNOWN_TENPAI}, nullptr},
    {3200, 20010, KEISHIKI, fold_20010_no_meld_threat, {UNKNOWN_TENPAI}, nullptr},
    {3510, 20000, KEISHIKI, fold_20000_lone_riichi_ends_late,
     {LONE_RIICHI_LATE_1, LONE_RIICHI_LATE_2}, nullptr},
    {3520, 250, PUSH, fold_250_lone_riichi_ends_early, {LONE_RIICHI_EARLY_1, LONE_RIICHI_EARLY_2},
     nullptr},
    {3530, 20001, KEISHIKI, fold_20001_lone_riichi_pending_late,
     {LONE_RIICHI_LATE_1, LONE_RIICHI_LATE_2}, nullptr},
    {3540, 251, PUSH, fold_251_lone_riichi_pending_early,
     {LONE_RIICHI_EARLY_1, LONE_RIICHI_EARLY_2}, nullptr},

    // ---- Group 4: wall-end rules (mode 11, the code left as it was) ----
    {4010, KEEP, NO_CHANCE, fold_wall_end_no_tenpai,
     {"・残りのツモではテンパイは無理。できるだけ安全な牌を捨てていく"}, nullptr},
    {4020, KEEP, NO_CHANCE, fold_wall_end_no_win,
     {"・残りのツモでは和了は厳しい。できるだけ安全な牌を捨てていく"}, nullptr},
    step(4900, fold_checkpoint_b),

    // ---- Groups 5-9 slot in here (5000-9999) ----

    {FOLD_CHAIN_END, KEEP, KEEP, nullptr, {}, nullptr},
};


// Checked at compile time. It requires each number to be strictly greater than the one before, so
// a duplicated number fails, and it requires FOLD_CHAIN_END on the last row and no other.
constexpr bool well_formed() {
  // The row count comes from the array size, so rows can be added without updating a count.
  const int32_t n = static_cast<int32_t>(sizeof ROWS / sizeof ROWS[0]);
  for (int32_t i = 0; i < n; i++) {
    const fold_row& r = ROWS[i];
    // For example, 3020 followed by 3021 passes, but 3021 followed by 3020 stops the build.
    if (i > 0 && !(ROWS[i - 1].number < r.number)) return false;
    // This fails both when the end row is missing from the last place and when it appears earlier
    // in the table.
    if ((r.number == FOLD_CHAIN_END) != (i == n - 1)) return false;
  }
  return true;
}
// A badly ordered table fails to compile, so there is no runtime check to rely on.
static_assert(well_formed(), "fold rows out of order, or the end row not last");

}  // namespace

// Only the first row's address is exported, with no length, so the FOLD_CHAIN_END row is the only
// end marker the table holds.
const fold_row* const FOLD_CHAIN = ROWS;
