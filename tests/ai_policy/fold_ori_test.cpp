// The situational folds: the suit test of the flush rules, the riichi fold, the one-suit meld
// rule and the meld-value lines, and a chain with nothing to fire.
#include "ai/policy/fold_rules_late.h"
#include "tests/ai_policy/fold_late_walk.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// ---- somete_leftover(seat, suit, kiken_spare), the circle suit of seat 1's hand ----

struct leftover_case {
  // Printed with a failing expectation, so the case that failed can be found in the table.
  const char* name;
  const char* hand;
  // Passed unchanged as somete_leftover's third argument; the cases use only 0 and 1.
  int32_t kiken_spare;
  int32_t want;
  // Runs after the hand is analysed and before the call, so the danger marks or the plan it writes
  // are in place when somete_leftover reads them.
  std::function<void()> set = [] {};
};

// Most danger cases come in groups on the same hand. One mark from another seat is spared only
// with the spare on. A mark on another code is not spared, nor is seat 1's own mark, and a lone
// honour still counts. Each group isolates one condition of the spare.
TEST_F(AiTest, FoldSometeLeftover) {
  // 11 tiles of characters and bamboos, then what the case adds.
  const leftover_case cases[] = {
      {"no circle, nothing loose", "123m456m789s11s22s+3s", 0, 0},
      {"no circle, a lone honour", "123m456m789s11s22s+1z", 0, 1},
      {"no circle, an honour pair", "123m456m789s112s1z+1z", 0, 0},
      {"... under a tanyao plan", "123m456m789s112s1z+1z", 0, 1,
       [] { seat(1).ai_yaku = AI_YAKU_TANYAO; }},
      {"a run", "123m456m789s11s234p", 0, 0},
      {"a triplet", "123m456m789s11s555p", 0, 0},
      {"four of a rank leave one", "123m456m789s1s5555p", 0, 1},
      {"an inner adjacent pair", "123m456m789s11s5s23p", 0, 0},
      {"1-2 is never removed", "123m456m789s11s5s12p", 0, 1},
      {"8-9 is never removed", "123m456m789s11s5s89p", 0, 1},
      {"a pair", "123m456m789s11s5s55p", 0, 0},
      {"a run then a pair", "123m456m789s23455p", 0, 0},
      {"a loose single", "123m456m789s11s5s19p", 0, 1},
      {"a single another seat reads as dangerous, spared", "123m456m789s11s5s19p", 1, 0,
       [] { seat_yomi[3].kikenhai[11] = 1; }},
      {"... not spared without the spare", "123m456m789s11s5s19p", 0, 1,
       [] { seat_yomi[3].kikenhai[11] = 1; }},
      {"... a danger read on another suit spares nothing", "123m456m789s11s5s19p", 1, 1,
       [] { seat_yomi[3].kikenhai[25] = 1; }},
      {"... the seat's own marks spare nothing", "123m456m789s11s5s19p", 1, 1,
       [] { seat_yomi[1].kikenhai[11] = 1; }},
      {"a lone honour beats the spare", "123m456m789s11s1z19p", 1, 1,
       [] { seat_yomi[3].kikenhai[11] = 1; }},
  };
  for (const leftover_case& c : cases) {
    // Cleared for every case, so marks and plans from the case before cannot carry over.
    reset_table();
    hand(1, c.hand);
    // The analysis comes before the case's tweak, so the tweak sits on top of what the analysis
    // left.
    analyze_for_plan(1);
    c.set();
    EXPECT_EQ(c.want, somete_leftover(1, 1, c.kiken_spare)) << c.name;
  }
}

