// Situational folds, last stretch (no other seat is in riichi by now): the other seats' melds
// (their number, timing, dora and value tiles, a flush or toitoi look), the standing late in
// the South round and at the all-last, and the seat's distance from a win.
#include "ai/policy/fold_late_terms.h"
#include "ai/policy/fold_rules_late.h"

using namespace fold_late;

namespace {

const player& me(const fold_situation& sv) { return seat_player[sv.seat]; }
int32_t turn(const fold_situation& sv) { return fold_own_discards(sv); }

// Counts the other seats whose agari_houki is 0 and that have called at least `melds` times; for
// example, with `melds` 2 and opponents on 2, 3 and 0 melds the result is 2.
int32_t seats_with_melds(const fold_situation& sv, int32_t melds) {
  int32_t n = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const player& q = seat_player[other(sv, k)];
    if (q.agari_houki == 0 && q.naki_count >= melds) n++;
  }
  return n;
}
// True as soon as one other seat has n or more live melds; live_naki counts a seat with
// agari_houki set as 0, so that seat never qualifies.
bool some_live_naki(const fold_situation& sv, int32_t n) {
  for (int32_t k = 1; k < SEATS; k++)
    if (live_naki(other(sv, k)) >= n) return true;
  return false;
}

// The line that says how late o called: 3 melds, 2 from the 8th discard, else 1 from the 10th.
const char* late_call_line(int32_t o, const char* three, const char* two, const char* one) {
  // Only the meld count and the seat's discard count are read, so any seat that has neither
  // exactly 3 melds nor 2 melds from the 8th discard gets the third line.
  if (seat_player[o].naki_count == 3) return three;
  if (seat_player[o].naki_count == 2 && seat_kawa[o].count >= 8) return two;
  return one;
}

// Honour codes are above 30; a number tile is a terminal when its code ends in 1 or 9.
bool terminal_or_honour(int32_t t) { return t > 30 || t % 10 == 1 || t % 10 == 9; }

// Rules 36 and 37: the first opponent (next seat on) with dora or value in its melds,
// called late with at most exactly three melds; -1 when none.
int32_t dora_melds_three(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki != 0) continue;
    // Two dora in the melds suffice alone; otherwise value melds plus dora must reach 3, so one
    // value meld with one dora fails and one value meld with two dora passes.
    if (!(seat_naki[o].dora_count >= 2 || meld_value(o) >= 3)) continue;
    // With three_exact the meld test is n == 3, so a seat with four melds is skipped here.
    if (naki_late(o, true)) return o;
  }
  return -1;
}

}  // namespace

// ---- Meld count rules ----

