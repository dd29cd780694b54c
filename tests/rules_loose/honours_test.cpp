// Rules 150, 160, 180 and 190: single honours by value and known copies, loose quads, the
// third dragon and the tiles that would make the seat liable.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using lines_t = std::vector<std::string>;

// Seat 1's hand analysed with no plan, every tile discardable, every discard keeping the
// best shanten (2).
void table(const char* h) {
  // Setting the hand and analysing it must come first: the analysis fills ai_analysis from the
  // hand, so the overrides below have to follow it or the analysis would replace them.
  hand(1, h);
  analyze(1);
  seat(1).ai_yaku = AI_YAKU_NONE;
  ai_analysis_record& a = ai_analysis;
  // Only real tile codes become discardable, so gaps in the code range stay at 0. Every code gets
  // shanten 2, equal to shanten_best, so no discard looks worse until a case raises one entry.
  for (int32_t t = 0; t < HAI_CODES; t++) {
    a.may_discard[t] = is_tile_code(t) ? 1 : 0;
    a.shanten_after_hai[t] = 2;
  }
  // A case that sets one shanten_after_hai entry to 3 marks that single tile as the only discard
  // that loses a step against this best.
  a.shanten_best = 2;
}

// The expected decision names the first slot holding the tile, the same slot the rules are
// expected to pick.
int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

// n copies of t visible on the table.
void visible(int32_t t, int32_t n) {
  // Both counts move together: seen_self adds the seat's own held copies from tehai_count. For
  // example, visible(34, 2) with one 4z held gives seen_self[34] = 3. The function reads
  // tehai_count, so a case calls it from its after step, once the analysis has run.
  seen_public[t] = n;
  ai_analysis.seen_self[t] = n + ai_analysis.tehai_count[t];
}

// One table-driven case: what to set up, which rule call to run, and the decision and advice lines
// seat 1 should end with.
struct rule_case {
  // The name is streamed into each failed expectation, so it identifies the failing row.
  const char* name;
  std::function<void()> before;  // the table before the analysis (round, rivers, melds, dora)
  const char* hand;
  std::function<void()> after;   // fields after it
  std::function<void()> call;
  int32_t reason, sub, tile;  // tile 0: nothing chosen
  lines_t want_lines;
};

// The order is fixed. Reset, then the before step so rivers, melds, dora and the round feed the
// analysis, then table(), then the after step so its field overrides outlast the analysis.
void check(const rule_case& c) {
  reset_table();
  if (c.before) c.before();
  table(c.hand);
  if (c.after) c.after();
  // A tile of 0 expects the empty decision. Otherwise the slot is looked up after table() has
  // placed the hand.
  const decision want =
      c.tile == 0 ? decision{} : decision{c.reason, c.sub, slot_of(c.tile), c.tile};
  // decide runs the rule for seat 1 and returns what it chose; the lines it wrote are compared
  // separately below.
  EXPECT_EQ(want, decide(1, c.call)) << c.name;
  EXPECT_EQ(c.want_lines, lines(1)) << c.name;
}

// The four rule arguments are captured by value, so each case holds its own call.
std::function<void()> rule150(int32_t dora_guard, int32_t value_class, int32_t min_known,
                              int32_t kuitan_only) {
  return [=] { ai_rule_150_jihai(dora_guard, value_class, min_known, kuitan_only); };
}

// ---- Rule 150 ----