// The suit is passed directly. Four consecutive single bamboos give 1 with suit 2, but the same
// shape in characters with suit 0 gives 0. A gap, a fifth tile of the suit or a lone honour also
// gives 0.
TEST_F(AiTest, FoldSometeFourRun) {
  struct {
    const char* name;
    const char* hand;
    int32_t suit;
    int32_t want;
  } cases[] = {
      {"four single bamboos in a row", "111m222m333p4567s", 2, 1},
      {"four single characters never count", "111p222p333s4567m", 0, 0},
      {"a gap", "111m222m333p4568s", 2, 0},
      {"five bamboos", "111m222m33p45678s", 2, 0},
      {"a lone honour", "111m222m33p1z4567s", 2, 0},
  };
  for (const auto& c : cases) {
    reset_table();
    hand(1, c.hand);
    analyze_for_plan(1);
    EXPECT_EQ(c.want, somete_four_run(1, c.suit)) << c.name;
  }
  // One case outside the table: the hand of the first case, which alone gives 1, must give 0 once
  // seat 0 holds one danger mark.
  reset_table();
  hand(1, "111m222m333p4567s");
  analyze_for_plan(1);
  seat_yomi[0].kikenhai[27] = 1;
  EXPECT_EQ(0, somete_four_run(1, 2)) << "the high end read as dangerous";
}

// ---- Decisions from the later rows on ----

struct ori_case {
  const char* name;
  std::function<void()> table;
  outcome want;
  // Handed to late_fold as the preparation's tweak. Most cases use it to clear seat 2's flush
  // reading.
  std::function<void()> after_reading = [] {};
};

void check(const ori_case& c) {
  reset_table();
  // The marker is set before the table. An outcome still holding 4242 shows that no row wrote a
  // code, and the quiet cases expect AI_FLAG_PUSH alongside it.
  seat(1).ai_fold_reason = 4242;
  c.table();
  // late_fold prepares the decision and then walks only rows numbered 7000 and up, so the push
  // rules and earlier folds take no part here.
  EXPECT_EQ(c.want, late_fold(1, c.after_reading)) << c.name;
}

// The expected lines are compared whole and in order with the lines gathered for seat 1.
const lines_t RIICHI = {"・他家の立直、オリを前提に打っていく"};
// The same three lines are expected when the meld-value rule folds and when seat 1 is tenpai and
// keeps pushing.
const lines_t MELD_VALUE = {"・他家が副露でドラ3以上、3鳴き以上",
                            "　4翻以上ある、念のためにテンパイしていると考える",
                            "　こちらがテンパイでないのなら、オリを選択"};

// Seat 2 shows two dragon pons and a chi holding the dora (3s shown): a meld value of 3.
void valued_melds() {
  dora("3s");
  melds(2, "pon 5z, pon 6z, chi 4s");
  river(2, "1m 9p");
}
// Clears only seat 2's flush suspicion, so rows that read it see no suspicion on that seat.
void no_flush_read() { seat(2).flush_suspect = 0; }

TEST_F(AiTest, FoldSituationalDecisions) {
  const ori_case cases[] = {
      {"nothing to fire: the mode stays push and the code as it was",
       [] { hand(1, NOTEN); }, {AI_FLAG_PUSH, 4242, {}}},
      {"a riichi folds a hand far from tenpai",
       [] {
         hand(1, NOTEN);
         // The trailing "!" marks the riichi, as in the other riichi set-ups here. The noten hand
         // folds with code 10211.
         river(2, "1z 2z!");
       },
       {AI_FLAG_ORI, 10211, RIICHI}},
      {"a riichi folds a tenpai whose discard is safe from it",
       [] {
         hand(1, TENPAI);
         // Being tenpai does not change the result. With its discard safe from the riichi, the
         // outcome is the same 10211 and lines as in the noten case.
         river(2, "5m 2z!");
       },
       {AI_FLAG_ORI, 10211, RIICHI}},
      {"meld value 3, tenpai: the lines stay, no fold",
       [] {
         hand(1, TENPAI);
         // These are the melds of the folding cases, but seat 1 is tenpai. The lines are written
         // while mode and code keep push and 4242.
         valued_melds();
       },
       {AI_FLAG_PUSH, 4242, MELD_VALUE}},
      {"meld value 3, not tenpai, no deal to come: the fold",
       [] {
         // round(1, 2) leaves no deal to come for seat 1. It is the only difference from the next
         // case, and it decides between 10245 and 10323.
         round(1, 2);
         hand(1, IISHANTEN);
         valued_melds();
       },
       {AI_FLAG_ORI, 10245, MELD_VALUE}, no_flush_read},
      {"meld value 3, not tenpai, a deal to come: the earlier rule",
       [] {
         // With a deal still to come, a row reached first in the walk writes 10323 with two lines
         // of its own, and the meld-value row never decides.
         hand(1, IISHANTEN);
         valued_melds();
       },
       {AI_FLAG_ORI, 10323,
        {"・他家が役牌とドラで3翻以上確定、手牌が悪ければオリる",
         "　対象者が3鳴きしているので、テンパイと考える"}},
       no_flush_read},
  };
  // check resets the table for each case, so the order of the cases does not matter.
  for (const ori_case& c : cases) check(c);
}

