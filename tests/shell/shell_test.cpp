// Start-up, the frame, the sound players and the shut-down, on the headless driver.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/settings_screens.h"
#include "game/human.h"
#include "game/result_scenes.h"
#include "game/scene_deal.h"
#include "game/scene_discard.h"
#include "game/scene_turn.h"
#include "learn/checker.h"
#include "records/data_file.h"
#include "draw/draw.h"
#include "app/frame.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "app/shell.h"
#include "app/shell_sound.h"
#include "state/shell_state.h"
#include "app/shell_trace.h"
#include "core/agari.h"
#include "core/random.h"
#include "core/suit_pattern.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/hand_text.h"

namespace fs = std::filesystem;

namespace {

using Steps = std::vector<std::string>;

// Clears seat 0's hand and its calls, marks no pending discard, and fills tiles from the text;
// codes beyond the fourteenth are dropped.
void set_human_hand(const char* text) {
  std::memset(&seat_tehai[0], 0, sizeof(tehai));
  std::memset(&seat_naki[0], 0, sizeof(naki));
  seat_tehai[0].discard_slot = DISCARD_NONE;
  const std::vector<int32_t> codes = hand_codes(text);
  for (size_t i = 0; i < codes.size() && i < 14; i++) seat_tehai[0].hai[i] = codes[i];
}

// The wait list as a vector, for direct comparison with expected codes.
std::vector<int32_t> machi() { return std::vector<int32_t>(machi_list, machi_list + machi_count); }

// The loaded image pointer of an effect, the value the headless driver records for each sound
// played.
const uint8_t* se_image(int32_t id) { return se_wav[id]; }

// ---- Start-up ----

using Startup = ShellTest;

TEST_F(Startup, OpensTheCaptionedWindowOnTheMenuWithEverySoundInMemory) {
  open();
  EXPECT_EQ("ポロンカ　ver0.90　＜SDL2版＞", pf_headless_caption());
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(0, window_settings.clean_exit);
  EXPECT_EQ(0, fullscreen_active);
  EXPECT_EQ(1, fullscreen_available);
  ASSERT_NE(nullptr, board_surface);
  for (int32_t i = 0; i < SE_COUNT; i++) {
    const std::string path = (root_ / SE_FILES[i]).string();
    ASSERT_NE(nullptr, se_wav[i]) << path;
    EXPECT_EQ(fs::file_size(path), se_wav_bytes[i]) << path;
    // The loaded image holds one zero byte past the last byte of the file.
    EXPECT_EQ(0, se_wav[i][se_wav_bytes[i]]) << "the image ends in a zero byte";
    EXPECT_EQ(0, std::memcmp(se_wav[i], "RIFF", 4));
  }
  for (int32_t i = 0; i < VOICE_COUNT; i++) {
    ASSERT_NE(nullptr, voice_wav[i]) << VOICE_FILES[i];
    EXPECT_EQ(fs::file_size(root_ / VOICE_FILES[i]), voice_wav_bytes[i]);
  }
  // Each is decoded for playing, once, here.
  for (int32_t i = 0; i < SE_COUNT; i++) EXPECT_GT(se_sound[i], 0) << SE_FILES[i];
  for (int32_t i = 0; i < VOICE_COUNT; i++) EXPECT_GT(voice_sound[i], 0) << VOICE_FILES[i];
  // The pattern table is ready for the evaluators.
  set_human_hand("123m456p789s1122z");
  // Seat 0 with 13 tiles; the exact two waits only come out if the pattern table was loaded at
  // start-up.
  machi_calc(0, 13);
  EXPECT_EQ((std::vector<int32_t>{31, 32}), machi());
}

TEST_F(Startup, TheMenuIsTheWindowsPictureBeforeTheFirstFrame) {
  // Counted before open(), so the rise shows that start-up rendered the menu's text.
  const int64_t at_start = pf_text_render_count();
  open();
  EXPECT_GT(pf_text_render_count(), at_start);
  EXPECT_EQ(1, pf_headless_present_count()) << "the window shows its picture at once";
  EXPECT_EQ(1, frame_draw_count());
  const int64_t prepared = pf_text_render_count();
  frame();
  EXPECT_EQ(1, pf_headless_present_count()) << "nothing changed since";
  EXPECT_EQ(1, frame_draw_count());
  // The menu's lines were all rendered during start-up.
  EXPECT_EQ(prepared, pf_text_render_count()) << "the first frame renders no line";
  // And it shows the menu: the top-left line's circle is ink on the white board.
  int32_t ink = 0;
  // A 16 x 16 patch from (180, 170); more than 10 non-white pixels means something is drawn there.
  for (int32_t y = 170; y < 186; y++)
    for (int32_t x = 180; x < 196; x++) ink += pf_pixel(board_surface, x, y) != PF_WHITE;
  EXPECT_GT(ink, 10);
}

TEST_F(Startup, WithoutAWholePatternTableTheFirstSceneBuildsIt) {
  struct Case {
    const char* what;
    size_t bytes;  // 0 = no file
  };
  // The table is either absent or 4096 zero bytes, too short to be whole.
  for (const Case& c : {Case{"missing", 0}, Case{"short", 4096}}) {
    SCOPED_TRACE(c.what);
    leave_out("data/hai.dat");
    if (c.bytes) {
      std::vector<unsigned char> part(c.bytes, 0);
      write_data("hai.dat", part.data(), part.size());
    }
    // Non-zero counters show that start-up sets them back to zero itself.
    suit_pattern_candidate = 7;
    suit_pattern_count = 8;
    suit_pattern_done = 1;
    // On the first pass no run is open yet; restart handles both cases.
    restart();
    EXPECT_EQ(SCENE_DATA_BUILD, scene_code);
    EXPECT_EQ(0, suit_pattern_candidate);
    EXPECT_EQ(0, suit_pattern_count);
    EXPECT_EQ(0, suit_pattern_done);
    // Its frames never recompute waits from the table being built.
    frame();
    // One frame of the build scene presents once and never calls machi_calc.
    EXPECT_EQ(0, trace_count("machi_calc"));
    EXPECT_EQ(1, trace_count("present"));
  }
}

TEST_F(Startup, SeedsTheRandomGeneratorFromTheTime) {
  // A fixed seed first, so an unseeded start-up would be caught.
  mj_srand(1);  // what a test would have left
  const auto before = static_cast<uint32_t>(std::time(nullptr));
  open();
  const auto after = static_cast<uint32_t>(std::time(nullptr));
  std::vector<int32_t> drawn;
  for (int i = 0; i < 4; i++) drawn.push_back(mj_rand());
  // Seeded with the time of some second the start-up took, however slow the machine.
  bool matched = false;
  // Usually one or two candidate seconds; matching the first four draws of any of them is enough.
  for (uint32_t seed = before; seed <= after; seed++) {
    mj_srand(seed);
    std::vector<int32_t> expected;
    for (int i = 0; i < 4; i++) expected.push_back(mj_rand());
    matched = matched || expected == drawn;
  }
  EXPECT_TRUE(matched);
}

TEST_F(Startup, AMissingSoundFileEndsTheProgramWithTheMessageBoxAndNoWindow) {
  leave_out("wave/dora.wav");
  // Start-up stops there: the data files after the sounds are not read.
  option_record shown = OPTION_DEFAULTS;
  shown.show_fps = 1;
  write_data("option.dat", &shown, sizeof shown);
  // Captures stderr so the terminal message can be checked as well as the message box.
  testing::internal::CaptureStderr();
  EXPECT_EQ(-1, shell_program());
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_EQ("エラーにより強制終了します", pf_headless_messages()[0].caption);
  EXPECT_EQ("wavファイルが正しく読み込めませんでした", pf_headless_messages()[0].text);
  // Also on the terminal: which file, and the message itself.
  EXPECT_NE(std::string::npos, said.find("wave/dora.wav")) << said;
  EXPECT_NE(std::string::npos, said.find("エラーにより強制終了します: wavファイルが正しく読み込めませんでした\n")) << said;
  EXPECT_FALSE(pf_headless_window_shown());
  EXPECT_EQ(0, pf_headless_present_count());
  EXPECT_EQ(0, option.show_fps);
  EXPECT_TRUE(window_file().empty()) << "nothing was saved";
  // Nothing is left in memory.
  for (uint8_t* image : se_wav) EXPECT_EQ(nullptr, image);
  for (uint8_t* image : voice_wav) EXPECT_EQ(nullptr, image);
  EXPECT_EQ(nullptr, board_surface);
}

TEST_F(Startup, AVoiceFileThatCannotBeOpenedEndsItToo) {
  leave_out("voice/char1_ten.wav");
  // A dangling link: the name exists in voice/ but opening it fails.
  fs::create_symlink(root_ / "nowhere.wav", root_ / "voice" / "char1_ten.wav");
  EXPECT_EQ(-1, shell_program());
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_FALSE(pf_headless_window_shown());
}

// A plain test with its own temporary file, not the shell fixture.
TEST(SoundFile, ImageIsTheWholeFileAndAZeroByte) {
  const fs::path path = fs::temp_directory_path() / ("mj_shell_wav_" + std::to_string(getpid()));
  {
    std::ofstream out(path, std::ios::binary);
    out << "RIFFabc";
  }
  EXPECT_EQ(7, file_size(path.string().c_str()));
  // Preset to 99 so the test sees the loader overwrite it.
  size_t bytes = 99;
  uint8_t* image = load_wav_file(path.string().c_str(), &bytes);
  ASSERT_NE(nullptr, image);
  EXPECT_EQ(7u, bytes);
  // Eight bytes: the seven from the file and the appended zero.
  EXPECT_EQ(0, std::memcmp(image, "RIFFabc", 8));  // the terminating zero included
  delete[] image;
  fs::remove(path);
  // After removal, file_size reports -1, and the loader returns null with a size of 0.
  EXPECT_EQ(-1, file_size(path.string().c_str()));
  EXPECT_EQ(nullptr, load_wav_file(path.string().c_str(), &bytes));
  EXPECT_EQ(0u, bytes);
}

// ---- The frame ----

class Frame : public ShellTest {
 protected:
  // A scene tick that records its step and asks for one cut effect and a ron voice for seat 2.
  static void requests() {
    shell_trace("tick");
    se_request[SE_CUT] = 1;
    voice_request[2] = CALLOUT_RON;
  }
  // Paints the whole board in one colour that later tests look for.
  static void fills() {
    shell_trace("picture");
    pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, 0x204060);
  }
  // The tick moves the program back to the menu.
  static void leaves_the_match() {
    shell_trace("tick");
    scene_code = SCENE_MENU;
  }
  static constexpr scene_parts kRequestsAndFills = {requests, fills, false};
};

