// One frame of the game. The frame's tick always runs: the current scene's handler advances
// its scene, the table's counters take their step, the human's waits are recomputed during a
// match and the frame rate is counted while it is shown. The picture is drawn only when what it
// shows can differ from the last one drawn (see app/picture_state.h), and presented only when
// the board (or the screen mode) changed since the last presentation.
#pragma once
#include <cstdint>

using scene_handler = void (*)();

// A scene's two halves: `tick` advances it (nullptr: nothing to advance), `draw` draws its
// picture from the state the tick left (nullptr: nothing drawn, the previous board stays).
// A table scene shows its picture only in frames whose tick took the table (table_frame()).
struct scene_parts {
  scene_handler tick;
  scene_handler draw;
  bool table;
};

// The parts of a scene code; both nullptr when the code has none.
scene_parts scene_parts_of(int32_t code);
// The handler of a scene code: its tick, or its draw when it has nothing to advance; nullptr
// when the code has none.
scene_handler scene_handler_of(int32_t code);

// One frame, in this order: the scene's tick; its picture, when the frame shows it and it can
// differ from the board; the end of the table's frame (game/table_tick.h); machi_calc(0, 13)
// when scene_code, as the tick left it, is 1000 or more; the frame rate, counted and drawn at
// (685, 0) when option.show_fps is 1; the presentation when the board or the screen mode
// changed (in full screen the board on black at x 280 of the 1280 x 720 buffer).
void paint_frame();

// The picture of the scene as it stands, drawn (when it can differ from the board) and
// presented, without advancing the scene: a new window's first picture, before anything can
// keep the first frame waiting. The next frame draws and presents only what changed since.
void frame_show_now();

// Counts one frame and returns fps_value, recomputed once more than a second has passed
// since the last computation.
int32_t fps_update();

// Whether frames draw and present at all (on after frame_reset). Off, a frame only ticks: for
// self-play and soaks that never look at the picture.
void frame_set_drawing(bool on);

// Forgets the board last drawn and presented: the next frame draws and presents anew (a new
// window, or a board drawn over by someone else).
void frame_reset();

// Pictures drawn since frame_reset (for tests and benchmarks).
int64_t frame_draw_count();

// Checking mode for tests: every frame that shows its scene draws it, and the frame notes
// (1) a draw that changed any of the picture's state, the sounds asked for or the AI's
// analysis, and (2) a frame whose picture state
// equals the last drawn one but whose board came out different (not while the rate shows).
// frame_check_report() lists what was noted (empty: nothing), at most a few lines.
void frame_set_check(bool on);
const char* frame_check_report();

// Test seam: `parts` answer for `code` in place of the table's row (a tick and draw of nullptr
// give the row back). One code at a time.
void frame_test_scene(int32_t code, scene_parts parts);