// Seat 2 with three melds of circles only; seat 1 two steps from tenpai with loose honours.
TEST_F(AiTest, FoldOneSuitMelds) {
  // This first line is shared by both folding cases. The second line names toitoi or a full flush.
  const lines_t HEAD = {"・2シャンテン以上、他家が3鳴き以上、染めている可能性あり、オリる"};
  // HEAD is taken by value, so each call appends to a copy and HEAD stays one line long for the
  // next case.
  const auto with = [](lines_t lines, const char* more) {
    lines.push_back(more);
    return lines;
  };
  const ori_case cases[] = {
      {"all pons, an honour among the melds: toitoi too",
       [] {
         hand(1, NOTEN);
         // Three pons, one of them an honour: the second line points to toitoi.
         melds(2, "pon 1p, pon 5p, pon 7z");
         river(2, "1m 1s");
       },
       {AI_FLAG_ORI, 10277, with(HEAD, "　副露が全て刻子なので対々和も疑う、複合なら満貫以上になる")},
       no_flush_read},
      {"no honour among the melds: a full flush",
       [] {
         hand(1, NOTEN);
         // Chis and a pon, all in circles with no honour: the second line points to a full flush.
         melds(2, "chi 1p, pon 5p, chi 7p");
         river(2, "1m 1s");
       },
       {AI_FLAG_ORI, 10277, with(HEAD, "　副露に字牌が含まれていない、清一色の可能性もある")},
       no_flush_read},
      {"as many circles discarded as bamboos",
       [] {
         hand(1, NOTEN);
         melds(2, "chi 1p, pon 5p, chi 7p");
         // The extra 9p gives seat 2 one circle discard against one bamboo discard. The rule then
         // no longer fires: push, 4242 and no lines.
         river(2, "1m 1s 9p");
       },
       {AI_FLAG_PUSH, 4242, {}}, no_flush_read},
      {"a chi and an honour: no level",
       [] {
         hand(1, NOTEN);
         // A chi mixed with an honour pon fits neither second line, and the row does not fire.
         melds(2, "chi 1p, pon 5p, pon 7z");
         river(2, "1m 1s");
       },
       {AI_FLAG_PUSH, 4242, {}}, no_flush_read},
      {"the seat collects circles itself",
       [] {
         hand(1, NOTEN);
         melds(2, "chi 1p, pon 5p, chi 7p");
         // The table is the same as in the full-flush case; only the tweak differs.
         river(2, "1m 1s");
       },
       {AI_FLAG_PUSH, 4242, {}},
       [] {
         no_flush_read();
         // Seat 1's own plan, AI_YAKU_SOMETE with ai_yaku_sub 1, is the only change from the
         // full-flush case, and it stops the fold.
         seat(1).ai_yaku = AI_YAKU_SOMETE;
         seat(1).ai_yaku_sub = 1;
       }},
  };
  for (const ori_case& c : cases) check(c);
}

