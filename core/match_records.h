#pragma once
// The state of a match: clock and phase, ball, goalkeeper save animations,
// replay and sprite figures, statistics, goals, function keys, pitch, wind,
// sounds and their channels, camera and crowd sprites. The match engine makes
// and changes them, the match drawing reads them.
//
// World units are pixels of the 1700 x 1800 pitch image measured from the
// centre spot (pixel 846, 918): x across the pitch, y along it (goal lines at
// y = +-640), z up. A physics sub-step is 1/480 s and speeds are world units
// per sub-step; angles are degrees. A side is 0 or 1, or as a sign +1 for side
// 0 and -1 for side 1.
#include "core/types.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"

inline constexpr int pitch_width = 1700;
inline constexpr int pitch_height = 1800;
inline constexpr int physics_steps_per_second = 480;

// t_match_status.phase
inline constexpr int phase_walk_on = -1;
inline constexpr int phase_line_up = 0;
inline constexpr int phase_in_play = 1;
inline constexpr int phase_goal = 2;
inline constexpr int phase_corner = 3;
inline constexpr int phase_goal_kick = 4;
inline constexpr int phase_throw_in = 5;
inline constexpr int phase_half_time = 6;
inline constexpr int phase_full_time = 7;
inline constexpr int phase_keeper_holds = 8;
inline constexpr int phase_kick_off = 9;

struct t_match_status : t_record {
  int clock = 0;    // match time in ms, 25 per 40 Hz tick of play
  int carried = 0;  // ms the first half ran beyond half the length
  int length = 0;   // match length in ms
  int half = 0;     // 1, 2; 0 at the interval, after full time and on the bench
  int phase = phase_line_up;
};

struct t_ball : t_record {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;      // height
  float max_z = 0.0f;  // greatest height since the match set-up
  float prev_x = 0.0f; // position at the start of the current sub-step
  float prev_y = 0.0f;
  float prev_z = 0.0f;
  float speed = 0.0f;  // over the ground
  float vz = 0.0f;     // vertical speed, positive up
  float direction = 0.0f;
  float spin = 0.0f;   // after-touch curl
  float roll_frame = 0.0f;  // 0 to below 4; the sprite frame is its integer part
  int zone_x = 0;      // column -2..2 of the tactics zone grid
  int zone_y = 0;      // row -3..3
  float zone_fx = 0.0f;  // position inside the zone, to blend with the neighbour
  float zone_fy = 0.0f;
  int near_zone_x = 0;
  int near_zone_y = 0;
  int possession = 0;  // +1 side 0, -1 side 1, 0 loose
  int last_side = 0;   // sign of the side that last gained possession
  int last_team = 0;   // side of the player who last touched the ball
  int last_player = 0; // his slot
};

// One goalkeeper save animation: its key frames are consecutive in kframe.
struct t_anim : t_record {
  int frame_count = 0;
  int first_kframe = 0;
};

struct t_kframe : t_record {
  int facing_a = 0;  // facing sector while the goalkeeper stands at y < 0
  int facing_b = 0;  // at y >= 0
  int frame = 0;     // sprite row
  float duration = 0.0f;       // seconds; the match counts it in sub-steps
  float lateral_speed = 0.0f;  // signed sideways speed
};

// A figure of the replay ring: world position and sprite cell of a player,
// held by value (the ring has a hundred thousand of them).
struct t_ring_figure {
  float x = 0.0f;
  float y = 0.0f;
  int sprite_col = 0;
  int sprite_row = 0;
};

// One sprite of the depth-sorted list of a drawn frame.
struct t_zeta : t_record {
  float x = 0.0f;
  float y = 0.0f;
  int depth = 0;   // added to y for the drawing order
  TImage image;
  TImage overlay;  // hair drawn over a player, or none
  int keeper = 0;  // 1: hair placement from the goalkeeper half of hair_map
  int sprite_col = 0;
  int sprite_row = 0;
  int sprite_width = 0;
  int sprite_height = 0;
};

struct t_stats : t_record {
  int goals = 0;
  int possession = 0;  // loop passes with the ball; starts at 1 for the share
  int shots = 0;
  int extra1 = 0;      // shown, not counted by the match
  int corners = 0;
  int extra2 = 0;
  int extra3 = 0;
  int extra4 = 0;
};

// t_scorer.kind
inline constexpr int goal_kind_goal = 0;
inline constexpr int goal_kind_own_goal = 1;

struct t_scorer : t_record {
  int team = 0;    // side of the player who last touched the ball
  int player = 0;  // his slot
  int minute = 0;
  int kind = goal_kind_goal;
};

// 1 when the key was down in the previous tick.
struct t_function_key : t_record {
  int pause_key = 0;        // P
  int record_key = 0;       // Space
  int volume_up_key = 0;    // F6
  int volume_down_key = 0;  // F5
  int commentary_key = 0;   // F8
  int chants_key = 0;       // F10
  int auto_replay_key = 0;  // F12
};

struct t_grass : t_record {
  int pitch_type = 0;  // 0..8
  int table_colour_1 = 0;
  int table_colour_2 = 0;
  int table_colour_3 = 0;
  int pitch_colour_1 = 0;  // replace the key colours of the stadium image
  int pitch_colour_2 = 0;
  int pitch_colour_3 = 0;
  int pitch_colour_4 = 0;
  float friction = 0.0f;  // rolling friction of the ball
  int bounce = 0;         // percent of the vertical speed kept at a bounce
};

struct t_wind : t_record {
  int strength = 0;   // 0..2
  int direction = 0;  // 0..7 in steps of 45 degrees
};

struct t_sound : t_record {
  TSound intro;
  TSound crowd;
  TSound bounce;
  TSound kick;
  TSound whistle;
  TSound missgoal;
  TSound homegoal;
  TSound chant;
  TSound endgame;
};

// One channel per sound of t_sound, in the same order.
struct t_channel : t_record {
  TChannel intro;
  TChannel crowd;
  TChannel bounce;
  TChannel kick;
  TChannel whistle;
  TChannel missgoal;
  TChannel homegoal;
  TChannel chant;
  TChannel endgame;
};

struct t_camera : t_record {
  float x = 0.0f;  // left edge of the view in pitch-image pixels
  float y = 0.0f;  // top edge
  float vx = 0.0f;
  float vy = 0.0f;
  int look_ahead_x = 0;
  int look_ahead_y = 0;
};

struct t_crowd : t_record {
  int x = 0;      // pitch-image pixels
  int y = 0;
  int image = 0;  // crowd image 0..4
  int level = 0;  // drawn when at most the match's crowd level
};

// Formulas on the match records.
// ((clock - carried) x 90) / length with integer division; 0 before a length is set.
int goal_minute(const t_match_status& status);
// A side's share of possession in percent, own x 100 / (own + other).
int possession_share(const t_stats& own, const t_stats& other);
// The rolling friction and the bounce percent of a pitch row under the weather:
// rain takes the strength off the friction base and 3 x the strength off the
// bounce, snow adds it to the friction base and takes 2 x it off the bounce.
float weather_friction(int friction_base, int weather, int strength);
int weather_bounce(int bounce, int weather, int strength);
