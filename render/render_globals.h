#pragma once
// The match presentation's state: the match images it draws (loaded by the
// match's asset stage), the message line, the debug memory lines, the last
// goal record, the steered-replay state and the drawing switch of headless
// runs.
#include <memory>
#include <string>

#include "core/match_records.h"
#include "platform/gfx/image.h"

extern TImage img_pitch;  // 1700 x 1800, the centre spot at pixel (846, 918)
extern TImage img_goal_top_a;
extern TImage img_goal_top_b;
extern TImage img_goal_btm;
extern TImage img_ball;
extern TImage img_flagpost;
extern TImage img_jumper;
extern TImage img_wind;
extern TImage img_rain;
extern TImage img_snow;
extern TImage img_fog;
extern int fog_w;  // size of the fog tile
extern int fog_h;
extern TImage img_replay;
extern TImage img_speed;
extern TImage img_time;
extern TImage img_score;
extern TImage img_number;
extern TImage img_ucode10g;  // the overlay fonts
extern TImage img_ucode14g;

// The message line: shown until now - message_timer exceeds its time on
// screen; now is the millisecond clock at the end of the last frame drawn.
extern std::u16string message;
extern int message_timer;
extern int now;

// The debug memory overlay: its next line and the figure it last showed.
extern int memline;
extern int memqty;

// The goal record added last.
extern std::shared_ptr<t_scorer> scorer;

// 1 while a side steers the instant replay; that side's stick plus 1 on each
// axis picks the speed icon.
extern int replay_advanced;
extern int replay_speedx;
extern int replay_speedy;

// 0 leaves out the pixels of every match frame while keeping everything else
// a frame does (presenting, the clock it reads, its pauses), so a headless
// run that does not look at its frames plays exactly the same match faster.
// 1 in the game.
extern int render_pixels;

// The values these globals have when the program starts.
void reset_match_presentation();