TEST_F(Frame, RunsHandlerWaitsRateTheStartsEffectsThenVoices) {
  open();
  option.show_fps = 1;
  scene_code = SCENE_TURN;
  frame_test_scene(SCENE_TURN, kRequestsAndFills);
  set_human_hand("123m456p789s1122z");
  // Emptied first, so the expected waits can only come from this frame's recomputation.
  machi_count = 0;
  const int64_t presents = pf_headless_present_count();
  frame();
  // The order is the scene's tick, its drawing, the waits, the rate, the present, then effects and
  // voices.
  EXPECT_EQ((Steps{"scene", "tick", "draw", "picture", "machi_calc", "fps", "present", "effects", "voices"}), trace());
  EXPECT_EQ((std::vector<int32_t>{31, 32}), machi());
  EXPECT_EQ(presents + 1, pf_headless_present_count());
  EXPECT_EQ(board_surface, pf_headless_presented());
  ASSERT_EQ(2u, pf_headless_sounds().size());
  EXPECT_EQ(se_image(SE_CUT), pf_headless_sounds()[0].image);
  // Voice images are indexed by callout code minus one.
  EXPECT_EQ(voice_wav[CALLOUT_RON - 1], pf_headless_sounds()[1].image) << "the voice is heard";
  // Requests are cleared once their sound starts.
  EXPECT_EQ(0, se_request[SE_CUT]);
  EXPECT_EQ(0, voice_request[2]);
}

