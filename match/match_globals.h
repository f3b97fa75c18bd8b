#pragma once
// The match engine's own state: the replay-ring index, the match timer and
// the ticks of its last wait, the ends and the toss, Esc and slow motion, the
// crowd level and the engine's images and commentary channel. The records of
// a match (ball, match_status, stats, ...) live in core/match_globals.h and
// core/match_arrays.h; the presentation's state in render/render_globals.h.
#include "platform/core/timing.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"

inline constexpr int match_timer_hz = 40;
inline constexpr int sub_steps_per_tick = 12;
inline constexpr int ms_per_second = 1000;

// Slot layout of a side: 1 the goalkeeper, 2..11 the outfield starters, then
// the bench of t_match_settings.bench_size substitutes.
inline constexpr int goalkeeper_slot = 1;
inline constexpr int starters = 11;
inline constexpr int smallest_bench = 2;
inline constexpr int largest_bench = 5;
// The slots a side uses in this match: the starters and the bench.
int used_slots();

// t_player.anim_state
inline constexpr int anim_normal = 0;
inline constexpr int anim_dive_low_long_left = 1;
inline constexpr int anim_dive_low_long_right = 2;
inline constexpr int anim_dive_low_short_left = 3;
inline constexpr int anim_dive_low_short_right = 4;
inline constexpr int anim_dive_mid_left = 5;
inline constexpr int anim_dive_mid_right = 6;
inline constexpr int anim_dive_high_left = 7;
inline constexpr int anim_dive_high_right = 8;
inline constexpr int anim_dive_top_left = 9;
inline constexpr int anim_dive_top_right = 10;
inline constexpr int anim_jump = 11;
inline constexpr int anim_bench = 100;    // seated, standing at the bench or walking back to it
inline constexpr int anim_leaving = 103;  // substituted, walking off

// Newest entry of the replay ring, 0..3071; it starts at 0 with the program
// and runs on from one match, replay or highlight show to the next.
extern int frame;
// The value frame had before its last advance.
extern int oldframe;
// Ticks returned by the last wait on timer.
extern int frames;
// The one 40 Hz timer every loop of the match waits on.
extern TTimerPtr timer;
// 1 once Esc ended the match; every loop of the match then winds down.
extern int quit_match;
// +1 while team 0 attacks the end at positive y; negated at half time.
extern int team_side;
// The pitch side of team 0's bench, +1 or -1; kept for the whole match.
extern int bench_side;
// Sign of the side that kicks off (+1 team 0); negated at half time.
extern int coin_toss;
// Slow motion: ms of delay per tick, a multiple of 10 up to slow_limit. It
// starts at 0 with the program and carries from match to match.
extern int slow;
inline constexpr int slow_step = 10;
inline constexpr int slow_limit = 200;
// Crowd sprites of at most this level are drawn.
extern int crowd_limit;
// Entries of vzeta in use: the sprite list of a drawn frame.
extern int zeta_size;
// The commentary's channel, allocated first of the match's channels.
extern TChannel chn_comm;
// The goalkeepers' collision sheet, read pixel by pixel.
extern TPixmap img_keeper_cd;
// The bench panels' tactic pictures.
extern TImage img_tactics;

// The values these globals have when the program starts.
void reset_match_engine();
