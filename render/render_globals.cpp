/*
 * Gives the match drawing's shared images, message line, counters and switches their storage, and
 * puts them all back to their start values in one function.
 */
#include "render/render_globals.h"

TImage img_pitch;
TImage img_goal_top_a;
TImage img_goal_top_b;
TImage img_goal_btm;
TImage img_ball;
TImage img_flagpost;
TImage img_jumper;
TImage img_wind;
TImage img_rain;
TImage img_snow;
TImage img_fog;
int fog_w = 0;
int fog_h = 0;
TImage img_replay;
TImage img_speed;
TImage img_time;
TImage img_score;
TImage img_number;
TImage img_ucode10g;
TImage img_ucode14g;

std::u16string message;
int message_timer = 0;
int now = 0;

int memline = 0;
int memqty = 0;

std::shared_ptr<t_scorer> scorer;

int replay_advanced = 0;
int replay_speedx = 0;
int replay_speedy = 0;

int render_pixels = 1;

// The start values are repeated here by hand, so a new global or a changed initial value has to be
// entered in both places.
void reset_match_presentation() {
  for (TImage* image : {&img_pitch, &img_goal_top_a, &img_goal_top_b, &img_goal_btm, &img_ball, &img_flagpost,
                        &img_jumper, &img_wind, &img_rain, &img_snow, &img_fog, &img_replay, &img_speed, &img_time,
                        &img_score, &img_number, &img_ucode10g, &img_ucode14g}) {
    image->reset();
  }
  fog_w = 0;
  fog_h = 0;
  message.clear();
  message_timer = 0;
  now = 0;
  memline = 0;
  memqty = 0;
  scorer.reset();
  replay_advanced = 0;
  replay_speedx = 0;
  replay_speedy = 0;
  // Drawing comes back on, so a headless run has to clear the switch again after each reset.
  render_pixels = 1;
}
