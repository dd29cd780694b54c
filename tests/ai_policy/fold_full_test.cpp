// The full folds by danger, threats and standings: the rows' conditions on a prepared decision
// (the probe's record and the situation values set by hand where the table strings cannot say
// them), the probe's win estimate, and whole decisions for the lines.
#include "ai/policy/fold_late_terms.h"
#include "ai/policy/fold_rules_late.h"
#include "tests/ai_policy/fold_late_walk.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// The probe's choice as a row reads it: tile, han at the dearest wait, unseen copies.
void choice(int32_t hai, int32_t han_min, int32_t machi_left) {
  ai_tenpai_cand& c = ai_tenpai_table[0];
  c.slot = 13;
  c.hai = hai;
  c.han_min = han_min;
  c.han_max = han_min;
  c.machi_left = machi_left;
  c.yaku_state = 2;
  c.furiten = 0;
}

// Seat o shows `n` codes from 1 up as safe (anpai), the rest unknown.
void safe_codes(int32_t o, int32_t n) {
  yomi& y = seat_yomi[o];
  for (int32_t t = 0; t < HAI_CODES; t++) y.anpai[t] = y.passed[t] = 0;
  for (int32_t t = 1, marked = 0; t < HAI_CODES && marked < n; t++)
    if (t % 10 != 0) y.anpai[t] = 1, marked++;
}

struct row_case {
  const char* name;
  bool (*row)(const fold_situation&);
  std::function<void()> table;            // before the decision is prepared
  std::function<void(fold_situation&)> set;  // after: the probe's record, values, reading
  bool want;
};

void check(const row_case& c) {
  reset_table();
  hand(1, TENPAI);
  c.table();
  fold_situation sv = prepare(1);
  sv.probe_tenpai = 1;
  choice(3, 1, 2);  // 3m, 1 han, 2 copies left
  c.set(sv);
  EXPECT_EQ(c.want, c.row(sv)) << c.name;
}

// A tenpai discard that is unsafe against a riichi (the riichi itself is not needed by the
// rows that only read the values).
void unsafe_vs_riichi(fold_situation& sv) {
  sv.riichi_count = 1;
  sv.tenpai_discard_safe = 0;
}

TEST_F(AiTest, FoldFullSafeTileSweep) {
  // 3m is among the first 31 codes of seat 2.
  const row_case cases[] = {
      {"31 safe codes do not reach 32", fold_13786_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
       },
       false},
      {"32 safe codes do", fold_13786_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 32);
       },
       true},
      {"31 safe codes reach 29 for a cheap tenpai", fold_13787_cheap_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
       },
       true},
      {"... but not for a 3-han one", fold_13787_cheap_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
         ai_tenpai_table[0].han_min = 3;
       },
       false},
      {"... nor when the tenpai discard is not one of them", fold_13787_cheap_known_safe_sweep,
       [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
         seat_yomi[2].anpai[3] = 0;
         seat_yomi[2].anpai[37] = 1;
       },
       false},
      {"passed tiles count as safe", fold_13787_cheap_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
         seat_yomi[2].anpai[3] = 0;
         seat_yomi[2].passed[3] = 1;
       },
       true},
      {"an opponent that gave up the win is ignored", fold_13787_cheap_known_safe_sweep,
       [] { seat(2).agari_houki = 1; },
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
       },
       false},
      {"an opponent whose melds allow no yaku is ignored", fold_13787_cheap_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         safe_codes(2, 31);
         seat_naki[2].yomi_yaku = 99;
       },
       false},
      {"a safe discard needs no sweep", fold_13787_cheap_known_safe_sweep, [] {},
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         sv.tenpai_discard_safe = 1;
         safe_codes(2, 31);
       },
       false},
  };
  for (const row_case& c : cases) check(c);
}

