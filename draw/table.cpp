/*
 * Draws the match table for one frame by painting layers in a fixed order, each layer covering the
 * ones before it. The hand, meld, river and wall routines take a table_pass, so the shadow pass
 * and the tile pass walk the same layout and each shadow lands under its own tile. Seat 0's hand
 * also gets the AI marks and the acceptance counts, read from the AI's globals. The other hands
 * and every seat's melds are placed from per-seat constants. Everything is read from the match,
 * option and shell globals; nothing here changes them.
 */
#include "draw/table.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/table_center.h"
#include "draw/table_sprite.h"
#include "draw/table_status.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {

// Counts the seat's meld slots that are still empty (tile 0). Each empty slot leaves room for
// three more closed tiles, which pushes the drawn tile further along.
int32_t empty_meld_slots(int32_t seat) {
  int32_t n = 0;
  for (int32_t k = 0; k < 4; k++)
    if (seat_naki[seat].hai[k] == 0) n++;
  return n;
}

// ---- Seat 0's hand -----------------------------------------------------------------------------

// The first slot holding t, preferring one with its red flag set; -1 when none.
int32_t slot_holding(int32_t t, const int32_t marked[TEHAI_SLOTS], bool red_only) {
  const tehai& h = seat_tehai[0];
  // Tile 0 marks an empty slot, so a non-positive tile is refused here instead of being matched
  // against empty slots.
  if (t <= 0) return -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.hai[i] == t && !marked[i] && (!red_only || h.aka[i] == 1)) return i;
  return -1;
}

// Slots that get the AI arrow: the discard hint (not in riichi), or the tiles the suggested
// claim would use. Returns whether the discard hint is shown.
bool human_marks(int32_t marked[TEHAI_SLOTS]) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) marked[i] = 0;
  bool discard_hint = false;
  // The slot comes from the AI and is range-checked before it indexes marked. No discard hint is
  // shown while in riichi.
  if (ai_hint_slot >= 0 && ai_hint_slot < TEHAI_SLOTS && seat_player[0].riichi == 0) {
    marked[ai_hint_slot] = 1;
    discard_hint = true;
  }
  const int32_t h = ai_hint_claim_hai;
  const tehai& hand = seat_tehai[0];
  switch (ai_hint_claim) {
    case CLAIM_CHI: {
      // Offsets of the two hand tiles from the claimed tile for each chi variant. With h = 14,
      // variant 0 uses 15 and 16, variant 1 uses 13 and 15, and variant 2 uses 12 and 13.
      static const int32_t partners[3][2] = {{1, 2}, {-1, 1}, {-2, -1}};
      const int32_t v = ai_hint_claim_variant;
      if (v < 0 || v > 2) break;
      // An empty mark list, so each partner lookup may find any slot. The two partners are
      // different tiles, so they cannot pick the same slot.
      const int32_t none[TEHAI_SLOTS] = {};
      for (int32_t d : partners[v]) {
        int32_t slot = slot_holding(h + d, none, true);
        if (slot < 0) slot = slot_holding(h + d, none, false);
        if (slot >= 0) marked[slot] = 1;
      }
      break;
    }
    case CLAIM_PON: {
      // Pon marks exactly the two slots it would use: a red copy first if there is one, then plain
      // copies until two are marked. A third copy stays unmarked.
      int32_t mine[TEHAI_SLOTS] = {};
      int32_t n = 0;
      const int32_t red = slot_holding(h, mine, true);
      if (red >= 0) {
        mine[red] = 1;
        n++;
      }
      for (int32_t i = 0; i < TEHAI_SLOTS && n < 2; i++)
        if (h != 0 && hand.hai[i] == h && !mine[i]) {
          mine[i] = 1;
          n++;
        }
      for (int32_t i = 0; i < TEHAI_SLOTS; i++)
        if (mine[i]) marked[i] = 1;
      break;
    }
    case CLAIM_KAN:
      // A kan marks every copy of the tile in the hand.
      for (int32_t i = 0; i < TEHAI_SLOTS; i++)
        if (hand.hai[i] == h && h != 0) marked[i] = 1;
      break;
    default:
      break;
  }
  return discard_hint;
}