bool fold_10262_s3_top_noten_melds(const fold_situation& sv) {
  // Every term must hold: South 3, top place, 33,000 or more, no form of the hand tenpai, 12 own
  // discards, 4 or more dora unseen and any opponent with a live meld.
  return south_3() && sv.rank == 1 && ten(sv) >= 33000 && shanten_all_ge(1) && turn(sv) >= 12 &&
         ai_analysis.dora_unseen >= 4 && some_live_naki(sv, 1);
}
bool fold_10230_far_two_seats_melded(const fold_situation& sv) {
  return turn(sv) >= 8 && shanten_all_ge(3) && seats_with_melds(sv, 2) >= 2;
}
bool fold_10231_deal_left_cheap_two_seats_melded(const fold_situation& sv) {
  // The seat's own hand counts as cheap when its aimed yaku is none, tanyao or yakuhai, it has at
  // most one meld, and value sets plus own dora come to at most 1.
  const int32_t y = me(sv).ai_yaku;
  return sv.oya_left == 1 && shanten_all_ge(2) && turn(sv) >= 6 && me(sv).naki_count <= 1 &&
         (y == AI_YAKU_NONE || y == AI_YAKU_TANYAO || y == AI_YAKU_YAKUHAI) &&
         ai_analysis.yakuhai_sets + ai_analysis.dora_own <= 1 && seats_with_melds(sv, 2) >= 2;
}
bool fold_10246_five_melds(const fold_situation& sv) {
  // live_naki_sum adds the live melds of all three opponents, so 2 + 2 + 1 = 5 meets the count.
  return (sv.oya_left == 1 || sv.rank <= 2) && turn(sv) >= 6 && live_naki_sum(sv) >= 5 &&
         shanten_all_ge(2);
}
namespace {
// Shared by both 10240 six-meld rows, which split on oya_left, so at most one of the pair is true
// for a given seat.
bool six_melds_far(const fold_situation& sv) {
  return (sv.oya_left == 1 || sv.rank <= 2) && live_naki_sum(sv) >= 6 && shanten_all_ge(2);
}
}  // namespace
bool fold_10240_six_melds_deal_left(const fold_situation& sv) {
  return six_melds_far(sv) && sv.oya_left == 1;
}
bool fold_10240_six_melds_high(const fold_situation& sv) {
  return six_melds_far(sv) && sv.oya_left != 1;
}
bool fold_10241_top_six_melds(const fold_situation& sv) {
  // At the top the shanten bar is 1, so any hand that is not tenpai folds once the opponents have
  // six live melds.
  return sv.rank == 1 && live_naki_sum(sv) >= 6 && shanten_all_ge(1);
}
bool fold_10433_everybody_two_melds(const fold_situation& sv) {
  // Each opponent needs two live melds; one with agari_houki set counts 0 and stops the rule.
  for (int32_t k = 1; k < SEATS; k++)
    if (live_naki(other(sv, k)) < 2) return false;
  return shanten_all_ge(2);
}
bool fold_10532_two_threats(const fold_situation& sv) {
  return sv.threat_mark_count >= 2 && turn(sv) >= 10 && shanten_all_ge(2);
}

// ---- Meld value rules ----

