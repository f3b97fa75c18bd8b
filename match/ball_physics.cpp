#include "match/ball_physics.h"

#include "core/match_globals.h"
#include "match/ball_sound.h"
#include "platform/core/mathdeg.h"

namespace {

// Sideways curl per unit of spin, as a fraction of the ground speed.
constexpr float curl_per_spin = 0.038f;
// Rolling friction acts below this height; the air has no drag.
constexpr float friction_height = 1.0f;
// The wind's drift per unit of strength, times log10(1 + height).
constexpr float wind_drift = 0.025f;
constexpr double wind_step_degrees = 45.0;
constexpr float gravity = 0.0022f;
// A landing at this vertical speed or faster bounces; a slower one settles.
constexpr float bounce_threshold = -0.15f;
// The ground speed a bounce costs, per unit of landing speed.
constexpr float bounce_speed_loss = 0.35f;
constexpr float percent = 0.01f;
// The landing sound's volume per unit of rebound speed, before the match volume.
constexpr double landing_volume_factor = 2.0;
constexpr double loudest = 1.0;
// Roll phase: four sprite frames, a quarter frame per unit of speed.
constexpr double roll_frames = 4.0;
constexpr float roll_per_speed = 0.25f;

// The outer walls of the stadium, which are not symmetric.
constexpr float wall_left = -565.0f;
constexpr float wall_right = 572.0f;
constexpr float wall_near_end = -700.0f;  // the end of negative y
constexpr float wall_far_end = 698.0f;
constexpr float wall_speed_kept = 0.5f;

void meet_wall(t_ball& b) {
  b.speed = float(double(wall_speed_kept) * b.speed);
  b.spin = -b.spin;
}

void land(t_ball& b) {
  b.z = 0.0f;
  if (b.vz <= bounce_threshold) {
    b.speed = float(double(b.speed) + double(bounce_speed_loss) * b.vz);
    b.vz = float(-double(percent) * grass->bounce * b.vz);
  } else {
    b.vz = 0.0f;
  }
  play_bounce(Min(landing_volume_factor * b.vz * double(sound_volume_step) * match_sound_level(), loudest));
}

}  // namespace

int update_ball() {
  t_ball& b = *ball;
  b.prev_x = b.x;
  b.prev_y = b.y;
  b.prev_z = b.z;

  const double speed = b.speed;
  const double direction = b.direction;
  const double curl = double(curl_per_spin) * b.spin;
  b.x = float(b.x + speed * (Cos(direction) - curl * Sin(direction)));
  b.y = float(b.y + speed * (Sin(direction) + curl * Cos(direction)));

  if (b.z < friction_height) b.speed = float(b.speed - double(grass->friction) * Sqr(Abs(double(b.speed))));

  // The drift needs the height before this sub-step's fall or climb. No wind
  // means no drift at any height.
  if (wind->strength != 0) {
    const double drift = double(wind_drift) * Log10(1.0 + double(b.z)) * wind->strength;
    const double heading = wind_step_degrees * wind->direction;
    b.x = float(b.x + drift * Cos(heading));
    b.y = float(b.y + drift * Sin(heading));
  }

  if (b.speed < 0.0f) {
    b.speed = 0.0f;
    b.spin = 0.0f;
  }

  b.z = float(double(b.z) + double(b.vz));
  if (b.z > 0.0f) b.vz = float(double(b.vz) - double(gravity));
  if (b.z < 0.0f && b.vz < 0.0f) land(b);

  b.roll_frame = float(Mod(b.roll_frame + roll_frames + double(roll_per_speed) * b.speed, roll_frames));
  return 0;
}

int in_field_keep() {
  t_ball& b = *ball;
  if (b.x <= wall_left) {
    b.x = wall_left;
    b.direction = float(Mod(180.0 - b.direction, 360.0));
    meet_wall(b);
  }
  if (b.x >= wall_right) {
    b.x = wall_right;
    b.direction = float(Mod(180.0 - b.direction, 360.0));
    meet_wall(b);
  }
  if (b.y <= wall_near_end) {
    b.y = wall_near_end;
    b.direction = float(Mod(-double(b.direction), 360.0));
    meet_wall(b);
  }
  if (b.y >= wall_far_end) {
    b.y = wall_far_end;
    b.direction = float(Mod(-double(b.direction), 360.0));
    meet_wall(b);
  }
  return 0;
}