const std::string JIHAI = "・牌効率を重視し、字牌を捨てる";
// Each constant is one advice line rule 150 writes. A case lists the lines in the exact order it
// expects them.
const std::string FURITEN = "　フリテン回避。既に捨てている1枚所持の字牌は優先的に捨てる";
const std::string PINFU_NO_HEAD = "・平和が狙えるが、頭がない。頭候補にオタ風を残してもいい";
const std::string DOUBLE_KEEP = "・ダブ風は刻子にできれば2翻になる。できるだけ残して打っていく";
const std::string MIDGAME = "・中盤以降、不要な字牌は他家がテンパイになる前に捨ててしまう";
const std::string OTHER_DOUBLE_1 = "・ダブ風は対象者が1枚でも手牌に残して打つ可能性が高い";
const std::string OTHER_DOUBLE_2 = "　2枚になるとポンされるので、その前に捨ててしまう";
const std::string THREE_OUT = "・場に3枚出ているので捨ててしまう";
const std::string TWO_OUT = "・場に2枚出ているので捨ててしまう";
const std::string GUESTS_FIRST = "・オタ風から捨てていく";
const std::string GUEST_ORDER_1 = "・オタ風は自分から右回りの順に捨てていくといい";
const std::string GUEST_ORDER_2 = "　右回りの順＝ポンされた時に、自分のツモから離れた順";
const std::string GUEST_ORDER_3 = "　他家が1枚所持を想定し、対子になる前に捨ててしまう";
const std::string KEEP_OWN_WIND = "・他家に放銃した時に1翻にならない自風を残す";
const std::string GREEN_1 = "・他家の緑一色を意識するなら、三元牌は発から捨てる";
const std::string GREEN_2 = "　他家が1枚所持を想定し、対子になる前に捨ててしまう";

// Seat 1 in the East round with seat 0 dealing sits South: 1z is its round wind, 2z its seat
// wind, 3z and 4z guest winds.
TEST_F(AiTest, Rule150GuestWindsAndFirstChoices) {
  // Cases run top to bottom, each on a fresh table through check, so no case depends on another.
  const rule_case cases[] = {
      {"no single honour: not a word, even with honour sets", nullptr, "234m567m345p111z33z",
       nullptr, rule150(0, 0, 0, 0), 0, 0, 0, {}},
      {"a discarded single value tile goes before any value test", [] { river(1, "5z"); },
       "234m567m345p678s1z5z", nullptr, rule150(0, 0, 0, 0), 150, 9000, 35, {JIHAI, FURITEN}},
      {"... not in a fold stance", [] { river(1, "5z"); }, "234m567m345p678s1z5z",
       [] { seat(1).ai_flag = 10; }, rule150(0, 0, 0, 0), 0, 0, 0, {}},
      // In the South round seat 1 sits South, its double wind: 3z, 4z and 1z are the winds of
      // the next, the opposite and the previous seat, all guest winds.
      {"the next seat's wind first", [] { round(1, 0); }, "234m567m345p67s1z3z4z", nullptr,
       rule150(0, 0, 0, 0), 150, 2000, 33,
       {JIHAI, GUESTS_FIRST, GUEST_ORDER_1, GUEST_ORDER_2, GUEST_ORDER_3}},
      {"the opposite seat's before the previous seat's, whatever the slots",
       [] { round(1, 0); }, "234m567m345p678s1z4z", nullptr, rule150(0, 0, 0, 0), 150, 2000, 34,
       {JIHAI, GUESTS_FIRST, GUEST_ORDER_1, GUEST_ORDER_2, GUEST_ORDER_3}},
      {"then the previous seat's", [] { round(1, 0); }, "234m567m345p678s1z+5s", nullptr,
       rule150(0, 0, 0, 0), 150, 2000, 31, {JIHAI}},
      {"a value honour beside a guest wind: no pair, no sets, the pinfu advice", nullptr,
       "234m567m345p678s1z3z", [] { ai_analysis.shape_single = 0; }, rule150(0, 0, 0, 0), 150,
       2000, 33, {PINFU_NO_HEAD, JIHAI, GUESTS_FIRST}},
      {"one single keeping the shanten: the lines stop", nullptr, "234m567m345p678s3z4z",
       [] { ai_analysis.shanten_after_hai[33] = 3; }, rule150(0, 0, 0, 0), 150, 2000, 33,
       {JIHAI}},
      {"the guard keeps a guest wind dora no copy of which is visible", [] { dora("3z"); },
       "234m567m345p678s4z+9m", nullptr, rule150(1, 0, 0, 0), 0, 0, 0, {}},
      {"... and lets it go once one is", [] { dora("3z"); }, "234m567m345p678s4z+9m",
       [] { visible(34, 1); }, rule150(1, 0, 0, 0), 150, 2001, 34, {JIHAI}},
      {"a value tile with value_class 0 stays, the advice stands", [] {
         // Seven discards of seat 1's own put it later in the hand; the midgame advice then stands
         // even though nothing is chosen.
         river(1, "1m 2m 3m 4m 5m 6m 7m");
       },
       "234m567m345p678s5z+9m", nullptr, rule150(0, 0, 0, 0), 0, 0, 0, {MIDGAME}},
      {"min_known: two copies of a guest wind visible", nullptr, "234m567m345p678s4z+9m",
       [] { visible(34, 2); }, rule150(0, 0, 3, 0), 150, 2300, 34, {JIHAI, TWO_OUT}},
      {"min_known: not enough copies known", nullptr, "234m567m345p678s4z+9m",
       [] { visible(34, 1); }, rule150(0, 0, 3, 0), 0, 0, 0, {}},
  };
  // A failure in one row does not stop the rows after it, because EXPECT_EQ does not abort.
  for (const rule_case& c : cases) check(c);
}

