// Calls tried out: the candidates, the scratch-seat probe, the call performed on the live
// records and put back byte for byte, the markings of the red five, the meld dora and the
// writing of the chosen call.
#include "ai/naki/naki_simulate.h"

#include <cstring>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/naki/naki.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "core/shanten.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// Every record a simulated call may touch, as bytes.
struct table_bytes {
  std::vector<unsigned char> b;
  std::vector<std::pair<size_t, std::string>> names;
  template <typename T>
  void add(const T& x, const char* name = "") {
    names.push_back({b.size(), name});
    const auto* p = reinterpret_cast<const unsigned char*>(&x);
    b.insert(b.end(), p, p + sizeof x);
  }
  // The record where two images first differ, with the byte offset inside it.
  std::string first_difference(const table_bytes& o) const {
    for (size_t i = 0; i < b.size() && i < o.b.size(); i++) {
      if (b[i] == o.b[i]) continue;
      size_t k = 0;
      while (k + 1 < names.size() && names[k + 1].first <= i) k++;
      return names[k].second + " +" + std::to_string(i - names[k].first);
    }
    return b.size() == o.b.size() ? "" : "sizes";
  }
  static table_bytes now() {
    table_bytes t;
    for (int s = 0; s < SEATS; s++) {
      t.add(seat_tehai[s], "tehai");
      t.add(seat_naki[s], "naki");
      t.add(seat_player[s], "player");
      t.add(seat_kawa[s], "kawa");
      t.add(seat_yomi[s], "yomi");
    }
    t.add(current_seat, "current_seat");
    t.add(seen_public, "seen_public");
    t.add(seen_public_aka, "seen_public_aka");
    t.add(ai_analysis, "ai_analysis");
    return t;
  }
};

// What the evaluator saw while a call was made.
struct seen_state {
  int calls = 0;
  int32_t seat = -1;
  tehai hand{};
  naki melds{};
  int32_t naki_open = 0, naki_count = 0;
  int32_t river_hai = -1, river_aka = -1;
};
seen_state seen;
int32_t seen_v = 2, seen_d = 1;
void record_evaluation(int32_t, int32_t) {
  seen.calls++;
  seen.seat = current_seat;
  seen.hand = seat_tehai[seen_v];
  seen.melds = seat_naki[seen_v];
  seen.naki_open = seat_player[seen_v].naki_open;
  seen.naki_count = seat_player[seen_v].naki_count;
  const kawa& k = seat_kawa[seen_d];
  seen.river_hai = k.hai[k.count - 1];
  seen.river_aka = k.aka[k.count - 1];
}

class Simulate : public AiTest {
 protected:
  void TearDown() override { ai_naki_reset(); }
  // Seat 2 holds 3p 4p, the red 5p and a plain 5p, 6p; seat 1 (before it) discards.
  void red_table(const char* discard) {
    hand(2, "345p0p6p11s234m789s");
    offer(1, discard);
    analyze_claim(2);
    seen = seen_state{};
    naki_sim_evaluate = record_evaluation;
  }
  // The slot of the first copy of tile x in seat 2's hand.
  static int first_slot(int32_t x) {
    for (int i = 0; i < TEHAI_SLOTS; i++)
      if (seat_tehai[2].hai[i] == x) return i;
    return -1;
  }
};

