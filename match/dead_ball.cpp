#include "match/dead_ball.h"

#include <cstddef>

#include "core/globals.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/audio.h"

namespace {

constexpr float channel_volume_step = 0.1f;  // of t_match_settings.sound_volume
constexpr float rest_speed = 0.01f;
constexpr int view_lead = 30;

constexpr double sector_degrees = 45.0;
constexpr int sectors = 8;

// The goal mouth: a half disc of this radius about the foot of the goal line
// in the y-z plane, strictly between the posts.
constexpr double goal_line = 640.0;
constexpr double mouth_radius = 33.0;
constexpr double post_x = 71.0;
constexpr double mouth_tenth = 10.0;
// The side netting: lower than this, between these depths behind the line.
constexpr float netting_height = 37.0f;
constexpr int netting_from = 644;
constexpr int netting_to = 666;
constexpr double netting_kept_across = 4.0;

void goal_mouth(t_ball& b, int e, mouth_slowing slowing) {
  const double vx = double(b.speed) * Cos(b.direction);
  const double vy = double(b.speed) * Sin(b.direction);
  const double a = ATan2(b.z, double(b.y) - goal_line * e);
  const double m = Sqr(vy * vy + double(b.vz) * double(b.vz));
  const double kept = slowing == mouth_slowing::tenth ? m / mouth_tenth : m * m;
  const double vy_after = kept * Cos(a);
  b.vz = float(kept * Sin(a));
  b.speed = float(Sqr(vx * vx + vy_after * vy_after));
  b.direction = float(ATan2(vy_after, vx));
  b.spin = -b.spin;
}

// The speed squared, not halved: a fast ball comes off faster than it went
// in, a slow one nearly dies.
void side_netting(t_ball& b) {
  b.speed = float(double(b.speed) * double(b.speed));
  b.direction = float(ATan2(Sin(b.direction), -Cos(b.direction) / netting_kept_across));
}

}  // namespace

void referee_whistle() {
  if (settings->audio == 0) return;
  SetChannelVolume(channel->whistle, float(double(channel_volume_step) * match_settings->sound_volume));
  PlaySound(sound->whistle, channel->whistle);
}

bool ball_still_moving() { return ball->speed > rest_speed || ball->vz > rest_speed; }

void put_ball_down(float x, float y) {
  t_ball& b = *ball;
  b.x = x;
  b.y = y;
  b.z = 0.0f;
  b.speed = 0.0f;
  b.vz = 0.0f;
}

void lead_view_into_pitch(int sx, int sy) {
  camera->look_ahead_x = -view_lead * sx;
  camera->look_ahead_y = -view_lead * sy;
}

int sector_of(int degrees) { return (F2Int(degrees / sector_degrees) + sectors) % sectors; }

t_player* figure(int side, int slot) {
  if (side < 0 || side >= side_count || slot <= 0 || slot >= player_slots) return nullptr;
  return player[std::size_t(side)][std::size_t(slot)].get();
}

void net_checks(int e, mouth_slowing slowing) {
  t_ball& b = *ball;
  if (dist(b.prev_y, b.prev_z, goal_line * e, 0.0) <= mouth_radius && -post_x < b.x && b.x < post_x) {
    goal_mouth(b, e, slowing);
  }
  const bool behind_the_line = b.z < netting_height && is_in(trunc_int(double(e) * double(b.y)), netting_from, netting_to) != 0;
  if (!behind_the_line) return;
  if (b.prev_x < -post_x && b.x >= -post_x) side_netting(b);
  if (b.prev_x > post_x && b.x <= post_x) side_netting(b);
}
