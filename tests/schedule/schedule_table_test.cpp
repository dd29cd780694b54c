// The schedule table against the per-rule figures of the rule folders' interfaces: how many
// times each rule is called and how many arguments it takes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ai/schedule/com_schedule.h"

namespace {

// Every discard rule with the number of calls the schedule makes of it and the number of
// arguments it takes, as each rule folder's interface lists them.
struct listed_rule {
  // Matched by string against the registry's names and the names counted from the table; the
  // tenpai-form chooser is not in this table and is handled on its own in both tests below.
  const char* name;
  // A static figure: each item adds its loop combinations, once more when it names a second rule,
  // and conditions are ignored. A seat for which some items' conditions fail sees fewer calls in a
  // turn.
  int32_t calls;
  // Must equal both the registry line's argc and the argc of every item that names the rule.
  int32_t argc;
};
// A repeated name here would make the size checks fail: the count compared with calls.size() and
// the map built from it in the second test.
const listed_rule LISTED[] = {
    {"ai_rule_100_isolated_suuhai", 76, 5},
    {"ai_rule_110_dead_neighbours", 1, 1},
    {"ai_rule_120_kabe_dead_machi", 11, 3},
    {"ai_rule_130_dead_kanchan_machi", 5, 3},
    {"ai_rule_150_jihai", 30, 4},
    {"ai_rule_160_isolated_four_copies", 3, 1},
    {"ai_rule_180_third_sangenpai", 1, 2},
    {"ai_rule_190_pao_target", 1, 0},
    {"ai_rule_200_drop_penchan", 69, 3},
    {"ai_rule_210_drop_edge_kanchan", 30, 3},
    {"ai_rule_220_counts_12020", 4, 3},
    {"ai_rule_230_drop_edge_from_1123", 8, 3},
    {"ai_rule_240_edge_beside_kanchan", 4, 2},
    {"ai_rule_250_edge_beside_ryanmen", 4, 2},
    {"ai_rule_260_edge_from_1122", 3, 3},
    {"ai_rule_270_edge_from_1223", 6, 3},
    {"ai_rule_280_shape_12335677", 4, 2},
    {"ai_rule_290_penchan_kanchan_block", 3, 3},
    {"ai_rule_300_reduce_toitsu", 16, 2},
    {"ai_rule_310_surplus_toitsu", 37, 4},
    {"ai_rule_320_adjacent_toitsu", 11, 3},
    {"ai_rule_330_toitsu_two_apart", 8, 4},
    {"ai_rule_340_edge_toitsu_beside_shuntsu", 2, 2},
    {"ai_rule_350_toitsu_at_shuntsu_ends", 3, 2},
    {"ai_rule_360_tanyao_break_yaochuu_toitsu", 1, 0},
    {"ai_rule_370_break_dead_toitsu", 1, 0},
    {"ai_rule_380_shuntsu_ryanmen_overlap", 40, 5},
    {"ai_rule_390_ryankanchan_kanchan", 88, 4},
    {"ai_rule_400_edge_toitsu_as_atama", 43, 4},
    {"ai_rule_410_toitsu_kanchan_koutsu", 30, 4},
    {"ai_rule_420_fix_atama", 193, 6},
    {"ai_rule_430_toitsu_in_shuntsu", 54, 4},
    {"ai_rule_440_counts_0102120", 4, 3},
    {"ai_rule_450_three_toitsu_two_apart", 1, 3},
    {"ai_rule_460_counts_0121120", 2, 3},
    {"ai_rule_500_toitsu_ryanmen_compound", 168, 7},
    {"ai_rule_510_five_block_toitsu_kanchan", 6, 2},
    {"ai_rule_520_edge_first_same_ukeire", 10, 4},
    {"ai_rule_530_edge_double_toitsu", 13, 4},
    {"ai_rule_540_four_run_vs_ryankanchan", 19, 4},
    {"ai_rule_550_single_near_spaced_toitsu", 2, 2},
    {"ai_rule_560_counts_0101310", 2, 2},
    {"ai_rule_570_isolated_five", 2, 2},
    {"ai_rule_580_counts_020110110", 3, 2},
    {"ai_rule_590_isolated_five_toitsu_side", 2, 2},
    {"ai_rule_600_kanchan_ryanmen_compound", 19, 4},
    {"ai_rule_610_edge_1124_kanchan", 18, 4},
    {"ai_rule_620_ryankanchan_toitsu_six_blocks", 11, 4},
    {"ai_rule_630_ryankanchan_toitsu", 9, 4},
    {"ai_rule_640_kanchan_chain", 5, 3},
    {"ai_rule_660_counts_0102010", 1, 1},
    {"ai_rule_670_counts_010212100", 6, 3},
    {"ai_rule_700_one_apart_from_shuntsu", 11, 4},
    {"ai_rule_710_counts_0101210", 13, 4},
    {"ai_rule_750_counts_121_drop_middle", 11, 3},
    {"ai_rule_760_nobetan_to_shuntsu", 17, 4},
    {"ai_rule_770_shared_ryanmen_machi", 15, 4},
    {"ai_rule_780_koutsu_ryanmen_compound", 20, 4},
    {"ai_rule_790_koutsu_beside_ukeire", 10, 4},
    {"ai_rule_800_best_ukeire", 36, 3},
    {"ai_rule_810_closed_iishanten_ukeire", 29, 5},
    {"ai_rule_820_closed_four_blocks_edge", 1, 1},
    {"ai_rule_830_iishanten_non_dora", 1, 0},
    {"ai_rule_840_non_dora_terminal", 2, 1},
    {"ai_rule_850_dora_toitsu_as_atama", 1, 2},
    {"ai_defence_choose", 2, 2},
    {"ai_rule_930_tenpai_safe_to_all", 1, 0},
    {"ai_rule_960_tenpai_no_threat_swap", 1, 0},
    {"ai_rule_970_last_draw_quad_tile", 1, 0},
    {"ai_rule_980_mawashi_uchi", 2, 1},
    {"ai_rule_990_ippatsu_safe_swap", 1, 1},
    {"ai_rule_20010_sanshoku_ryankanchan", 1, 2},
    {"ai_rule_20040_sanshoku_pair_run_pair", 2, 2},
    {"ai_rule_20050_sanshoku_taatsu_pair", 1, 2},
    {"ai_rule_20060_sanshoku_211_shape", 1, 0},
    {"ai_rule_20100_sanshoku_target_taatsu_pair", 2, 1},
    {"ai_rule_21010_ittsu_patterns", 3, 2},
    {"ai_rule_21020_ittsu_drop_duplicate", 4, 2},
    {"ai_rule_21040_ittsu_missing_one_paired", 2, 2},
    {"ai_rule_21050_ittsu_missing_one_surplus", 2, 2},
    {"ai_rule_21060_ittsu_missing_two", 2, 2},
    {"ai_rule_21080_ittsu_2_8_shapes", 1, 1},
    {"ai_rule_21200_ittsu_templates", 1, 0},
    {"ai_rule_21230_ittsu_give_up_penchan", 1, 1},
    {"ai_rule_22010_chanta_unconnected", 1, 0},
    {"ai_rule_22020_chanta_terminal_blocks", 1, 0},
    {"ai_rule_22030_chanta_inner_pair_shapes", 1, 0},
    {"ai_rule_22040_chanta_neighbour_counts", 1, 0},
    {"ai_rule_22050_chanta_feasible_suits", 1, 0},
    {"ai_rule_22060_chanta_simple_inner", 1, 0},
    {"ai_rule_22070_chanta_two_with_pair", 1, 0},
    {"ai_rule_22100_chanta_open_dead_terminal", 1, 0},
    {"ai_rule_22110_chanta_open_dead_partner", 1, 0},
    {"ai_rule_22120_chanta_open_no_dora", 1, 0},
    {"ai_rule_22130_chanta_open_after_tenpai_choice", 1, 0},
    {"ai_rule_22140_chanta_safe_passes", 1, 0},
    {"ai_rule_22150_chanta_tenpai_rework", 1, 0},
    {"ai_rule_22160_chanta_drop_4_or_6", 1, 0},
    {"ai_rule_23010_chiitoi_committed", 1, 0},
    {"ai_rule_23020_chiitoi_edge_pairs", 1, 0},
    {"ai_rule_23900_chiitoi_safe_discard", 1, 0},
    {"ai_rule_23910_chiitoi_iishanten_safe", 1, 0},
    {"ai_rule_24020_toitoi_break_choice", 1, 0},
    {"ai_rule_24130_toitoi_after_tenpai_choice", 1, 0},
    {"ai_rule_40020_somete_break_tenpai", 1, 0},
    {"ai_rule_40030_somete_dead_honour_pair", 1, 0},
    {"ai_rule_40100_somete_off_suit", 1, 0},
    {"ai_rule_40200_somete_five_pairs", 1, 0},
    {"ai_rule_4020_lone_yaochuu_five_blocks", 2, 1},
    {"ai_rule_40220_somete_stray_tile", 1, 0},
    {"ai_rule_4040_lone_yaochuu_for_tanyao", 5, 2},
    {"ai_rule_4070_fix_tanyao", 2, 2},
    {"ai_rule_4080_kuitan_yaochuu_pair", 5, 2},
    {"ai_rule_4100_open_drop_yaochuu", 1, 0},
    {"ai_rule_4110_kuitan_dora_shapes", 1, 0},
    {"ai_rule_4120_kuitan_equal_ukeire", 3, 2},
    {"ai_rule_4130_kuitan_commit", 5, 2},
    {"ai_rule_4140_kuitan_tenpai_yaochuu_pair", 1, 0},
    {"ai_rule_4150_kuitan_shape_2344", 1, 2},
    {"ai_rule_4160_kuitan_shape_233345", 1, 2},
    {"ai_rule_4200_tanyao_outer_simples", 1, 1},
    {"ai_rule_5040_pinfu_drop_pair", 1, 0},
    {"ai_rule_5050_pinfu_efficiency", 2, 1},
    {"ai_rule_5060_pinfu_triplet_plus_one", 1, 0},
    {"ai_rule_5070_pinfu_any_draw_shape", 1, 0},
    {"ai_rule_5080_pinfu_drop_penchan_kanchan", 1, 0},
    {"ai_rule_6020_iipeikou_pair_triplet_pair", 1, 1},
    {"ai_rule_6030_iipeikou_plus_one", 1, 1},
    {"ai_rule_6040_iipeikou_gap_tile", 1, 1},
    {"ai_rule_6050_shape_1233", 1, 1},
    {"ai_rule_6060_shape_1122", 2, 2},
    {"ai_rule_61010_nagashi_aim", 1, 0},
    {"ai_rule_70020_kokushi_drop_simples", 1, 0},
    {"ai_rule_7020_yakuhai_single_beside_pair", 1, 1},
    {"ai_rule_7030_yakuhai_single_gap_pair", 1, 1},
    {"ai_rule_70900_kokushi_vs_riichi", 1, 0},
};

// Number of argument tuples an item expands to: the product of its loops' value counts. No loops
// gives 1, and loops of 3, 2 and 2 values give 12. A loop with no values makes the whole item 0.
int32_t combinations(const com_item& it) {
  int32_t n = 1;
  for (int32_t l = 0; l < it.loop_count; l++) n *= it.loop[l].count;
  return n;
}

// Static calls per rule name over the whole table, every condition taken as true.
std::map<std::string, int32_t> static_calls() {
  // Keyed by name, so one rule named by items in several runs gets a single summed total;
  // operator[] starts each new name at 0.
  std::map<std::string, int32_t> calls;
  // Every run is counted, including the pass-only ones, as if each were walked once; the J and K
  // repeats of the walk are not multiplied in here.
  for (const com_run& run : COM_RUNS)
    for (int32_t i = 0; i < run.count; i++) {
      const com_item& it = run.items[i];
      calls[COM_RULE_INFO[it.rule].name] += combinations(it);
      if (it.rule_then != COM_RULE_NONE)
        calls[COM_RULE_INFO[it.rule_then].name] += combinations(it);
    }
  return calls;
}

// True when the operand code appears as a fixed argument or as any loop value. This finds the
// places where the walk would put in its current J or K.
bool names_walk_value(const com_item& it, int16_t op) {
  for (int32_t i = 0; i < it.argc; i++)
    if (it.arg[i] == op) return true;
  // The second value column is read only when var2 is set, so whatever an unused column holds is
  // never taken for the operand.
  for (int32_t l = 0; l < it.loop_count; l++)
    for (int32_t v = 0; v < it.loop[l].count; v++)
      if (it.loop[l].value[v] == op || (it.loop[l].var2 != 0 && it.loop[l].value2[v] == op))
        return true;
  return false;
}

}  // namespace