// value_class picks which value honours rule 150 may give up, and min_known how many copies must
// be known before it does.
TEST_F(AiTest, Rule150ValueTilesAndKnownCopies) {
  const rule_case cases[] = {
      {"value_class 1: the round wind while it is the dealer's double wind", nullptr,
       "234m567m345p678s1z+9m", nullptr, rule150(0, 1, 0, 0), 150, 1010, 31,
       {JIHAI, OTHER_DOUBLE_1, OTHER_DOUBLE_2}},
      {"... later in the hand without the warning", [] { river(1, "1m 2m 3m 4m 5m 6m 7m"); },
       "234m567m345p678s1z+9m", nullptr, rule150(0, 1, 0, 0), 150, 1010, 31, {MIDGAME, JIHAI}},
      {"... safe against the dealer it is a plain round wind", [] { river(0, "1z"); },
       "234m567m345p678s1z+9m", nullptr, rule150(0, 1, 0, 0), 150, 2010, 31, {JIHAI}},
      {"the green dragon first of the dragons", nullptr, "234m567m345p78s2z4z6z", nullptr,
       rule150(0, 1, 0, 0), 150, 3010, 36,
       {PINFU_NO_HEAD, JIHAI, KEEP_OWN_WIND, GREEN_1, GREEN_2}},
      {"then white before red", nullptr, "234m567m345p678s5z7z", nullptr, rule150(0, 1, 0, 0),
       150, 4010, 35, {JIHAI}},
      {"red with the seat's own wind kept", nullptr, "234m567m345p678s2z7z", nullptr,
       rule150(0, 1, 0, 0), 150, 4010, 37, {JIHAI, KEEP_OWN_WIND}},
      {"value_class 2: only the double wind, in the last branch", [] { round(1, 0); },
       "234m567m345p678s2z3z", nullptr, rule150(0, 2, 0, 0), 150, 5020, 32,
       {PINFU_NO_HEAD, DOUBLE_KEEP, JIHAI}},
      {"min_known 4: the guest wind before the green dragon", nullptr, "234m567m345p678s4z6z",
       [] {
         // Three visible copies plus the one held make four known for both the 4z and the 6z, so
         // both meet min_known 4 and the case shows which of them is taken first.
         visible(34, 3);
         visible(36, 3);
       },
       rule150(0, 0, 4, 0), 150, 2400, 34, {PINFU_NO_HEAD, JIHAI, THREE_OUT}},
      {"min_known 4: then the green dragon, whatever value_class says", nullptr,
       "234m567m345p678s5z6z", [] {
         visible(35, 3);
         visible(36, 3);
       },
       rule150(0, 0, 4, 0), 150, 3400, 36, {JIHAI, THREE_OUT}},
      {"min_known 4: then white and red", nullptr, "234m567m345p678s2z7z", [] { visible(37, 3); },
       rule150(0, 0, 4, 0), 150, 4400, 37, {JIHAI, THREE_OUT}},
      {"min_known 4: then any, the seat's own wind too", nullptr, "234m567m345p678s2z+9m",
       [] { visible(32, 3); }, rule150(0, 0, 4, 0), 150, 5400, 32, {JIHAI, THREE_OUT}},
      {"the last branch skips the dora test only at two visible copies", [] {
         // dora takes the indicator, as in the edge tests where dora("1m") makes a 2m the dora.
         // Here dora("1z") makes the held 2z the dora.
         round(1, 0);
         dora("1z");
       },
       "234m567m345p678s2z+9m", [] { visible(32, 1); }, rule150(1, 2, 0, 0), 0, 0, 0,
       {DOUBLE_KEEP}},
      {"... and takes it at two", [] {
         // The same table as the previous case, differing only in the visible count of the 2z set
         // in after (two instead of one).
         round(1, 0);
         dora("1z");
       },
       "234m567m345p678s2z+9m", [] { visible(32, 2); }, rule150(1, 2, 0, 0), 150, 5021, 32,
       {JIHAI}},
  };
  for (const rule_case& c : cases) check(c);
}