// An open hand lays every tile down. Otherwise the picked tile (the discard slot or the first chi
// tile) is set apart from the rest: it stands while the other hands are shown and lies while they
// are not. Slot 13 also lies once the hand is laid down.
int32_t human_orientation(int32_t i) {
  const player& p = seat_player[0];
  const tehai& h = seat_tehai[0];
  const bool picked = i == h.discard_slot || i == chi_first_slot;
  if (p.tehai_shown == 1) return HAI_DIR_LARGE_LYING;
  if (option.show_com_tehai == 1 && !picked) return HAI_DIR_LARGE_LYING;
  if (option.show_com_tehai == 0 && picked) return HAI_DIR_LARGE_LYING;
  if (i == 13 && p.tehai_down == 1) return HAI_DIR_LARGE_LYING;
  return HAI_DIR_BOTTOM;
}

// The shadows of the human's hand follow the whole hand's state, not the per-tile highlight.
int32_t human_shadow_orientation(int32_t i) {
  const player& p = seat_player[0];
  if (p.tehai_shown == 1 || option.show_com_tehai == 1) return HAI_DIR_LARGE_LYING;
  if (i == 13 && p.tehai_down == 1) return HAI_DIR_LARGE_LYING;
  return HAI_DIR_BOTTOM;
}

// Digit count used to right-align the counts; any value of 100 or more counts as three digits.
int32_t digits_of(int32_t v) { return v < 10 ? 1 : v < 100 ? 2 : 3; }

void human_hand(table_pass pass) {
  const tehai& h = seat_tehai[0];
  int32_t marked[TEHAI_SLOTS];
  const bool discard_hint = human_marks(marked);
  // When the AI's flag and the hundreds digit of its reason hold these values, the marker's top
  // layer comes from sprite row 192 instead of 160.
  const bool folding_choice =
      seat_player[0].ai_flag / 10 == 1 && (seat_player[0].ai_reason % 1000) / 100 == 9;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (h.hai[i] == 0) continue;
    const int32_t x = tehai_slot_x(i);
    // The shadow pass stops after the shadow, so the counts and markers are drawn once, in the
    // tile pass.
    if (pass == PASS_SHADOWS) {
      draw_hai_shadow(human_shadow_orientation(i), HAI_FACE_LARGE, x, 650);
      continue;
    }
    tile_put(pass, human_orientation(i), HAI_FACE_LARGE, x, 650, h.hai[i], h.aka[i]);
    const int32_t tiles = ai_slot_view[0][SLOT_VIEW_UKEIRE][i];
    const int32_t kinds = ai_slot_view[0][SLOT_VIEW_UKEIRE_KINDS][i];
    // Counts show only with a discard hint, above the tile: tiles at y 604 and kinds at y 621.
    // Each is padded 5 px per missing digit, so 7 starts at x + 14 and 23 at x + 9.
    if (option.show_ukeire == 1 && discard_hint && (tiles > 0 || kinds > 0)) {
      draw_number(x + 4 + 5 * (3 - digits_of(tiles)), 604, tiles, digits_of(tiles));
      draw_number(x + 4 + 5 * (3 - digits_of(kinds)), 621, kinds, digits_of(kinds));
    }
    if (option.show_ai_choice == 1 && marked[i]) {
      // The AND copy cuts the marker's shape into the tile; the OR copy then paints the marker
      // there.
      sheet_copy(SHEET_MARKERS, 130, 176, 16, 16, x + 11, 640, PF_ROP_AND);
      sheet_copy(SHEET_MARKERS, 130, folding_choice ? 192 : 160, 16, 16, x + 11, 640, PF_ROP_OR);
    }
  }
}

// ---- The other seats' hands --------------------------------------------------------------------

