// The shared AI table starts where a match's first hand starts: every record the hand set-up
// writes and the AI reads is as the set-up leaves it, but for what the table chooses itself
// (dealer, seat on turn, wall position, points and characters).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ai/base/yomi_record.h"
#include "game/kyoku_setup.h"
#include "records/seiseki.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "tests/ai_support/ai_table.h"

namespace {

// The records as their int32 fields, so that a difference names the field's index.
template <class T>
std::vector<int32_t> fields(const T& record) {
  static_assert(sizeof(T) % sizeof(int32_t) == 0);
  std::vector<int32_t> w(sizeof(T) / sizeof(int32_t));
  std::memcpy(w.data(), &record, sizeof(T));
  return w;
}

struct start_records {
  std::vector<std::pair<std::string, std::vector<int32_t>>> records;

  void add(const std::string& name, std::vector<int32_t> f) { records.emplace_back(name, std::move(f)); }

  static start_records take() {
    start_records r;
    r.add("agari_checker", fields(agari_checker));
    for (int32_t s = 0; s < SEATS; s++) {
      const std::string seat = "[" + std::to_string(s) + "]";
      player p = seat_player[s];
      p.ten = p.chara_id = 0;  // the table's own choice
      r.add("seat_player" + seat, fields(p));
      r.add("seat_tehai" + seat, fields(seat_tehai[s]));
      r.add("seat_naki" + seat, fields(seat_naki[s]));
      r.add("seat_kawa" + seat, fields(seat_kawa[s]));
      r.add("seat_yomi" + seat, fields(seat_yomi[s]));
    }
    r.add("seen_public", fields(seen_public));
    r.add("seen_public_aka", fields(seen_public_aka));
    r.add("riichi_jihai_tanki_rare", fields(riichi_jihai_tanki_rare));
    r.add("round", {bakaze, honba, kyoutaku, dora_count, ura_dora_count, kan_count, kan_is_ankan,
                    kyoku_interrupted, match_over, rinshan, transit_hai, transit_aka});
    return r;
  }
};

TEST(AiTableStart, EveryRecordIsAsTheFirstHandOfAMatchLeavesIt) {
  // A new match on fresh statistics, set up by the game itself.
  ai_test::reset_table();
  seiseki_reset();
  kyoku_setup_reset();
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  const start_records hand = start_records::take();

  ai_test::reset_table();
  const start_records table = start_records::take();

  ASSERT_EQ(hand.records.size(), table.records.size());
  for (size_t i = 0; i < hand.records.size(); i++) {
    const auto& [name, want] = hand.records[i];
    const std::vector<int32_t>& got = table.records[i].second;
    ASSERT_EQ(want.size(), got.size()) << name;
    for (size_t f = 0; f < want.size(); f++) EXPECT_EQ(want[f], got[f]) << name << " field " << f;
  }
}

}  // namespace