// The last argument of rule150 limits it to hands that could go for open tanyao. Each row but the
// first breaks one condition for that.
TEST_F(AiTest, Rule150OpenTanyaoOnly) {
  const rule_case cases[] = {
      {"all simples but a guest wind", nullptr, "234m567m345p678s4z+5p", nullptr,
       rule150(0, 0, 0, 1), 150, 2000, 34, {JIHAI}},
      {"a terminal held", nullptr, "234m567m345p789s4z+5p", nullptr, rule150(0, 0, 0, 1), 0, 0, 0,
       {}},
      {"an honour pair held", nullptr, "234m567m345p67s33z4z", nullptr, rule150(0, 0, 0, 1), 0, 0,
       0, {}},
      {"open tanyao does not count", [] { rule.kuitan = 0; }, "234m567m345p678s4z+5p", nullptr,
       rule150(0, 0, 0, 1), 0, 0, 0, {}},
      {"a flush plan", nullptr, "234m567m345p678s4z+5p",
       [] { seat(1).ai_yaku = AI_YAKU_SOMETE; }, rule150(0, 0, 0, 1), 0, 0, 0, {}},
  };
  for (const rule_case& c : cases) check(c);
}

// ---- Rule 160 ----

const std::string NUMBER_QUAD = "・牌効率を重視し、数牌は繋がりのない端の方から捨てる";
// The no-kan advice runs over three lines. Rule 160 writes all three together in the cases below,
// or none of them.
const std::string NO_KAN_1 = "・和了できるかわからないのに、カンするのは望ましくない";
const std::string NO_KAN_2 = "　テンパイかイーシャンテンまで進め、オリないと決断するか";
const std::string NO_KAN_3 = "　手牌に槓できる牌を抱える余裕がなくなったらカンをする";
const std::string HONOUR_FOLD = "・字牌はカンしなければ、その牌で3-4巡はオリることができる";
const std::string ALL_LAST = "・オーラス。得点的にオリてもしかたないなら即カンでいい";
const std::string SEVEN_PAIRS = "・七対子のイーシャンテン。七対子も考慮し、カンは行わない";

