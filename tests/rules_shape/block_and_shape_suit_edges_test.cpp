// Rules 530-590 and 770-790 on hands crowded at ranks 1-2 and 8-9 of every suit and at the last
// honours, through every argument their schedule passes: each decision is a held number tile
// the plan lets go, with the rule's own code, and nothing changes when the entries of the codes
// that are no tiles (0, 10, 20, 30) hold garbage, so no window reads them or another suit.
// Run under the sanitizers, this also shows that no read leaves the arrays.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_shape/rules_shape.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

struct rule_call {
  int32_t base;
  std::function<void()> call;
  std::string name;
};

std::vector<rule_call> every_call() {
  std::vector<rule_call> calls;
  auto add = [&](int32_t base, std::string name, std::function<void()> f) {
    calls.push_back({base, std::move(f), std::move(name)});
  };
  for (int32_t j = 0; j <= 1; j++) {
    for (int32_t g = 0; g <= 3; g++) {
      for (int32_t sm = 0; sm <= 6; sm++) {
        for (int32_t e : {1, 2, 3, 5}) {
          auto name = [&](int32_t base) {
            char text[40];
            std::snprintf(text, sizeof text, "%d(%d,%d,%d,%d)", base, j, g, sm, e);
            return std::string(text);
          };
          if (g <= 2 && sm <= 3 && e == 5)
            add(530, name(530), [=] { ai_rule_530_edge_double_toitsu(j, g, sm, e); });
          if (sm <= 3 && e != 3)
            add(540, name(540), [=] { ai_rule_540_four_run_vs_ryankanchan(j, g, sm, e); });
          if (g <= 1 && sm <= 5 && e != 3)
            add(770, name(770), [=] { ai_rule_770_shared_ryanmen_machi(j, g, sm, e); });
          if (g <= 1 && e != 3)
            add(780, name(780), [=] { ai_rule_780_koutsu_ryanmen_compound(j, g, sm, e); });
          if (g <= 1 && (sm == 0 || sm >= 3) && sm <= 5)
            add(790, name(790), [=] { ai_rule_790_koutsu_beside_ukeire(j, g, sm, e); });
        }
      }
      if (g > 1) continue;
      auto name = [&](int32_t base) {
        char text[24];
        std::snprintf(text, sizeof text, "%d(%d,%d)", base, j, g);
        return std::string(text);
      };
      add(550, name(550), [=] { ai_rule_550_single_near_spaced_toitsu(j, g); });
      add(560, name(560), [=] { ai_rule_560_counts_0101310(j, g); });
      add(570, name(570), [=] { ai_rule_570_isolated_five(j, g); });
      add(580, name(580), [=] { ai_rule_580_counts_020110110(j, g); });
      add(590, name(590), [=] { ai_rule_590_isolated_five_toitsu_side(j, g); });
    }
  }
  return calls;
}

// A small fixed generator, so a failing hand can be found again.
struct lcg {
  uint32_t s;
  uint32_t next(uint32_t n) {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) % n;
  }
};

const char SUIT[] = {'m', 'p', 's'};

// Six to eight tiles of suit s, crowded at ranks 1-3 and 7-9, sometimes with a red five.
std::string suit_shape(lcg& r, int32_t s) {
  static const int32_t RANKS[] = {1, 1, 2, 2, 3, 7, 8, 8, 9, 9, 4, 5, 6};
  int32_t count[10] = {};
  const int32_t n = 6 + static_cast<int32_t>(r.next(3));
  for (int32_t placed = 0; placed < n;) {
    const int32_t rank = RANKS[r.next(sizeof RANKS / sizeof RANKS[0])];
    const int32_t copies = 1 + static_cast<int32_t>(r.next(3));
    for (int32_t c = 0; c < copies && placed < n && count[rank] < 4; c++, placed++) count[rank]++;
  }
  std::string h;
  const bool red = count[5] > 0 && r.next(2) == 0;
  for (int32_t rank = 1; rank <= 9; rank++)
    for (int32_t c = 0; c < count[rank]; c++)
      h += static_cast<char>('0' + (rank == 5 && red && c == 0 ? 0 : rank));
  return h + SUIT[s];
}

// Single tiles just across the ends of suit s: the 1 and 2 after its 9 (east and south after
// the bamboos) and the 8 and 9 before its 1.
std::string neighbours_of(int32_t s) {
  std::string h = s < 2 ? std::string("12") + SUIT[s + 1] : std::string("12z");
  if (s > 0) h += std::string("89") + SUIT[s - 1];
  return h;
}