int32_t fold_10323_meld_value_3(fold_situation& sv) {
  // Rules that return a code pass with FOLD_NEXT; fire sets the flag and the reason, writes its
  // lines and returns FOLD_END.
  if (sv.oya_left != 1 || !shanten_all_ge(1)) return FOLD_NEXT;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    // naki_late without three_exact also accepts four melds.
    if (seat_player[o].agari_houki != 0 || meld_value(o) < 3 || !naki_late(o)) continue;
    const char* first = seat_naki[o].yakuhai_count > 0
                            ? "・他家が役牌とドラで3翻以上確定、手牌が悪ければオリる"
                            : "・他家がドラで3翻以上確定、手牌が悪ければオリる";
    const int32_t n = seat_player[o].naki_count;
    // The second line exists only for 2 or 3 melds; fire skips the nullptr for any other count.
    const char* second = n == 2   ? "　対象者が2鳴き。オリるかオリないかは決めた方がいい"
                         : n == 3 ? "　対象者が3鳴きしているので、テンパイと考える"
                                  : nullptr;
    return fire(sv, AI_FLAG_ORI, 10323, {first, second});
  }
  return FOLD_NEXT;
}
int32_t fold_10673_value_terminal_ankan(fold_situation& sv) {
  if (sv.oya_left != 1 || !shanten_all_ge(1)) return FOLD_NEXT;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    const player& q = seat_player[o];
    const naki& m = seat_naki[o];
    // naki_open 0 with at least one meld leaves only concealed kans, and these must give a value
    // meld and value plus dora of at least 2.
    if (q.naki_open != 0 || q.naki_count < 1 || m.yakuhai_count < 1 || meld_value(o) < 2 ||
        !naki_late(o))
      continue;
    bool yaochuu_ankan = false;
    // At least one of the concealed kans must be of a terminal or honour tile.
    for (int32_t i = 0; i < 4; i++)
      if (m.hai[i] != 0 && m.type[i] == NAKI_ANKAN && terminal_or_honour(m.hai[i]))
        yaochuu_ankan = true;
    if (!yaochuu_ankan) continue;
    return fire(sv, AI_FLAG_ORI, 10673,
                {"・2シャンテン以上、他家が役牌確定、役牌とドラで2翻以上、暗槓あり",
                 late_call_line(o, "　他家が3鳴き、テンパイの可能性を考えオリる",
                                "　他家が8巡目以降の2鳴き、テンパイの可能性を考えオリる",
                                "　他家が10巡目以降の1鳴き、テンパイの可能性を考えオリる"),
                 "　ヤオチュウ牌の暗槓は32符、1つでほぼ1翻と同じ得点になる"});
  }
  return FOLD_NEXT;
}
int32_t fold_10329_dora_melds_late(fold_situation& sv) {
  if (sv.oya_left != 1 || !shanten_all_ge(2)) return FOLD_NEXT;
  // The first opponent in seating order that meets the dora and late-call test supplies the lines.
  const int32_t o = dora_melds_three(sv);
  if (o < 0) return FOLD_NEXT;
  return fire(sv, AI_FLAG_ORI, 10329,
              {late_call_line(o, "・他家の3鳴きはテンパイを疑っていく",
                              "・他家の8巡目以降の2鳴きはテンパイを疑っていく",
                              "・他家の10巡目以降の1鳴きはテンパイを疑っていく"),
               "　鳴きにドラが複数ある場合、手牌が悪いのであれば、オリを選択"});
}
int32_t fold_10529_top_dora_melds_late(fold_situation& sv) {
  // lead_all(sv, 4000) needs the seat's score minus 4,000 above every opponent: 35,000 against
  // 30,000 passes, 34,000 against 30,000 fails.
  if (sv.rank != 1 || ten(sv) < 33000 || !lead_all(sv, 4000) || !shanten_all_ge(2))
    return FOLD_NEXT;
  const int32_t o = dora_melds_three(sv);
  if (o < 0) return FOLD_NEXT;
  return fire(sv, AI_FLAG_ORI, 10529,
              {"・1位、33000点以上、2位と4000点差以上、2シャンテン以上",
               late_call_line(o, "　他家が3鳴きでドラ2以上確定、テンパイの可能性を考えオリる",
                              "　他家が8巡目以降の2鳴きでドラ2以上確定、オリる",
                              "　他家が10巡目以降の1鳴きでドラ2以上確定、オリる")});
}
bool fold_10934_top_three_melds(const fold_situation& sv) {
  return sv.rank == 1 && ten(sv) >= 30000 && some_live_naki(sv, 3) && shanten_all_ge(2);
}

// ---- Meld shape rules ----