// The listed per-rule calls must equal the table's, name for name, with nothing called that is
// missing from the list.
TEST(ScheduleTable, CallsPerRuleMatchTheListedFigures) {
  const std::map<std::string, int32_t> calls = static_calls();
  int32_t listed_total = 0;
  for (const listed_rule& r : LISTED) {
    auto found = calls.find(r.name);
    // ASSERT rather than EXPECT, because found->second on the next line would read through an end
    // iterator.
    ASSERT_NE(calls.end(), found) << r.name << " is never called";
    EXPECT_EQ(r.calls, found->second) << r.name;
    listed_total += r.calls;
  }
  // The tenpai-form chooser is called once, at the start of the first section.
  ASSERT_EQ(1, calls.count("ai_tenpai_form_decide"));
  EXPECT_EQ(1, calls.at("ai_tenpai_form_decide"));
  // Together with the per-name check above, equal sizes mean the called names are exactly the
  // listed ones plus the tenpai chooser.
  EXPECT_EQ(std::size(LISTED) + 1, calls.size()) << "a rule outside the listed ones is called";

  int32_t table_total = 0;
  for (const auto& [name, n] : calls) table_total += n;
  // The sum over the map must equal the listed sum plus the chooser's single call.
  EXPECT_EQ(listed_total + 1, table_total);
  // Pins the absolute total. A change to any item's loops or second rule has to update this number
  // as well as the table.
  EXPECT_EQ(1362, table_total);
}

