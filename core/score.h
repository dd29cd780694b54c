// Scoring of a complete hand: yaku, dora, fu, han, limits and every seat's payment;
// nagashi mangan at the exhaustive draw and pao (liability) bookkeeping.
#pragma once
#include <cstdint>

#include "state/tiles.h"
#include "state/yaku.h"

enum : int32_t {
  LIMIT_MANGAN = 1,
  LIMIT_HANEMAN = 2,
  LIMIT_BAIMAN = 3,
  LIMIT_SANBAIMAN = 4,
  LIMIT_KAZOE = 5,  // counted yakuman
  LIMIT_YAKUMAN = 6,
};

// Kinds of the fu breakdown shown on the fu panel.
enum : int32_t {
  FU_BASE = 1,
  FU_MENZEN_RON = 2,
  FU_TSUMO = 3,
  FU_TANKI = 4,
  FU_PENCHAN = 5,
  FU_KANCHAN = 6,
  FU_PAIR = 7,    // value: 0 seat and round wind, 1 seat wind, 2 round wind, 3 dragon
  FU_MINKO = 8,   // value of kinds 8-11: the tile
  FU_ANKO = 9,
  FU_MINKAN = 10,
  FU_ANKAN = 11,
  FU_CHIITOI = 12,
  FU_KOKUSHI = 13,
};

struct fu_item {
  int32_t kind;
  int32_t value;
};
static_assert(sizeof(fu_item) == 8);
constexpr int32_t FU_ITEMS = 9;

// Results of the last scoring; after agari_score they belong to the best decomposition.
extern int32_t yaku_flags[YAKU_ENTRIES];
extern int32_t agari_han;    // han of the win, dora included
extern int32_t agari_fu;     // fu rounded up to 10
extern int32_t fu_raw;       // fu before rounding, for the fu display
extern fu_item fu_items[FU_ITEMS];
extern int32_t agari_limit;  // 0 below mangan, LIMIT_MANGAN .. LIMIT_YAKUMAN
extern int32_t agari_ten;    // points of the win before honba and sticks
extern int32_t agari_yakuman;  // yakuman the win pays (one without stacking), 0 below a yakuman

// Scores every decomposition agari_decompose left for a win of `seat` on tile `hai`
// (red flag `aka`), by tsumo when `tsumo` is 1, else by ron from agari.houjuu_seat.
// The best row ends in row 4 of agari_blocks and agari_eval, and every seat's
// player.ten_delta holds the payments.
void agari_score(int32_t seat, int32_t tsumo, int32_t hai, int32_t aka);

// Base points fu * 2^(2 + han), kept in 64 bits: many han overflow 32.
int64_t base_points(int32_t fu, int32_t han);

// The payments of a win of `fu` and `han` counted from its base points (below 5 han), each
// capped at mangan and rounded up to 100: on a ron what the discarder pays, on a tsumo what
// the dealer and what each other seat pays (a dealer's tsumo: each seat pays from_dealer).
// `capped` is 1 when the mangan cap was reached.
struct win_payments {
  int64_t ron;
  int64_t from_dealer;
  int64_t from_other;
  int32_t capped;
};
win_payments payments_from_base(int32_t fu, int32_t han, int32_t dealer, int32_t tsumo);

// Settles the first nagashi mangan from the dealer on; 1 when it switched to the win scene.
int32_t nagashi_settle(int32_t later);

// Charges liability when the seat's meld in `slot`, of `type`, called from `feeder`,
// completes big three dragons, big four winds or four kans.
void pao_record(int32_t seat, int32_t feeder, int32_t slot, int32_t type);

// The yakuman each meld slot's liable seat answers for in a win paying `yakuman`: what the meld
// was charged with when it was fed, held together to what the win pays. On a ron the
// discarder's own melds are taken first, as it pays the whole win anyway; the rest in slot order.
struct pao_charge {
  int32_t units[4];
};
pao_charge pao_units_charged(const naki& nk, int32_t yakuman, int32_t tsumo, int32_t discarder);

// Clears the scoring results and restores the yaku table (for tests).
void score_reset();
