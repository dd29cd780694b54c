// Group 7 of the fold chain, the yakuman-threat folds: another seat whose melds make big
// dragons, big winds or all honours likely or certain. A seat tenpai in some form folds fully
// (mode 13, released by the forced rules once the threat's last tile is safe); otherwise it
// folds for the situation (mode 10). Each threat is one pair of rows, tenpai and not.
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"

using namespace fold_terms;

namespace {

bool melded(int32_t j, int32_t t) {
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[j].hai[i] == t) return true;
  return false;
}

int32_t melded_kinds(int32_t j, int32_t first, int32_t last) {
  int32_t n = 0;
  for (int32_t t = first; t <= last; t++)
    if (melded(j, t)) n++;
  return n;
}

// Some seat (seat order, skipping one that gave up its win) shows `kinds` of the honours
// first..last and, when `lone_tile` is set, one of the honours it lacks is live against it
// and held once by the deciding seat with fewer than three copies in view.
bool honour_threat(const fold_situation& sv, int32_t first, int32_t last, int32_t kinds,
                   bool lone_tile) {
  return some_other_by_seat(sv, [&](int32_t j) {
    if (seat_player[j].agari_houki != 0 || melded_kinds(j, first, last) != kinds) return false;
    if (!lone_tile) return true;
    for (int32_t t = first; t <= last; t++)
      if (!melded(j, t) && seat_yomi[j].anpai[t] == 0 && ai_analysis.tehai_count[t] == 1 &&
          seen_public[t] < 3)
        return true;
    return false;
  });
}

bool dragons_pao_tile(const fold_situation& sv) { return honour_threat(sv, 35, 37, 2, true); }
bool winds_pao_tile(const fold_situation& sv) { return honour_threat(sv, 31, 34, 3, true); }
bool honours_tile(const fold_situation& sv) { return honour_threat(sv, 31, 37, 4, true); }
bool three_dragons(const fold_situation& sv) { return honour_threat(sv, 35, 37, 3, false); }
bool four_winds(const fold_situation& sv) { return honour_threat(sv, 31, 34, 4, false); }

}  // namespace

bool fold_13750_daisangen_tile_tenpai(const fold_situation& sv) {
  return fold_tenpai_any() && dragons_pao_tile(sv);
}
bool fold_10750_daisangen_tile(const fold_situation& sv) {
  return !fold_tenpai_any() && dragons_pao_tile(sv);
}
bool fold_13751_daisuushii_tile_tenpai(const fold_situation& sv) {
  return fold_tenpai_any() && winds_pao_tile(sv);
}
bool fold_10751_daisuushii_tile(const fold_situation& sv) {
  return !fold_tenpai_any() && winds_pao_tile(sv);
}
bool fold_13752_tsuuiisou_tile_tenpai(const fold_situation& sv) {
  return fold_tenpai_any() && honours_tile(sv);
}
bool fold_10752_tsuuiisou_tile(const fold_situation& sv) {
  return !fold_tenpai_any() && honours_tile(sv);
}
bool fold_13760_daisangen_shown_tenpai(const fold_situation& sv) {
  return fold_tenpai_any() && three_dragons(sv);
}
bool fold_10760_daisangen_shown(const fold_situation& sv) {
  return !fold_tenpai_any() && three_dragons(sv);
}
bool fold_13761_daisuushii_shown_tenpai(const fold_situation& sv) {
  return fold_tenpai_any() && four_winds(sv);
}
bool fold_10761_daisuushii_shown(const fold_situation& sv) {
  return !fold_tenpai_any() && four_winds(sv);
}
