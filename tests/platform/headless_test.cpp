// The headless driver: virtual clock, frame ticks, scripted input, window records,
// message boxes and the one-sound-at-a-time rule.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

// Each test starts the headless driver and stops it afterwards, so events, logs and window state
// come from that test alone.
class Headless : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pf_start(PF_DRIVER_HEADLESS)) << pf_last_error(); }
  void TearDown() override { pf_stop(); }

  // In the headless driver the clock moves up to the event's time, as the frame tests below show.
  static pf_event next() {
    pf_event ev;
    pf_wait_event(&ev);
    return ev;
  }
};

// The ticker runs on a 10 ms grid from 0. At 3 it waits 7 ms to reach 10. After a late take at 67,
// the next tick falls at 70 on the grid rather than 77.
TEST(FrameTicker, ATickMissedWhileBusyIsTakenOnceThenTheRhythmResumes) {
  pf_frame_ticker t;
  EXPECT_FALSE(t.due(9));
  EXPECT_EQ(t.wait_ms(3), 7);
  ASSERT_TRUE(t.due(10));
  t.take(10);
  EXPECT_FALSE(t.due(19));
  EXPECT_TRUE(t.due(20));
  // A frame that ran 57 ms: one tick is pending, and after it the next is at 70.
  ASSERT_TRUE(t.due(67));
  t.take(67);
  // Only one tick is owed after a long frame. Once taken, nothing is due again until 70.
  EXPECT_FALSE(t.due(67));
  EXPECT_FALSE(t.due(69));
  EXPECT_EQ(t.wait_ms(67), 3);
  EXPECT_TRUE(t.due(70));
}

TEST_F(Headless, StartsOnceAndClockStartsAtZero) {
  EXPECT_TRUE(pf_started());
  EXPECT_EQ(pf_driver(), PF_DRIVER_HEADLESS);
  // A second start while running is refused.
  EXPECT_FALSE(pf_start(PF_DRIVER_HEADLESS));
  EXPECT_EQ(pf_clock_ms(), 0);
}

// Nothing is queued, so each event is a frame tick and the clock sits on its time.
TEST_F(Headless, FramesComeEvery10msOfVirtualTime) {
  for (int64_t i = 1; i <= 5; ++i) {
    pf_event ev = next();
    ASSERT_EQ(ev.type, PF_EVENT_FRAME);
    EXPECT_EQ(ev.time_ms, 10 * i);
    EXPECT_EQ(pf_clock_ms(), 10 * i);
  }
}

TEST_F(Headless, FrameTickNeverDoublesAfterASlowFrame) {
  // The first tick comes at 10 ms.
  ASSERT_EQ(next().time_ms, 10);
  pf_headless_advance(55);  // the frame at 10 took until 65
  pf_event late = next();
  ASSERT_EQ(late.type, PF_EVENT_FRAME);
  EXPECT_EQ(late.time_ms, 65);  // the missed ticks are one, at once
  pf_event after = next();
  EXPECT_EQ(after.type, PF_EVENT_FRAME);
  EXPECT_EQ(after.time_ms, 70);  // then the rhythm again, no catch-up burst
  EXPECT_EQ(next().time_ms, 80);
}

TEST_F(Headless, ClockAdvancesOnlyForwardAndReachesFarEvents) {
  pf_headless_advance(1234);
  EXPECT_EQ(pf_clock_ms(), 1234);
  // A negative or zero advance leaves the clock where it is.
  pf_headless_advance(-500);
  pf_headless_advance(0);
  EXPECT_EQ(pf_clock_ms(), 1234);
  // The tick due at 1230 is delivered once, stamped with the current clock.
  EXPECT_EQ(next().time_ms, 1234);  // the tick that fell due meanwhile

  // A key far ahead makes `next` walk the clock through every tick up to it. The key comes before
  // the tick due at the same 5000.
  pf_headless_key(5000, 'Z');
  int frames = 0;
  pf_event ev = next();
  while (ev.type == PF_EVENT_FRAME) {
    ++frames;
    ev = next();
  }
  EXPECT_EQ(ev.type, PF_EVENT_KEY_DOWN);
  EXPECT_EQ(ev.time_ms, 5000);
  // The ticks run from 1240 through 4990, which is 376 of them.
  EXPECT_EQ(frames, (4990 - 1240) / 10 + 1);  // 1240, 1250, ... 4990
  EXPECT_EQ(pf_clock_ms(), 5000);
}