// Row 13100: first, a cheap tenpai whose discard, white, seat 2 reads as dangerous; branch
// (a) asks for an opponent, any of them, with only one or two danger marks in all.
TEST_F(AiTest, FoldFullFewDangerMarks) {
  const auto marks = [](int32_t hai, int32_t seat3_marks, int32_t seat2_extra) {
    return [=](fold_situation& sv) {
      sv.rank = 1;
      for (int32_t x = 0; x < SEATS; x++)
        for (int32_t t = 0; t < HAI_CODES; t++) seat_yomi[x].kikenhai[t] = 0;
      ai_tenpai_table[0].hai = hai;
      seat_yomi[2].kikenhai[hai] = 1;
      for (int32_t k = 0; k < seat2_extra; k++) seat_yomi[2].kikenhai[11 + k] = 1;
      for (int32_t k = 0; k < seat3_marks; k++) seat_yomi[3].kikenhai[21 + k] = 1;
    };
  };
  const auto none = [] {};
  const row_case cases[] = {
      {"another seat with one mark", fold_13100_top_cheap_dangerous, none, marks(35, 1, 2), true},
      {"another seat with two marks", fold_13100_top_cheap_dangerous, none, marks(35, 2, 2), true},
      {"nobody with one or two marks", fold_13100_top_cheap_dangerous, none, marks(35, 3, 2), false},
      {"the dangerous seat itself with two", fold_13100_top_cheap_dangerous, none, marks(35, 0, 1),
       true},
      {"a number tile", fold_13100_top_cheap_dangerous, none, marks(5, 1, 2), false},
      {"the marked seat gave up the win", fold_13100_top_cheap_dangerous,
       [] { seat(3).agari_houki = 1; }, marks(35, 1, 2), false},
      {"a 2-han choice", fold_13100_top_cheap_dangerous, none,
       [&](fold_situation& sv) {
         marks(35, 1, 2)(sv);
         ai_tenpai_table[0].han_min = 2;
       },
       false},
  };
  for (const row_case& c : cases) check(c);
}

// Row 13132: an open value-tile hand whose wait is a value tile already out; only the first
// two waits of the choice count.
TEST_F(AiTest, FoldFullValueTileWaitSeen) {
  const auto waits = [](int32_t w0, int32_t w1, int32_t w2, int32_t seen) {
    return [=](fold_situation& sv) {
      unsafe_vs_riichi(sv);
      seat(1).naki_open = 1;
      seat(1).ai_yaku = AI_YAKU_YAKUHAI;
      ai_analysis.dora_own = 1;
      ai_tenpai_table[0].yaku_state = 1;
      ai_tenpai_machi[13][0] = w0;
      ai_tenpai_machi[13][1] = w1;
      ai_tenpai_machi[13][2] = w2;
      seen_public[HAI_HAKU] = seen;
    };
  };
  const auto none = [] {};
  const row_case cases[] = {
      {"white first, one out", fold_13132_yakuhai_wait_seen, none, waits(35, 0, 0, 1), true},
      {"white second", fold_13132_yakuhai_wait_seen, none, waits(14, 35, 0, 1), true},
      {"white third", fold_13132_yakuhai_wait_seen, none, waits(14, 17, 35, 1), false},
      {"white not out yet", fold_13132_yakuhai_wait_seen, none, waits(35, 0, 0, 0), false},
      {"a non-value wind", fold_13132_yakuhai_wait_seen, none,
       [&](fold_situation& sv) {
         waits(34, 0, 0, 0)(sv);
         seen_public[34] = 2;
       },
       false},
  };
  for (const row_case& c : cases) check(c);
}

// Seat 1 at `me`, seats 0, 2, 3 at the rest.
void scores(int32_t me, int32_t s0, int32_t s2, int32_t s3) {
  points(1, me);
  points(0, s0);
  points(2, s2);
  points(3, s3);
}

TEST_F(AiTest, FoldFullScoreBoundaries) {
  const auto riichi_first = [](fold_situation& sv) { unsafe_vs_riichi(sv); };
  const auto south_riichi = [](int32_t riichi_seat, int32_t me) {
    round(1, 0);
    river(riichi_seat, "1z 2z!");
    scores(me, 30000, 20000, 6000);
  };
  const auto discard_unsafe = [](fold_situation& sv) { sv.tenpai_discard_safe = 0; };
  const row_case cases[] = {
      {"a lead of exactly 8000 does not fold", fold_13117_top_lead_8000,
       [] { scores(38000, 30000, 20000, 12000); }, riichi_first, false},
      {"a lead of 8001 does", fold_13117_top_lead_8000, [] { scores(38001, 30000, 20000, 12000); },
       riichi_first, true},
      {"... not with three waits left", fold_13117_top_lead_8000,
       [] { scores(38001, 30000, 20000, 12000); },
       [](fold_situation& sv) {
         unsafe_vs_riichi(sv);
         ai_tenpai_table[0].machi_left = 3;
       },
       false},
      // Row 13144: more than 12000 (dealer in riichi) or 10000 ahead of everybody plus the pot.
      {"the dealer's riichi, 12000 + pot exactly", fold_13144_south_lead_over_pot,
       [&] { south_riichi(0, 43000); }, discard_unsafe, false},
      {"the dealer's riichi, one point more", fold_13144_south_lead_over_pot,
       [&] { south_riichi(0, 43001); }, discard_unsafe, true},
      {"another seat's riichi, 10000 + pot exactly", fold_13144_south_lead_over_pot,
       [&] { south_riichi(2, 41000); }, discard_unsafe, false},
      {"another seat's riichi, one point more", fold_13144_south_lead_over_pot,
       [&] { south_riichi(2, 41001); }, discard_unsafe, true},
      {"the East round", fold_13144_south_lead_over_pot,
       [&] {
         south_riichi(2, 41001);
         round(0, 0);
       },
       discard_unsafe, false},
  };
  for (const row_case& c : cases) check(c);
}

