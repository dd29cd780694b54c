// NOT BUILT YET: the safe-tile rules of the defence chooser's chain. Each function below
// stands in for one stretch of those rules and finds nothing, so the chain reaches its next
// scorer call; until they exist the safety scorer makes every defensive choice. To build a
// stretch, write it in a file of its own (named by what its rules do) and delete its
// stand-in here.
#include "ai/defence/defence_chain.h"

int32_t defence_stage1_sure_safe(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage2_honours(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage2_pairs_and_suji(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage3_walls(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage3_safe_to_all(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage4_one_chance(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage4_give_up(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage5_own_walls(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage5_give_up_tenpai(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_stage5_edges_and_honours(const defence_context&) { return DEFENCE_NEXT; }
int32_t defence_fewest_waits(const defence_context&) { return DEFENCE_NEXT; }