TEST_F(Frame, WaitsFollowTheSceneTheHandlerLeft) {
  open();
  scene_code = SCENE_TURN;
  frame_test_scene(SCENE_TURN, {leaves_the_match, nullptr, false});
  // Having left the match, the frame computes no waits and presents nothing.
  frame();
  EXPECT_EQ((Steps{"scene", "tick", "effects", "voices"}), trace()) << "the window shows its board already";

  // A match code without a handler still recomputes the waits, and draws nothing: the board,
  // not changed by the frame, is not presented again.
  trace().clear();
  frame_test_scene(-1, {});
  // A known colour on the board reveals any redraw.
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, 0x123456);
  // A code with no handler, which the frame still treats as a match scene.
  scene_code = 1500;
  frame();
  EXPECT_EQ((Steps{"machi_calc", "effects", "voices"}), trace());
  EXPECT_EQ(0x123456u, pf_pixel(board_surface, 0, 0)) << "the previous board stays";
  EXPECT_EQ(0x123456u, pf_pixel(board_surface, 719, 719));
}

TEST_F(Frame, TheTableHoldsTheScenesThatExist) {
  const struct {
    int32_t code;
    scene_handler handler;
  } rows[] = {
      {SCENE_DATA_BUILD, scene_data_build}, {SCENE_MENU, scene_menu},   {SCENE_OPTION, scene_option},
      {SCENE_DEAL, scene_deal},             {SCENE_TURN, scene_turn},   {SCENE_DISCARD, scene_discard},
      {SCENE_AGARI, scene_agari},           {SCENE_MATCH_END, scene_match_end},
      {SCENE_HUMAN_TURN, scene_human_turn}, {SCENE_HUMAN_CLAIM, scene_human_claim},
      {SCENE_HUMAN_PON_SELECT, scene_human_pon_select}, {SCENE_AGARI_CHECKER, scene_agari_checker},
  };
  // Each scene code maps to its handler function.
  for (const auto& row : rows) EXPECT_EQ(row.handler, scene_handler_of(row.code)) << row.code;
  // The title is never current at a frame; a code whose scene is not built draws nothing.
  for (int32_t code : {int32_t(SCENE_TITLE), int32_t(1234)}) {
    EXPECT_EQ(nullptr, scene_handler_of(code)) << code;
  }
}

