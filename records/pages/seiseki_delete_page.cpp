// Page 2900: deleting every statistic. Its click is the shell's; this draws the page.
#include "draw/choice_line.h"
#include "draw/graphics.h"
#include "records/pages/page_draw.h"
#include "records/pages/seiseki_pages.h"

using namespace seiseki_page;

void scene_seiseki_delete() {
  for (int32_t j = 0; j < 10; j++)
    for (int32_t i = 0; i < 10; i++) sheet_copy(SHEET_WHITE, 0, 0, 72, 72, 72 * i, 72 * j);
  text(210, 180, "対局データを削除できます。");
  text(210, 220, "削除した対局データの復元はできません。");
  text(210, 260, "対局データを削除しますか？");
  if (seiseki_deleted == SEISEKI_DELETE_DONE) {
    text(230, 360, "・ 対局データを削除しました");
  } else {
    text(230, 320, "〇 削除する");
    if (pointer_in_box(230, 320, 320, 336)) text(230, 320, "● 削除する");
    // Nothing was deleted; the line stays for another try.
    if (seiseki_deleted == SEISEKI_DELETE_FAILED) text(230, 360, "・ 対局データを削除できませんでした");
  }
  text(220, 480, "右クリックでメニュー画面に戻ります");
}