void com_hand(table_pass pass, int32_t seat) {
  const player& p = seat_player[seat];
  const tehai& h = seat_tehai[seat];
  // all_up turns every tile face up; up also covers slot 13 of a laid-down hand.
  const bool all_up = option.show_com_tehai == 1 || p.tehai_shown == 1;
  const int32_t e = empty_meld_slots(seat);
  const bool narrow = p.drawn_gap_narrow == 1;
  auto one = [&](int32_t i) {
    if (h.hai[i] == 0) return;
    const bool up_by_down = i == 13 && p.tehai_down == 1;
    const bool up = all_up || up_by_down;
    // A tile up only because the hand is laid down drops onto the table on the win screen.
    const int32_t drop = up_by_down && !all_up && scene_code == SCENE_AGARI ? 13 : 0;
    switch (seat) {
      case 1: {
        const int32_t base = all_up ? 542 : 529;
        // Slots 0-12 step 31 px up the screen. Slot 13 sits one 46-px step (31 when narrow) past
        // the last slot in use, moved 93 px, three tiles, per empty meld slot. Example, hidden
        // wide hand: slot 12 is at 157 and slot 13 at 529 - 46 - 372 = 111. With one meld, slot 9
        // is at 250 and slot 13 at 204.
        const int32_t y = (i < 13 ? base - 31 * i : base - (narrow ? 31 : 46) - 93 * e) + drop;
        // Face-up tiles use the medium face at x 679; hidden ones use the large face at x 701.
        if (up) tile_put(pass, HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, y, h.hai[i], h.aka[i]);
        else tile_put(pass, HAI_DIR_RIGHT, HAI_FACE_LARGE, 701, y, h.hai[i], h.aka[i]);
        return;
      }
      case 2: {
        const int32_t x = i < 13 ? 559 - 31 * i : (narrow ? 528 : 513) - 93 * e;
        tile_put(pass, HAI_DIR_TOP, up ? HAI_FACE_MEDIUM : HAI_FACE_LARGE, x, 0, h.hai[i], h.aka[i]);
        return;
      }
      default: {
        const int32_t base = all_up ? 124 : 111;
        const int32_t y = (i < 13 ? base + 31 * i : base + (narrow ? 31 : 46) + 93 * e) + drop;
        tile_put(pass, HAI_DIR_LEFT, up ? HAI_FACE_MEDIUM : HAI_FACE_LARGE, 2, y, h.hai[i], h.aka[i]);
        return;
      }
    }
  };
  if (seat == 1) {
    // Seat 1's slots run up the screen, so it is drawn from slot 13 down and each lower tile
    // covers the one above it. Seat 3's slots run down the screen, so it is drawn forwards for the
    // same effect.
    for (int32_t i = 13; i >= 0; i--) one(i);
  } else {
    for (int32_t i = 0; i <= 13; i++) one(i);
  }
}

// ---- Melds -------------------------------------------------------------------------------------

enum : int32_t { MP_UPRIGHT, MP_TURNED, MP_PAIR, MP_BACK };

// One of a meld's three positions; a pair holds the outer tile in [0] and the inner in [1].
struct meld_pos {
  // One of the MP_ kinds. The [1] entries are read only for an MP_PAIR; every other kind reads
  // [0].
  int32_t kind;
  int32_t hai[2];
  int32_t aka[2];
  int32_t face[2];
};

bool is_suited_five(int32_t t) { return t < 30 && t % 10 == 5; }

