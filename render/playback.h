#pragma once
// What the instant replay and the highlights viewer share: the frame they
// draw on the match timer, the P pause, the press of a key since the last
// pass, the leave request and the waits for a released key or button.
#include <functional>

// The playback frames' replay flag: 0 a live frame, 1 a recorded one, 2 the
// first recorded frame of a playback.
inline constexpr int live_frame = 0;
inline constexpr int recorded_frame = 1;
inline constexpr int first_recorded_frame = 2;
inline constexpr int unfaded = 255;
// The fades dim or brighten the picture in 32 frames of 8 grey levels each.
inline constexpr int fade_frames = 32;
inline constexpr int fade_step = 8;
// Ring entries a playback moves on per frame: 12 plays at the match's own
// pace, 6 in slow motion.
inline constexpr int playback_step = 12;
inline constexpr int slow_playback_step = 6;

// One frame of a playback: a wait on the match timer, then the ring entry at
// frame drawn and presented with the replay flag and brightness given.
void show_playback_frame(int replay_flag, int brightness);

// A test's look at every frame a playback draws, with its replay flag and
// brightness, just before it is drawn; empty in the game.
extern std::function<void(int replay_flag, int brightness)> playback_frame_observer;

// 1 when the key is down now and was up at the previous look; previous takes
// the key's present state.
bool key_pressed(int key, int& previous);

// P down now and up at the previous look: waits until P is released and then
// until it is pressed again, drawing nothing and not waiting on the timer.
// Either way previous takes P's state at the end, so the press that ended a
// pause does not start the next one.
void pause_on_p(int& previous);

// Esc, or fire 1 of either side's input device.
bool leave_requested();

// Polls, drawing nothing and not waiting on the timer, until fire 2 of the
// device is up.
void wait_fire2_released(int device);
