/*
 * Holds the match's shared arrays and, in one call, empties them together with state defined
 * elsewhere, such as tactics, hair_map and vplayer. The call can be repeated, but drops whatever
 * the arrays held. The highlights bank and its clip count are left as they are.
 */
#include "core/match_arrays.h"

#include "core/hair_map.h"
#include "core/tactics_file.h"

std::array<TSound, commentary_variants> comm_goal;
std::array<TSound, commentary_variants> comm_owngoal;
std::array<TSound, commentary_variants> comm_corner;
std::array<std::u16string, side_count> score;
std::array<int, side_count> contr{};
std::array<int, side_count> near1{};
std::array<int, side_count> near2{};
std::array<TImage, crowd_sprites> img_crowd;
array2<TImage, side_count, body_sheets_per_side> img_player;
array2<TImage, side_count, body_sheets_per_side> img_keeper;
std::array<TImage, shadow_sheets> img_player_shadows;
std::array<TImage, shadow_sheets> img_keeper_shadows;
std::array<float, replay_frames> vball_x{};
std::array<float, replay_frames> vball_y{};
std::array<float, replay_frames> vball_z{};
std::array<int, replay_frames> vball_f{};
std::array<int, replay_frames> vcamera_x{};
std::array<int, replay_frames> vcamera_y{};
int mod_x = 0;
int mod_y = 0;
TBank bnk_highlights;
int hl_recorded = 0;

namespace {
// Rounds up, so a partly covered edge still gets a tile: 1700 over 256 gives 1955 / 256 = 7
// across, and 1800 over 512 gives 2311 / 512 = 4 down.
constexpr int tiles_to_cover(int length, int tile) { return (length + tile - 1) / tile; }
}  // namespace

void create_match_arrays() {
  comm_goal = {};
  comm_owngoal = {};
  comm_corner = {};
  tactics = {};
  tactics_file = {};
  hair_map = {};
  score = {};
  contr = {};
  near1 = {};
  near2 = {};
  img_crowd = {};
  img_player = {};
  img_keeper = {};
  img_player_shadows = {};
  img_keeper_shadows = {};
  anim = {};
  kframe = {};
  vzeta = {};
  vball_x = {};
  vball_y = {};
  vball_z = {};
  vball_f = {};
  // Cleared frame by frame, which needs no temporary copy of the whole array.
  for (auto& side : vplayer) {
    for (auto& frame : side) frame = {};
  }
  vcamera_x = {};
  vcamera_y = {};
  coach = {};
  mod_x = tiles_to_cover(pitch_image_width, mod_w);
  mod_y = tiles_to_cover(pitch_image_height, mod_h);
}