// Checks the registry against the listed argument counts, then each table item against its rule's
// registry line.
TEST(ScheduleTable, EveryRuleTakesItsListedArgumentsAndEveryItemPassesThem) {
  std::map<std::string, int32_t> argc_of;
  for (const listed_rule& r : LISTED) argc_of[r.name] = r.argc;
  // The chooser is called as ai_tenpai_form_decide(0, 0) in the walk, so it takes two arguments.
  argc_of["ai_tenpai_form_decide"] = 2;
  std::set<std::string> names;
  for (int32_t id = 0; id < COM_RULE_COUNT; id++) {
    const com_rule_info& info = COM_RULE_INFO[id];
    // The registry must be indexed by id, since every lookup COM_RULE_INFO[rule] relies on it.
    EXPECT_EQ(id, info.id);
    // insert returns false in .second when the name is already in the set, which flags a duplicate
    // registry line.
    EXPECT_TRUE(names.insert(info.name).second) << "listed twice: " << info.name;
    // Stops before at() on the next line, which throws for a name that is not in the map.
    ASSERT_EQ(1, argc_of.count(info.name)) << info.name;
    EXPECT_EQ(argc_of.at(info.name), info.argc) << info.name;
    EXPECT_NE(nullptr, info.call) << info.name;
  }
  // Each registry name was found in argc_of and all of them are distinct, so equal sizes mean no
  // listed rule lacks a registry line.
  EXPECT_EQ(argc_of.size(), names.size());

  for (const com_run& run : COM_RUNS)
    for (int32_t i = 0; i < run.count; i++) {
      const com_item& it = run.items[i];
      // The walk passes the item's argc values, so they must match what the rule reads.
      EXPECT_EQ(COM_RULE_INFO[it.rule].argc, it.argc) << run.name << " item " << i + 1;
      if (it.rule_then != COM_RULE_NONE) {
        // The second rule shares the item's tuple, so it needs the same argc as the first.
        EXPECT_EQ(COM_RULE_INFO[it.rule_then].argc, it.argc) << run.name << " item " << i + 1;
      }
      // listed_calls is the per-item figure that the walk tests add up for each run. It must be
      // the combinations, doubled when the item names two rules.
      EXPECT_EQ(combinations(it) * (it.rule_then == COM_RULE_NONE ? 1 : 2), it.listed_calls)
          << run.name << " item " << i + 1;
    }
}

