// Rule 700: a tile one rank apart from a run.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/settings.h"
#include "tests/rules_shape/rule_700_760_table.h"

namespace {

using namespace ai_test;
using namespace shape_test;

const std::string HEAD = "・牌効率を重視し、順子から1つ離れている牌を捨てる";

// All four arguments pass through. Across these cases the reason is 700 plus the shanten_mode in
// force, and the sub is situation_mode × 1000 plus the step's code plus dora_guard. For example,
// situation 90, code 0 and guard 1 give 90001.
decision rule_700(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [=] {
    ai_rule_700_one_apart_from_shuntsu(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// ---- Situations 1 and 2 ----

TEST_F(AiTest, Rule700Situation1TakesTheLoneEdgeTileWithCode700) {
  // 1, 3, 4, 5 with 2, 6, 7 empty; the 1 has less acceptance than the best, which the fixed
  // shanten_mode 0 of the call does not ask for.
  open_table("1345m789p111s555z6z", [] { below_best_ukeire(1); });
  // Situation 1 runs its matcher with mode 0, so the lowered 1 still goes with reason 700; with
  // guard 0 the sub is 1000 + 980 + 0.
  EXPECT_EQ(chose(700, 1980, 1), rule_700(1, 0, 1, 1));
  EXPECT_EQ(lines_t{}, lines(1));
  EXPECT_EQ(chose(700, 1981, 1), rule_700(1, 1, 1, 1));
  // Mirrored: a lone 9 beside 5, 6, 7 with 8, 4 and 3 empty.
  reset_table();
  open_table("5679m789p111s555z6z");
  // The high side uses code 990, so with guard 1 the sub is 1991.
  EXPECT_EQ(chose(700, 1991, 9), rule_700(1, 1, 1, 1));
  // A dora 1 is refused by the guard only.
  reset_table();
  // Indicator 9m makes the 1m a dora: guard 1 refuses it and guard 0 takes it as before.
  open_table("1345m789p111s555z6z", nullptr, "9m");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 1, 1));
  EXPECT_EQ(chose(700, 1980, 1), rule_700(1, 0, 1, 1));
  // The 6 held: no longer the shape.
  reset_table();
  open_table("13456m789p111s55z6z");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 0, 1, 1));
}

TEST_F(AiTest, Rule700Situation2WantsFewTerminalsAndNoneInMelds) {
  // There is one terminal and no meld, so situation 2 takes the 1 with sub 2000 + 980.
  open_table("1345m234p456s678s2p");
  EXPECT_EQ(chose(700, 2980, 1), rule_700(1, 0, 2, 1));
  EXPECT_EQ(lines_t{}, lines(1));
  // Three terminal and honour tiles in hand.
  reset_table();
  open_table("1345m234p456s6s999s");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 0, 2, 1));
  EXPECT_EQ(chose(700, 1980, 1), rule_700(1, 0, 1, 1));  // situation 1 has no such gate
  // A meld holding one.
  reset_table();
  // The meld is called before open_table, so its three tiles sit beside the eleven in hand.
  melds(1, "chi 7p");
  open_table("1345m456s678s2p");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 0, 2, 1));
}

// ---- Situation 90 ----

