// The keep filters: what each withholds from the discard candidates, the filter record it
// leaves, its line, and what happens when every candidate would be withheld.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;

// The seat every case plays. Seats 0, 2 and 3 act as its opponents.
constexpr int32_t S = 1;

// What a filter leaves: the kept kinds, the filter record and the lines.
struct kept_by {
  // Tile kinds left marked as kept, as kept() reports them, e.g. "16z".
  std::string kept;
  // The filter record read from ai_keep_id. It stays 0 when the filter writes nothing.
  int32_t id = 0;
  // AI_KEEP_SUB_APPLIED or AI_KEEP_SUB_UNDONE for most filters. Some filters write a plain number
  // here instead, such as 10 or 300.
  int32_t sub = 0;
  std::vector<std::string> lines;
  // The defaulted comparison lets one EXPECT_EQ check all four fields together.
  bool operator==(const kept_by&) const = default;
};

// Prints every field, with the lines quoted, so a failed EXPECT_EQ shows the whole snapshot.
std::ostream& operator<<(std::ostream& os, const kept_by& k) {
  os << "{kept \"" << k.kept << "\", id " << k.id << ", sub " << k.sub << ", lines [";
  for (size_t i = 0; i < k.lines.size(); i++) os << (i ? ", " : "") << '"' << k.lines[i] << '"';
  return os << "]}";
}

// Snapshots seat S after the filter, in kept_by's field order.
kept_by result() { return {kept(), seat(S).ai_keep_id, seat(S).ai_keep_sub, lines(S)}; }

// table lays out the hand, rivers, melds and dora before analysis. after may be null; when set, it
// edits analysis or seat state between analyze_for_plan and the filter.
struct filter_case {
  const char* name;
  std::function<void()> table;
  std::function<void()> after;
  kept_by expected;
};

template <typename Filter>
void run(const std::vector<filter_case>& cases, Filter filter) {
  // reset_table starts each case fresh so no state leaks across cases. after() must follow
  // analyze_for_plan, which would otherwise overwrite what it sets, such as shanten_after.
  for (const filter_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    filter();
    EXPECT_EQ(c.expected, result()) << c.name;
  }
}

// Every slot not holding t moved off the best shanten, so only t keeps it.
void only_tile_keeps_the_best(int32_t t) {
  // Discarding a slot that holds t keeps shanten_best, while every other slot ends one worse. A
  // filter that keeps t therefore withholds the only discard that does not lose ground.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    ai_analysis.shanten_after[i] = ai_analysis.shanten_best + (seat_tehai[S].hai[i] == t ? 0 : 1);
}

class KeepFilters : public AiTest {};

// Indexes tiles as suit * 10 + number, so suits 0 and 1 cover 1..9 and 11..19. The case names call
// these characters and circles.
void no_agari_in(int32_t v, std::initializer_list<int32_t> suits) {
  for (int32_t s : suits)
    for (int32_t n = 1; n <= 9; n++) seat_yomi[v].no_agari[s * 10 + n] = 1;
}

TEST_F(KeepFilters, FlushGuardKeepsTheSuitAnOpponentCollects) {
  run({
      {"seat 2 cannot win on characters or circles: bamboo and honours kept", [] { hand(S, "123m456p78s99s1z2z6z+3z"); },
       [] {
         no_agari_in(2, {0, 1});
         // Seat 2 is safe on 7s (27), and all three opponents are safe on 1z (31). Both drop out
         // of the kept bamboo and honours.
         seat_yomi[2].anpai[27] = 1;
         for (int32_t v : {0, 2, 3}) seat_yomi[v].anpai[31] = 1;
       }, {"12345689s234567z", AI_KEEP_SOMETE_GUARD, AI_KEEP_SUB_APPLIED, {}}},
      {"a later opponent's unsafe honours are kept too", [] { hand(S, "123m456p78s99s1z2z6z+3z"); }, [] {
         no_agari_in(2, {0, 1});
         for (int32_t t = 21; t <= 37; t++) seat_yomi[2].anpai[t] = 1;
         // Seat 2 is safe on every bamboo and honour (21..37), yet seat 3 is safe only on 2z (32),
         // so every honour but 2z stays kept.
         seat_yomi[3].anpai[32] = 1;
       }, {"134567z", AI_KEEP_SOMETE_GUARD, AI_KEEP_SUB_APPLIED, {}}},
      {"every candidate kept: undone", [] { hand(S, "123m456p78s99s1z2z6z+3z"); }, [] {
         no_agari_in(2, {0, 1});
         // Keeping 1z would leave no discard at the best shanten, so the filter clears its marks
         // and records AI_KEEP_SUB_UNDONE.
         only_tile_keeps_the_best(31);
       }, {"", AI_KEEP_SOMETE_GUARD, AI_KEEP_SUB_UNDONE, {}}},
  },
      [] { ai_keep_somete_guard(S); });
}