TEST_F(Frame, RateIsDrawnTopRightAndCountsOnlyFramesThatShowIt) {
  open();
  option.show_fps = 1;
  // Each frame advances the virtual clock by 10 ms, so 100 frames end at 1000 ms with no rate yet.
  for (int i = 0; i < 100; i++) frame();  // up to 1000 ms
  EXPECT_EQ(0, fps_value);
  frame();  // 1010 ms: 101 frames
  // 101 frames over 1010 ms gives 100 per second.
  EXPECT_EQ(100, fps_value);
  EXPECT_EQ(1010, fps_last_clock);
  EXPECT_EQ(101, fps_last_frames);
  const pf_surface* digits = sheet(SHEET_DIGITS);
  // The three digits of 100 sit 10 pixels apart from x = 685, each a 10 x 15 cell copied from
  // column 10 * digit of the digit sheet.
  for (int32_t i = 0; i < 3; i++) {
    const int32_t digit = i == 0 ? 1 : 0;
    for (int32_t y = 0; y < 15; y++)
      for (int32_t x = 0; x < 10; x++)
        ASSERT_EQ(pf_pixel(digits, 10 * digit + x, y), pf_pixel(board_surface, 685 + 10 * i + x, y)) << i;
  }
  // Switched off, the counter stands still; back on, it averages over the time since the
  // last update, counting only the frames that showed it.
  option.show_fps = 0;
  for (int i = 0; i < 50; i++) frame();
  // The 50 frames run while it is off leave the count at 101.
  EXPECT_EQ(101, fps_frame_count);
  option.show_fps = 1;
  for (int i = 0; i < 50; i++) frame();  // up to 2010 ms
  EXPECT_EQ(100, fps_value);
  frame();  // 2020 ms: 51 frames in 1010 ms
  // At 2020 ms: 152 - 101 = 51 shown frames over 1010 ms, which truncates to 50.
  EXPECT_EQ(50, fps_value);
}

