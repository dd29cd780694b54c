// The last stretch of the fold's safe-tile rules: walls made of the seat's own copies, the
// give-up at tenpai, edge tiles shielded from two-sided waits, closed-hand honours, and the
// fewest-waits chooser that always finds a tile when anything may go.
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

// Walls completed with the seat's own copies: for c = 4..1 copies of the tile located.
template <class F>
int32_t own_wall_rule(const defence_context& c, F test) {
  // Count passes run from tiles with all four copies located down to one located. level_rule
  // supplies the level passes and the number-tile, non-dora and kikenhai filter inside each count
  // pass.
  for (int32_t n = 4; n >= 1; n--) {
    // The rule test runs only when seen(t) equals n exactly, so each tile is tried in the pass
    // that matches its located count. A 0 from either side means no fit.
    const int32_t got = level_rule(c, [&](int32_t i, int32_t t) { return seen(t) == n ? test(i, t) : 0; });
    // The first pass that writes a choice ends the search. DEFENCE_NEXT comes back only when all
    // four counts find nothing.
    if (got != DEFENCE_NEXT) return got;
  }
  return DEFENCE_NEXT;
}
// The tile d ranks away is all located, though not all on the table.
bool own_wall(int32_t t, int32_t d) { return seen(t, d) == 4 && pub(t, d) < 4; }

// Edge tiles shielded from two-sided waits.
int32_t shielded_edges(const defence_context& c) {
  // Loop order sets the priority: wall thickness m (4 before 3), then distance j from the edge,
  // then copies held n counting down from c.turns_left, then level, then the one-rank test before
  // the either test. For example, with j = 1 a 2 is tested against the 3 (and the 4 under either),
  // and an 8 against the 7 (and the 6). When c.turns_left is below 1, no edge tile is chosen.
  for (int32_t m = 4; m >= 3; m--)
    for (int32_t j = 0; j <= 2; j++)
      for (int32_t n = c.turns_left; n >= 1; n--)
        for (int32_t L = c.level; L <= c.level + 1; L++)
          for (bool either : {false, true}) {
            const hit h = scan(c, [&](int32_t i, int32_t t) {
              // held(t) < n keeps tiles held at least n times, so a tile held often can still
              // match in a later pass with a smaller n.
              if (!plain(c, i, t, L) || !non_red(c, i) || held(t) < n) return 0;
              if (rank(t) == j + 1 &&
                  (seen(t, 1) >= m || (either && seen(t, 2) >= m)))
                return either ? 1860 : 1840;
              if (rank(t) == 9 - j &&
                  (seen(t, -1) >= m || (either && seen(t, -2) >= m)))
                return either ? 1870 : 1850;
              return 0;
            });
            if (h.slot < 0) continue;
            // low separates the 1-2-3 side codes from the 7-8-9 side codes, so the right first
            // line is picked.
            const bool low = h.rule == 1840 || h.rule == 1860;
            const char* first =
                m == 4 ? (low ? "・現物 または 端からスジ牌の間に所在のわかる4枚がある1,2,3"
                              : "・現物 または 端からスジ牌の間に所在のわかる4枚がある7,8,9")
                       : (low ? "・現物 または 端からスジ牌の間に所在のわかる3枚がある1,2,3"
                              : "・現物 または 端からスジ牌の間に所在のわかる3枚がある7,8,9");
            const char* second = m == 4
                                     ? "　両面待ちになっている可能性が残っていないので通しやすい"
                                     : "　両面待ちになっている可能性が塔子1組しか残っていないので通しやすい";
            return choose(c, h.slot, 910 + L, c.dora_guard + h.rule, {first, second});
          }
  return DEFENCE_NEXT;
}

// Rule 840: terminals held three or four times, by how located the neighbours are.
int32_t terminal_sets(const defence_context& c) {
  // Level is outermost here, then the required located count s from 4 down to 0, then triplets
  // before quads... more precisely, held 4 before held 3.
  for (int32_t L = c.level; L <= c.level + 1; L++)
    for (int32_t s = 4; s >= 0; s--)
      for (int32_t n = 4; n >= 3; n--) {
        const hit h = scan(c, [&](int32_t i, int32_t t) {
          // Dora is tested on dora_value directly rather than through non_dora, so dora terminals
          // are skipped whatever c.dora_guard is.
          if (!is_number(t) || after(i) != L || ai_analysis.dora_value[t] != 0 ||
              !kikenhai_free(c.seat, t) || held(t) != n)
            return false;
          // Either inward neighbour with exactly s located fits. For example, with s = 4, a 1 fits
          // when the 2 or the 3 is fully located.
          if (rank(t) == 1) return seen(t, 1) == s || seen(t, 2) == s;
          if (rank(t) == 9) return seen(t, -1) == s || seen(t, -2) == s;
          return false;
        });
        if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + 840);
      }
  return DEFENCE_NEXT;
}