TEST_F(AiTest, Rule700Situation90DropsALoneFiveNoDoraCanUse) {
  const std::string gone_1235 = "・1235の形、4567がドラでない、赤ドラが残っていない";
  const std::string gone_5789 = "・5789の形、3456がドラでない、赤ドラが残っていない";
  const std::string why = "　ドラが関わらないなら、わざわざ5を残す必要はない";
  struct row {
    const char* name;
    const char* hand;
    const char* dora;
    const char* river2;
    int32_t dora_guard;
    decision want;  // tile in want.tile; slot filled below
    lines_t want_lines;
  };
  // Indicators 5m and 6m make the 6m and 7m dora, and either one stops the rule; 7m makes the 8m a
  // dora, which does not. The tens digit of the sub is 0 for the 1235 side and 10 for the 5789
  // side.
  const row rows[] = {
      {"the red 5m still unseen", "1235m789p123s555z7z", "", "", 1, {}, {}},
      {"the red 5m in a river", "1235m789p123s555z7z", "", "0m", 1, {701, 90001, 0, 5},
       {gone_1235, why}},
      {"no guard", "1235m789p123s555z7z", "", "0m", 0, {701, 90000, 0, 5}, {gone_1235, why}},
      {"the 6 a dora", "1235m789p123s555z7z", "5m", "0m", 0, {}, {}},
      {"the 7 a dora", "1235m789p123s555z7z", "6m", "0m", 0, {}, {}},
      {"the 8 may be a dora", "1235m789p123s555z7z", "7m", "0m", 0, {701, 90000, 0, 5},
       {gone_1235, why}},
      {"the 6 held", "12356m789p123s55z7z", "", "0m", 0, {}, {}},
      {"5, 7, 8, 9 mirrored", "5789p123m456s555z7z", "", "0p", 1, {701, 90011, 0, 15},
       {gone_5789, why}},
      {"the 3 a dora", "5789p123m456s555z7z", "2p", "0p", 1, {}, {}},
      {"two suits: the first slot", "1235m1235p555z77z", "", "0m 0p", 1, {701, 90001, 0, 5},
       {gone_1235, why}},
      {"two suits, the first still red", "1235m1235p555z77z", "", "0p", 1, {701, 90001, 0, 15},
       {gone_1235, why}},
  };
  // In the two-suit rows the 5m goes once its red copy is in the river, and otherwise the 5p goes
  // when only the red 5p is there, so a suit whose red five is unseen keeps its five.
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand, nullptr, r.dora, r.river2);
    decision want = r.want;
    // The slot is known only after the hand is dealt; rows with no reason stay equal to NO_CHOICE.
    if (want.reason != 0) want.slot = slot_of(want.tile);
    EXPECT_EQ(want, rule_700(1, r.dora_guard, 90, 5)) << r.name;
    EXPECT_EQ(r.want_lines, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule700Situation90RuleWithoutRedFivesAndTheFilter) {
  // With no red fives in the rules no red copy has to be seen: the 5 goes on an empty river, and
  // the first line names the rule instead.
  rule.aka_dora = 0;
  open_table("1235m789p123s555z7z");
  EXPECT_EQ(chose(701, 90001, 5), rule_700(1, 1, 90, 5));
  EXPECT_EQ((lines_t{"・1235の形、4567がドラでない、赤ドラなしルール",
                     "　ドラが関わらないなら、わざわざ5を残す必要はない"}),
            lines(1));
  reset_table();
  rule.aka_dora = 0;
  open_table("5789s123m456p555z7z");
  // Tile codes run 1-9, 11-19 and 21-29 for the three suits, so the 5s is 25; it sits on the high
  // side, giving 90011.
  EXPECT_EQ(chose(701, 90011, 25), rule_700(1, 1, 90, 5));
  EXPECT_EQ((lines_t{"・5789の形、3456がドラでない、赤ドラなしルール",
                     "　ドラが関わらないなら、わざわざ5を残す必要はない"}),
            lines(1));
  // The acceptance is asked whatever shanten_mode is; the code follows shanten_mode.
  reset_table();
  rule.aka_dora = 0;
  open_table("1235m789p123s555z7z", [] { below_best_ukeire(5); });
  // Even under mode 0 the 5's acceptance is checked, so the lowered 5 stays; with full acceptance
  // the same call writes reason 700.
  EXPECT_EQ(NO_CHOICE, rule_700(0, 1, 90, 5));
  reset_table();
  rule.aka_dora = 0;
  open_table("1235m789p123s555z7z");
  EXPECT_EQ(chose(700, 90001, 5), rule_700(0, 1, 90, 5));
  // The held red five itself is refused by the guard.
  reset_table();
  // A 0 in a hand string is the red five, so the candidate is the held red 5m and guard 1 refuses
  // it.
  open_table("1230m789p123s555z7z");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 90, 5));
}