// Garbage in every per-tile entry of a code that is no tile (0 is left where it is used).
void poison_gaps(int32_t v) {
  ai_analysis_record& a = ai_analysis;
  for (int32_t t : {0, 10, 20, 30}) {
    for (int32_t* arr : {a.tehai_count, a.kawa_own, a.dora_value, a.aka_held, a.aka_unseen,
                         a.seen_self, a.aka_seen_self})
      arr[t] = v;
    if (t != 0) seen_public[t] = v;
    seat_yomi[SEAT].anpai[t] = v == 0 ? 0 : 1;
  }
}

// Every occupied slot keeps the best shanten, acceptance and acceptance kinds.
void open_slots() {
  ai_analysis_record& a = ai_analysis;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const bool held = seat_tehai[SEAT].hai[i] != 0;
    a.shanten_after[i] = held ? a.shanten_best : SHANTEN_NOT_COMPUTED;
    a.ukeire_after[i] = held ? ACCEPTANCE : 0;
    a.ukeire_kinds_after[i] = held ? a.ukeire_kinds_best : 0;
  }
}

// What a call leaves: the codes, the tile chosen (not its slot, which other tiles shift) and
// the lines.
struct outcome {
  int32_t reason;
  int32_t sub;
  int32_t tile;
  std::vector<std::string> lines;
  bool operator==(const outcome&) const = default;
};
std::ostream& operator<<(std::ostream& os, const outcome& o) {
  return os << "{" << o.reason << ", " << o.sub << ", tile " << o.tile << ", "
            << o.lines.size() << " lines}";
}

outcome run(const rule_call& c) {
  const decision d = decide(SEAT, c.call);
  return {d.reason, d.sub, d.tile, lines(SEAT)};
}

struct profile {
  int32_t block_count, toitsu_count, shanten, single, penchan, thirteen_open;
};
constexpr profile PROFILES[] = {{5, 1, 1, 0, 1, 1}, {6, 2, 2, 1, 0, 0}, {5, 0, 1, 2, 0, 2},
                                {4, 0, 2, 0, 0, 0}};
const char* const INDICATORS[] = {"", "9m", "8p1s", "4m6z", "4p"};

TEST_F(AiTest, BlockAndShapeRulesAtTheEndsOfEverySuit) {
  const std::vector<rule_call> calls = every_call();
  lcg r{20240611u};
  int32_t decided = 0;
  for (int32_t shape_no = 0; shape_no < 40; shape_no++) {
    for (int32_t s = 0; s < 3; s++) {
      const std::string alone = suit_shape(r, s) + "6z";
      const std::string beside = alone + neighbours_of(s);
      const char* ind = INDICATORS[shape_no % 5];
      for (const profile& p : PROFILES) {
        reset_table();
        dora(ind);
        open_table(alone.c_str());
        ai_analysis_record& a = ai_analysis;
        a.block_count = p.block_count;
        a.toitsu_count = p.toitsu_count;
        a.shape_single = p.single;
        a.shape_penchan = p.penchan;
        a.shape_13_open = p.thirteen_open;
        shanten(p.shanten);
        open_slots();
        const ai_analysis_record analysed = a;
        for (const rule_call& c : calls) {
          // The suit alone.
          ai_analysis = analysed;
          hand(SEAT, alone.c_str());
          open_slots();
          const outcome clean = run(c);
          if (clean.reason != 0) {
            decided++;
            const int32_t t = clean.tile;
            EXPECT_TRUE(t >= 1 && t <= 29 && t % 10 != 0) << c.name << " " << alone;
            EXPECT_EQ(s, t / 10) << c.name << " " << alone;
            EXPECT_TRUE(clean.reason == c.base || clean.reason == c.base + 1)
                << c.name << " " << alone << " " << clean;
          }
          // Garbage in the entries of the codes that are no tiles changes nothing.
          poison_gaps(3);
          const outcome poisoned = run(c);
          poison_gaps(0);
          ASSERT_EQ(clean, poisoned) << c.name << " " << alone << " dora " << ind;
          // Nor do tiles just across the ends of the suit, which the plan keeps.
          hand(SEAT, beside.c_str());
          ai_analysis = analysed;
          for (const tile_spec& t : tiles(neighbours_of(s).c_str())) {
            ai_analysis.tehai_count[t.code]++;
            ai_analysis.may_discard[t.code] = 0;
          }
          open_slots();
          ASSERT_EQ(clean, run(c)) << c.name << " " << beside << " dora " << ind;
        }
      }
    }
  }
  // The sweep reaches decisions, not only early returns.
  EXPECT_GT(decided, 1000);
}

}  // namespace
