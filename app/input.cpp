// The program's mouse dispatch: each scene's left click, pointer move and right click go to
// its screen; the match scenes' to game/match_input.h.
#include "app/input.h"

#include "app/menu.h"
#include "app/screen_clicks.h"
#include "app/settings_screens.h"
#include "game/match_input.h"
#include "state/match_state.h"

namespace {

// True for the ten record pages that share one click handler pair; SCENE_SEISEKI_DELETE is not
// among them because it has its own cases below.
bool seiseki_page(int32_t code) {
  switch (code) {
    case SCENE_SEISEKI_MATCH: case SCENE_SEISEKI_RIICHI: case SCENE_SEISEKI_TENPAI:
    case SCENE_SEISEKI_HAIPAI: case SCENE_SEISEKI_YAKU1: case SCENE_SEISEKI_YAKU2:
    case SCENE_SEISEKI_LOCAL_YAKU: case SCENE_SEISEKI_HAN_OYA: case SCENE_SEISEKI_HAN_KO:
    case SCENE_SEISEKI_DORA: return true;
    default: return false;
  }
}

}  // namespace

void input_left_click() {
  // The match gets the click first; when it reports the click as taken, no screen handler runs.
  if (match_left_click()) return;
  const int32_t code = scene_code;
  switch (code) {
    case SCENE_TITLE: title_left_click(); return;
    case SCENE_MENU: menu_left_click(); return;
    case SCENE_RULE: rule_left_click(); return;
    case SCENE_YAKU_ONOFF: yaku_onoff_left_click(); return;
    case SCENE_OPTION: option_left_click(); return;
    case SCENE_SEISEKI_DELETE: seiseki_delete_left_click(); return;
    case SCENE_YAKU_INDEX: yaku_index_left_click(); return;
    case SCENE_LOCAL_YAKU_INDEX: local_yaku_index_left_click(); return;
    // These help pages share one left-click handler.
    case 3100: case 3105: case 3107: case 3161: yaku_help_left_click(); return;
    case SCENE_RULE_HELP: rule_help_index_left_click(); return;
    case 3202: case 3203: case 3204: rule_help_topic_left_click(); return;
    case SCENE_GLOSSARY: glossary_left_click(); return;
    case SCENE_AGARI_CHECKER: agari_checker_left_click(); return;
    default:
      // A code with no case gets to the record pages' handler only when seiseki_page accepts it;
      // any other code ignores the click.
      if (seiseki_page(code)) seiseki_left_click();
      return;
  }
}

void input_mouse_move() {
  // Only the yaku index follows the pointer itself; every other scene passes the move to the
  // match.
  if (scene_code == SCENE_YAKU_INDEX) {
    yaku_index_mouse_move();
    return;
  }
  match_mouse_move();
}

void input_right_click() {
  // As with left clicks, the match may take the right click before any screen sees it.
  if (match_right_click()) return;
  const int32_t code = scene_code;
  switch (code) {
    case SCENE_RULE: rule_right_click(); return;
    case SCENE_YAKU_ONOFF: yaku_onoff_right_click(); return;
    case SCENE_OPTION: option_right_click(); return;
    case SCENE_SEISEKI_DELETE: seiseki_right_click(); return;
    case SCENE_YAKU_INDEX: case SCENE_LOCAL_YAKU_INDEX: case SCENE_GLOSSARY: help_right_click(); return;
    case SCENE_AGARI_CHECKER: agari_checker_right_click(); return;
    default:
      // Record pages are tested before the help ranges 3100-3199 and 3200-3208; a code in neither
      // ignores the click.
      if (seiseki_page(code)) seiseki_right_click();
      else if ((code >= 3100 && code <= 3199) || (code >= 3200 && code <= 3208)) help_right_click();
      return;
  }
}