TEST_F(AiTest, Rule160LooseQuads) {
  // Each case gets its own call with the dora guard fixed inside it.
  auto r160 = [](int32_t dora_guard) {
    return [=] { ai_rule_160_isolated_four_copies(dora_guard); };
  };
  const rule_case cases[] = {
      {"an edge quad before one at 5", nullptr, "5555p1111m234s789s", nullptr, r160(0), 160, 10, 1,
       {NUMBER_QUAD, NO_KAN_1, NO_KAN_2, NO_KAN_3}},
      {"the guard keeps a dora quad", [] { dora("9m"); }, "5555p1111m234s789s", nullptr, r160(1),
       160, 11, 15, {NUMBER_QUAD, NO_KAN_1, NO_KAN_2, NO_KAN_3}},
      {"a quad with a tile two ranks away is not loose", nullptr, "1111m3m234s789s111z", nullptr,
       r160(0), 0, 0, 0, {}},
      {"a number quad the plan keeps stays", nullptr, "1111m234p789s111z+5z",
       [] { ai_analysis.may_discard[1] = 0; }, r160(0), 0, 0, 0, {}},
      {"an honour quad goes whatever the plan and the dora say", [] { dora("4z"); },
       "1111z234m567m234p5p", [] { ai_analysis.may_discard[31] = 0; }, r160(1), 160, 20, 31,
       {JIHAI, NO_KAN_1, NO_KAN_2, NO_KAN_3, HONOUR_FOLD}},
      {"five pair kinds: the seven-pairs line only", nullptr, "1111z22m33p44s55s66z",
       [] { ai_analysis.toitsu_kinds = 5; }, r160(0), 160, 20, 31, {JIHAI, SEVEN_PAIRS}},
      {"... and for a toitoi plan no more", nullptr, "1111z22m33p44s55s66z",
       [] {
         // Five pair kinds alone add the seven-pairs line; a toitoi plan on top removes it again.
         ai_analysis.toitsu_kinds = 5;
         seat(1).ai_yaku = AI_YAKU_TOITOI;
       },
       r160(0), 160, 20, 31, {JIHAI}},
      {"all last, behind every seat by more than 4000", [] {
         // round(1, 3, 0, 0, 0) is the table for the all-last rows. Points of 20999 against 21000
         // in the next row mark the boundary named as exactly 4000 behind.
         round(1, 3, 0, 0, 0);
         points(1, 20999);
       },
       "1111z234m567m234p5p", nullptr, r160(0), 160, 20, 31,
       {JIHAI, NO_KAN_1, NO_KAN_2, NO_KAN_3, HONOUR_FOLD, ALL_LAST}},
      {"... by 4000 exactly is not enough", [] {
         // One point more than the previous row, so the seat is exactly 4000 behind and the
         // all-last line drops out.
         round(1, 3, 0, 0, 0);
         points(1, 21000);
       },
       "1111z234m567m234p5p", nullptr, r160(0), 160, 20, 31,
       {JIHAI, NO_KAN_1, NO_KAN_2, NO_KAN_3, HONOUR_FOLD}},
      {"... and not before the last hand", [] { points(1, 10000); }, "1111z234m567m234p5p",
       nullptr, r160(0), 160, 20, 31, {JIHAI, NO_KAN_1, NO_KAN_2, NO_KAN_3, HONOUR_FOLD}},
  };
  // The rows cover number and honour quads, the guard, the plan, pair counts and the points
  // standing.
  for (const rule_case& c : cases) check(c);
}

// ---- Rules 180 and 190 ----

const std::string PAO_1 = "・パオ対象牌が同順フリテンまたは見逃し状態になっている";
const std::string PAO_2 = "　パオ対象牌を捨ててしまう";

// Seat 2 has called the white and the green dragons after three discards of its own.
void two_dragons_called() {
  // The river comes before the melds. The river of three discards is what the
  // past-the-fourth-discard row replaces with five.
  river(2, "1m 9p 4z");
  melds(2, "pon 5z, pon 6z");
}