bool fold_10625_honour_triplets(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki != 0 || seat_player[o].naki_count < 3) continue;
    int32_t honours = 0;
    for (int32_t i = 0; i < 4; i++)
      if (seat_naki[o].hai[i] > 30 && seat_naki[o].type[i] >= NAKI_PON) honours++;
    if (honours >= 3) return true;
  }
  return false;
}
bool fold_10250_toitoi_four_melds(const fold_situation& sv) {
  // Exactly four melds, at least one value meld or dora in them, and no chi among them.
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki == 0 && seat_player[o].naki_count == 4 && meld_value(o) >= 1 &&
        !meld_has_chi(o))
      return true;
  }
  return false;
}
int32_t fold_10277_one_suit_melds(fold_situation& sv) {
  if (!shanten_all_ge(2)) return FOLD_NEXT;
  const player& p = me(sv);
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == sv.seat || seat_player[o].agari_houki != 0 || seat_player[o].naki_count < 3) continue;
    // Per number suit: m counts melds, c counts chi, d counts the opponent's discards; t / 10 maps
    // 1-9, 11-19 and 21-29 to suits 0, 1 and 2, and honour codes are skipped.
    int32_t m[3] = {}, c[3] = {}, d[3] = {};
    const naki& nk = seat_naki[o];
    for (int32_t i = 0; i < 4; i++) {
      const int32_t t = nk.hai[i];
      if (t < 1 || t > 29) continue;
      m[t / 10]++;
      if (nk.type[i] == NAKI_CHI) c[t / 10]++;
    }
    const kawa& r = seat_kawa[o];
    // At most 32 entries of the discard record are read, whatever count says.
    for (int32_t i = 0; i < r.count && i < 32; i++) {
      const int32_t t = r.furiten_hai[i];
      if (t >= 1 && t <= 29) d[t / 10]++;
    }
    for (int32_t j = 0; j < 3; j++) {
      const int32_t a = (j + 1) % 3, b = (j + 2) % 3;
      // Suit j qualifies when it is the only number suit in the melds and fewer of it were
      // discarded than of each other suit; for example m {3,0,0} with d {1,4,5} passes.
      if (m[j] == 0 || m[a] != 0 || m[b] != 0 || !(d[j] < d[a] && d[j] < d[b])) continue;
      // Each later test overwrites the earlier one, so the last one met stands: 1 for no chi in j,
      // 2 for no honour in any meld slot, 3 when the seat's own value sets plus dora reach 1
      // against the dealer or 2 against anyone else.
      int32_t level = 0;
      if (c[j] == 0) level = 1;
      if (meld_no_honour(o)) level = 2;
      const int32_t own_value = ai_analysis.yakuhai_sets + ai_analysis.dora_own;
      if ((o == oya && own_value >= 1) || (o != oya && own_value >= 2)) level = 3;
      // Any level is dropped when somete_leftover gives 0 for suit j, or when the seat itself is
      // aiming at a flush in that same suit.
      if (level > 0 && (somete_leftover(sv.seat, j, 0) == 0 ||
                        (p.ai_yaku == AI_YAKU_SOMETE && p.ai_yaku_sub == j)))
        level = 0;
      if (level == 0) continue;
      // At level 3 the detail line appears only when the seat holds value sets; otherwise it is
      // nullptr and fire writes the first line alone.
      const char* detail = level == 1   ? "　副露が全て刻子なので対々和も疑う、複合なら満貫以上になる"
                           : level == 2 ? "　副露に字牌が含まれていない、清一色の可能性もある"
                           : ai_analysis.yakuhai_sets > 0
                               ? "　役牌を確定しているので染まっていない可能性も十分ありえる"
                               : nullptr;
      return fire(sv, AI_FLAG_ORI, 10277,
                  {"・2シャンテン以上、他家が3鳴き以上、染めている可能性あり、オリる", detail});
    }
  }
  return FOLD_NEXT;
}

// ---- Dora meld rules ----