TEST_F(KeepFilters, DangerousTiles) {
  const char* line = "・他家の危険牌を捨てずに手を進めていく";
  run({
      {"a tile an opponent may wait on", [] { hand(S, "123m456p78s99s1z2z6z+3z"); },
       [] { seat_yomi[3].kikenhai[31] = 1; }, {"1z", AI_KEEP_KIKENHAI, AI_KEEP_SUB_APPLIED, {line}}},
      {"the only tile at the best shanten: undone", [] { hand(S, "123m456p78s99s1z2z6z+3z"); }, [] {
         seat_yomi[3].kikenhai[31] = 1;
         only_tile_keeps_the_best(31);
       }, {"", AI_KEEP_KIKENHAI, AI_KEEP_SUB_UNDONE, {}}},
      {"folding: it stands while anything is left to throw", [] { hand(S, "123m456p78s99s1z2z6z+3z"); }, [] {
         // When folding (AI_FLAG_BETAORI), the keep stands even though it costs shanten.
         seat(S).ai_flag = AI_FLAG_BETAORI;
         seat_yomi[3].kikenhai[31] = 1;
         only_tile_keeps_the_best(31);
       }, {"1z", AI_KEEP_KIKENHAI, AI_KEEP_SUB_APPLIED, {line}}},
      {"an honour whose four copies the seat sees", [] {
         // Three 1z in seat 2's river plus the one held make all four copies seen, so nothing is
         // kept and nothing recorded.
         river(2, "1z 1z 1z");
         hand(S, "123m456p78s99s1z2z6z+3z");
       }, [] { seat_yomi[3].kikenhai[31] = 1; }, {"", 0, 0, {}}},
  },
      [] { ai_keep_kikenhai(S); });
}

TEST_F(KeepFilters, FourWinds) {
  const char* line = "・手牌が悪くない場合、四風連打を考慮し、対象の風牌は打牌しない";
  // Seat 1 after the dealer, which threw north first; seat 1 holds one north.
  auto table = [](const char* indicators, const char* h) {
    return [=] {
      dora(indicators);
      river(0, "4z");
      hand(S, h);
    };
  };
  run({
      {"one dora at two shanten: nothing kept", table("4m", "123m456p78s5m4z1s9p6z+9s"), nullptr, {"", 0, 0, {}}},
      {"three dora at three shanten: the north kept", table("4m4m4m", "123m57p78s56m4z1s9p+9s"), nullptr,
       {"4z", AI_KEEP_SUUFON, AI_KEEP_SUB_APPLIED, {line}}},
      {"the dealer keeps every lone wind but the indicator's tile", [] {
         // Seat S is dealer in the east round. Its lone 1z and 4z are kept, but 3z, the indicator,
         // is not.
         round(BAKAZE_TON, S);
         dora("3z");
         hand(S, "123m456p789s99s1z3z+4z");
       }, nullptr, {"14z", AI_KEEP_SUUFON, AI_KEEP_SUB_APPLIED, {line}}},
  },
      [] { ai_keep_suufon(S); });
}

TEST_F(KeepFilters, HonourDoraLate) {
  const char* line = "・役牌がドラ、中盤以降からは捨てずに打っていく";
  // Twelve discards by seat S, plus the given 1z copies in seat 2's river. The cases vary these
  // against the 2 and 12 passed to the filter.
  auto table = [](const char* seen) {
    return [=] {
      dora("4z");
      river(S, "9m 9m 8m 8m 7m 7m 9p 9p 8p 8p 7p 7p");
      river(2, seen);
      hand(S, "123m456p78s99s1z2z6z+3z");
    };
  };
  run({
      {"one copy seen, nobody threatens: kept", table("1z"), nullptr,
       {"1z", AI_KEEP_DORA_JIHAI_LATE, AI_KEEP_SUB_APPLIED, {line}}},
      {"two copies seen, nobody threatens: not kept, nothing written", table("1z 1z"), nullptr, {"", 0, 0, {}}},
      {"two copies seen, an opponent with a value meld: kept", [=] {
         table("1z 1z")();
         // Seat 3's pon of 7z counts as a value meld and brings back the keep despite two copies
         // seen.
         melds(3, "pon 7z");
       }, nullptr, {"1z", AI_KEEP_DORA_JIHAI_LATE, AI_KEEP_SUB_APPLIED, {line}}},
      {"before the twelfth discard", [] {
         // Seat S has no river here, so the twelfth discard is never reached.
         dora("4z");
         hand(S, "123m456p78s99s1z2z6z+3z");
       }, nullptr, {"", 0, 0, {}}},
  },
      [] { ai_keep_dora_jihai_late(S, 2, 12); });
}

TEST_F(KeepFilters, SingleHonourDora) {
  run({
      {"at one shanten: the pair line", [] {
         dora("4z");
         hand(S, "123m456p789s5s99s1z+3z");
       }, nullptr,
       {"1z", AI_KEEP_DORA_JIHAI_SINGLE, AI_KEEP_SUB_APPLIED, {"・役牌がドラ、対子になるのを期待し、残して打っていく"}}},
      {"at two shanten: the one-shanten line", [] {
         dora("4z");
         hand(S, "123m456p79s5p99s1z2z+3z");
       }, nullptr,
       {"1z", AI_KEEP_DORA_JIHAI_SINGLE, AI_KEEP_SUB_APPLIED, {"・役牌がドラ、イーシャンテンまでは捨てずに打っていく"}}},
      {"a tenpai hand never keeps", [] {
         dora("4z");
         // A tenpai hand leaves id and sub at 0.
         hand(S, "123m456p789s111s1z+3z");
       }, nullptr, {"", 0, 0, {}}},
  },
      [] { ai_keep_dora_jihai_single(S); });
}