// ---- Situation 0 ----

TEST_F(AiTest, Rule700Step3RelaxesTheAcceptanceWhenADoraStandsAlone) {
  // The lone 1 of 1, 3, 4, 5 lacks the best acceptance: step 4 refuses it under shanten_mode 1.
  const char* h = "1345m789p111s555z6z";
  open_table(h, [] { below_best_ukeire(1); });
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 0, 5));
  // An isolated single dora somewhere: shanten_mode 0 from step 3 on, code 700.
  reset_table();
  // The relaxed mode lets the lowered 1 go, and HEAD is the only line written.
  open_table(h, [] {
    below_best_ukeire(1);
    ai_analysis.shape_dora_single = 1;
  });
  EXPECT_EQ(chose(700, 1, 1), rule_700(1, 1, 0, 5));
  EXPECT_EQ(lines_t{HEAD}, lines(1));
  // Only with dora_guard 1 and edge_band 5.
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 0, 2));
  EXPECT_EQ(NO_CHOICE, rule_700(1, 0, 0, 5));
  reset_table();
  // With full acceptance at band 2 the call keeps mode 1, and the reason is 701.
  open_table(h, [] { ai_analysis.shape_dora_single = 1; });
  EXPECT_EQ(chose(701, 1, 1), rule_700(1, 1, 0, 2));
  // A dora one rank apart from a run: the 2p (lower side) or the held red 5p (upper side). The
  // dora itself is refused by the guard.
  struct row {
    const char* name;
    const char* hand;
    const char* dora;
    decision want;
  };
  // A dora 2p (indicator 1p), a held red 5p or a dora 8p relaxes the mode, so the lowered 1m goes
  // with 700. With no dora the 2p is itself the lone tile and goes with 701. A dora 9p beside 5,
  // 6, 7 relaxes nothing.
  const row rows[] = {
      {"a dora 2p beside 4, 5, 6", "1345m2p456p111s555z", "1p", {700, 1, 0, 1}},
      {"the 2p no dora: taken itself", "1345m2p456p111s555z", "", {701, 1, 0, 12}},
      {"the 3p held as well", "1345m23p456p111s55z", "1p", {}},
      {"a held red 5p below 7, 8, 9", "1345m0p789p111s555z", "", {700, 1, 0, 1}},
      {"a dora 8p above 4, 5, 6", "1345m456p8p111s555z", "7p", {700, 1, 0, 1}},
      {"a dora 9p is too far out", "1345m567p9p111s555z", "8p", {}},
  };
  for (const row& r : rows) {
    reset_table();
    // Every row lowers the 1m's acceptance, so the 1m goes only when the mode is relaxed.
    open_table(r.hand, [] { below_best_ukeire(1); }, r.dora);
    decision want = r.want;
    if (want.reason != 0) want.slot = slot_of(want.tile);
    EXPECT_EQ(want, rule_700(1, 1, 0, 5)) << r.name;
  }
}