// The positions j = 0, 1, 2 of a meld from the seat's left-hand end. False for an empty slot.
bool meld_positions(int32_t seat, int32_t k, meld_pos pos[3], bool* chi) {
  const naki& nk = seat_naki[seat];
  const int32_t t = nk.hai[k];
  if (t == 0) return false;
  // The called tile takes position p = 2 - cp, so cp 0 puts it at position 2 and cp 2 at position
  // 0.
  int32_t cp = nk.called_pos[k];
  if (cp < 0 || cp > 2) cp = 0;  // a broken record must not index outside the meld
  const int32_t aka = nk.aka[k];
  const int32_t p = 2 - cp;
  // Every position starts upright with the meld's tile in both entries, so pon and kan only change
  // kinds and red flags below.
  for (int32_t j = 0; j < 3; j++) pos[j] = {MP_UPRIGHT, {t, t}, {0, 0}, {HAI_FACE_MEDIUM, HAI_FACE_MEDIUM}};
  *chi = nk.type[k] == NAKI_CHI;
  switch (nk.type[k]) {
    case NAKI_CHI: {
      // The called tile lies at the left, the other two follow in ascending order.
      const int32_t called = t + cp;
      int32_t n = 1;
      pos[0].kind = MP_TURNED;
      pos[0].hai[0] = called;
      for (int32_t d = 0; d < 3; d++)
        if (t + d != called) pos[n++].hai[0] = t + d;
      // A red chi marks whichever position holds the five; three consecutive tiles of one suit
      // hold at most one five.
      if (aka == 1)
        for (int32_t j = 0; j < 3; j++)
          if (is_suited_five(pos[j].hai[0])) pos[j].aka[0] = 1;
      return true;
    }
    case NAKI_PON:
      pos[p].kind = MP_TURNED;
      // aka 1 reddens an upright position (1 when the turned tile is at 0, else 0). aka 2 reddens
      // the turned tile itself.
      if (aka == 1) pos[p == 0 ? 1 : 0].aka[0] = 1;
      if (aka == 2) pos[p].aka[0] = 1;
      return true;
    case NAKI_MINKAN:
    case NAKI_KAKAN_ROBBED:
      pos[p].kind = MP_PAIR;
      if (nk.type[k] == NAKI_KAKAN_ROBBED) pos[p].face[1] = HAI_FACE_PINK;
      if (aka == 1) pos[p == 0 ? 1 : 0].aka[0] = 1;
      if (aka == 2) pos[p].aka[0] = 1;
      // aka 3 reddens the inner tile of the sideways pair.
      if (aka == 3) pos[p].aka[1] = 1;
      return true;
    case NAKI_ANKAN:
    case NAKI_ANKAN_ROBBED:
      // A closed kan shows both ends face down and a face-up pair in the middle.
      pos[0].kind = pos[2].kind = MP_BACK;
      pos[1].kind = MP_PAIR;
      if (nk.type[k] == NAKI_ANKAN_ROBBED) pos[1].face[1] = HAI_FACE_PINK;
      if (aka == 1) pos[1].aka[0] = 1;
      return true;
    // Any other type leaves the slot undrawn.
    default:
      return false;
  }
}

int32_t meld_length(const meld_pos pos[3], bool chi, int32_t seat) {
  int32_t n = 0;
  for (int32_t j = 0; j < 3; j++) {
    // Upright and face-down positions take 31 px; sideways ones take 38 (41 for a chi on seat 1).
    // A pon measures 31 + 31 + 38 = 100.
    if (pos[j].kind == MP_UPRIGHT || pos[j].kind == MP_BACK) n += 31;
    else n += chi && seat == 1 ? 41 : 38;
  }
  return n;
}

void put_pos(table_pass pass, const meld_pos& m, int32_t idx, int32_t o, int32_t x, int32_t y) {
  tile_put(pass, o, m.face[idx], x, y, m.hai[idx], m.aka[idx]);
}

// Seat 0: drawn rightwards from its left edge x.
void meld_seat0(table_pass pass, const meld_pos pos[3], int32_t x) {
  for (int32_t j = 0; j < 3; j++) {
    const meld_pos& m = pos[j];
    switch (m.kind) {
      case MP_UPRIGHT: put_pos(pass, m, 0, HAI_DIR_BOTTOM, x, 667); x += 31; break;
      case MP_BACK: tile_put(pass, HAI_DIR_BOTTOM, HAI_FACE_BACK, x, 667, 0, 0); x += 31; break;
      case MP_TURNED: put_pos(pass, m, 0, HAI_DIR_RIGHT, x, 674); x += 38; break;
      default:
        // The inner tile sits 31 px above the outer one, at y 643 against 674.
        put_pos(pass, m, 1, HAI_DIR_RIGHT, x, 643);
        put_pos(pass, m, 0, HAI_DIR_RIGHT, x, 674);
        x += 38;
        break;
    }
  }
}