// Events come out by time. At an equal time, input comes before the frame tick, and inputs keep
// the order they were queued in. A click queues a move and a press, so these five calls leave 7
// pending.
TEST_F(Headless, ScriptedInputArrivesInTimeOrderBeforeTheFrameTick) {
  pf_headless_close(40);
  pf_headless_click(25, 300, 410, PF_BUTTON_LEFT);
  pf_headless_key(25, PF_KEY_ENTER, true);
  // Coordinates outside the 720-px board pass through unchanged.
  pf_headless_mouse_move(5, -12, 719);
  pf_headless_click(30, 16, 17, PF_BUTTON_RIGHT);  // due together with the tick at 30
  EXPECT_EQ(pf_headless_pending(), 7u);

  struct want {
    int32_t type;
    int64_t t;
    int32_t x, y, button, key, alt;
  };
  const want script[] = {
      {PF_EVENT_MOUSE_MOVE, 5, -12, 719, 0, 0, 0},
      {PF_EVENT_FRAME, 10, 0, 0, 0, 0, 0},
      {PF_EVENT_FRAME, 20, 0, 0, 0, 0, 0},
      {PF_EVENT_MOUSE_MOVE, 25, 300, 410, 0, 0, 0},
      {PF_EVENT_MOUSE_DOWN, 25, 300, 410, PF_BUTTON_LEFT, 0, 0},
      {PF_EVENT_KEY_DOWN, 25, 0, 0, 0, PF_KEY_ENTER, 1},
      {PF_EVENT_MOUSE_MOVE, 30, 16, 17, 0, 0, 0},
      {PF_EVENT_MOUSE_DOWN, 30, 16, 17, PF_BUTTON_RIGHT, 0, 0},
      {PF_EVENT_FRAME, 30, 0, 0, 0, 0, 0},
      {PF_EVENT_CLOSE, 40, 0, 0, 0, 0, 0},
      {PF_EVENT_FRAME, 40, 0, 0, 0, 0, 0},
  };
  for (const want& w : script) {
    pf_event ev = next();
    SCOPED_TRACE(::testing::Message() << "event due at " << w.t << " of type " << w.type);
    EXPECT_EQ(ev.type, w.type);
    EXPECT_EQ(ev.time_ms, w.t);
    // x and y are compared only for mouse events. Button, key and alt are compared on every event
    // and must be 0 where they do not apply.
    if (w.type == PF_EVENT_MOUSE_MOVE || w.type == PF_EVENT_MOUSE_DOWN) {
      EXPECT_EQ(ev.x, w.x);
      EXPECT_EQ(ev.y, w.y);
    }
    EXPECT_EQ(ev.button, w.button);
    EXPECT_EQ(ev.key, w.key);
    EXPECT_EQ(ev.alt, w.alt);
  }
  EXPECT_EQ(pf_headless_pending(), 0u);
}

// A key dated 50 while the clock reads 100 is delivered at once, stamped 100, ahead of the overdue
// frame tick.
TEST_F(Headless, EventsQueuedInThePastComeAtOnce) {
  pf_headless_advance(100);
  pf_headless_key(50, 'X');
  pf_event ev = next();
  EXPECT_EQ(ev.type, PF_EVENT_KEY_DOWN);
  EXPECT_EQ(ev.key, 'X');
  EXPECT_EQ(ev.time_ms, 100);
}

