// Where no discard rule chose: plays whole matches headless, as selfplay does, and after every
// discard decision that ended in one of the turn controller's fallbacks prints the position in
// the notation of the AI's test table (hand, melds, rivers, dora, round), the seat's plan and
// stance, the tiles its keep filters held back, and its explanation lines, so the situation
// can be set up again in a test. Decisions of a seat already in riichi are left out. The decision is reached through the linker's wrap of
// ai_discard_decide, so the game runs unchanged.
//   selfplay_fallbacks [--all-com] [matches] [first seed]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "state/match_state.h"
#include "tools/selfplay/selfplay.h"

namespace {

uint32_t match_seed = 0;
long long decisions = 0;
long long fallbacks[SEATS] = {};

std::string tile(int32_t code, int32_t aka) {
  if (!is_tile_code(code)) return "?";
  static const char suit[] = "mpsz";
  const int32_t n = code % 10;
  return std::string(1, static_cast<char>('0' + (aka == 1 ? 0 : n))) + suit[code / 10];
}

std::string hand_text(const tehai& h) {
  std::string s;
  for (int32_t i = 0; i < TEHAI_SLOTS - 1; i++)
    if (h.hai[i] != 0) s += tile(h.hai[i], h.aka[i]);
  if (h.hai[TEHAI_SLOTS - 1] != 0) {
    s += '+';
    s += tile(h.hai[TEHAI_SLOTS - 1], h.aka[TEHAI_SLOTS - 1]);
  }
  return s;
}

std::string melds_text(const naki& m) {
  static const char* const kind[] = {"chi", "pon", "minkan", "ankan", "ankan", "kakan"};
  std::string s;
  for (int32_t k = 0; k < 4; k++) {
    if (m.hai[k] == 0) continue;
    if (!s.empty()) s += ", ";
    const int32_t type = m.type[k] >= NAKI_CHI && m.type[k] <= NAKI_KAKAN_ROBBED ? m.type[k] : 0;
    s += std::string(kind[type]) + " " + tile(m.hai[k], m.aka[k]);
  }
  return s;
}

std::string river_text(const kawa& k) {
  std::string s;
  for (int32_t i = 0; i < k.count && i < 32; i++) {
    if (!s.empty()) s += ' ';
    s += tile(k.furiten_hai[i], k.called[i] ? 0 : k.aka[i]);
    if (k.tsumogiri[i]) s += '*';
    if (k.riichi[i]) s += '!';
    if (k.called[i]) s += '^';
  }
  return s;
}

std::string kept_text() {
  std::string s;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && ai_analysis.may_discard[t] != 1) s += tile(t, 0);
  return s;
}