TEST_F(AiTest, Rule700RunScanTakesTheLoneTileWithItsLines) {
  const std::string gap = "　順子との間が入ると3面待ち、反対が入ると両面待ちになるため";
  const std::string cut = "　無理に残そうとせず、早い段階で見切ってしまう";
  struct row {
    const char* name;
    const char* hand;
    int32_t tile;
    int32_t sub;
    lines_t want;
  };
  // The sub is 0 on the low side and 10 on the high side, plus the guard. The 1, 5 and 9 write
  // only HEAD; the 2 and 8 add two lines, and the 3 and 7 add two others.
  const row rows[] = {
      {"a lone 1", "1345m789p111s555z6z", 1, 0, {HEAD}},
      {"a lone 2", "2456m789p111s555z6z", 2, 0,
       {HEAD, "　3が入れば3面待ちになるが、1だとペンチャンになるため", cut}},
      {"a lone 3", "3567m789p111s555z6z", 3, 0,
       {HEAD, gap, "　この形の 3,4 はできるだけ残して打っていく"}},
      {"a lone 5 below 7, 8, 9", "5789m789p111s555z6z", 5, 0, {HEAD}},
      {"a lone 9", "5679m789p111s555z6z", 9, 10, {HEAD}},
      {"a lone 8", "4568m789p111s555z6z", 8, 10,
       {HEAD, "　7が入れば3面待ちになるが、9だとペンチャンになるため", cut}},
      {"a lone 7", "3457m789p111s555z6z", 7, 10,
       {HEAD, gap, "　この形の 6,7 はできるだけ残して打っていく"}},
      {"a lone 2 beside 4, 5, 6, 6", "24566m789p111s55z", 2, 0,
       {HEAD, "　3が入れば3面待ちになるが、1だとペンチャンになるため", cut}},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand);
    EXPECT_EQ(chose(701, r.sub + 1, r.tile), rule_700(1, 1, 0, 5)) << r.name;
    EXPECT_EQ(r.want, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule700RunScanBandVetoAndDoubledRuns) {
  // Edge band 1 runs no run scan: the lone 1 of 1, 3, 4, 5 stays.
  open_table("1345m789p111s555z6z");
  // Band 1 skips the run scan; band 2 runs it and takes the 1 with sub 1.
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 0, 1));
  EXPECT_EQ(chose(701, 1, 1), rule_700(1, 1, 0, 2));
  // A lone 3 beside 5, 6, 7 is a kanchan partner of a held 1.
  reset_table();
  // Both hands keep fourteen tiles. With the 1 held the lone 3 is kept as its kanchan partner, and
  // without it the 3 goes.
  open_table("13567m789p111s55z6z");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 0, 5));
  reset_table();
  open_table("3567m789p111s55z66z");
  EXPECT_EQ(chose(701, 1, 3), rule_700(1, 1, 0, 5));
  // A lone 2 beside a doubled run waits for every single run of every rank: the lone 4p first.
  reset_table();
  open_table("2445566m4678p555z");
  EXPECT_EQ(chose(701, 1, 14), rule_700(1, 1, 0, 5));
  reset_table();
  // With 789p in place of 4678p only the 2m is left to take.
  open_table("2445566m789p555z1z");
  EXPECT_EQ(chose(701, 1, 2), rule_700(1, 1, 0, 5));
  // A red five is refused by the guard, taken without it.
  reset_table();
  open_table("0789m789p111s555z6z");
  EXPECT_EQ(NO_CHOICE, rule_700(1, 1, 0, 5));
  // The red five lies on the low side below 7, 8, 9, so guard 0 gives sub 0.
  EXPECT_EQ(chose(701, 0, 5), rule_700(1, 0, 0, 5));
}