TEST_F(Headless, WindowCaptionPositionFullScreenAndPresent) {
  // A null caption gives `PF_DEFAULT_CAPTION`. A negative x is kept as it is, and the window stays
  // hidden until `pf_window_show`.
  ASSERT_TRUE(pf_window_open(nullptr, -5, 40));
  EXPECT_EQ(pf_headless_caption(), PF_DEFAULT_CAPTION);
  EXPECT_FALSE(pf_headless_window_shown());
  pf_window_show();
  EXPECT_TRUE(pf_headless_window_shown());
  int32_t x = 0, y = 0;
  ASSERT_TRUE(pf_window_position(&x, &y));
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 40);

  // A drag ends at (300, 200): the move-end event and the new position.
  pf_headless_window_moved(15, 300, 200);
  // The move ends at 15, so the tick at 10 comes first.
  ASSERT_EQ(next().type, PF_EVENT_FRAME);
  ASSERT_EQ(next().type, PF_EVENT_MOVE_END);
  ASSERT_TRUE(pf_window_position(&x, &y));
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);

  // The client is 720 by 720 in a window and 1280 by 720 in full screen.
  int32_t w = 0, h = 0;
  pf_client_size(&w, &h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 720);
  ASSERT_TRUE(pf_fullscreen_available());
  ASSERT_TRUE(pf_set_fullscreen(true));
  EXPECT_TRUE(pf_fullscreen());
  pf_client_size(&w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  ASSERT_TRUE(pf_set_fullscreen(false));
  pf_client_size(&w, &h);
  EXPECT_EQ(w, 720);

  // Once full screen is marked unavailable, the request fails and the mode stays windowed.
  pf_headless_set_fullscreen_available(false);
  EXPECT_FALSE(pf_set_fullscreen(true));
  EXPECT_FALSE(pf_fullscreen());

  pf_surface* b = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  // Nothing has been presented yet. Afterwards the record holds the last surface and a count of
  // presents.
  EXPECT_EQ(pf_headless_presented(), nullptr);
  pf_present(b);
  pf_present(b);
  EXPECT_EQ(pf_headless_presented(), b);
  EXPECT_EQ(pf_headless_present_count(), 2);
  pf_surface_destroy(b);
}

TEST_F(Headless, MessageBoxIsRecordedAndPrinted) {
  // A message box writes "caption: text" and a newline to stderr, and the headless driver also
  // keeps it in a list.
  testing::internal::CaptureStderr();
  pf_message_box("エラーにより強制終了します", "wavファイルが正しく読み込めませんでした");
  EXPECT_EQ("エラーにより強制終了します: wavファイルが正しく読み込めませんでした\n",
            testing::internal::GetCapturedStderr());
  ASSERT_EQ(pf_headless_messages().size(), 1u);
  EXPECT_EQ(pf_headless_messages()[0].caption, "エラーにより強制終了します");
  EXPECT_EQ(pf_headless_messages()[0].text, "wavファイルが正しく読み込めませんでした");
}

// The stderr line appears even before `pf_start`.
TEST(MessageBox, WithoutAPlatformItStillReachesStderr) {
  ASSERT_FALSE(pf_started());
  testing::internal::CaptureStderr();
  pf_message_box("データを読み込めませんでした", "次のファイルを読み込めませんでした。\n/x/data/rule.dat");
  EXPECT_EQ("データを読み込めませんでした: 次のファイルを読み込めませんでした。\n/x/data/rule.dat\n",
            testing::internal::GetCapturedStderr());
}

// By default there is one 1920 by 1080 display at the origin, and `pf_headless_set_displays`
// replaces the list. `pf_displays` returns the full count but writes at most the room given, and
// `got` is zero-filled, so the third width stays 0.
TEST_F(Headless, DisplaysAreOneFullHdByDefaultAndWhateverATestSets) {
  pf_rect got[4] = {};
  ASSERT_EQ(1, pf_displays(got, 4));
  EXPECT_EQ(0, got[0].x);
  EXPECT_EQ(0, got[0].y);
  EXPECT_EQ(1920, got[0].w);
  EXPECT_EQ(1080, got[0].h);
  pf_headless_set_displays({{0, 0, 2560, 1400}, {-1280, 100, 1280, 1024}, {2560, 0, 1920, 1080}});
  ASSERT_EQ(3, pf_displays(got, 2)) << "the count, even when fewer fit";
  EXPECT_EQ(2560, got[0].w);
  EXPECT_EQ(-1280, got[1].x);
  EXPECT_EQ(100, got[1].y);
  EXPECT_EQ(0, got[2].w) << "beyond the room given, nothing is written";
  pf_headless_set_displays({});
  // An empty list gives a count of 0.
  EXPECT_EQ(0, pf_displays(got, 4));
}

