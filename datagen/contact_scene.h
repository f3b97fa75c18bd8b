// A match frame for the contact sheets, drawn from the game folder's files
// in the match's order: pitch, crowd, shadows, the depth-sorted figures with
// their hair, the goal pieces, flags and coaches, the lower goal's front,
// then rain or snow.
#pragma once

#include <string>
#include <vector>

#include "datagen/contact_sheet.h"

namespace datagen {

struct scene_player {
  bool keeper = false;
  int style = 0;
  Kit kit;
  int skin = 0, hair_code = 101, hair_colour = 0;
  double x = 0, y = 0;  // world
  int column = 0, row = 1;
};

struct scene {
  int pitch = 4;
  int light = 0;  // 0 sunny, 1 cloudy, 2 night
  int camx = 0, camy = 0, w = 640, h = 400;
  int crowd_limit = 10;
  Kit crowd_kit;
  std::vector<scene_player> players;
  double ball_x = 0, ball_y = 0, ball_z = 0;
  int ball_frame = 0;
  int flag_frame = 0;
  Kit coach_kits[2];
  // Rain (1) or snow (2) over everything, of strength 1 or 2, as the match
  // lays it at ring index `frame`; any other weather draws nothing.
  int weather = 0;
  int strength = 0;
  int frame = 600;
};

Canvas draw_scene(const path& game_dir, const scene& s);

}  // namespace datagen