TEST_F(AiTest, Rule180TheThirdDragon) {
  // Every rule 180 case runs the same call with fixed arguments; the rows vary only the table.
  auto r180 = [] { ai_rule_180_third_sangenpai(2, 4); };
  const rule_case cases[] = {
      {"the red dragon goes early, whatever the plan", two_dragons_called,
       "234m567m345p678s7z+9m", [] { ai_analysis.may_discard[37] = 0; }, r180, 180, 10, 37, {}},
      {"not while leading every seat by more than 12,000", [] {
         // Seat 1's leads are 30000, 32001 and 38000, each more than 12000, so the dragon is kept.
         two_dragons_called();
         points(1, 50000);
         points(0, 20000);
         points(2, 17999);
         points(3, 12000);
       },
       "234m567m345p678s7z+9m", nullptr, r180, 0, 0, 0, {}},
      {"a lead of 12,000 exactly is not enough to keep it", [] {
         // The lead over seat 0 is exactly 12000 (50000 against 38000), so the red dragon goes.
         two_dragons_called();
         points(1, 50000);
         points(0, 38000);
         points(2, 2000);
         points(3, 0);
       },
       "234m567m345p678s7z+9m", nullptr, r180, 180, 10, 37, {}},
      {"not against a seat past its fourth discard", [] {
         // This replaces the river set just above with five discards of seat 2's own.
         two_dragons_called();
         river(2, "1m 9p 4z 1s 9s");
       },
       "234m567m345p678s7z+9m", nullptr, r180, 0, 0, 0, {}},
      {"not far from tenpai", two_dragons_called, "234m567m345p678s7z+9m",
       [] { ai_analysis.shanten_best = 3; }, r180, 0, 0, 0, {}},
      {"not once two copies are visible", two_dragons_called, "234m567m345p678s7z+9m",
       [] { seen_public[37] = 2; }, r180, 0, 0, 0, {}},
      {"not when it is safe against that seat", two_dragons_called, "234m567m345p678s7z+9m",
       [] { seat_yomi[2].anpai[37] = 1; }, r180, 0, 0, 0, {}},
      {"not from a pair", two_dragons_called, "234m567m345p678s77z", nullptr, r180, 0, 0, 0, {}},
      {"one dragon called is no threat", [] { melds(2, "pon 5z"); }, "234m567m345p678s7z+9m",
       nullptr, r180, 0, 0, 0, {}},
  };
  // The last rows check, one at a time, visible copies, safety against seat 2, a held pair and a
  // single called dragon.
  for (const rule_case& c : cases) check(c);
}

TEST_F(AiTest, Rule190PaoTilesPassed) {
  // Rule 190 takes no arguments; it reads the passed and anpai marks of each seat's reading
  // record.
  auto r190 = [] { ai_rule_190_pao_target(); };
  const rule_case cases[] = {
      {"the red dragon the seat let pass", two_dragons_called, "234m567m345p678s7z+9m",
       [] { seat_yomi[2].passed[37] = 1; }, r190, 190, 10, 37, {PAO_1, PAO_2}},
      {"not passed: left alone", two_dragons_called, "234m567m345p678s7z+9m", nullptr, r190, 0, 0,
       0, {}},
      {"safe against that seat: left to the other rules", two_dragons_called,
       "234m567m345p678s7z+9m",
       [] {
         // Being marked safe against seat 2 outweighs the pass, so the tile is left to the other
         // rules.
         seat_yomi[2].passed[37] = 1;
         seat_yomi[2].anpai[37] = 1;
       },
       r190, 0, 0, 0, {}},
      {"kept by the plan", two_dragons_called, "234m567m345p678s7z+9m",
       [] {
         // A plan that keeps the tile outweighs the pass.
         seat_yomi[2].passed[37] = 1;
         ai_analysis.may_discard[37] = 0;
       },
       r190, 0, 0, 0, {}},
      {"passed by another seat only", two_dragons_called, "234m567m345p678s7z+9m",
       [] { seat_yomi[3].passed[37] = 1; }, r190, 0, 0, 0, {}},
      {"the fourth wind against three called winds", [] { melds(3, "pon 1z, pon 2z, pon 3z"); },
       "234m567m345p678s4z+9m", [] { seat_yomi[3].passed[34] = 1; }, r190, 190, 20, 34,
       {PAO_1, PAO_2}},
      {"two called winds are no threat", [] { melds(3, "pon 1z, pon 2z"); },
       "234m567m345p678s4z+9m", [] { seat_yomi[3].passed[34] = 1; }, r190, 0, 0, 0, {}},
  };
  // The wind rows move the threat to seat 3 and its third called wind, checked against a table
  // where it has only two.
  for (const rule_case& c : cases) check(c);
}

}  // namespace
