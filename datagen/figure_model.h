// The one articulated figure every match sprite is drawn from: a skeleton of
// joints posed by angles, fleshed out with capsules and ellipsoids, seen by
// an orthographic camera from above and a little from the south and lit from
// the top left. A cell is rendered by casting one ray per pixel; the nearest
// surface gives the pixel's material, its shade (0 lightest) and, on the
// shirt, where on the shirt it lies, so that one geometry pass serves every
// kit style. Shadows are cast along a light direction onto the ground.
//
// Coordinates are pixels: x to the right of the screen, y down the pitch
// (toward the camera), z up. A cell shows the point (x, y, z) at
// (reference x + x, reference y + depth_scale * y - z): heights keep their
// size, depths shrink.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace datagen::figure {

struct vec3 {
  double x = 0, y = 0, z = 0;
};
inline vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vec3 operator*(vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline vec3 operator*(double s, vec3 a) { return a * s; }
inline double dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(vec3 a) { return std::sqrt(dot(a, a)); }
inline vec3 normalize(vec3 a) {
  const double l = length(a);
  return l > 0 ? a * (1.0 / l) : a;
}

constexpr double depth_scale = 0.72;
constexpr double pi = 3.14159265358979323846;
inline double rad(double degrees) { return degrees * pi / 180.0; }

// What a surface is made of; the sheets turn materials into palette entries.
enum class material : uint8_t {
  none, shirt, skin, shorts, socks, boot, glove, eye, jacket, trousers, shoe, coach_skin, coach_hair,
};

// Where a shirt pixel lies: across -1..1 from the figure's left to its right,
// down 0..1 from the collar to the hem; on a sleeve, which one (-1 left,
// +1 right) and how far along it (0 at the shoulder, 1 at its end).
struct shirt_point {
  double across = 0, down = 0;
  int sleeve = 0;
  double reach = 0;
};

struct part {
  enum class shape : uint8_t { capsule, ellipsoid };
  shape form = shape::capsule;
  // Capsule: the segment a..b and its radius; the material is `first` up to
  // `split` of the way from a to b and `second` beyond.
  vec3 a, b;
  double radius = 0;
  // Ellipsoid: centre, unit axes and the radii along them.
  vec3 centre;
  std::array<vec3, 3> axes{};
  vec3 radii;
  material first = material::none, second = material::none;
  double split = 1;
  int sleeve = 0;        // arm parts: -1 left, +1 right
  bool upper = false;    // leans across with the head when the head is placed
  bool neck = false;     // follows the head in height too
  bool head = false;
};

// The torso's frame, for shirt patterns.
struct torso_frame {
  vec3 collar, right, up, forward;
  double half_width = 1, height = 1;
};

struct model {
  std::vector<part> parts;
  torso_frame torso;
  vec3 head_centre;
  double head_radius = 0;
  vec3 head_forward, head_right, head_up;
  bool show_eyes = true;
};

// One rendered pixel.
struct pixel {
  material m = material::none;
  int shade = 0;         // 0 lightest .. 3 darkest
  shirt_point shirt;
  double nearness = -1e9;
  int part_index = -1;
  bool ground = false;   // a ground pixel under a foot (contact shadow)
  bool ground_rim = false;
  bool outline = false;
};

struct cell_image {
  int w = 0, h = 0;
  std::vector<pixel> px;
  pixel& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
  const pixel& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// ---- poses ----------------------------------------------------------------

struct limb {
  double swing = 0;  // forward (+) or back, degrees from hanging straight down
  double spread = 0; // away from the body's side, degrees
  double bend = 0;   // elbow or knee
  double turn = 0;   // rolls the bend: + turns an elbow's bend outward
};

// Where the head goes on the screen and how it is turned: from the hair
// placement of the frame, so body and hair agree.
struct head_spec {
  double x = 24, y = 12;    // pixel of the head's centre in the cell
  double yaw = 0;           // facing of the head, degrees (0 = +x)
  double pitch = 0;         // + bows the face down, - tilts it back
  double roll_toward_x = 0; // + tilts the top of the head toward +x
};

enum class outfit : uint8_t { outfield, keeper, coach };

struct pose {
  double facing = 0;       // degrees, 0 = +x, 90 = down the screen
  double lean = 0;         // whole body forward (+) about the hips
  double tilt = 0;         // whole body toward its right side (+)
  double chest_lean = 0;   // chest relative to the hips
  double chest_tilt = 0;
  double chest_twist = 0;  // chest turned to the figure's left (+)
  double hip_height = 12.4;
  double lift = 0;         // lowest point above the ground
  limb arm_l, arm_r, leg_l, leg_r;
  double toe_l = 0, toe_r = 0;  // feet pointed down (+)
  head_spec head;
  bool body_follows_head = false;  // move the whole figure to the head's place
  bool place_head = true;          // false: the head stays where the neck puts it
  bool head_hidden = false;        // tucked behind the arms: not drawn
  double scale = 1;                // the whole figure, about its ground point
};

model build(const pose& p, outfit o);

// Renders the model into a cell whose reference point (the ground under the
// figure) is (ref_x, ref_y).
cell_image render(const model& m, int w, int h, double ref_x, double ref_y);

// The ground shadow of the model for light falling so that a point at height
// z throws its shadow (kx * z, ky * z) pixels away on the screen.
std::vector<uint8_t> shadow(const model& m, int w, int h, double ref_x, double ref_y, double kx, double ky);

// Hair and head rendering shares the ray casting.
struct ray_hit {
  bool hit = false;
  double s = 0;  // distance from the ray origin
  vec3 normal;
  double along = 0;  // capsule: 0..1 from a to b
};
ray_hit intersect(const part& p, vec3 origin, vec3 dir);

// The ray through cell pixel (px, py): origin far on the camera side, unit
// direction away from the camera.
void camera_ray(double px, double py, double ref_x, double ref_y, vec3& origin, vec3& dir);

// Light from the top left of the screen.
vec3 light_direction();

// The axes of a head turned to `yaw` (degrees, 0 = +x), bowed by `pitch`
// (+ face down) and with its top tilted toward +x by `roll_toward_x`.
void head_axes(double yaw, double pitch, double roll_toward_x, vec3& forward, vec3& right, vec3& up);

}  // namespace datagen::figure