bool fold_10320_open_dora_3_late(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    // Needs an open meld, 10 or more discards and three or more dora among the melds.
    if (seat_player[o].agari_houki == 0 && seat_player[o].naki_open > 0 &&
        seat_kawa[o].count >= 10 && seat_naki[o].dora_count >= 3)
      return true;
  }
  return false;
}
bool fold_10321_two_melds_dora_3(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki == 0 && seat_player[o].naki_count >= 2 &&
        seat_kawa[o].count >= 8 && seat_naki[o].dora_count >= 3)
      return true;
  }
  return false;
}
int32_t fold_10240_dora_ankan(fold_situation& sv) {
  constexpr const char* FIRST = "・10巡目以降、他家がドラを暗カンをしている";
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == sv.seat) continue;
    const player& q = seat_player[o];
    const naki& m = seat_naki[o];
    // No open meld, 10 discards and 3 or more dora, so the dora sit in concealed kans.
    if (q.agari_houki != 0 || q.naki_open != 0 || seat_kawa[o].count < 10 || m.dora_count < 3)
      continue;
    // The first opponent that passes the filter gets one of three codes, tested in order: 10240
    // with a value meld, 10241 when any of its value tiles is seen at most once in public, 10242
    // for a tanyao look; an opponent meeting none lets the loop go on.
    if (m.yakuhai_count >= 1)
      return fire(sv, AI_FLAG_ORI, 10240,
                  {FIRST, "　役牌が確定している、テンパイの可能性を考え、オリを選択",
                   "　オリる場合、対象が下家ならチーされそうな牌も極力捨てない"});
    int32_t values[5];
    // policy_yakuhai_list fills five tile codes, each used as an index into seen_public.
    policy_yakuhai_list(o, values);
    bool value_live = false;
    for (int32_t v : values) value_live = value_live || seen_public[v] <= 1;
    if (value_live)
      return fire(sv, AI_FLAG_ORI, 10241,
                  {FIRST, "　役牌が確定している可能性もあり、和了よりオリを選択",
                   "　オリる場合、役牌をポンされる可能性がある場合は捨てない"});
    bool tanyao_look = true;
    for (int32_t i = 0; i < 4; i++) {
      const int32_t t = m.hai[i];
      if (t == 0) continue;
      // Any terminal or honour meld tile, or a chi whose recorded tile ends in 7, rules out the
      // tanyao look.
      if (terminal_or_honour(t) || (m.type[i] == NAKI_CHI && t % 10 == 7)) tanyao_look = false;
    }
    if (tanyao_look)
      return fire(sv, AI_FLAG_ORI, 10242,
                  {FIRST, "　断ヤオをテンパっている可能性あり、和了よりオリを選択"});
  }
  return FOLD_NEXT;
}
bool fold_10240_meld_value_6(const fold_situation& sv) {
  bool big = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki == 0 && meld_value(o) >= 6) big = true;
  }
  // An opponent with value plus dora of 6 or more forces the fold unless the probe holds a tenpai
  // with a yaku, at least 3 tiles of its wait left and 4 or more han.
  if (!big) return false;
  const ai_tenpai_cand& c = t0();
  const bool strong_tenpai = sv.probe_tenpai == 1 && c.hai > 0 && c.yaku_state > 0 &&
                             c.machi_left >= 3 && c.han_max >= 4;
  return !strong_tenpai;
}

// ---- Lead and meld rules ----

bool fold_10441_child_top_18000_melds(const fold_situation& sv) {
  // A non-dealer top seat more than 18,000 ahead of each opponent, 10 own discards, two or more
  // shanten, and two opponents with a live meld.
  return sv.seat != oya && sv.rank == 1 && lead_all(sv, 18000) && turn(sv) >= 10 &&
         shanten_all_ge(2) && seats_with_melds(sv, 1) >= 2;
}
bool fold_10246_dealer_top_18000_melds(const fold_situation& sv) {
  // The dealer version of the rule above needs only one opponent with a live meld.
  return sv.seat == oya && sv.rank == 1 && lead_all(sv, 18000) && turn(sv) >= 10 &&
         shanten_all_ge(2) && some_live_naki(sv, 1);
}
// Writes its lines for every opponent that qualifies; folds only while the seat is not tenpai.
int32_t fold_10245_meld_value_3_noted(fold_situation& sv) {
  // The three lines are written for each qualifying opponent before the shanten test, so a tenpai
  // seat keeps those lines and does not fold.
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == sv.seat) continue;
    const int32_t n = seat_player[o].naki_count;
    const int32_t t = seat_kawa[o].count;
    if (seat_player[o].agari_houki != 0 || meld_value(o) < 3) continue;
    // Timing: three melds at any turn, two melds from the opponent's 6th discard, or any meld
    // count from its 10th.
    if (!(n >= 3 || (t >= 6 && n >= 2) || t >= 10)) continue;
    const char* first = n >= 3               ? "・他家が副露でドラ3以上、3鳴き以上"
                        : (t >= 6 && n >= 2) ? "・他家が副露でドラ3以上、6巡目以降、2鳴き以上"
                                             : "・他家が副露でドラ3以上、10巡目以降";
    ai_explain_add(sv.seat, first);
    ai_explain_add(sv.seat, "　4翻以上ある、念のためにテンパイしていると考える");
    ai_explain_add(sv.seat, "　こちらがテンパイでないのなら、オリを選択");
    if (shanten_all_ge(1)) return fire(sv, AI_FLAG_ORI, 10245, {});
  }
  return FOLD_NEXT;
}
bool fold_10246_east_child_far_melds(const fold_situation& sv) {
  // East round, non-dealer, 12 own discards, at most one own meld and one own dora, two or more
  // shanten and at least 20,000 points.
  if (bakaze != 0 || sv.seat == oya || turn(sv) < 12 || me(sv).naki_count > 1 ||
      ai_analysis.dora_own > 1 || !shanten_all_ge(2) || ten(sv) < 20000)
    return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    // Any live opponent with a non-zero tile in meld slot 1 is enough.
    if (seat_player[o].agari_houki == 0 && seat_naki[o].hai[1] != 0) return true;
  }
  return false;
}
bool fold_10248_threats_no_yaku(const fold_situation& sv) {
  return sv.threat_mark_count >= 2 && ten(sv) >= 20000 && me(sv).ai_yaku == AI_YAKU_NONE &&
         turn(sv) >= 12 && shanten_all_ge(1) && ai_analysis.dora_own <= 1;
}

