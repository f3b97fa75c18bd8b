// The start of a friendly as a player at the keys takes it: a club of his
// own on key set 1 against one left to the computer, his team sheet, the
// presentation and Play; in the match fire 1 cuts the walk-on short, the
// teams walk to the kick-off layout, and he kicks off by pushing the stick
// toward the other goal and tapping fire 1. Esc then ends the match for the
// replay choice. Screenshots go to <build>/screenshots/kick_off_road_*.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "menus/menu_globals.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int main_friendly = 4;
constexpr int friendly_clubs = 6;
constexpr int europe = 2;
constexpr int sheet_play = 56;
constexpr int presentation_play = 9;
constexpr int replay_choice = 41;

fs::path shot_file(const std::string& name) {
  return fs::path(ZS_GAME_DIR).parent_path() / "screenshots" / ("kick_off_road_" + name + ".png");
}

void save(const std::string& name) {
  fs::create_directories(shot_file(name).parent_path());
  headless::save_framebuffer(shot_file(name).string());
}

// The player at key set 1, frame by frame through the start of the match.
class kicker {
 public:
  void frame() {
    if (menu->current != 0) return;
    const int phase = match_status->phase;
    // The asset stage's loading frames come before the start of play.
    if (phases.empty() && phase != phase_walk_on) return;
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    const t_key_set& k = *key[0];
    switch (phase) {
      case phase_walk_on:
        if (!walked_on) {
          walked_on = true;
          save("0_walk_on");
          // The toss goes his way in this road: his side kicks off.
          coin_toss = 1;
          headless::set_key(k.fire1, true);
        }
        break;
      case phase_line_up:
        headless::set_key(k.fire1, false);
        break;
      case phase_kick_off:
        ++kick_off_frames;
        // By now the taker stands beside the ball and the kick is his.
        if (kick_off_frames == taking_from) {
          save("1_kick_off");
          headless::set_key(team_side > 0 ? k.down : k.up, true);  // toward the other goal
          headless::set_key(k.fire1, true);
        }
        if (kick_off_frames == taking_from + 2) headless::set_key(k.fire1, false);  // a tap: a pass
        break;
      case phase_in_play:
        if (!kicked) {
          kicked = true;
          save("2_kicked_off");
          ball_distance = std::hypot(double(ball->x), double(ball->y));
          ball_speed = ball->speed;
          ball_direction = ball->direction;
          ends = team_side;
          headless::set_key(k.up, false);
          headless::set_key(k.down, false);
          headless::set_key(vk::escape, true);
        }
        break;
      default:
        break;
    }
  }

  static constexpr int taking_from = 30;
  std::vector<int> phases;
  bool walked_on = false;
  int kick_off_frames = 0;
  bool kicked = false;
  double ball_distance = 0;
  float ball_speed = 0, ball_direction = 0;
  int ends = 0;
};

class KickOffRoad : public RoadTest {};

TEST_F(KickOffRoad, AHumanTakerKicksOffByStickAndFire) {
  kicker player_at_keys;
  run_road({{1, on(main_friendly)},
            {5, on(friendly_clubs)},
            {10, on(europe)},
            {11, on_named(u"England")},
            {12, on_named(u"DIVISION 1")},
            {20, on(6)},
            {20, on(6)},  // a player-coach
            {20, on(9)},  // the other team left to the computer
            {20, [] { click(btc); }},
            {30, [] {
               click(sheet_play);
               headless::idle(6);
             }},
            {40, on(presentation_play)},
            {replay_choice, [] {
               headless::set_key(vk::escape, false);
               save("3_replay_choice");
               headless::stop();
             }}},
           8000, [&player_at_keys] { player_at_keys.frame(); });
  ASSERT_TRUE(stopped) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 12, 20, 30, 40, 0, replay_choice}));
  EXPECT_EQ(team[0]->control, control_player_coach);
  EXPECT_EQ(team[1]->control, control_computer);

  EXPECT_EQ(player_at_keys.phases, (std::vector<int>{phase_walk_on, phase_line_up, phase_kick_off, phase_in_play}));
  ASSERT_TRUE(player_at_keys.kicked) << "the kick-off was never taken";
  EXPECT_GT(player_at_keys.kick_off_frames, kicker::taking_from) << "the computer did not take it for him";
  EXPECT_GE(player_at_keys.ball_distance, 10.0);
  EXPECT_GT(player_at_keys.ball_speed, 0.3f) << "a pass";
  // Not the computer's square pass along the halfway line: up the pitch.
  EXPECT_GT(Sin(double(player_at_keys.ball_direction)) * player_at_keys.ends, 0.3) << player_at_keys.ball_direction;
  EXPECT_EQ(quit_match, 1);
}

}  // namespace