TEST_F(Simulate, CandidatesExistOnlyWhereTheCallCanBeMade) {
  struct Case {
    int32_t d, t, c;
    bool fits;
  } cases[] = {
      {1, 15, NAKI_CAND_PON, true},         {3, 15, NAKI_CAND_PON, true},
      {0, 31, NAKI_CAND_PON, true},         {1, 15, NAKI_CAND_CHI_LOW, true},
      {1, 15, NAKI_CAND_CHI_MIDDLE, true},  {1, 15, NAKI_CAND_CHI_HIGH, true},
      {3, 15, NAKI_CAND_CHI_LOW, false},     // from the next seat
      {0, 15, NAKI_CAND_CHI_MIDDLE, false},  // from the seat opposite
      {1, 31, NAKI_CAND_CHI_LOW, false},     // an honour
      {1, 18, NAKI_CAND_CHI_LOW, false},     // 8-9-10 leaves the suit
      {1, 11, NAKI_CAND_CHI_MIDDLE, false}, {1, 12, NAKI_CAND_CHI_HIGH, false},
      {1, 17, NAKI_CAND_CHI_LOW, true},     {1, 19, NAKI_CAND_CHI_HIGH, true},
      {1, 0, NAKI_CAND_PON, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.fits, naki_cand_fits(2, k.d, k.t, k.c)) << k.d << " " << k.t << " " << k.c;
  int32_t p[2];
  naki_cand_partners(15, NAKI_CAND_CHI_MIDDLE, p);
  EXPECT_EQ(14, p[0]);
  EXPECT_EQ(16, p[1]);
  EXPECT_EQ(13, naki_cand_meld_hai(15, NAKI_CAND_CHI_HIGH));
  EXPECT_EQ(2, naki_cand_variant(2, 1, NAKI_CAND_CHI_HIGH));
  EXPECT_EQ(0, naki_cand_variant(2, 3, NAKI_CAND_PON));
  EXPECT_EQ(1, naki_cand_variant(2, 0, NAKI_CAND_PON));
  EXPECT_EQ(2, naki_cand_variant(2, 1, NAKI_CAND_PON));
}

TEST_F(Simulate, EveryRecordIsPutBackByteForByte) {
  // A busy table: dora, a riichi, rivers, melds on two seats.
  dora("4p");
  river(0, "1z 9m 2p");
  river(3, "9s 8m! 7z");
  river(1, "1m 4z");
  hand(3, "123m456p789s1z");
  melds(3, "pon 6z");
  hand(2, "345p0p6p11s234m789s");
  offer(1, "5p");
  analyze_claim(2);
  yomi_count_visible();  // the reading as the rule finds it
  yomi_update();
  const table_bytes before = table_bytes::now();
  for (int32_t marking : {NAKI_MARK_RED_FIRST, NAKI_MARK_FIRST_SLOT}) {
    int simulated = 0;
    for (int32_t c = 0; c < NAKI_CANDS; c++) {
      if (!naki_cand_fits(2, 1, 15, c) || !naki_cand_held(2, 15, c)) continue;
      naki_simulate(2, c, marking);
      simulated++;
      const table_bytes after = table_bytes::now();
      EXPECT_TRUE(before.b == after.b)
          << "candidate " << c << " marking " << marking << ": " << before.first_difference(after);
    }
    EXPECT_EQ(3, simulated);  // the pon, the middle and the high chi
  }
  EXPECT_EQ(DISCARD_NONE, seat_tehai[2].discard_slot);
}

TEST_F(Simulate, TheCallIsMadeOnTheLiveRecordsMeanwhile) {
  red_table("6p");
  naki_simulate(2, NAKI_CAND_CHI_HIGH, NAKI_MARK_RED_FIRST);
  ASSERT_EQ(1, seen.calls);
  EXPECT_EQ(2, seen.seat);  // the claimer is on turn for the evaluation
  EXPECT_EQ(1, seen.naki_open);
  EXPECT_EQ(1, seen.naki_count);
  EXPECT_EQ(14, seen.melds.hai[0]);  // 4-5-6p
  EXPECT_EQ(NAKI_CHI, seen.melds.type[0]);
  EXPECT_EQ(16, seen.river_hai);  // the marking of the call to tenpai leaves the river alone
  // 4p and one 5p left the hand; the other copies stayed.
  int held[HAI_CODES] = {};
  for (int i = 0; i < TEHAI_SLOTS; i++) held[seen.hand.hai[i]]++;
  EXPECT_EQ(1, held[13]);
  EXPECT_EQ(0, held[14]);
  EXPECT_EQ(1, held[15]);
  EXPECT_EQ(1, held[16]);
  EXPECT_EQ(1, current_seat);  // back to the discarder
}

TEST_F(Simulate, RedFiveMarkings) {
  // Seat 2's plain 5p comes before its red one.
  struct Case {
    const char* discard;
    int32_t cand, marking;
    int32_t meld_aka;
    bool red_left;      // the red 5p left the hand
    int32_t river_hai;  // the discard's river slot meanwhile
  } cases[] = {
      // The call to tenpai takes a held red five first; a red discard makes the meld 2.
      {"6p", NAKI_CAND_CHI_HIGH, NAKI_MARK_RED_FIRST, 1, true, 16},
      {"5p", NAKI_CAND_PON, NAKI_MARK_RED_FIRST, 1, true, 15},
      {"0p", NAKI_CAND_PON, NAKI_MARK_RED_FIRST, 2, true, 15},
      // The call at tenpai takes the first slot holding each tile, and the discard is out of
      // the river meanwhile.
      {"6p", NAKI_CAND_CHI_HIGH, NAKI_MARK_FIRST_SLOT, 0, false, 0},
      {"5p", NAKI_CAND_PON, NAKI_MARK_FIRST_SLOT, 1, true, 0},
      {"0p", NAKI_CAND_CHI_MIDDLE, NAKI_MARK_FIRST_SLOT, 1, false, 0},
  };
  for (const Case& k : cases) {
    SetUp();
    red_table(k.discard);
    naki_simulate(2, k.cand, k.marking);
    ASSERT_EQ(1, seen.calls) << k.discard;
    EXPECT_EQ(k.meld_aka, seen.melds.aka[0]) << k.discard << " " << k.marking;
    bool red_in_hand = false;
    for (int i = 0; i < TEHAI_SLOTS; i++)
      red_in_hand |= seen.hand.hai[i] == 15 && seen.hand.aka[i] == 1;
    EXPECT_EQ(k.red_left, !red_in_hand) << k.discard << " " << k.marking;
    EXPECT_EQ(k.river_hai, seen.river_hai) << k.discard;
    if (k.river_hai == 0) {
      EXPECT_EQ(0, seen.river_aka);
    }
    const kawa& river = seat_kawa[1];
    EXPECT_EQ(k.discard[0] == '0' ? 1 : 0, river.aka[river.count - 1]);  // and back after
  }
}

TEST_F(Simulate, TheFirstSlotMarkingTakesARedFiveThatComesFirst) {
  hand(2, "340p5p6p11s234m789s");
  offer(1, "6p");
  analyze_claim(2);
  naki_sim_evaluate = record_evaluation;
  seen = seen_state{};
  naki_simulate(2, NAKI_CAND_CHI_HIGH, NAKI_MARK_FIRST_SLOT);
  EXPECT_EQ(1, seen.melds.aka[0]);
}

TEST_F(Simulate, APonOfATripletKeepsTheThirdCopy) {
  hand(2, "555m13p79s11z234m");
  offer(3, "5m");
  analyze_claim(2);
  naki_sim_evaluate = record_evaluation;
  seen_d = 3;
  naki_simulate(2, NAKI_CAND_PON, NAKI_MARK_FIRST_SLOT);
  seen_d = 1;
  int fives = 0;
  for (int i = 0; i < TEHAI_SLOTS; i++) fives += seen.hand.hai[i] == 5;
  EXPECT_EQ(1, fives);
  EXPECT_EQ(0, seen.hand.hai[3]);  // the first two slots holding it (after 2m 3m 4m) left
  EXPECT_EQ(0, seen.hand.hai[4]);
  EXPECT_EQ(5, seen.hand.hai[5]);
  EXPECT_EQ(5, seen.melds.hai[0]);
  EXPECT_EQ(NAKI_PON, seen.melds.type[0]);
}

TEST_F(Simulate, TheResultDescribesTheCalledHand) {
  // One from tenpai: the pon of the east leaves 2z 2z 2-3m waiting once the 5s goes.
  hand(2, "11z22z23m456p789s5s");
  offer(0, "1z");
  analyze_claim(2);
  const ai_analysis_record analysis = ai_analysis;
  naki_simulate(2, NAKI_CAND_PON, NAKI_MARK_RED_FIRST);
  EXPECT_EQ(25, ai_tenpai_table[0].hai);
  EXPECT_GT(ai_tenpai_table[0].machi_left, 0);
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  EXPECT_EQ(DISCARD_NONE, seat_tehai[2].discard_slot);
  EXPECT_EQ(0, std::memcmp(&analysis, &ai_analysis, sizeof analysis));
  // The backup of the claimer's hand is in the second scratch seat.
  EXPECT_EQ(0, std::memcmp(seat_tehai[2].hai, seat_tehai[SEAT_SCRATCH2].hai, sizeof(int32_t) * 14));
}

TEST_F(Simulate, TheProbeAsksForTenpaiNotCompletion) {
  hand(2, "11z22z23m456p789s5s");  // one from tenpai
  offer(1, "1z");
  analyze_claim(2);
  ASSERT_EQ(1, ai_analysis.shanten_best);
  EXPECT_EQ(1, naki_probe(2, NAKI_CAND_PON));
  // The scratch seat holds the called hand: three 1z gone (the discard stays in slot 13 only
  // as the third), the meld in the first free slot.
  int east = 0;
  for (int i = 0; i < TEHAI_SLOTS; i++) east += seat_tehai[SEAT_SCRATCH].hai[i] == 31;
  EXPECT_EQ(0, east);
  EXPECT_EQ(31, seat_naki[SEAT_SCRATCH].hai[0]);
  EXPECT_EQ(NAKI_PON, seat_naki[SEAT_SCRATCH].type[0]);
  EXPECT_EQ(0, shanten_normal);

  hand(2, "11z22z24m456p789s5s");  // the 3m: a chi, not a pon, would help
  offer(1, "3m");
  analyze_claim(2);
  EXPECT_EQ(1, naki_probe(2, NAKI_CAND_CHI_MIDDLE));

  hand(2, "11z456p789s234m55s");  // tenpai: the pon would complete it
  offer(1, "1z");
  analyze_claim(2);
  EXPECT_EQ(0, naki_probe(2, NAKI_CAND_PON));
  EXPECT_EQ(-1, shanten_normal);
}

TEST_F(Simulate, MeldDoraAndTheWrittenCall) {
  dora("4m");  // the 5m is dora
  hand(2, "555m13p79s11z234m");
  offer(1, "5m");
  analyze_claim(2);
  EXPECT_EQ(2, naki_meld_dora(2, 5, NAKI_CAND_PON));  // three dora held, at most 2

  red_table("6p");
  EXPECT_EQ(1, naki_meld_dora(2, 16, NAKI_CAND_CHI_HIGH));  // the red five, a plain 4p
  EXPECT_EQ(1, naki_meld_dora(2, 16, NAKI_CAND_CHI_MIDDLE));
  claim_sim_cand cand[NAKI_CANDS] = {};
  cand[NAKI_CAND_CHI_HIGH].found = 1;
  naki_count_meld_dora(2, cand);
  EXPECT_EQ(1, cand[NAKI_CAND_CHI_HIGH].meld_dora);
  EXPECT_EQ(0, cand[NAKI_CAND_CHI_MIDDLE].meld_dora);  // not found: not counted

  naki_write_call(2, NAKI_CAND_CHI_HIGH, 30, 412);
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 1, 30, 412}), claim_of(2));
  hand(2, "345p5p6p11s234m789s");  // no red five
  naki_write_call(2, NAKI_CAND_CHI_HIGH, 20, 11);
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 0, 20, 11}), claim_of(2));
}

}  // namespace