TEST_F(Frame, FullScreenShowsTheBoardOnBlackAtX280) {
  open();
  scene_code = SCENE_TURN;
  frame_test_scene(SCENE_TURN, kRequestsAndFills);
  // Alt with Enter switches to full screen.
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(1, fullscreen_active);
  frame();
  EXPECT_EQ(screen_surface, pf_headless_presented());
  // The 720-wide board covers columns 280 to 999; columns 279 and 1000 stay black.
  EXPECT_EQ(0u, pf_pixel(screen_surface, 279, 300));
  EXPECT_EQ(0x204060u, pf_pixel(screen_surface, 280, 300));
  EXPECT_EQ(0x204060u, pf_pixel(screen_surface, 999, 719));
  EXPECT_EQ(0u, pf_pixel(screen_surface, 1000, 0));
}

// ---- Sound ----

using Sound = ShellTest;

// A cut and a dora reveal requested in the same frame.
TEST_F(Sound, ADiscardAndADoraRevealInOneFrameLeaveTheDoraSound) {
  open();
  se_request[SE_CUT] = 1;
  se_request[SE_DORA] = 1;
  frame();
  const auto& sounds = pf_headless_sounds();
  ASSERT_EQ(2u, sounds.size());
  EXPECT_EQ(se_image(SE_CUT), sounds[0].image);
  EXPECT_TRUE(sounds[0].cut);
  // The cut sound ends the instant it starts, and the dora sound keeps playing.
  EXPECT_EQ(sounds[0].start_ms, sounds[0].end_ms) << "cut the moment it started";
  EXPECT_EQ(se_image(SE_DORA), sounds[1].image);
  EXPECT_FALSE(sounds[1].cut);
  EXPECT_EQ(se_image(SE_DORA), pf_headless_sound_playing());
}

TEST_F(Sound, PlayingDecodesNothing) {
  open();
  // With the header of every image spoilt after the start-up, the sounds still play.
  std::vector<std::vector<uint8_t>> kept;
  // Effect headers go into kept first, followed by the voice headers, in that order.
  for (uint8_t* image : se_wav) {
    kept.emplace_back(image, image + 4);
    std::memcpy(image, "JUNK", 4);
  }
  for (uint8_t* image : voice_wav) {
    kept.emplace_back(image, image + 4);
    std::memcpy(image, "JUNK", 4);
  }
  se_request[SE_SELECT] = 1;
  voice_request[2] = CALLOUT_PON;
  frame();
  const auto& sounds = pf_headless_sounds();
  ASSERT_EQ(2u, sounds.size());
  EXPECT_EQ(se_image(SE_SELECT), sounds[0].image);
  EXPECT_EQ(voice_wav[CALLOUT_PON - 1], sounds[1].image);
  EXPECT_GT(sounds[1].length_ms, 0);
  // The original headers are restored before the test ends.
  for (size_t i = 0; i < SE_COUNT; i++) std::memcpy(se_wav[i], kept[i].data(), 4);
  for (size_t i = 0; i < VOICE_COUNT; i++) std::memcpy(voice_wav[i], kept[SE_COUNT + i].data(), 4);
}