// A file image as the game holds it: the whole file and one zero byte after it.
std::vector<uint8_t> load_image(const std::string& rel) {
  // `MJ_RUNTIME_DIR` comes from the build. A file that is missing reads as empty and gets no zero
  // byte, so an empty result means missing.
  std::ifstream f(std::string(MJ_RUNTIME_DIR) + "/" + rel, std::ios::binary);
  std::vector<uint8_t> image((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (!image.empty()) image.push_back(0);
  return image;
}

const char* const SOUND_FILES[] = {
    "wave/ok.wav",          "wave/select.wav",      "wave/cut.wav",         "wave/open.wav",
    "wave/naki.wav",        "wave/dora.wav",        "voice/char1_ron.wav",  "voice/char1_pon.wav",
    "voice/char1_chi.wav",  "voice/char1_kan.wav",  "voice/char1_tsu.wav",  "voice/char1_rea.wav",
    "voice/char1_no.wav",   "voice/char1_ten.wav",
};

// The size bounds include the appended zero byte.
TEST(SoundFiles, AllFourteenAreShortMono16BitPcmBesideTheProgram) {
  for (const char* name : SOUND_FILES) {
    std::vector<uint8_t> image = load_image(name);
    ASSERT_FALSE(image.empty()) << name << " is missing beside the program";
    EXPECT_GT(image.size(), 1000u) << name;
    EXPECT_LT(image.size(), 80000u) << name;
    pf_wave_info info;
    ASSERT_TRUE(pf_wave_parse(image.data(), image.size(), &info)) << name;
    EXPECT_EQ(info.channels, 1) << name;
    EXPECT_EQ(info.bits, 16) << name;
    EXPECT_GT(info.length_ms, 30) << name;
    EXPECT_LT(info.length_ms, 1500) << name;
  }
}

TEST(WaveParse, RejectsBrokenImagesAndSkipsOtherChunks) {
  // Writes x little-endian, low byte first.
  auto u32 = [](std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  };
  // Builds a RIFF image whose RIFF size field is 0. The data chunk declares `data_size` bytes but
  // holds only `data_present`, so the two can disagree.
  auto wave = [&](uint32_t data_size, size_t data_present, bool odd_chunk) {
    std::vector<uint8_t> v = {'R', 'I', 'F', 'F'};
    u32(v, 0);
    for (char c : std::string("WAVEfmt ")) v.push_back(static_cast<uint8_t>(c));
    u32(v, 16);
    const uint8_t fmt[] = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0};
    v.insert(v.end(), std::begin(fmt), std::end(fmt));
    // Without skipping the padding byte, the parser would not find "data".
    if (odd_chunk) {  // a 3-byte chunk is padded to 4
      for (char c : std::string("LIST")) v.push_back(static_cast<uint8_t>(c));
      u32(v, 3);
      v.insert(v.end(), {1, 2, 3, 0});
    }
    for (char c : std::string("data")) v.push_back(static_cast<uint8_t>(c));
    u32(v, data_size);
    v.insert(v.end(), data_present, 0);
    return v;
  };
  pf_wave_info info;
  // A 44100-byte data chunk behind the padded chunk parses to 1000 ms at 22050 Hz.
  std::vector<uint8_t> ok = wave(44100, 44100, true);
  ASSERT_TRUE(pf_wave_parse(ok.data(), ok.size(), &info));
  EXPECT_EQ(info.length_ms, 1000);
  EXPECT_EQ(info.sample_rate, 22050);
  // Images are refused when the data chunk claims more than it holds, when its size is 0xFFFFFFFF,
  // when the image is cut to 11 bytes, when byte 8 no longer starts "WAVE", and when the pointer
  // is null.
  std::vector<uint8_t> short_data = wave(44100, 100, false);
  EXPECT_FALSE(pf_wave_parse(short_data.data(), short_data.size(), &info));
  std::vector<uint8_t> huge = wave(0xFFFFFFFFu, 10, false);
  EXPECT_FALSE(pf_wave_parse(huge.data(), huge.size(), &info));
  EXPECT_FALSE(pf_wave_parse(ok.data(), 11, &info));
  std::vector<uint8_t> not_wave = ok;
  not_wave[8] = 'X';
  EXPECT_FALSE(pf_wave_parse(not_wave.data(), not_wave.size(), &info));
  EXPECT_FALSE(pf_wave_parse(nullptr, 0, &info));
}

// Only one sound plays at a time. Starting the second ends the first, logging it as cut with its
// end at the current clock, 20.
TEST_F(Headless, ASecondSoundCutsTheFirstAndStopEndsIt) {
  std::vector<uint8_t> cut = load_image("wave/cut.wav");
  std::vector<uint8_t> dora = load_image("wave/dora.wav");
  std::vector<uint8_t> ron = load_image("voice/char1_ron.wav");
  ASSERT_FALSE(cut.empty());
  ASSERT_FALSE(dora.empty());

  ASSERT_TRUE(pf_sound_play(dora.data(), dora.size()));
  EXPECT_EQ(pf_headless_sound_playing(), dora.data());
  pf_headless_advance(20);
  ASSERT_TRUE(pf_sound_play(cut.data(), cut.size()));
  EXPECT_EQ(pf_headless_sound_playing(), cut.data());
  const auto& log = pf_headless_sounds();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(log[0].cut);
  EXPECT_EQ(log[0].end_ms, 20);
  EXPECT_GT(log[0].length_ms, 500);
  EXPECT_EQ(log[1].image, cut.data());
  EXPECT_EQ(log[1].start_ms, 20);

  // A broken image is refused and leaves the playing sound alone.
  std::vector<uint8_t> junk(100, 7);
  // The refused image adds no log entry.
  EXPECT_FALSE(pf_sound_play(junk.data(), junk.size()));
  EXPECT_EQ(pf_headless_sounds().size(), 2u);
  EXPECT_EQ(pf_headless_sound_playing(), cut.data());

  // It ends by itself after its length, uncut.
  pf_headless_advance(log[1].length_ms);
  EXPECT_EQ(pf_headless_sound_playing(), nullptr);
  EXPECT_FALSE(pf_headless_sounds()[1].cut);

  // `pf_sound_stop` 10 ms into playback marks the sound cut, with its end at the current clock.
  ASSERT_TRUE(pf_sound_play(ron.data(), ron.size()));
  pf_headless_advance(10);
  pf_sound_stop();
  EXPECT_EQ(pf_headless_sound_playing(), nullptr);
  EXPECT_TRUE(pf_headless_sounds().back().cut);
  EXPECT_EQ(pf_headless_sounds().back().end_ms, pf_clock_ms());
}

// Load returns a positive handle, different for each image, and 0 for an image it cannot parse.
// Playing by handle logs the image's own pointer and size.
TEST_F(Headless, LoadedSoundsPlayAsTheirImagesAndStopWhenUnloaded) {
  std::vector<uint8_t> cut = load_image("wave/cut.wav");
  std::vector<uint8_t> dora = load_image("wave/dora.wav");
  ASSERT_FALSE(cut.empty());
  ASSERT_FALSE(dora.empty());
  const int32_t cut_sound = pf_sound_load(cut.data(), cut.size());
  const int32_t dora_sound = pf_sound_load(dora.data(), dora.size());
  ASSERT_GT(cut_sound, 0);
  ASSERT_GT(dora_sound, 0);
  EXPECT_NE(cut_sound, dora_sound);
  std::vector<uint8_t> junk(100, 7);
  EXPECT_EQ(0, pf_sound_load(junk.data(), junk.size()));
  EXPECT_TRUE(pf_headless_sounds().empty()) << "loading plays nothing";

  ASSERT_TRUE(pf_sound_play_loaded(dora_sound));
  pf_headless_advance(20);
  ASSERT_TRUE(pf_sound_play_loaded(cut_sound));
  const auto& log = pf_headless_sounds();
  ASSERT_EQ(2u, log.size());
  EXPECT_EQ(dora.data(), log[0].image);
  EXPECT_TRUE(log[0].cut);
  EXPECT_EQ(20, log[0].end_ms);
  EXPECT_EQ(cut.data(), log[1].image);
  EXPECT_EQ(cut.size(), log[1].size);
  EXPECT_GT(log[1].length_ms, 0);

  // Unloading the sound that plays stops it; unloading another leaves it alone.
  pf_sound_unload(dora_sound);
  EXPECT_EQ(cut.data(), pf_headless_sound_playing());
  pf_headless_advance(5);
  pf_sound_unload(cut_sound);
  EXPECT_EQ(nullptr, pf_headless_sound_playing());
  // Started at 20 and unloaded 5 ms later, so its end is 25.
  EXPECT_EQ(25, pf_headless_sounds()[1].end_ms);
  // After unloading, the old handles fail just like 0, 99 and -1, and a failed play adds no log
  // entry.
  for (int32_t gone : {0, cut_sound, dora_sound, 99, -1}) EXPECT_FALSE(pf_sound_play_loaded(gone)) << gone;
  EXPECT_EQ(2u, pf_headless_sounds().size());
}

// Without pixel work every primitive leaves the surface alone, yet text still has its width;
// with it back on (and after a restart) they draw again.
TEST_F(Headless, WithoutPixelsNothingIsDrawnButTextKeepsItsWidth) {
  // `untouched` expects every pixel of `dst` to be `PF_BLACK`, which a new surface passes. `src`
  // is filled while pixel work is still on.
  pf_surface* dst = pf_surface_create(64, 32);
  pf_surface* src = pf_surface_create(8, 8);
  pf_fill_rect(src, 0, 0, 8, 8, 0x123456);
  const char* text = "\xe6\x9d\xb1 East";  // a kanji and latin letters
  const int32_t width = pf_text_width(text);
  ASSERT_GT(width, 0);
  auto untouched = [&] {
    for (int32_t y = 0; y < dst->h; y++)
      for (int32_t x = 0; x < dst->w; x++)
        if (pf_pixel(dst, x, y) != PF_BLACK) return false;
    return true;
  };
  auto draw_all = [&] {
    pf_blit(dst, 0, 0, src, 0, 0, 8, 8);
    pf_blit(dst, 10, 0, src, 0, 0, 8, 8, PF_ROP_OR);
    pf_fill_rect(dst, 20, 0, 4, 4, PF_WHITE);
    pf_round_rect(dst, 30, 0, 40, 10, 4, 4);
    pf_line(dst, 0, 31, 63, 31, PF_WHITE);
    // Returns the text width so both modes can be compared with the width measured earlier.
    return pf_text(dst, 0, 12, text);
  };

  pf_headless_set_pixels(false);
  EXPECT_EQ(draw_all(), width);
  EXPECT_TRUE(untouched());
  EXPECT_EQ(pf_pixel(src, 3, 3), 0x123456u) << "surfaces drawn before keep their pixels";

  pf_headless_set_pixels(true);
  EXPECT_EQ(draw_all(), width);
  EXPECT_EQ(pf_pixel(dst, 3, 3), 0x123456u);
  EXPECT_EQ(pf_pixel(dst, 21, 1), PF_WHITE);
  EXPECT_EQ(pf_pixel(dst, 5, 31), PF_WHITE);

  // A restart draws again, whatever the last run left.
  pf_headless_set_pixels(false);
  // After a stop and start, drawing works again even though pixels were switched off before the
  // stop.
  pf_stop();
  ASSERT_TRUE(pf_start(PF_DRIVER_HEADLESS));
  pf_fill_rect(dst, 0, 0, 64, 32, 0x00FF00);
  EXPECT_EQ(pf_pixel(dst, 63, 31), 0x00FF00u);
  pf_surface_destroy(src);
  pf_surface_destroy(dst);
}

// Before start, every call returns an empty or failing result: `PF_EVENT_NONE`, clock 0, false,
// handle 0, no log, no presented surface.
TEST(Platform, CallsBeforeStartAreHarmless) {
  ASSERT_FALSE(pf_started());
  pf_event ev;
  pf_wait_event(&ev);
  EXPECT_EQ(ev.type, PF_EVENT_NONE);
  EXPECT_EQ(pf_clock_ms(), 0);
  EXPECT_FALSE(pf_window_open("x", 0, 0));
  pf_rect display;
  EXPECT_EQ(0, pf_displays(&display, 1));
  EXPECT_FALSE(pf_sound_play(nullptr, 0));
  // This array is five bytes, "RIFF" and its terminator, so it is far too short for a wave.
  const uint8_t riff[] = "RIFF";
  EXPECT_EQ(0, pf_sound_load(riff, sizeof riff));
  EXPECT_FALSE(pf_sound_play_loaded(1));
  pf_sound_unload(1);
  EXPECT_EQ(pf_headless_sounds().size(), 0u);
  EXPECT_EQ(pf_headless_presented(), nullptr);
}

}  // namespace