// Seat 1: drawn downwards from y, positions 2, 1, 0; returns the cursor after the meld.
int32_t meld_seat1(table_pass pass, const meld_pos pos[3], bool chi, int32_t y) {
  // Positions are drawn 2, 1, 0, so position 0 ends lowest on the screen.
  for (int32_t j = 2; j >= 0; j--) {
    const meld_pos& m = pos[j];
    switch (m.kind) {
      case MP_UPRIGHT: put_pos(pass, m, 0, HAI_DIR_RIGHT, 679, y); y += 31; break;
      case MP_BACK: tile_put(pass, HAI_DIR_RIGHT, HAI_FACE_BACK, 679, y, 0, 0); y += 31; break;
      case MP_TURNED: put_pos(pass, m, 0, HAI_DIR_TOP, 686, y); y += chi ? 41 : 38; break;
      default:
        put_pos(pass, m, 0, HAI_DIR_TOP, 686, y);
        put_pos(pass, m, 1, HAI_DIR_TOP, 655, y);
        y += 38;
        break;
    }
  }
  return y;
}

// Seat 2: drawn leftwards from its right edge x.
void meld_seat2(table_pass pass, const meld_pos pos[3], int32_t x) {
  for (int32_t j = 0; j < 3; j++) {
    const meld_pos& m = pos[j];
    switch (m.kind) {
      // The cursor moves before each tile, so x is the meld's right edge and each new tile's left
      // edge.
      case MP_UPRIGHT: x -= 31; put_pos(pass, m, 0, HAI_DIR_TOP, x, 0); break;
      case MP_BACK: x -= 31; tile_put(pass, HAI_DIR_TOP, HAI_FACE_BACK, x, 0, 0, 0); break;
      case MP_TURNED: x -= 38; put_pos(pass, m, 0, HAI_DIR_LEFT, x, 0); break;
      default:
        x -= 38;
        put_pos(pass, m, 0, HAI_DIR_LEFT, x, 0);
        put_pos(pass, m, 1, HAI_DIR_LEFT, x, 31);
        break;
    }
  }
}

// Seat 3: drawn downwards from y.
void meld_seat3(table_pass pass, const meld_pos pos[3], int32_t y) {
  for (int32_t j = 0; j < 3; j++) {
    const meld_pos& m = pos[j];
    switch (m.kind) {
      case MP_UPRIGHT: put_pos(pass, m, 0, HAI_DIR_LEFT, 2, y); y += 31; break;
      case MP_BACK: tile_put(pass, HAI_DIR_LEFT, HAI_FACE_BACK, 2, y, 0, 0); y += 31; break;
      case MP_TURNED: put_pos(pass, m, 0, HAI_DIR_BOTTOM, 2, y); y += 38; break;
      default:
        put_pos(pass, m, 0, HAI_DIR_BOTTOM, 2, y);
        put_pos(pass, m, 1, HAI_DIR_BOTTOM, 33, y);
        y += 38;
        break;
    }
  }
}

// `lag` frame steps taken off every slide counter (never below 0).
void melds(table_pass pass, int32_t seat, int32_t lag) {
  const naki& nk = seat_naki[seat];
  int32_t slide[4];
  // Each slide counter is lowered by lag and held at 0.
  for (int32_t k = 0; k < 4; k++) slide[k] = nk.slide[k] > lag ? nk.slide[k] - lag : 0;
  meld_pos pos[4][3];
  bool used[4], chi[4];
  for (int32_t k = 0; k < 4; k++) used[k] = meld_positions(seat, k, pos[k], &chi[k]);
  switch (seat) {
    case 0: {
      // Each of the four slots reserves 103 px plus 2 per slide step, leftwards from x 720,
      // whether the slot is used or not. So meld 0 is rightmost and each meld keeps its place.
      // With no slide, melds 0 and 1 start at 617 and 514.
      int32_t x = 720;
      for (int32_t k = 0; k < 4; k++) {
        x -= 103 + 2 * slide[k];
        if (used[k]) meld_seat0(pass, pos[k], x);
      }
      return;
    }
    case 1: {
      int32_t y = 0;
      for (int32_t k = 0; k < 4; k++) {
        // Here the cursor follows what is drawn: 3 px plus the slide before a meld, then its
        // length, then 3 px after. An empty slot takes only 6 px plus its slide.
        y += 3 + 2 * slide[k];
        if (used[k]) y = meld_seat1(pass, pos[k], chi[k], y);
        y += 3;
      }
      return;
    }
    case 2: {
      int32_t x = 0;
      for (int32_t k = 0; k < 4; k++) {
        x += 103 + 2 * slide[k];
        if (used[k]) meld_seat2(pass, pos[k], x);
      }
      return;
    }
    default: {
      // Laid out from the bottom corner upwards, drawn from the top meld down so that a lower
      // meld covers the edge of the one above it.
      int32_t start[4];
      int32_t y = 720;
      for (int32_t k = 0; k < 4; k++) {
        // Trace with no slide: meld 0 starts at 602 and a pon ends at 702. y then drops to 617, so
        // meld 1 starts at 499, 3 px above meld 0. An empty slot moves the next start up by 203
        // px.
        y -= 118 + 2 * slide[k];
        start[k] = y;
        if (used[k]) y += meld_length(pos[k], chi[k], seat);
        y -= 85;
      }
      for (int32_t k = 3; k >= 0; k--)
        if (used[k]) meld_seat3(pass, pos[k], start[k]);
      return;
    }
  }
}