void dump(int32_t seat, const tehai& before) {
  const player& p = seat_player[seat];
  const tehai& h = seat_tehai[seat];
  const int32_t slot = h.discard_slot;
  std::printf("== fallback %d: seed %u seat %d chara %d, round %d dealer %d honba %d, yama_pos %d kans %d\n",
              p.ai_reason, match_seed, seat, p.chara_id, bakaze, oya, honba, yama_pos, kan_count);
  std::printf("  hand \"%s\"  melds \"%s\"  discard slot %d (%s)\n", hand_text(before).c_str(),
              melds_text(seat_naki[seat]).c_str(), slot,
              slot >= 0 && slot < TEHAI_SLOTS ? tile(before.hai[slot], before.aka[slot]).c_str() : "-");
  std::string dora;
  for (int32_t i = 0; i < dora_count && i < 5; i++) dora += tile(yama[130 - 2 * i].hai, yama[130 - 2 * i].aka);
  std::printf("  dora \"%s\"  points %d  ai_flag %d  ai_yaku %d/%d  keep %d/%d  fold reason %d  shanten %d  "
              "kept \"%s\"\n",
              dora.c_str(), p.ten, p.ai_flag, p.ai_yaku, p.ai_yaku_sub, p.ai_keep_id, p.ai_keep_sub,
              p.ai_fold_reason, ai_analysis.shanten_best, kept_text().c_str());
  const ai_analysis_record& a = ai_analysis;
  // The discards that keep the best shanten, with their acceptance and what holds each back
  // from the last general chooser (800): "kept" by a plan or filter, "pair" of a closed hand
  // with five pair kinds.
  std::string keep_best;
  const bool five_pairs = a.toitsu_kinds == 5 && seat_player[seat].naki_count == 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = before.hai[i];
    if (!is_tile_code(t) || a.shanten_after[i] != a.shanten_best) continue;
    keep_best += ' ';
    keep_best += tile(t, before.aka[i]);
    keep_best += ':';
    keep_best += std::to_string(a.ukeire_after[i]);
    if (a.may_discard[t] != 1) keep_best += "(kept)";
    else if (five_pairs && a.tehai_count[t] == 2) keep_best += "(pair)";
  }
  for (int32_t t = 31; t <= 37; t++)
    if (a.may_discard[t] == 1 && a.tehai_count[t] == 1 && a.dora_value[t] == 0)
      keep_best += " [lone honour " + tile(t, 0) + " left to other rules]";
  std::printf("  blocks %d (raw %d)  toitsu %d  kinds %d  yaochuu %d  chiitoi shanten %d  ukeire best %d;"
              " best-shanten discards%s\n",
              a.block_count, a.block_count_raw, a.toitsu_count, a.toitsu_kinds, a.yaochuu_count,
              a.shanten_chiitoi, a.ukeire_best, keep_best.c_str());
  for (int32_t s = 0; s < SEATS; s++) {
    const player& o = seat_player[s];
    std::printf("  seat %d%s%s river \"%s\"", s, o.riichi ? " riichi" : "", o.naki_open ? " open" : "",
                river_text(seat_kawa[s]).c_str());
    if (s != seat && seat_naki[s].hai[0] != 0) std::printf(" melds \"%s\"", melds_text(seat_naki[s]).c_str());
    std::printf("\n");
  }
  for (int32_t i = 1; i < ai_explain_count[seat] && i < AI_EXPLAIN_LINES; i++)
    std::printf("  | %s\n", ai_explain_log[seat][i]);
}

}  // namespace

// ai_discard_decide(int) by its linker name: every call lands in the wrapper, which calls it.
extern "C" void __real__Z17ai_discard_decidei(int32_t seat);
extern "C" void __wrap__Z17ai_discard_decidei(int32_t seat);

extern "C" void __wrap__Z17ai_discard_decidei(int32_t seat) {
  const tehai before = seat >= 0 && seat < SEATS ? seat_tehai[seat] : tehai{};
  // A seat already in riichi (the human's hints) has no rule to run: its fallback says nothing.
  const bool in_riichi = seat >= 0 && seat < SEATS && seat_player[seat].riichi != 0;
  __real__Z17ai_discard_decidei(seat);
  if (seat < 0 || seat >= SEATS || in_riichi) return;
  decisions++;
  const int32_t r = seat_player[seat].ai_reason;
  if (r != AI_REASON_FALLBACK_EDGE && r != AI_REASON_FALLBACK_TSUMOGIRI) return;
  fallbacks[seat]++;
  dump(seat, before);
}

int main(int argc, char** argv) {
  selfplay_options opt;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--all-com") == 0) {
    opt.all_com = true;
    first = 2;
  }
  const long matches = argc > first ? std::strtol(argv[first], nullptr, 10) : 20;
  const unsigned long seed = argc > first + 1 ? std::strtoul(argv[first + 1], nullptr, 10) : 1;
  if (matches <= 0) {
    std::fprintf(stderr, "usage: selfplay_fallbacks [--all-com] [matches] [first seed]\n");
    return 2;
  }
  std::string error;
  if (!selfplay_open(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  selfplay_stats st;
  int rc = 0;
  if (!selfplay_matches(static_cast<uint32_t>(seed), matches, &st, &error, opt,
                        [](uint32_t s) { match_seed = s; })) {
    std::fprintf(stderr, "%s\n", error.c_str());
    rc = 1;
  }
  selfplay_close();
  std::printf("matches %lld  hands %lld  discard decisions %lld  fallbacks by seat %lld %lld %lld %lld\n",
              static_cast<long long>(st.matches), static_cast<long long>(st.hands), decisions, fallbacks[0],
              fallbacks[1], fallbacks[2], fallbacks[3]);
  return rc;
}