// Effects and voices are both switched off before any request is made.
TEST_F(Sound, EffectsSwitchedOffWaitAndStartInOneBurst) {
  open();
  option.sound_effect = 0;
  option.voice = 0;
  se_request[SE_CUT] = 1;
  frame();
  se_request[SE_OPEN] = 1;
  se_request[SE_NAKI] = 1;
  voice_request[1] = CALLOUT_PON;
  frame();
  frame();
  EXPECT_TRUE(pf_headless_sounds().empty());
  // The effect request stays pending while effects are off.
  EXPECT_EQ(1, se_request[SE_CUT]);
  EXPECT_EQ(CALLOUT_PON, voice_request[1]) << "a voice stays pending while voices are off";

  option.sound_effect = 1;
  // Effects are back on while voices stay off, so only the three effects start.
  frame();
  const auto& sounds = pf_headless_sounds();
  ASSERT_EQ(3u, sounds.size());
  EXPECT_EQ(se_image(SE_CUT), sounds[0].image);
  EXPECT_EQ(se_image(SE_OPEN), sounds[1].image);
  EXPECT_EQ(se_image(SE_NAKI), sounds[2].image);
  EXPECT_EQ(sounds[0].start_ms, sounds[2].start_ms) << "in the same frame";
  for (int32_t id = 0; id < SE_COUNT; id++) EXPECT_EQ(0, se_request[id]);
  frame();
  // The voice is still pending and still off, so nothing further starts.
  EXPECT_EQ(3u, pf_headless_sounds().size()) << "nothing is left to play";
}

TEST_F(Sound, TheHighestSeatsVoiceIsHeardAndOnlyCodesOneToEightPlay) {
  open();
  voice_request[0] = CALLOUT_RIICHI;
  voice_request[3] = CALLOUT_TENPAI;
  // No voice file exists for this code, so it is neither played nor cleared.
  voice_request[1] = CALLOUT_PAO;  // no voice for it
  frame();
  const auto& sounds = pf_headless_sounds();
  ASSERT_EQ(2u, sounds.size());
  // Played in seat order, seat 0 first and then seat 3.
  EXPECT_EQ(voice_wav[CALLOUT_RIICHI - 1], sounds[0].image);
  EXPECT_EQ(voice_wav[CALLOUT_TENPAI - 1], sounds[1].image);
  EXPECT_EQ(0, voice_request[0]);
  EXPECT_EQ(0, voice_request[3]);
  EXPECT_EQ(CALLOUT_PAO, voice_request[1]);
}

// ---- Shut-down ----

using Shutdown = ShellTest;

TEST_F(Shutdown, SavesTheWindowOnceAndIgnoresEverythingAfter) {
  write_window_file(40, 50, 0, 1);
  open();
  pf_window_move(70, 80);
  close();
  EXPECT_TRUE(shell_finished());
  EXPECT_EQ(1, trace_count("shutdown"));
  // The moved position is saved, along with the full-screen and clean-exit fields.
  EXPECT_EQ((std::vector<int32_t>{70, 80, 0, 1}), window_file());
  EXPECT_EQ(nullptr, board_surface);
  EXPECT_EQ(nullptr, se_wav[0]);
  EXPECT_EQ(0, se_sound[0]);
  EXPECT_EQ(0, voice_sound[VOICE_COUNT - 1]);

  // Whatever comes next runs nothing: no second save, no frame.
  write_window_file(1, 2, 0, 0);
  quit_requested = 1;
  const int64_t presents = pf_headless_present_count();
  // Five event kinds, each with fields that would otherwise trigger a key or click handler.
  for (int32_t type : {PF_EVENT_CLOSE, PF_EVENT_FRAME, PF_EVENT_KEY_DOWN, PF_EVENT_MOVE_END, PF_EVENT_MOUSE_DOWN}) {
    pf_event ev{};
    ev.type = type;
    ev.button = PF_BUTTON_LEFT;
    ev.key = PF_KEY_ESCAPE;
    send(ev);
  }
  EXPECT_EQ(1, trace_count("shutdown"));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 0, 0}), window_file());
  EXPECT_EQ(presents, pf_headless_present_count());
}

