// The program shell: entry, start-up, the message handling of the window, the key map,
// the switch between window and full screen, and the shut-down. Every message and frame
// runs on the one thread of the event loop.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// The window's caption: product name, version and credit.
extern const char* const SHELL_CAPTION;

// The statistics set the statistics pages show (default 4, the human over all matches);
// the Left and Right keys browse it. Not saved.
extern int32_t seiseki_view_chara;
// The sub-page of the help screens; on the glossary, section * 100 + screen, which only
// the arrow keys change.
extern int32_t help_page;

// The whole program on the given driver: starts the platform, runs shell_program and stops
// the platform. Returns the exit code (1 when the platform cannot start).
int32_t shell_main(pf_driver_kind kind);

// The program on a started platform: shell_open, then shell_run. Returns the exit code:
// 0 after the shut-down, -1 when a sound file cannot be read.
int32_t shell_program();

// Program entry up to the shown window: tests the full-screen mode, reads data/window.dat,
// opens the window there (or in the middle of the primary display when no display shows
// enough of its top to grab it) and runs the start-up (random seed, graphics, the pattern
// table, the sound files, the data files, full screen when it was on at the last clean exit),
// then gives the window its first picture and shows it. True when the window is up, after one
// message box has named any data file that could not be read; otherwise the program must end
// with *exit_code and nothing is left allocated (a sound file that cannot be read whole has
// shown its message box, and the window was never shown).
bool shell_open(int32_t* exit_code);

// The event loop: waits for each event and handles it until the shut-down has run.
// Returns 0.
int32_t shell_run();

// The window procedure: one event. Once quit_requested is 1 any event runs the shut-down;
// after the shut-down every event is ignored, so it runs once only.
void handle_event(const pf_event& ev);

// True once the shut-down has run.
bool shell_finished();

// Switches between the 720 x 720 window and the 1280 x 720 full screen; nothing when
// fullscreen_available is 0 or the switch fails. Leaving full screen returns to the place in
// data/window.dat, moved onto the primary display as at start-up when it cannot be grabbed.
void toggle_fullscreen();

// For tests: frees what the start-up allocated without the shut-down's saving, as a run
// that is killed leaves its files.
void shell_discard();
// For tests: the shell's own state back to program start (browsed statistics set, help
// page, shut-down flag, test scene, trace hook).
void shell_reset();