// The all-last hand, `dealer` dealing.
void all_last(int32_t dealer) { round(1, dealer, 0, 0, (dealer + 1) % SEATS); }
constexpr const char* TWELVE_DISCARDS = "9m 8m 1p 9p 1s 9s 6z 2m 8p 8s 3p 6s";
constexpr const char* FIFTEEN_DISCARDS = "9m 8m 1p 9p 1s 9s 6z 2m 8p 8s 3p 6s 4p 2p 7p";

TEST_F(AiTest, FoldFullAllLastStandings) {
  const auto nothing = [](fold_situation&) {};
  const auto discard_unsafe = [](fold_situation& sv) {
    sv.tenpai_discard_safe = 0;
    sv.tenpai_discard_safe_all = 0;
  };
  // Second behind a dealer far ahead, 12 discards: row 13374 needs the seat more than 4000
  // ahead of exactly one other seat.
  const auto second = [](int32_t s0, int32_t s2) {
    all_last(3);
    scores(30000, s0, s2, 40000);
    river(1, TWELVE_DISCARDS);
  };
  // The dealer first with seat 0 in riichi (the stick makes the pot 1000).
  const auto dealer_first = [](int32_t s0) {
    all_last(1);
    river(0, "1z 2z!");
    scores(38000, s0, 20000, 15000);
  };
  // A non-dealer behind a dealer in riichi: rows 13854 and 13855 fold when the win estimate
  // plus the pot leaves the seat below (strictly) the dealer or some seat.
  const auto behind_dealer_riichi = [](int32_t dealer_ten) {
    all_last(3);
    river(3, "1z 2z!");
    scores(28000, 20000, 22000, dealer_ten);
  };
  const auto estimate_4000 = [](fold_situation& sv) {
    sv.tenpai_discard_safe = 0;
    ai_tenpai_table[0].ten_min = 10;  // 1 han at 1000: an estimate of 4000
  };
  // Third with 15 discards and seat 0 in riichi; the choice's 1000 points and the pot (1000)
  // against seat 0.
  const auto third_15 = [](int32_t s0) {
    all_last(3);
    river(0, "1z 2z!");
    river(1, FIFTEEN_DISCARDS);
    scores(28000, s0, 20000, 29000);
  };
  const auto choice_1000 = [](fold_situation& sv) {
    sv.tenpai_discard_safe = 0;
    ai_tenpai_table[0].ten_min = 10;
  };
  const row_case cases[] = {
      {"ahead of exactly one seat by more than 4000", fold_13374_al_second_dealer_ahead,
       [&] { second(25000, 26000); }, nothing, true},
      {"ahead of two seats by more than 4000", fold_13374_al_second_dealer_ahead,
       [&] { second(25000, 25500); }, nothing, false},
      {"ahead of none by more than 4000", fold_13374_al_second_dealer_ahead,
       [&] { second(26000, 27000); }, nothing, false},
      {"... but before the all-last", fold_13374_al_second_dealer_ahead,
       [&] {
         second(25000, 26000);
         round(1, 2, 0, 0, 0);
       },
       nothing, false},
      {"the dealer exactly 12000 + pot ahead folds", fold_13562_al_dealer_top_over_pot,
       [&] { dealer_first(25000); }, discard_unsafe, true},
      {"... one point less does not", fold_13562_al_dealer_top_over_pot,
       [&] { dealer_first(25001); }, discard_unsafe, false},
      // 28000 + 4000 + 1000 against the dealer's 33000: a tie does not fold, 33001 does.
      {"the win estimate ties the dealer", fold_13854_al_dealer_riichi_out_of_reach,
       [&] { behind_dealer_riichi(33000); }, estimate_4000, false},
      {"the win estimate falls short of the dealer", fold_13854_al_dealer_riichi_out_of_reach,
       [&] { behind_dealer_riichi(33001); }, estimate_4000, true},
      {"13855: a tie with the dealer", fold_13855_al_dealer_ahead_out_of_reach,
       [&] { behind_dealer_riichi(33000); }, estimate_4000, false},
      {"13855: short of the dealer", fold_13855_al_dealer_ahead_out_of_reach,
       [&] { behind_dealer_riichi(33001); }, estimate_4000, true},
      // Row 13681: third with 15 discards, the choice's points (1000) plus the pot short of
      // some seat.
      {"13681: the choice and the pot reach a tie", fold_13681_al_third_out_of_reach,
       [&] { third_15(30000); }, choice_1000, false},
      {"13681: one point short", fold_13681_al_third_out_of_reach, [&] { third_15(30001); },
       choice_1000, true},
  };
  for (const row_case& c : cases) check(c);
}