namespace {

// Output size, client size, a point in the window, and the client point it must map to.
struct mapping_case {
  int32_t ow, oh, cw, ch;
  int32_t wx, wy, cx, cy;
};

// At 1920 by 1080 the scale is 1.5, so 420 maps to 280. At 1280 by 1024 the bars are 152 px each,
// so row 151 maps to -1 and row 872 maps to 720, both off the client. At 1024 by 768 the scale is
// 0.8 with 96-px bars, so (512, 384) maps to (640, 360). At 2560 by 1440 the scale is 2, so (3, 2)
// maps to (1, 1).
TEST(MouseMapping, WindowPositionsMapExactlyToClientCoordinates) {
  const mapping_case cases[] = {
      {720, 720, 720, 720, 0, 0, 0, 0},             // the window: one to one
      {720, 720, 720, 720, 719, 719, 719, 719},
      {1280, 720, 1280, 720, 279, 5, 279, 5},      // full screen at its own size
      {1920, 1080, 1280, 720, 420, 0, 280, 0},     // scaled by 1.5
      {1920, 1080, 1280, 720, 1919, 1079, 1279, 719},
      {1280, 1024, 1280, 720, 0, 151, 0, -1},      // letterboxed: bars map off the client
      {1280, 1024, 1280, 720, 0, 152, 0, 0},
      {1280, 1024, 1280, 720, 1279, 871, 1279, 719},
      {1280, 1024, 1280, 720, 0, 872, 0, 720},
      {1024, 768, 1280, 720, 512, 384, 640, 360},  // a smaller desktop, scaled down
      {2560, 1440, 1280, 720, 3, 2, 1, 1},
  };
  for (const mapping_case& c : cases) {
    int32_t x = 0, y = 0;
    pf_window_to_client(pf_fit_client(c.ow, c.oh, c.cw, c.ch), c.wx, c.wy, &x, &y);
    EXPECT_EQ(x, c.cx) << c.ow << "x" << c.oh << " at " << c.wx << "," << c.wy;
    EXPECT_EQ(y, c.cy) << c.ow << "x" << c.oh << " at " << c.wx << "," << c.wy;
  }
  // On a 1920-wide screen every client column is reached, in order.
  pf_viewport v = pf_fit_client(1920, 1080, 1280, 720);
  // Starting at -1 forces the first window column to map to client column 0.
  int32_t last = -1;
  for (int32_t wx = 0; wx < 1920; ++wx) {
    int32_t x = 0, y = 0;
    pf_window_to_client(v, wx, 0, &x, &y);
    // Each step may only repeat a column or move one to the right. With the final value at 1279,
    // no column is skipped.
    ASSERT_TRUE(x == last || x == last + 1) << wx;
    last = x;
  }
  EXPECT_EQ(last, 1279);
}

}  // namespace