TEST_F(KeepFilters, NumberDora) {
  run({
      {"a single worth two dora", [] {
         // With two 4m indicators a single 5m counts twice, which is enough to keep it. One
         // indicator is not.
         dora("4m4m");
         hand(S, "123m456p78s99s5m2z6z+3z");
       }, nullptr, {"5m", AI_KEEP_DORA_SUUHAI, AI_KEEP_SUB_APPLIED, {"・ドラ1枚で2翻以上、イーシャンテンまではできるだけ残して打つ"}}},
      {"a single worth one dora", [] {
         dora("4m");
         hand(S, "123m456p78s99s5m2z6z+3z");
       }, nullptr, {"", 0, 0, {}}},
      {"the red five that is also a dora", [] {
         dora("4m");
         // The red 0m is reported as kind 5m and is kept with one indicator, unlike the plain 5m
         // above.
         hand(S, "123m456p78s99s0m2z6z+3z");
       }, nullptr, {"5m", AI_KEEP_DORA_SUUHAI, AI_KEEP_SUB_APPLIED, {"・ドラ1枚で2翻以上、イーシャンテンまではできるだけ残して打つ"}}},
  },
      [] { ai_keep_dora_suuhai(S); });
}

TEST_F(KeepFilters, LateValueTile) {
  auto table = [](const char* seen) {
    return [=] {
      river(S, "9m 9m 8m 8m 7m 7m 9p 9p 8p 8p 7p 7p");
      river(2, seen);
      hand(S, "123m456p78s99s1z2z6z+3z");
    };
  };
  run({
      {"the round wind and a dragon held once: kept", table(""), nullptr, {"16z", AI_KEEP_YAKUHAI_LATE, 10, {}}},
      {"two winds seen: nobody can pon it", table("1z 1z"), nullptr, {"6z", AI_KEEP_YAKUHAI_LATE, 10, {}}},
      {"the wind safe against everybody", table(""), [] {
         // 1z safe against all three opponents also drops out.
         for (int32_t v : {0, 2, 3}) seat_yomi[v].anpai[31] = 1;
       }, {"6z", AI_KEEP_YAKUHAI_LATE, 10, {}}},
  },
      [] { ai_keep_yakuhai_late(S, 1, 12); });
}

TEST_F(KeepFilters, SafeTileInReserve) {
  const std::vector<std::string> lines300 = {"・場に2枚出ている字牌を、安全な牌として確保する",
                                             "　単騎待ちか国士無双には放銃する可能性あり"};
  run({
      {"a west with two copies out", [] {
         river(2, "3z");
         river(3, "3z");
         // The held 3z, with two copies out, is kept as a reserve safe tile with sub 300 and both
         // lines.
         hand(S, "234m678m45p78p99s34z");
       }, nullptr, {"3z", AI_KEEP_ANPAI, 300, lines300}},
      {"from the tenth discard any open meld of an opponent stops it", [] {
         // Ten discards by seat S, together with seat 2's open pon, stop the reserve.
         river(S, "9m 9m 8m 8m 7m 1p 9p 8p 8p 7p");
         river(2, "3z");
         river(3, "3z");
         melds(2, "pon 6z");
         hand(S, "234m678m45p78p99s34z");
       }, nullptr, {"", 0, 0, {}}},
      {"with a terminal all in sight the warning drops thirteen orphans", [] {
         // All four 1m seen, so the warning line leaves out thirteen orphans.
         river(2, "3z 1m 1m");
         river(3, "3z 1m 1m");
         hand(S, "234m678m45p78p99s34z");
       }, nullptr,
       {"3z", AI_KEEP_ANPAI, 300, {"・場に2枚出ている字牌を、安全な牌として確保する", "　単騎待ちには放銃する可能性あり"}}},
  },
      [] { ai_keep_anpai(S); });
}

TEST_F(KeepFilters, DoraForThePlan) {
  auto table = [] {
    dora("2m7p");
    hand(S, "35m8p456s1234567z+9s");
  };
  run({
      {"no plan: both dora kept", table, nullptr, {"3m8p", AI_KEEP_VALUE, AI_KEEP_SUB_APPLIED, {}}},
      {"all simples: the 3 kept, the 8 may go", table, [] { seat(S).ai_yaku = 4; },
       {"3m", AI_KEEP_VALUE, AI_KEEP_SUB_APPLIED, {}}},
      {"every candidate kept: undone", table, [] { only_tile_keeps_the_best(3); },
       {"", AI_KEEP_VALUE, AI_KEEP_SUB_UNDONE, {}}},
  },
      [] { ai_keep_value(S); });
}

}  // namespace
