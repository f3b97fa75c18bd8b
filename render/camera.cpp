#include "render/camera.h"

#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"

namespace {

// The numbers of the view's motion, as 4-byte floats.
constexpr float pull_rate = 1.0f / 60.0f;
constexpr float inertia_rate = 1.0f / 120.0f;
constexpr float inertia_decay = 119.0f / 120.0f;
constexpr float dead_zone = 10.0f;
constexpr float look_ahead_divisor = 20.0f;

// On displays narrower than this a restricted view keeps within an eighth of
// the screen width of the corner flags.
constexpr int restricted_below_width = 1600;
constexpr int restricted_left = 336;
constexpr int restricted_right = 1356;
constexpr int restricted_share = 8;

// One axis of the view: its edge, velocity and look-ahead in the camera
// record, and what it follows.
struct axis {
  float& edge;
  float& velocity;
  int& look_ahead;
  int screen;  // the display's size along the axis
  int origin;  // the centre spot along the axis, in image pixels
};

// How far the aim point lies from the view's centre, in world units.
double off_centre(const axis& a, double aim) {
  return aim - ((double(a.edge) - a.origin) + (a.screen / 2));
}

void pull_towards(axis& a, int speed, double d) {
  a.edge = float(double(a.edge) + double(pull_rate) * (speed + 1) * Sgn(d) * Sqr(Abs(d)));
}

// Follows the ball along the axis; ball_velocity is the ball's speed along it
// and looking is the direction component the look-ahead takes.
void follow(axis& a, int speed, double ball_position, double ball_velocity, double looking, bool look_again) {
  if (look_again) a.look_ahead = trunc_int(double(a.screen) / double(look_ahead_divisor) * looking);
  if (Abs(double(a.velocity)) > Abs(ball_velocity)) {
    a.velocity = float(double(a.velocity) * double(inertia_decay));
  } else {
    a.velocity = float(double(a.velocity) +
                       double(inertia_rate) * Sgn(a.look_ahead) * Abs(double(a.velocity) - ball_velocity));
  }
  a.edge = float(double(a.edge) + double(a.velocity));
  const double d = off_centre(a, ball_position + a.look_ahead);
  if (Abs(d) >= double(dead_zone)) pull_towards(a, speed, d);
}

void pan(axis& a, int speed, int target) { pull_towards(a, speed, off_centre(a, target)); }

void clamp(float& edge, int lo, int hi) {
  if (edge < float(lo)) edge = float(lo);
  if (edge > float(hi)) edge = float(hi);
}

}  // namespace

int drawx(float x, int offset) { return F2Int(double(x)) + centre_spot_x - vcamera_x[frame] - offset; }

int drawy(float y, int offset) { return F2Int(double(y)) + centre_spot_y - vcamera_y[frame] - offset; }

int out_of_screen(int x, int y) {
  const int sx = drawx(float(x), 0);
  const int sy = drawy(float(y), 0);
  return sx < 0 || sx > screen_w || sy < 0 || sy > screen_h ? 1 : 0;
}

float camerax(int mode, int speed, int target, int restricted) {
  if (mode == camera_hold) return float(vcamera_x[oldframe]);
  axis a{camera->x, camera->vx, camera->look_ahead_x, screen_w, centre_spot_x};
  if (mode == camera_follow) {
    const double along = Cos(double(ball->direction));
    const double ball_velocity = double(ball->speed) * along;
    follow(a, speed, double(ball->x), ball_velocity, along, ball_velocity != 0.0);
  } else if (mode == camera_pan) {
    pan(a, speed, target);
  }
  int lo = 0;
  int hi = pitch_image_width - screen_w;
  if (restricted != 0 && screen_w < restricted_below_width) {
    lo = restricted_left - screen_w / restricted_share;
    hi = screen_w / restricted_share + restricted_right - screen_w;
  }
  clamp(camera->x, lo, hi);
  return camera->x;
}

float cameray(int mode, int speed, int target) {
  if (mode == camera_hold) return float(vcamera_y[oldframe]);
  axis a{camera->y, camera->vy, camera->look_ahead_y, screen_h, centre_spot_y};
  if (mode == camera_follow) {
    const double direction = double(ball->direction);
    const double across = Cos(direction);
    const double along = Sin(direction);
    // The look-ahead is renewed under the horizontal test, so a ball moving
    // straight along x sets it to 0 rather than keeping the old one.
    follow(a, speed, double(ball->y), double(ball->speed) * along, along, double(ball->speed) * across != 0.0);
  } else if (mode == camera_pan) {
    pan(a, speed, target);
  }
  clamp(camera->y, 0, pitch_image_height - screen_h);
  return camera->y;
}