// Seat 2 has closed kans only, holding 3 dora or more, and 10 discards; the deal has passed
// seat 1 (South, seat 2 dealing: seat 2's winds are east and south).
TEST_F(AiTest, FoldDoraClosedKans) {
  // Holds ten discards, each listed honour twice, the same count as the unseen list. Only which
  // tiles seat 2 has shown differs between cases.
  const char* const VALUE_TILES_OUT = "1z 1z 2z 2z 5z 5z 6z 6z 7z 7z";
  const char* const VALUE_TILES_UNSEEN = "1m 2m 3m 4m 5m 6m 7m 8m 9m 1p";
  // Shared opening line of codes 10240, 10241 and 10242.
  const std::string FIRST = "・10巡目以降、他家がドラを暗カンをしている";
  struct dora_kan_case {
    const char* name;
    const char* indicator;
    const char* kan;
    const char* river2;
    outcome want;
  } cases[] = {
      {"a value tile among the kans", "1z", "ankan 2z", VALUE_TILES_UNSEEN,
       {AI_FLAG_ORI, 10240,
        {FIRST, "　役牌が確定している、テンパイの可能性を考え、オリを選択",
         "　オリる場合、対象が下家ならチーされそうな牌も極力捨てない"}}},
      {"a value tile still unseen", "1p", "ankan 2p", VALUE_TILES_UNSEEN,
       {AI_FLAG_ORI, 10241,
        {FIRST, "　役牌が確定している可能性もあり、和了よりオリを選択",
         "　オリる場合、役牌をポンされる可能性がある場合は捨てない"}}},
      {"every value tile out twice, a simple kan", "1p", "ankan 2p", VALUE_TILES_OUT,
       {AI_FLAG_ORI, 10242, {FIRST, "　断ヤオをテンパっている可能性あり、和了よりオリを選択"}}},
      // No code of the three: the later meld-value rule notes the kans and folds.
      {"every value tile out twice, a terminal kan", "9p", "ankan 1p", VALUE_TILES_OUT,
       {AI_FLAG_ORI, 10245,
        {"・他家が副露でドラ3以上、10巡目以降", "　4翻以上ある、念のためにテンパイしていると考える",
         "　こちらがテンパイでないのなら、オリを選択"}}},
  };
  // Unlike check, this loop sets the 4242 marker and the round itself, and every case passes
  // no_flush_read.
  for (const dora_kan_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    round(1, 2);
    dora(c.indicator);
    hand(1, NOTEN);
    // The closed kan is seat 2's only meld. The indicator and the kan tile are what vary between
    // cases.
    melds(2, c.kan);
    river(2, c.river2);
    EXPECT_EQ(c.want, late_fold(1, no_flush_read)) << c.name;
  }
}

// Six melds among the other seats: the first line says why the seat folds.
TEST_F(AiTest, FoldSixMelds) {
  // Shared second line of both folding cases.
  const std::string SECOND = "　誰か1人はテンパイになっている可能性が高い、オリる";
  // Three chis for seat 2 and three for seat 3 make the six melds, while seat 1 stays noten.
  const auto six_chis = [] {
    hand(1, NOTEN);
    melds(2, "chi 1m, chi 4m, chi 7m");
    melds(3, "chi 1s, chi 4s, chi 7s");
  };
  // Each melding seat's chis lie in one suit, so both seats have their flush reading cleared.
  const auto no_flush_reads = [] {
    seat(2).flush_suspect = 0;
    seat(3).flush_suspect = 0;
  };
  const ori_case cases[] = {
      {"a deal to come", six_chis,
       {AI_FLAG_ORI, 10240, {"・親が残っている、他家3人の合計が6鳴き以上、2シャンテン以上", SECOND}},
       no_flush_reads},
      {"first, no deal to come",
       [&] {
         six_chis();
         round(1, 2);
         // 30000 makes seat 1 first. The first line then names the standing instead of the deal to
         // come.
         points(1, 30000);
       },
       {AI_FLAG_ORI, 10240, {"・1位か2位、他家3人の合計が6鳴き以上、2シャンテン以上", SECOND}},
       no_flush_reads},
      {"last, no deal to come",
       [&] {
         six_chis();
         round(1, 2);
         // With seat 0 at 30000 and seat 1 at 20000, seat 1 is last and nothing fires: push, 4242
         // and no lines.
         points(1, 20000);
         points(0, 30000);
       },
       {AI_FLAG_PUSH, 4242, {}}, no_flush_reads},
  };
  for (const ori_case& c : cases) check(c);
}

