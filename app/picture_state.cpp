#include "app/picture_state.h"

#include <cstring>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/suit_pattern.h"
#include "draw/table_status.h"
#include "records/data_file.h"
#include "records/pages/seiseki_pages.h"
#include "records/seiseki.h"
#include "state/checker_state.h"
#include "state/help_state.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/tiles.h"
#include "state/sound_requests.h"
#include "state/yaku.h"

struct picture_state_copy {
  bool valid = false;
  std::vector<unsigned char> bytes;
};

namespace {

// What the pictures read besides the records: the seconds each time limit shows now (-1 for
// none), and
// whether the statistics wait for a save that failed (the match page says so).
struct derived_values {
  int32_t discard_seconds;
  int32_t naki_seconds;
  int32_t seiseki_unsaved;
};
derived_values derived;

void derive() {
  derived.discard_seconds = time_limit_seconds_shown(TIME_LIMIT_DISCARD);
  derived.naki_seconds = time_limit_seconds_shown(TIME_LIMIT_NAKI);
  derived.seiseki_unsaved = data_file_unsaved(DATA_FILE_SEISEKI);
}

struct region {
  const char* name;
  const void* at;
  size_t size;
};

#define MJ_REGION(x) region{#x, &(x), sizeof(x)}

// Every record a drawing reads. The rate of frames is not among them: the frame draws it over
// the board itself, when its value changes.
const region kRegions[] = {
    // The match.
    MJ_REGION(seat_player), MJ_REGION(seat_kawa), MJ_REGION(yama), MJ_REGION(agari),
    MJ_REGION(final_standings), MJ_REGION(bakaze), MJ_REGION(oya), MJ_REGION(chiicha), MJ_REGION(honba),
    MJ_REGION(kyoutaku), MJ_REGION(dora_count), MJ_REGION(ura_dora_count), MJ_REGION(kan_count),
    MJ_REGION(kan_is_ankan), MJ_REGION(kyoku_interrupted), MJ_REGION(match_over), MJ_REGION(yama_pos),
    MJ_REGION(yama_break_seat), MJ_REGION(yama_break), MJ_REGION(dice), MJ_REGION(dice_face),
    MJ_REGION(dice_rot), MJ_REGION(deal_step), MJ_REGION(yama_turn_offset), MJ_REGION(current_seat),
    MJ_REGION(transit_hai), MJ_REGION(transit_aka), MJ_REGION(agari_later), MJ_REGION(chankan),
    MJ_REGION(kan_hai), MJ_REGION(kan_aka), MJ_REGION(kan_is_kakan), MJ_REGION(rinshan),
    MJ_REGION(scene_code), MJ_REGION(scene_step), MJ_REGION(scene_delay), MJ_REGION(scene_return),
    MJ_REGION(panel_visible), MJ_REGION(button_list), MJ_REGION(button_hover), MJ_REGION(banner_id),
    MJ_REGION(banner_frames), MJ_REGION(score_hover_frames), MJ_REGION(riichi_candidates),
    MJ_REGION(kan_candidates), MJ_REGION(chi_partner), MJ_REGION(chi_first_slot), MJ_REGION(ai_hint_slot),
    MJ_REGION(ai_hint_claim), MJ_REGION(ai_hint_claim_variant), MJ_REGION(ai_hint_claim_hai),
    MJ_REGION(decision_start_clock), MJ_REGION(side_menu_open), MJ_REGION(seat_tehai), MJ_REGION(seat_naki),
    // The AI's hints, reading and explanations.
    MJ_REGION(ai_slot_view), MJ_REGION(ai_explain_log), MJ_REGION(seat_yomi),
    // The scorer's results.
    MJ_REGION(agari_eval), MJ_REGION(yaku_flags), MJ_REGION(agari_han), MJ_REGION(agari_fu), MJ_REGION(fu_raw),
    MJ_REGION(fu_items), MJ_REGION(agari_limit), MJ_REGION(agari_ten),
    // Settings and the shell.
    MJ_REGION(option), MJ_REGION(rule), MJ_REGION(window_settings), MJ_REGION(yaku_table), MJ_REGION(mouse_x),
    MJ_REGION(mouse_y), MJ_REGION(key_notice), MJ_REGION(key_notice_frames), MJ_REGION(ai_explain_seat),
    // The screens outside a match.
    MJ_REGION(suit_pattern_count), MJ_REGION(suit_pattern_done), MJ_REGION(seiseki), MJ_REGION(seiseki_riichi),
    MJ_REGION(seiseki_view_chara), MJ_REGION(seiseki_deleted), MJ_REGION(help_page), MJ_REGION(help_hover_yaku),
    MJ_REGION(agari_checker), MJ_REGION(agari_checker_tehai), MJ_REGION(agari_checker_hai_used),
    // Derived from the clock.
    MJ_REGION(derived),
};

// What no picture reads and no drawing may write: the sounds asked for and the AI's analysis.
// Compared only when a frame checks its drawing.
const region kWatched[] = {MJ_REGION(se_request), MJ_REGION(voice_request), MJ_REGION(ai_analysis)};

#undef MJ_REGION

// The name of the first region of [begin, end) whose bytes differ from those at `at`, "" when
// none does; `at` is left past the list.
const char* first_differing(const region* begin, const region* end, const unsigned char*& at) {
  for (const region* r = begin; r != end; r++) {
    if (std::memcmp(at, r->at, r->size) != 0) return r->name;
    at += r->size;
  }
  return "";
}

void copy_regions(const region* begin, const region* end, unsigned char*& at) {
  for (const region* r = begin; r != end; r++) {
    std::memcpy(at, r->at, r->size);
    at += r->size;
  }
}

size_t total_size() {
  size_t n = 0;
  for (const region& r : kRegions) n += r.size;
  for (const region& r : kWatched) n += r.size;
  return n;
}

}  // namespace

bool picture_state_differs(const picture_state_copy& copy) {
  if (!copy.valid) return true;
  derive();
  const unsigned char* at = copy.bytes.data();
  return *first_differing(std::begin(kRegions), std::end(kRegions), at) != '\0';
}

void picture_state_take(picture_state_copy& copy) {
  derive();
  copy.bytes.resize(total_size());
  unsigned char* at = copy.bytes.data();
  copy_regions(std::begin(kRegions), std::end(kRegions), at);
  copy_regions(std::begin(kWatched), std::end(kWatched), at);
  copy.valid = true;
}

void picture_state_forget(picture_state_copy& copy) { copy.valid = false; }

picture_state_copy* picture_state_copy_new() { return new picture_state_copy; }

const char* picture_state_first_difference(const picture_state_copy& copy) {
  if (!copy.valid) return "(no copy)";
  derive();
  const unsigned char* at = copy.bytes.data();
  const char* pictured = first_differing(std::begin(kRegions), std::end(kRegions), at);
  return *pictured ? pictured : first_differing(std::begin(kWatched), std::end(kWatched), at);
}