// ---- South round and all-last rules ----

bool fold_10261_south_dealer_top_24000(const fold_situation& sv) {
  // lead_all_ge allows a tie: 50,000 against 26,000 passes because 50,000 - 24,000 >= 26,000.
  return bakaze >= 1 && sv.seat == oya && sv.rank == 1 && turn(sv) >= 12 &&
         lead_all_ge(sv, 24000) && shanten_all_ge(1);
}
bool fold_10270_s3_top_noten(const fold_situation& sv) {
  return south_3() && ten(sv) >= 33000 && lead_all(sv, 8000) && turn(sv) >= 12 &&
         shanten_all_ge(1);
}
bool fold_10272_s3_top_three_melds(const fold_situation& sv) {
  return south_3() && ten(sv) >= 33000 && lead_all(sv, 8000) && some_live_naki(sv, 3);
}
bool fold_10280_al_dealer_top_12000(const fold_situation& sv) {
  // At the all-last the top dealer folds on lead and turn alone; no shanten test applies.
  return policy_all_last() && sv.seat == oya && turn(sv) >= 10 && sv.rank == 1 &&
         ten(sv) >= 33000 && lead_all(sv, 12000);
}
bool fold_10281_al_second_keeps_place(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat == oya || sv.threat_mark_count < 2 || sv.rank != 2)
    return false;
  // top_far needs some opponent more than 12,000 ahead; clear_of counts live opponents more than
  // 4,000 behind, and exactly two are required.
  bool top_far = false;
  int32_t clear_of = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    // Example: the seat on 28,000 against 41,000, 20,000 and 23,000 gives top_far and clear_of 2.
    if (fold_ten(o) - 12000 > ten(sv)) top_far = true;
    if (seat_player[o].agari_houki == 0 && ten(sv) > fold_ten(o) + 4000) clear_of++;
  }
  return top_far && clear_of == 2;
}
bool fold_10782_al_top_threats(const fold_situation& sv) {
  return policy_all_last() && sv.threat_mark_count >= 2 && sv.rank == 1 && ten(sv) >= 33000 &&
         lead_all(sv, 4000) && shanten_all_ge(1);
}
bool fold_10285_al_dealer_top_noten(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat != oya || sv.rank != 1 || !shanten_all_ge(1) ||
      turn(sv) < 12 || ten(sv) < 33000)
    return false;
  // Every opponent must be under 26,000 for the dealer at the top to fold while not tenpai.
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) >= 26000) return false;
  return true;
}