// J and K exist only inside the loop, and block B2 passes 0 where block B1 passes K.
TEST(ScheduleTable, PassValuesAppearOnlyWhereTheyExist) {
  // Run names in enum order: two opening sections, block B1's four runs, block B2's five runs, and
  // P4.
  const char* const names[COM_RUN_COUNT] = {"P1",  "P2",  "B1a", "B1b", "B1c", "B1d",
                                            "B2a", "B2b", "B2c", "B2d", "B2e", "P4"};
  for (int32_t run = 0; run < COM_RUN_COUNT; run++) {
    EXPECT_STREQ(names[run], COM_RUNS[run].name);
    // Relies on B1A through B2E being contiguous in the enum, as the name order above requires.
    const bool in_loop = run >= COM_RUN_B1A && run <= COM_RUN_B2E;
    const bool in_b1 = run >= COM_RUN_B1A && run <= COM_RUN_B1D;
    for (int32_t i = 0; i < COM_RUNS[run].count; i++) {
      const com_item& it = COM_RUNS[run].items[i];
      if (!in_loop) {
        // Outside the pass loop there is no J to pass, so no item there may name it.
        EXPECT_FALSE(names_walk_value(it, COM_OP_J)) << names[run] << " " << i + 1;
      }
      if (!in_b1) {
        // Only block B1 is walked under K, so every other run, B2 included, must not name it.
        EXPECT_FALSE(names_walk_value(it, COM_OP_K)) << names[run] << " " << i + 1;
      }
    }
  }
  // Which passes run each block's runs: B1a and B1c only in pass 1, B2b, B2d and B2e only in pass
  // 0, and the rest in both. The walk tests' segment order follows from these values.
  EXPECT_EQ(COM_PASS_1, COM_RUNS[COM_RUN_B1A].passes);
  EXPECT_EQ(COM_PASS_BOTH, COM_RUNS[COM_RUN_B1B].passes);
  EXPECT_EQ(COM_PASS_1, COM_RUNS[COM_RUN_B1C].passes);
  EXPECT_EQ(COM_PASS_BOTH, COM_RUNS[COM_RUN_B1D].passes);
  EXPECT_EQ(COM_PASS_BOTH, COM_RUNS[COM_RUN_B2A].passes);
  EXPECT_EQ(COM_PASS_0, COM_RUNS[COM_RUN_B2B].passes);
  EXPECT_EQ(COM_PASS_BOTH, COM_RUNS[COM_RUN_B2C].passes);
  EXPECT_EQ(COM_PASS_0, COM_RUNS[COM_RUN_B2D].passes);
  EXPECT_EQ(COM_PASS_0, COM_RUNS[COM_RUN_B2E].passes);
}