// Rules 860-890: tiles near the edge beside a thin neighbour, while the river is short.
int32_t near_edge_thin(const defence_context& c, bool either) {
  // Unlike shielded_edges, level is the outermost loop here, and there is no wall-thickness loop;
  // the neighbour threshold is fixed at 3.
  for (int32_t L = c.level; L <= c.level + 1; L++)
    for (int32_t n = c.turns_left; n >= 1; n--)
      for (int32_t j = 0; j <= 2; j++) {
        const hit h = scan(c, [&](int32_t i, int32_t t) {
          if (!plain(c, i, t, L) || held(t) < n) return 0;
          if (rank(t) == j + 1 && (seen(t, 1) >= 3 || (either && seen(t, 2) >= 3)))
            return either ? 880 : 860;
          if (rank(t) == 9 - j && (seen(t, -1) >= 3 || (either && seen(t, -2) >= 3)))
            return either ? 890 : 870;
          return 0;
        });
        if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + h.rule);
      }
  return DEFENCE_NEXT;
}

// Reads the same counts as held() for the 1 and 9 of each number suit.
bool holds_terminal() {
  for (int32_t t : {1, 9, 11, 19, 21, 29})
    if (ai_analysis.tehai_count[t] != 0) return true;
  return false;
}

// A single honour with one copy out, in a closed hand that shows no interest in honours.
int32_t closed_hand_honours(const defence_context& c) {
  const int32_t s = c.seat;
  // Only a hand with no open melds is considered.
  if (seat_player[s].naki_open != 0) return DEFENCE_NEXT;
  const hit h = scan(c, [&](int32_t, int32_t t) {
    // The candidate is a single honour with exactly one public copy; dora is again read directly
    // from dora_value.
    return is_honour(t) && held(t) == 1 && pub(t) == 1 && ai_analysis.dora_value[t] == 0 &&
           kikenhai_free(s, t);
  });
  if (h.slot < 0) return DEFENCE_NEXT;
  constexpr const char* REST[] = {"　役もドラも見込めないので、1枚目の字牌は鳴かなかった",
                                  "　七対子の立直などは場に1枚出ている字牌で待つことが結構ある",
                                  "　食いタンの副露に字牌は不要なので、それを狙っての立直",
                                  "　このようなこともあるため、安全かどうかは微妙な牌でもある"};
  const char* tanyao = "・門前、断ヤオ狙い、場に1枚出ている1枚所持の字牌を捨てる";
  const int32_t best = ai_analysis.shanten_best;
  if (ai_analysis.shape_single == 0 && !holds_terminal())
    return choose(c, h.slot, 910, c.dora_guard + 2000, {tanyao, REST[0], REST[1], REST[2], REST[3]});
  if (best <= 2 && !holds_terminal())
    return choose(c, h.slot, 910, c.dora_guard + 2010, {tanyao, REST[0], REST[1], REST[2], REST[3]});
  if (best == 1)
    return choose(c, h.slot, 910, c.dora_guard + 2010,
                  {"・門前、イーシャン、場に1枚出ている1枚所持の字牌を捨てる", REST[0], REST[1],
                   REST[2], REST[3]});
  return DEFENCE_NEXT;
}

}  // namespace

