// Match scenes at the size a player sees them: an attack on the upper goal
// under several pitches and lights, the benches and the line-up.
#include <cmath>
#include <string>

#include "datagen/contact_scene.h"

namespace datagen {

namespace {

// The team pointer leads into the static file held by two_sides, so it stays valid after that
// call; the kit is a copy.
struct side {
  const Team* team;
  Kit kit;
};

// Two national sides whose first kits differ.
std::pair<side, side> two_sides() {
  static const TeamFile uefa = make_national_file(Confed::uefa);
  const Team* a = nullptr;
  const Team* b = nullptr;
  for (const Team& t : uefa.teams) {
    if (t.name == "Italy") a = &t;
    if (t.name == "Netherlands") b = &t;
  }
  // If either name is missing both are replaced, so the pair can't end up as the same team twice.
  // The file must then hold at least two teams.
  if (!a || !b) {
    a = &uefa.teams[0];
    b = &uefa.teams[1];
  }
  return {{a, a->kits[0]}, {b, b->kits[0]}};
}

// Takes the looks from the squad and the clothes from the side's kit; place and pose are left for
// the caller to set. The slot wraps round the squad's size, so a high slot still finds a player,
// but the squad must not be empty.
scene_player dressed_player(const side& s, int slot, bool keeper) {
  const Player& p = s.team->players[size_t(slot) % s.team->players.size()];
  scene_player sp;
  sp.keeper = keeper;
  sp.style = s.kit.type;
  sp.kit = s.kit;
  sp.skin = p.skin;
  sp.hair_code = p.hair_code;
  sp.hair_colour = p.hair_color;
  return sp;
}

// A negative end plays at the upper goal, a positive one at the lower. The positions are written
// for the upper goal and mirrored at the end.
scene attack(int pitch, int light, int end = -1) {
  const auto [home, away] = two_sides();
  scene s;
  s.pitch = pitch;
  s.light = light;
  // Puts stadium column 846 in the middle of the 640 pixel picture.
  s.camx = 846 - 320;
  s.camy = 150;
  s.w = 640;
  s.h = 400;
  s.crowd_kit = home.kit;
  s.coach_kits[0] = home.kit;
  s.coach_kits[1] = away.kit;
  // The away keeper diving to his left, a back line and attackers running in.
  scene_player k = dressed_player(away, 0, true);
  k.x = -30, k.y = -622, k.column = end < 0 ? 1 : 3, k.row = 11;
  s.players.push_back(k);
  struct spot {
    double x, y;
    int column, row;
  };
  const spot defenders[] = {{-120, -560, 2, 0}, {-40, -545, 3, 2}, {60, -560, 1, 1}, {150, -520, 2, 0}, {20, -470, 6, 2}};
  const spot attackers[] = {{-70, -590, 6, 0}, {30, -600, 5, 2}, {120, -585, 7, 1}, {-180, -500, 6, 1}, {90, -430, 6, 0}};
  // Slot 0 went to the keeper, so the outfield players of both sides start from 1.
  int slot = 1;
  for (const spot& p : defenders) {
    scene_player d = dressed_player(away, slot++, false);
    d.x = p.x, d.y = p.y, d.column = p.column, d.row = p.row;
    // Swaps the sheet columns to suit the mirrored y: 2 becomes 6 and 7 becomes 1, while 0 and 4
    // stay. The remainder keeps 0 from turning into 8.
    if (end > 0) d.column = (8 - d.column) % 8;
    s.players.push_back(d);
  }
  slot = 1;
  for (const spot& p : attackers) {
    scene_player a = dressed_player(home, slot++, false);
    a.x = p.x, a.y = p.y, a.column = p.column, a.row = p.row;
    if (end > 0) a.column = (8 - a.column) % 8;
    s.players.push_back(a);
  }
  s.ball_x = -48, s.ball_y = -628, s.ball_z = 9, s.ball_frame = 2;
  s.flag_frame = 5;
  if (end > 0) {
    // The same attack on the lower goal, seen from its side of the ground.
    for (scene_player& p : s.players) p.y = -p.y;
    s.ball_y = -s.ball_y;
    s.camy = 1800 - 400;
  }
  return s;
}

// Borrows the kits, pitch and picture size from attack, then replaces its players and camera.
scene benches() {
  const auto [home, away] = two_sides();
  scene s = attack(4, 0);
  s.players.clear();
  s.camx = 846 - 546 - 200;
  s.camy = 918 - 250;
  // Far to the right of the window, which keeps the ball out of the picture.
  s.ball_x = 2000;
  for (int i = 1; i <= 5; ++i) {
    scene_player a = dressed_player(home, 11 + i, false);
    // Steps of 14 from the home coach's row at -166 put the five at -152 to -96. The away five
    // start likewise from their coach at 70, so these numbers must move together with coach_y in
    // draw_scene.
    a.x = -546, a.y = 14 * i - 166, a.column = 0, a.row = 1;
    s.players.push_back(a);
    scene_player b = dressed_player(away, 11 + i, false);
    b.x = -546, b.y = 14 * i + 70, b.column = 0, b.row = 1;
    s.players.push_back(b);
  }
  scene_player runner = dressed_player(home, 3, false);
  runner.x = -420, runner.y = -20, runner.column = 4, runner.row = 0;
  s.players.push_back(runner);
  return s;
}

scene line_up() {
  const auto [home, away] = two_sides();
  scene s = attack(4, 0);
  s.players.clear();
  s.camx = 846 + 200;
  s.camy = 918 - 200;
  s.ball_x = 2000;
  // The factor 2 * sideno - 1 is -1 for the home side and 1 for the away side, placing them above
  // and below the halfway line.
  for (int sideno = 0; sideno < 2; ++sideno) {
    const side& t = sideno == 0 ? home : away;
    for (int i = 0; i < 11; ++i) {
      const bool front = i < 6;
      const int n = front ? i : i - 6;
      scene_player p = dressed_player(t, i, i == 0);
      p.x = front ? 330 + 15 * n : 337 + 15 * n;
      // The first six stand 20 rows higher on the picture than the other five, who are shifted 7
      // pixels to show in the gaps. Home player 7 has n = 1 and lands at x 352, y -62.
      p.y = (front ? (60 + 2 * n) * (2 * sideno - 1) - 20 : (60 + 2 * n) * (2 * sideno - 1));
      p.column = i == 0 ? 2 : (front ? 0 : 1);
      if (!front && n == 4) p.column = 2;
      p.row = i == 0 ? 16 : 14;
      s.players.push_back(p);
    }
  }
  return s;
}

// Saves the picture at its own size and again doubled, under the same name with _x2.
void write(const path& out, const std::string& name, const Canvas& c) {
  write_png_rgba(out / (name + ".png"), c.w, c.h, c.px);
  const Canvas big = enlarge(c, 2);
  write_png_rgba(out / (name + "_x2.png"), big.w, big.h, big.px);
}

}  // namespace

void write_scene_sheets(const path& game_dir, const path& out) {
  write(out, "scene_normal_sunny", draw_scene(game_dir, attack(4, 0)));
  write(out, "scene_normal_night", draw_scene(game_dir, attack(4, 2)));
  write(out, "scene_lower_goal", draw_scene(game_dir, attack(4, 0, 1)));
  write(out, "scene_snowed_cloudy", draw_scene(game_dir, attack(7, 1)));
  // The weathers over the pitches they fall on, by day and by night.
  auto in = [](scene s, int weather, int strength) {
    s.weather = weather;
    s.strength = strength;
    return s;
  };
  write(out, "scene_snowed_sunny_snowing", draw_scene(game_dir, in(attack(7, 0), 2, 2)));
  write(out, "scene_white_night_snowing", draw_scene(game_dir, in(attack(8, 2), 2, 2)));
  write(out, "scene_frozen_night", draw_scene(game_dir, attack(0, 2)));
  write(out, "scene_wet_cloudy_raining", draw_scene(game_dir, in(attack(2, 1), 1, 2)));
  write(out, "scene_wet_night_raining", draw_scene(game_dir, in(attack(2, 2), 1, 2)));
  write(out, "scene_muddy_cloudy", draw_scene(game_dir, attack(1, 1)));
  write(out, "scene_hard_sunny", draw_scene(game_dir, attack(6, 0)));
  write(out, "scene_benches", draw_scene(game_dir, benches()));
  write(out, "scene_line_up", draw_scene(game_dir, line_up()));
}

}  // namespace datagen