// ---- Row conditions on a prepared decision (values the table strings cannot set) ----

struct cond_case {
  const char* name;
  // A row condition called on its own, outside the chain.
  bool (*row)(const fold_situation&);
  // Runs before preparation, on the table.
  std::function<void()> table;
  // Runs after preparation and after the analysis values written by check_cond, so it can override
  // those values or set situation fields such as rank.
  std::function<void(fold_situation&)> set;
  bool want;
};

// Seat 1 two steps from tenpai in every form, no yaku aimed at, one dora, five unseen, with
// `discards` of its own, then the case.
void check_cond(const cond_case& c, int32_t discards) {
  // Fifteen discards in a fixed order. The river takes the first `discards` of them, so no case
  // may ask for more than fifteen.
  static const char* const tiles[] = {"9m", "8m", "1p", "9p", "1s", "9s", "6z", "2m",
                                      "8p", "8s", "3p", "6s", "4p", "2p", "7p"};
  reset_table();
  hand(1, NOTEN);
  std::string text;
  // Builds a space-separated river: 3 discards give "9m 8m 1p ".
  for (int32_t i = 0; i < discards; i++) text += std::string(tiles[i]) + " ";
  river(1, text.c_str());
  c.table();
  fold_situation sv = prepare(1);
  // These writes follow prepare, so they replace what the preparation computed. All three forms
  // are set to 2 so that no form leaves the seat nearer to tenpai.
  ai_analysis.shanten_best = ai_analysis.shanten_chiitoi = ai_analysis.shanten_kokushi = 2;
  ai_analysis.dora_own = 1;
  ai_analysis.dora_unseen = 5;
  c.set(sv);
  EXPECT_EQ(c.want, c.row(sv)) << c.name;
}