TEST_F(AiTest, Rule700SilentScans) {
  struct row {
    const char* name;
    const char* hand;
    int32_t edge_band;
    int32_t tile;  // 0: no choice
    int32_t sub;
  };
  // Each sub is the step's code plus 1 for guard 1; step 5, for example, writes 110 low and 120
  // high. Step 8's high form is 3, 4, 5, 5, 5, 6, 7, not the mirror 3, 4, 4, 5, 5, 6, 7 of its low
  // form.
  const row rows[] = {
      {"step 5: a lone 1 beside 3, 4, 5, 6, 6, 6", "1345666m111p999p", 5, 1, 110},
      {"step 5 mirrored", "4445679m111p999p", 5, 9, 120},
      {"step 5: a lone 3", "3567888m111p999p5z", 5, 3, 110},
      {"step 5: a lone 3 is outside band 2", "3567888m111p999p5z", 2, 0, 0},
      {"step 6: a lone 1 beside 3, 4, 4, 5, 5, 6", "1344556m111p999p5z", 5, 1, 300},
      {"step 7: a 2 of 1, 2, 2, 3, 4, 5, 5, 6, 6, 7", "1223455667m111p5z", 5, 2, 320},
      {"step 7: the 9 beyond vetoes it", "12234556679m111p", 5, 0, 0},
      {"step 7 mirrored: an 8 of 3, 4, 4, 5, 5, 6, 7, 8, 8, 9", "3445567889m111p5z", 5, 8, 330},
      {"step 8: a lone 1 beside 3, 4, 5, 5, 6, 6, 7", "1345566m7m111p999p", 5, 1, 340},
      {"step 8: the 9 held", "1345566m79m111p99p", 5, 0, 0},
      {"step 8 high: a lone 9 beside 3, 4, 5, 5, 5, 6, 7", "3455567m9m111p999p", 5, 9, 350},
      {"step 8 high: the 1 held", "13455567m9m111p99p", 5, 0, 0},
      {"step 8 high: a lone 7 beside 1, 2, 3, 3, 3, 4, 5", "1233345m7m111p999p", 5, 7, 350},
      {"step 8 high: the 9 held", "1233345m79m111p99p", 5, 0, 0},
      {"step 8 high is no reflection of its low form", "3445567m9m111p999p", 5, 0, 0},
      {"step 9: a lone 1 beside 3, 4, 5, 5, 6, 7", "1345567m111p999p5z", 5, 1, 240},
      {"step 10 (band 1): a lone 1 beside 3, 4, 5, 5 and a 7", "134557m111p999p55z", 1, 1, 310},
      {"step 10 mirrored", "355679m111p999p55z", 1, 9, 320},
      {"step 11: x 1 and y 2", "1345677m111p999p5z", 5, 1, 410},
      {"step 11: x 2 and y 2", "13456677m111p999p", 5, 1, 410},
      {"step 11: x and y both 1", "134567m111p999p55z", 5, 0, 0},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand);
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(701, r.sub + 1, r.tile),
              rule_700(1, 1, 0, r.edge_band))
        << r.name;
    // No silent scan writes a line, and the reason stays 701 because each keeps the call's mode 1.
    EXPECT_EQ(lines_t{}, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule700MatcherSteps) {
  struct row {
    const char* name;
    const char* hand;
    int32_t edge_band;
    int32_t toitsu_count;  // -1: as analysed
    int32_t tile;          // 0: no choice
    int32_t reason;
    int32_t sub;
  };
  // Step 1's 901 and its mirror's 911 follow the same 0 and 10 split as the run scan. Step 2
  // reports reason 700 because it runs with mode 0.
  const row rows[] = {
      {"step 1", "13456778m111p999p", 1, -1, 1, 701, 901},
      {"step 1 mirrored", "23345679m111p999p", 1, -1, 9, 701, 911},
      {"step 2 takes shanten_mode 0", "1334455m111p999p5z", 1, -1, 1, 700, 821},
      {"step 12 with band 5", "1345678m111p999p5z", 5, -1, 1, 701, 501},
      {"step 12 not with band 2", "1345678m111p999p5z", 2, -1, 0, 0, 0},
      {"step 14 without a pair", "24567899m111p999p", 5, 0, 2, 701, 601},
      {"step 14 not with a pair", "24567899m111p999p", 5, 1, 0, 0, 0},
      {"step 18 on every band", "245677889m111p55z", 1, -1, 2, 701, 901},
  };
  for (const row& r : rows) {
    reset_table();
    const int32_t pairs = r.toitsu_count;
    // The count is copied into the tweak, which runs inside open_table after analyze, so the value
    // set replaces the analysed one.
    open_table(r.hand, [pairs] {
      if (pairs >= 0) ai_analysis.toitsu_count = pairs;
    });
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(r.reason, r.sub, r.tile),
              rule_700(1, 1, 0, r.edge_band))
        << r.name;
    EXPECT_EQ(lines_t{}, lines(1)) << r.name;
  }
}

}  // namespace