TEST(FoldWinEstimate, ByTheHighestHanOfTheChoice) {
  struct {
    int32_t han_min, ten_min, want;
  } cases[] = {{1, 10, 4000}, {2, 20, 8000}, {3, 39, 8000}, {1, 19, 7600},
               {4, 0, 12000}, {5, 80, 12000}, {6, 0, 16000}, {8, 0, 16000},
               {9, 0, 24000}, {10, 0, 24000}, {11, 0, 32000}, {13, 0, 32000}};
  for (const auto& c : cases) {
    ai_tenpai_table[0].han_min = c.han_min;
    ai_tenpai_table[0].ten_min = c.ten_min;
    EXPECT_EQ(c.want, fold_late::win_estimate()) << c.han_min << " han, " << c.ten_min;
  }
}

// Row 13462 on whole decisions: seat 1 deals, its only tenpai discard is the east wind, the
// dora (north shown), once out in the river of seat 0, whose riichi it is safe against.
struct honour_dora_case {
  const char* name;
  int32_t bakaze;
  int32_t ten;
  outcome want;
};

TEST_F(AiTest, FoldFullHonourDoraAgainstRiichi) {
  const lines_t HONOUR_DORA = {"・10巡目以降、他家が立直、字牌のドラが場に1枚以下",
                               "　字牌のドラを捨てるのなら、テンパイを崩してでもオリる"};
  const lines_t RIICHI = {"・他家の立直、オリを前提に打っていく"};
  const honour_dora_case cases[] = {
      {"the East round, last", 0, 20000, {AI_FLAG_BETAORI, 13462, HONOUR_DORA}},
      {"the South round, last", 1, 20000, {AI_FLAG_ORI, 10211, RIICHI}},
      {"the South round, third", 1, 25000, {AI_FLAG_BETAORI, 13462, HONOUR_DORA}},
  };
  for (const honour_dora_case& c : cases) {
    reset_table();
    round(c.bakaze, 1);
    dora("4z");
    hand(1, "123m456p789s23s55m+1z");
    river(1, "9m 8m 1p 9p 1s 9s 6z 2m 8p 8s");
    river(0, "1z 9m 9p 2z!");
    scores(c.ten, 30000, 26000, 24000);
    seat(1).ai_fold_reason = 4242;
    EXPECT_EQ(c.want, late_fold()) << c.name;
  }
}

// Row 13152 on whole decisions, nobody in riichi: a cheap tenpai (no yaku) whose discard, the
// 5m, seat 2 reads as dangerous. The first line says why the seat counts as high.
TEST_F(AiTest, FoldFullCheapTenpaiDangerousDiscard) {
  const std::string SECOND = "　危険牌を捨てるリスクを取るより、オリを選択";
  struct {
    const char* name;
    int32_t ten1, ten0;
    bool dangerous;
    outcome want;
  } cases[] = {
      {"first", 30000, 25000, true, {AI_FLAG_BETAORI, 13152, {"・1位、テンパイ、和了点が低い", SECOND}}},
      {"second with 30000", 30000, 35000, true,
       {AI_FLAG_BETAORI, 13152, {"・3万点以上ある、テンパイ、和了点が低い", SECOND}}},
      {"second below 30000", 29900, 35000, true, {AI_FLAG_PUSH, 4242, {}}},
      {"first, the discard not read as dangerous", 30000, 25000, false, {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const auto& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, TENPAI);
    points(1, c.ten1);
    points(0, c.ten0);
    // The probe rebuilds the reading; the danger mark goes in after it, then the chain runs.
    fold_situation sv = prepare(1);
    seat_yomi[2].kikenhai[5] = c.dangerous ? 1 : 0;
    EXPECT_EQ(c.want, late_walk(sv)) << c.name;
  }
}

}  // namespace