int32_t defence_stage5_own_walls(const defence_context& c) {
  // The 1600-1630 family runs all four count passes before the 1700/1710 family is tried. For
  // example, a 2 fits when the 4 is fully located but not all public.
  if (own_wall_rule(c, [](int32_t, int32_t t) {
        if (rank(t) == 2 && own_wall(t, 2)) return 1600;
        if (rank(t) == 8 && own_wall(t, -2)) return 1610;
        if (rank(t) == 3 && own_wall(t, 1)) return 1620;
        if (rank(t) == 7 && own_wall(t, -1)) return 1630;
        return 0;
      }) != DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  return own_wall_rule(c, [](int32_t, int32_t t) {
    if (rank(t) == 3 && own_wall(t, 2)) return 1700;
    if (rank(t) == 7 && own_wall(t, -2)) return 1710;
    return 0;
  });
}

int32_t defence_stage5_give_up_tenpai(const defence_context& c) {
  // Only at tenpai: DEFENCE_STOP returns without writing a discard slot.
  if (ai_analysis.shanten_best != 0) return DEFENCE_NEXT;
  ai_explain_add(c.seat, "・安全な牌がないため、オリをあきらめてテンパイを維持する");
  return DEFENCE_STOP;
}

int32_t defence_stage5_edges_and_honours(const defence_context& c) {
  if (shielded_edges(c) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (terminal_sets(c) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  // The near-edge rules apply only while the seat's river holds at most 12 tiles. The one-rank
  // form runs before the either form.
  if (seat_kawa[c.seat].count <= 12) {
    if (near_edge_thin(c, false) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
    if (near_edge_thin(c, true) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  }
  return closed_hand_honours(c);
}

// How many ways the tile could still be waited on (lower is safer); empty slots 0.
void defence_wait_scores(int32_t seat, int32_t* score) {
  const int32_t discards = seat_kawa[seat].count;
  const yomi& own = seat_yomi[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = seat_tehai[seat].hai[i];
    score[i] = 0;
    if (!is_tile_code(t)) continue;
    // unseen ranges from 0 to 4.
    const int32_t unseen = 4 - seen(t);
    if (is_honour(t)) {
      // For example, unseen 4 gives 8 + 6 = 14, and unseen 1 gives 2.
      int32_t v = 2 * unseen + 3 * (unseen / 2);
      // From 12 discards on, each extra discard adds 1, plus a bonus by held and public copies. A
      // lone honour with none public gets the largest bonus, +12.
      if (discards >= 12) {
        v += discards - 12;
        const int32_t h = held(t), p = pub(t);
        if (h == 1 && p == 0) v += 12;
        if (h == 1 && p == 1) v += 10;
        if (h == 2 && p == 0) v += 8;
        if (h == 2 && p == 1) v += 5;
        if (h == 3 && p == 0) v += 3;
      }
      score[i] = v;
      continue;
    }
    const int32_t r = rank(t);
    auto more = [t](int32_t a, int32_t b) { return seen(t, a) > seen(t, b) ? seen(t, a) : seen(t, b); };
    int32_t v = 0;
    // Each side term is 4 minus the more-located of its two neighbours. For example, a 5 whose
    // neighbours show 4 seen 1, 6 seen 2 and 3 and 7 seen 0, with one 5 located, scores 2 + 3 + 2
    // + 4 (unseen 3) + 3 (middle rank) = 14.
    if (r >= 2 && r <= 8) v += 4 - more(-1, 1);
    // A side term is dropped when the seat's own anpai holds the tile three ranks away on that
    // side.
    if (r >= 3 && hai_near(own.anpai, t, -3) != 1) v += 4 - more(-2, -1);
    if (r <= 7 && hai_near(own.anpai, t, 3) != 1) v += 4 - more(1, 2);
    v += unseen + unseen / 2;
    if (r >= 4 && r <= 6) v += 3;
    if (r == 3 || r == 7) v += 2;
    if (r == 2 || r == 8) v += 1;
    if (dora(t, -1) > 0 || dora(t, 1) > 0) v += 1;
    if ((r >= 2 && dora(t, -2) > 0) || (r <= 8 && dora(t, 2) > 0)) v += 1;
    for (int32_t k = 1; k < SEATS; k++) {
      const int32_t o = (seat + k) % SEATS;
      if (!in_riichi(o)) continue;
      // Against each riichi opponent, covering both suji sides removes 3, floored at 0, so 14
      // becomes 11. A side whose partner lies beyond the suit counts as covered.
      if ((r >= 7 || anpai_or_passed(o, t, 3)) && (r <= 3 || anpai_or_passed(o, t, -3)))
        v = v >= 3 ? v - 3 : 0;
    }
    score[i] = v;
  }
}

int32_t defence_fewest_waits(const defence_context& c) {
  const int32_t s = c.seat;
  int32_t score[TEHAI_SLOTS];
  defence_wait_scores(s, score);
  const int32_t best = ai_analysis.shanten_best;
  const int32_t flag = seat_player[s].ai_flag;
  // forced covers every flag from AI_FLAG_ORI_NO_CHANCE to AI_FLAG_BETAORI.
  const bool forced = flag >= AI_FLAG_ORI_NO_CHANCE && flag <= AI_FLAG_BETAORI;
  // The priority runs as follows: plan-approved discards first, then level, then the lowest score
  // v, then most copies held, then edge distance j (0 tries 1 and 9, 4 tries the 5), then most
  // public copies, then honours before numbers. Tiles scoring above 25 never match.
  for (bool plan_test : {true, false})
    for (int32_t L = c.level; L <= c.level + 1; L++)
      for (int32_t v = 0; v <= 25; v++)
        for (int32_t n = 4; n >= 1; n--)
          for (int32_t j = 0; j <= 4; j++)
            for (int32_t p = 3; p >= 0; p--)
              for (bool honours : {true, false}) {
                const hit h = scan(c, [&](int32_t i, int32_t t) {
                  if (plan_test && ai_analysis.may_discard[t] != 1) return false;
                  if (ai_analysis.dora_value[t] != 0 || !non_red(c, i)) return false;
                  if (score[i] != v || held(t) != n || pub(t) != p) return false;
                  // The level test is waived when shanten_best is 2 or more. Honours are also
                  // waived under a forced fold.
                  const bool level_ok = after(i) == L || best >= 2;
                  if (honours) return is_honour(t) && (level_ok || forced);
                  return is_number(t) && (rank(t) == j + 1 || rank(t) == 9 - j) && level_ok;
                });
                if (h.slot < 0) continue;
                // The sub code 900 + v records the winning score.
                choose(c, h.slot, 910 + L, 900 + v, {"・他家、全員に対して、受けの少ない牌"});
                if (best == 1 && flag != AI_FLAG_BETAORI)
                  ai_explain_add(s, "　イーシャンテンは、できだけシャンテン数を維持できる牌から選ぶ");
                return DEFENCE_CHOSEN;
              }
  return DEFENCE_NEXT;
}