void tehai_layout(table_pass pass, int32_t seat, int32_t lag) {
  if (seat == 0) human_hand(pass);
  else com_hand(pass, seat);
  melds(pass, seat, lag);
}

void tehai_at(int32_t seat, int32_t lag) {
  // A seat outside 0 to SEATS - 1 draws nothing.
  if (seat >= 0 && seat < SEATS) tehai_layout(PASS_TILES, seat, lag);
}

// ---- Side menu ---------------------------------------------------------------------------------

const char* const STATUS_LINES[7] = {
    "〇 C：場の牌 (1 / 7)：非表示",       "〇 C：場の牌 (2 / 7)：全体表示",
    "〇 C：場の牌 (3 / 7)：同巡フリテン", "〇 C：場の牌 (4 / 7)：スジ程度安全",
    "〇 C：場の牌 (5 / 7)：安全牌(役読み)", "〇 C：場の牌 (6 / 7)：危険牌",
    "〇 C：場の牌 (7 / 7)：立直フリテン",
};

// A null text draws no label but still draws the hover mark. Hovering over the 16-px square at the
// line's start draws "●" on top of it.
void menu_line(int32_t x, int32_t y, const char* text) {
  if (text) pf_text(board_surface, x, y, text);
  if (mouse_x >= x && mouse_x <= x + 16 && mouse_y >= y && mouse_y <= y + 16) pf_text(board_surface, x, y, "●");
}

// Any flag value other than 0 or 1 gives null, which leaves the menu line without text.
const char* by_flag(int32_t v, const char* off, const char* on) { return v == 0 ? off : v == 1 ? on : nullptr; }

}  // namespace

// Slots 0-12 stand 37 px apart from x 93. Slot 13 depends on the gap and the empty meld slots: 145
// + 111 × 4 = 589 with no melds, and 478 with one.
int32_t tehai_slot_x(int32_t slot) {
  if (slot < 13) return 93 + 37 * slot;
  return (seat_player[0].drawn_gap_narrow == 1 ? 130 : 145) + 111 * empty_meld_slots(0);
}

void draw_tehai(int32_t seat) { tehai_at(seat, 0); }

void draw_table_shadows() {
  // Every shadow is drawn before any tile, so no shadow falls across a tile.
  for (int32_t seat = 0; seat < SEATS; seat++) tehai_layout(PASS_SHADOWS, seat, 0);
  for (int32_t seat = 0; seat < SEATS; seat++) draw_kawa_shadows(seat);
  for (int32_t side = 0; side < 4; side++) draw_yama_shadows(side);
}

void draw_table_background() {
  // A 10 × 10 grid of 72-px cells covers 720 px square. option.background picks the sheet row;
  // rows are 80 px apart.
  for (int32_t i = 0; i < 10; i++)
    for (int32_t j = 0; j < 10; j++) sheet_copy(SHEET_BACKGROUND, 0, 80 * option.background, 72, 72, 72 * j, 72 * i);
}

