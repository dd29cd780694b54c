// The tenpai-form chooser replaced by a script for the rules that judge calls by performing
// them: record 0 of the table is what the test set for the hand as it stands (no call made)
// or for the candidate call the claimer's new meld shows. The rule's own tests then drive its
// acceptance rules and its choice with exact figures.
#pragma once
#include <cstdint>

#include <vector>

#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki_simulate.h"
#include "state/match_state.h"

namespace ai_test {

struct scripted_tenpai {
  ai_tenpai_cand present{};
  ai_tenpai_cand after[NAKI_CANDS]{};
  int32_t present_calls = 0;
  int32_t after_calls[NAKI_CANDS]{};
  // As each call stood while it was evaluated: the new meld's red mark and the discarder's
  // river slot of the called tile.
  int32_t meld_aka[NAKI_CANDS]{};
  int32_t river_hai[NAKI_CANDS]{};

  // From now on the claimer v's evaluations, on the discard t, read this script.
  void install(int32_t v, int32_t t) {
    *this = scripted_tenpai{};
    seat_ = v;
    t_ = t;
    discarder_ = current_seat;
    melds_before_ = melds_of(v);
    active_ = this;
    naki_sim_evaluate = run;
  }

 private:
  int32_t seat_ = 0, t_ = 0, melds_before_ = 0, discarder_ = 0;
  static inline scripted_tenpai* active_ = nullptr;

  static int32_t melds_of(int32_t v) {
    int32_t n = 0;
    while (n < 4 && seat_naki[v].hai[n] != 0) n++;
    return n;
  }
  static void run(int32_t, int32_t) {
    scripted_tenpai& s = *active_;
    ai_tenpai_table_reset();
    const int32_t k = melds_of(s.seat_);
    if (current_seat != s.seat_ || k == s.melds_before_) {
      s.present_calls++;
      ai_tenpai_table[0] = s.present;
      return;
    }
    const naki& m = seat_naki[s.seat_];
    const int32_t j = s.melds_before_;
    int32_t c = NAKI_CAND_CHI_HIGH;
    if (m.type[j] == NAKI_PON)
      c = NAKI_CAND_PON;
    else if (m.hai[j] == s.t_)
      c = NAKI_CAND_CHI_LOW;
    else if (m.hai[j] == s.t_ - 1)
      c = NAKI_CAND_CHI_MIDDLE;
    s.after_calls[c]++;
    s.meld_aka[c] = m.aka[j];
    s.river_hai[c] = -1;
    for (int32_t d = 0; d < SEATS; d++)
      if (d != s.seat_ && s.discarder_ == d) s.river_hai[c] = seat_kawa[d].hai[seat_kawa[d].count - 1];
    ai_tenpai_table[0] = s.after[c];
  }
};

// A tenpai record with the fields the claim rules read.
struct rec {
  int32_t ys = 0, value = 0, ml = 0, hmax = 0;
  int32_t hmin = 0, mk = 0, mt = 0, fur = 0, hai = 0, ten_max = 0, ten_min = 0, ml_min = 0;
  operator ai_tenpai_cand() const {
    ai_tenpai_cand c{};
    c.slot = 0;
    c.hai = hai;
    c.yaku_state = ys;
    c.value = value;
    c.machi_left = ml;
    c.machi_kinds = mk;
    c.han_max = hmax;
    c.ten_max = ten_max;
    c.han_min = hmin;
    c.ten_min = ten_min;
    c.machi_left_min = ml_min;
    c.furiten = fur;
    c.machi_type = mt;
    return c;
  }
};

}  // namespace ai_test

namespace ai_test {

// Every record a claim rule's simulated calls touch, as bytes, with the claimer's claim
// fields left out (a rule that decides writes them).
struct table_image {
  std::vector<unsigned char> bytes;
  template <typename T>
  void add(const T& x) {
    const auto* p = reinterpret_cast<const unsigned char*>(&x);
    bytes.insert(bytes.end(), p, p + sizeof x);
  }
  static table_image now(int32_t v) {
    table_image t;
    for (int32_t s = 0; s < SEATS; s++) {
      player p = seat_player[s];
      if (s == v) p.claim = p.claim_variant = p.claim_aka = p.ai_claim_reason = p.ai_claim_reason_sub = 0;
      t.add(seat_tehai[s]);
      t.add(seat_naki[s]);
      t.add(p);
      t.add(seat_kawa[s]);
      t.add(seat_yomi[s]);
    }
    t.add(current_seat);
    t.add(seen_public);
    t.add(seen_public_aka);
    return t;
  }
};

}  // namespace ai_test