TEST_F(AiTest, FoldCheapHandConditions) {
  const auto none = [] {};
  // Rank is written directly on the situation. Points still matter to 10454 and 10255: rank 2
  // fails below 30000 and holds once points(1, 30000) is set before preparing.
  const auto top = [](fold_situation& sv) { sv.rank = 1; };
  // Pairs each case with the number of discards seat 1 has made. 10454 holds at 12 and fails at
  // 11.
  const struct {
    cond_case c;
    int32_t discards;
  } cases[] = {
      {{"10454 at 12 discards, first", fold_10454_cheap_far, none, top, true}, 12},
      {{"10454 at 11 discards", fold_10454_cheap_far, none, top, false}, 11},
      {{"10454 second below 30000", fold_10454_cheap_far, none,
        [](fold_situation& sv) { sv.rank = 2; }, false},
       12},
      {{"10454 second with 30000", fold_10454_cheap_far, [] { points(1, 30000); },
        [](fold_situation& sv) { sv.rank = 2; }, true},
       12},
      {{"10454 the dealer", fold_10454_cheap_far, [] { round(0, 1); }, top, false}, 12},
      {{"10454 two dora held", fold_10454_cheap_far, none,
        [](fold_situation& sv) {
          sv.rank = 1;
          // Two dora held fail the row, where one holds it.
          ai_analysis.dora_own = 2;
        },
        false},
       12},
      {{"10454 four dora unseen", fold_10454_cheap_far, none,
        [](fold_situation& sv) {
          sv.rank = 1;
          // Four dora unseen fail the row, where five hold it.
          ai_analysis.dora_unseen = 4;
        },
        false},
       12},
      {{"10454 a yaku aimed at", fold_10454_cheap_far, none,
        [](fold_situation& sv) {
          sv.rank = 1;
          // A yaku plan, here tanyao, fails the row.
          seat(1).ai_yaku = AI_YAKU_TANYAO;
        },
        false},
       12},
      {{"10454 one step from tenpai", fold_10454_cheap_far, none,
        [](fold_situation& sv) {
          sv.rank = 1;
          // Lowering only the seven-pairs count to 1 is enough to fail 10454.
          ai_analysis.shanten_chiitoi = 1;
        },
        false},
       12},
      {{"10455 one step from tenpai at 15", fold_10455_cheap_late, none,
        [](fold_situation& sv) {
          sv.rank = 1;
          // 10455 still holds one step from tenpai at 15 discards; at 14 it fails.
          ai_analysis.shanten_best = 1;
        },
        true},
       15},
      {{"10455 at 14", fold_10455_cheap_late, none, top, false}, 14},
      {{"10256 two dora held still folds", fold_10256_cheap_late_ahead, none,
        [](fold_situation& sv) {
          sv.rank = 2;
          // 10256 holds at rank 2 even with three dora held, where 10454 already fails with two.
          ai_analysis.dora_own = 3;
        },
        true},
       15},
      {{"10256 third below 30000", fold_10256_cheap_late_ahead, none,
        [](fold_situation& sv) { sv.rank = 3; }, false},
       15},
      {{"10255 first below 30000", fold_10255_cheap_30000, none, top, false}, 12},
      {{"10255 second with 30000", fold_10255_cheap_30000, [] { points(1, 30000); },
        [](fold_situation& sv) { sv.rank = 2; }, true},
       12},
  };
  for (const auto& c : cases) check_cond(c.c, c.discards);
}

// Rule 10787: one opponent about whom 29 codes are known safe, the seat two steps away.
TEST_F(AiTest, FoldKnownSafeOpponentCondition) {
  // safe(n) builds a tweak that marks n codes for seat 2, alternating between anpai and passed, so
  // both kinds count toward the total.
  const auto safe = [](int32_t n) {
    return [n](fold_situation&) {
      yomi& y = seat_yomi[2];
      // The same pass zeroes every code before marking it, so marks made earlier never add to n.
      for (int32_t t = 0, marked = 0; t < HAI_CODES; t++) {
        y.anpai[t] = y.passed[t] = 0;
        // Codes that are multiples of ten are never marked. The lowest codes fill first: 1 anpai,
        // 2 passed, 3 anpai, and so on until n are marked.
        if (t % 10 != 0 && t > 0 && marked < n) (marked % 2 == 0 ? y.anpai : y.passed)[t] = 1, marked++;
      }
    };
  };
  const auto none = [] {};
  const cond_case cases[] = {
      {"29 codes, anpai or passed", fold_10787_one_seat_known_safe, none, safe(29), true},
      {"28 codes", fold_10787_one_seat_known_safe, none, safe(28), false},
      {"29 codes of a seat whose melds allow no yaku", fold_10787_one_seat_known_safe, none,
       [&](fold_situation& sv) {
         safe(29)(sv);
         // The same 29 marks, but with yomi_yaku set on seat 2 the row must not hold.
         seat_naki[2].yomi_yaku = 99;
       },
       false},
      {"29 codes, one step from tenpai", fold_10787_one_seat_known_safe, none,
       [&](fold_situation& sv) {
         safe(29)(sv);
         // Lowering only the kokushi count to 1 fails the row.
         ai_analysis.shanten_kokushi = 1;
       },
       false},
  };
  // Every case uses three discards.
  for (const cond_case& c : cases) check_cond(c, 3);
}

}  // namespace