void draw_banner() {
  // Widths indexed by banner id; id 0 has none. Banners stand at y 557 when the first button entry
  // is non-zero, and at 607 otherwise.
  static const int32_t width[BANNER_LAST + 1] = {0, 217, 229, 284, 312, 273, 279, 344, 330, 390, 470, 400, 470, 470};
  if (banner_id < 1 || banner_id > BANNER_LAST) return;
  sheet_copy(SHEET_BANNERS, 0, 90 + 30 * banner_id, width[banner_id], 30, 119, button_list[0] != 0 ? 557 : 607);
}

void draw_key_notice() {
  if (key_notice_frames <= 0) return;
  if (key_notice < 0 || key_notice > 7) return;
  // Notices are 30-px sheet rows at x 320; even numbers are 150 px wide and odd ones 135.
  sheet_copy(SHEET_BANNERS, 320, 30 * key_notice, key_notice % 2 == 0 ? 150 : 135, 30, 10, 680);
}

void draw_side_menu() {
  pf_round_rect(board_surface, 20, 20, 330, 330, 10, 10, PF_BLACK, PF_WHITE);
  menu_line(185, 40, "〇 対局終了");
  menu_line(45, 80, "〇 Z：手牌の開閉");
  menu_line(45, 110, "〇 X：牌山の開閉");
  const int32_t mode = option.hai_status_mode;
  // hai_status_mode picks the status line; a mode outside 0-6 leaves only the hover mark.
  menu_line(45, 140, mode >= 0 && mode <= 6 ? STATUS_LINES[mode] : nullptr);
  menu_line(45, 170, by_flag(option.tsumogiri_color, "〇 V：ツモ切り：非表示", "〇 V：ツモ切り：表示"));
  menu_line(45, 200, by_flag(option.show_fu_detail, "〇 B：符計算：非表示", "〇 B：符計算：表示"));
  menu_line(45, 230, by_flag(option.show_ai_choice, "〇 A：AI 捨牌：非表示", "〇 A：AI 捨牌：表示"));
  menu_line(45, 260, by_flag(option.show_ai_explain, "〇 S：AI 説明：非表示", "〇 S：AI 説明：表示"));
  menu_line(45, 290, by_flag(option.show_ukeire, "〇 D：受け入れ牌数：非表示", "〇 D：受け入れ牌数：表示"));
}

void draw_esc_button() {
  // Hidden under the top seat's first meld unless the mouse comes to the corner.
  if (seat_naki[2].hai[0] != 0 && !(mouse_x <= 100 && mouse_y <= 100)) return;
  pf_round_rect(board_surface, 10, 10, 40, 40, 6, 6, PF_BLACK, PF_WHITE);
  pf_text(board_surface, 14, 16, "Esc");
}

void draw_ai_explain(int32_t seat) {
  ai_explain_item items[AI_EXPLAIN_LINES];
  // ai_explain_layout is given the mouse's y, fills items and returns how many of them to print.
  const int32_t n = ai_explain_layout(seat, mouse_y, items);
  for (int32_t i = 0; i < n; i++) pf_text(board_surface, items[i].x, items[i].y, items[i].text);
}

void draw_table() {
  draw_table_background();
  draw_table_shadows();
  draw_open_yama();
  tehai_at(1, 0);
  tehai_at(2, 1);
  tehai_at(3, 2);
  // The far wall sides come after the far hands and before the rivers. Side 0 comes after the
  // rivers but before seat 0's hand, so nearer things cover farther ones.
  draw_yama(2);
  draw_yama(1);
  draw_yama(3);
  // Each river's lag is its seat number, unless the new discard is held; then every river is drawn
  // with its counters unchanged.
  for (int32_t seat = 0; seat < SEATS; seat++) draw_kawa_lagging(seat, kawa_slide_held() ? 0 : seat);
  draw_yama(0);
  tehai_at(0, 3);
  draw_center_panel();
  draw_hai_status_panel();
  // The win-forfeited label takes the banner's lower spot, and the banner is drawn after it, on
  // top.
  if (seat_player[0].agari_houki == 1) sheet_copy(SHEET_BANNERS, 330, 330, 100, 30, 119, 607);
  draw_banner();
  draw_key_notice();
  draw_ai_explain(ai_explain_seat);
  // The menu and the Esc button come last, over everything else.
  if (side_menu_open == 1) draw_side_menu();
  draw_esc_button();
}
