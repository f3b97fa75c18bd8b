#pragma once
// The arrays that start-up makes for the match engine and its presentation:
// commentary, sprite sheets, the ball and camera replay rings, the weather
// tiling and the highlights bank. The match fills them; start-up only makes
// them empty.
#include <array>
#include <string>

#include "core/match_globals.h"
#include "core/types.h"
#include "platform/core/bank.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"

inline constexpr int commentary_variants = 6;
inline constexpr int crowd_sprites = 5;
inline constexpr int body_sheets_per_side = 10;
inline constexpr int shadow_sheets = 4;
// The rain and snow pattern tile and the pitch image it covers.
inline constexpr int mod_w = 256;
inline constexpr int mod_h = 512;
inline constexpr int pitch_image_width = 1700;
inline constexpr int pitch_image_height = 1800;
inline constexpr int highlight_clips = 30;
inline constexpr int highlight_clip_bytes = 73216;
inline constexpr int highlights_bank_size = highlight_clips * highlight_clip_bytes;

extern std::array<TSound, commentary_variants> comm_goal;
extern std::array<TSound, commentary_variants> comm_owngoal;
extern std::array<TSound, commentary_variants> comm_corner;
extern std::array<std::u16string, side_count> score;  // scorers shown under the score board
extern std::array<int, side_count> contr;  // the controlled player's slot
extern std::array<int, side_count> near1;  // the nearest player to the ball
extern std::array<int, side_count> near2;  // and the second nearest
extern std::array<TImage, crowd_sprites> img_crowd;
extern array2<TImage, side_count, body_sheets_per_side> img_player;
extern array2<TImage, side_count, body_sheets_per_side> img_keeper;
extern std::array<TImage, shadow_sheets> img_player_shadows;
extern std::array<TImage, shadow_sheets> img_keeper_shadows;
extern std::array<float, replay_frames> vball_x;
extern std::array<float, replay_frames> vball_y;
extern std::array<float, replay_frames> vball_z;
extern std::array<int, replay_frames> vball_f;
extern std::array<int, replay_frames> vcamera_x;
extern std::array<int, replay_frames> vcamera_y;
extern int mod_x;  // pattern tiles across the pitch image
extern int mod_y;  // and down it
extern TBank bnk_highlights;
extern int hl_recorded;  // highlight clips recorded so far

// Makes every array above empty, with the tactic targets and names, the hair
// placement and the match's records of match_globals.h, and computes mod_x
// and mod_y.
void create_match_arrays();