// What the shut-down's first step found: the window still on screen or not, and window.dat.
bool shown_at_shutdown = true;
std::vector<char> file_at_shutdown;
fs::path window_dat_path;
// Ignores every step but the shut-down; there it records whether the window is shown and what
// window.dat holds.
void note_shutdown(const char* step) {
  if (std::string(step) != "shutdown") return;
  shown_at_shutdown = pf_headless_window_shown();
  std::ifstream in(window_dat_path, std::ios::binary);
  file_at_shutdown.assign(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Shutdown, TheWindowLeavesTheScreenBeforeAnythingIsSaved) {
  write_window_file(40, 50, 0, 1);
  open();
  pf_window_move(70, 80);
  window_dat_path = root_ / "data" / "window.dat";
  const std::vector<unsigned char> before = read_data("window.dat");
  // Replaces the fixture's hook, so no step is added to trace() from here on.
  shell_trace_hook = note_shutdown;
  close();
  EXPECT_FALSE(shown_at_shutdown) << "the saves may wait for the disk: the window goes first";
  // The file still holds what it held before close().
  EXPECT_EQ(std::vector<char>(before.begin(), before.end()), file_at_shutdown) << "not yet written then";
  EXPECT_FALSE(pf_headless_window_shown());
  EXPECT_EQ((std::vector<int32_t>{70, 80, 0, 1}), window_file()) << "the place the window had";
}

TEST_F(Shutdown, AfterTheQuitLineAnyMessageIsTheShutdown) {
  open();
  // With quit requested, the next event of any kind runs the shut-down.
  quit_requested = 1;
  move_mouse(10, 10);
  EXPECT_EQ((Steps{"shutdown", "sound_stop", "sound_free"}), trace()) << "the mouse handler is not called";
  EXPECT_TRUE(shell_finished());
  // The clean-exit field is saved as 1.
  EXPECT_EQ(1, window_file().at(3));
}

TEST_F(Shutdown, PlaybackStopsBeforeTheImagesAreFreed) {
  open();
  voice_request[0] = CALLOUT_TSUMO;
  frame();
  ASSERT_EQ(1u, pf_headless_sounds().size());
  const pf_headless_sound started = pf_headless_sounds()[0];
  // Longer than 20 ms, so it is still playing one frame later.
  ASSERT_GT(started.length_ms, 20);
  frame();  // 10 ms later: still playing
  ASSERT_NE(nullptr, pf_headless_sound_playing());
  trace().clear();
  close();
  EXPECT_EQ((Steps{"shutdown", "sound_stop", "sound_free"}), trace());
  EXPECT_EQ(nullptr, pf_headless_sound_playing());
  EXPECT_TRUE(pf_headless_sounds()[0].cut);
  // Cut at shut-down, one 10 ms frame after it started.
  EXPECT_EQ(started.start_ms + 10, pf_headless_sounds()[0].end_ms);
}

TEST_F(Shutdown, InFullScreenTheWindowedPositionIsKeptAndTheModeRestored) {
  // The saved file asks for full screen at start.
  write_window_file(30, 40, 1, 1);
  open();
  ASSERT_EQ(1, fullscreen_active);
  close();
  EXPECT_EQ(0, fullscreen_active);
  EXPECT_FALSE(pf_fullscreen());
  // Full screen is still recorded so that the next start enters it again.
  EXPECT_EQ((std::vector<int32_t>{30, 40, 1, 1}), window_file()) << "full screen is kept for the next start";
}

TEST_F(Shutdown, TheLoopEndsWithExitCodeZero) {
  // Scripted on the virtual clock: a key at 25 ms and a close at 50 ms, run by the program's own
  // loop.
  pf_headless_key(25, 'Z');
  pf_headless_close(50);
  EXPECT_EQ(0, shell_program());
  EXPECT_TRUE(shell_finished());
  EXPECT_EQ(1, pf_headless_present_count()) << "frames at 10, 20, 30 and 40 ms: the menu at rest is shown once";
  EXPECT_EQ(1, window_file().at(3));
}

}  // namespace
