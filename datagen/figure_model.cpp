/*
 * Poses a figure as a list of capsules and ellipsoids, then ray-casts that list into a small cell
 * of materials and shades or into a shadow mask. Space is measured in pixels: x runs right on the
 * screen, y towards the camera and z up, with the ground at z = 0. build turns a pose and an
 * outfit into the model, and render and shadow both read that model without changing it. They
 * share intersect for the hits, and the same reference point must go to both, since it is where
 * the world origin lands in the cell.
 */
#include "datagen/figure_model.h"

#include <algorithm>
#include <limits>

namespace datagen::figure {

namespace {

// Body measures in pixels.
constexpr double hip_half_spacing = 1.85;
constexpr double hip_drop = 0.6;
constexpr double thigh_length = 4.8;
constexpr double shin_length = 4.9;
constexpr double heel = 0.7;
constexpr double toe = 2.1;
constexpr double waist_rise = 2.2;
constexpr double shoulder_rise = 4.5;
constexpr double shoulder_half_width = 3.45;
// Measured from the waist along the chest's up axis, as shoulder_rise is; head_rise starts from
// the neck base that this gives.
constexpr double neck_rise = 4.8;
constexpr double neck_length = 1.3;
constexpr double head_rise = 2.9;
constexpr double upper_arm_length = 3.9;
constexpr double forearm_length = 3.5;
constexpr double thigh_radius = 1.55;
constexpr double shin_radius = 1.2;
constexpr double boot_radius = 0.95;
constexpr double upper_arm_radius = 1.12;
constexpr double forearm_radius = 0.98;
constexpr double hand_radius = 1.02;
constexpr double glove_radius = 1.3;
constexpr double head_radius = 3.35;
constexpr double neck_radius = 1.05;
constexpr double short_sleeve = 0.55;
constexpr double shorts_leg = 0.7;
constexpr double sock_top = 0.14;

// How far towards the camera each ray starts from the plane y = 0. It must exceed the reach of the
// figure, or rays would start inside or beyond a part.
constexpr double far_away = 80;
constexpr double contact_height = 0.8;
// Light that reaches every surface: the figures stay bright on the shaded side.
constexpr double ambient_light = 0.44;

// Rodrigues' rotation about an axis through the origin. The axis may have any length except zero;
// a v that runs along it comes back unchanged.
vec3 rotate(vec3 v, vec3 axis, double degrees) {
  const double a = rad(degrees);
  const vec3 k = normalize(axis);
  return v * std::cos(a) + cross(k, v) * std::sin(a) + k * (dot(k, v) * (1 - std::cos(a)));
}

// The component of v at right angles to d, or `fallback` when v runs along d.
vec3 across(vec3 v, vec3 d, vec3 fallback) {
  // The projection is right only for a unit d. The fallback must not run along d too, or nothing
  // is left to normalize.
  const vec3 p = v - d * dot(v, d);
  if (length(p) > 1e-3) return normalize(p);
  const vec3 q = fallback - d * dot(fallback, d);
  return normalize(q);
}

// Unit axes at right angles: forward, right and up, with f x r = u. The signs of the turns in
// build depend on that handedness.
struct frame {
  vec3 f, r, u;
};

// Leans a frame forward (u toward f) and then to its right (u toward r).
frame lean_and_tilt(frame b, double lean, double tilt) {
  // A lean of 90 degrees carries u onto the old f and f onto the old -u. The tilt then starts from
  // the leaned up axis, so swapping the two steps gives another pose.
  const vec3 u1 = b.u * std::cos(rad(lean)) + b.f * std::sin(rad(lean));
  const vec3 f1 = b.f * std::cos(rad(lean)) - b.u * std::sin(rad(lean));
  const vec3 u2 = u1 * std::cos(rad(tilt)) + b.r * std::sin(rad(tilt));
  const vec3 r2 = b.r * std::cos(rad(tilt)) - u1 * std::sin(rad(tilt));
  return {f1, r2, u2};
}

part capsule(vec3 a, vec3 b, double r, material first, material second = material::none, double split = 1) {
  part p;
  p.form = part::shape::capsule;
  p.a = a;
  p.b = b;
  p.radius = r;
  p.first = first;
  // The far cap has along = 1, which is not below a split of 1, so it takes the second material.
  // Copying the first one here keeps a plain capsule in one colour.
  p.second = second == material::none ? first : second;
  p.split = split;
  return p;
}

part ellipsoid(vec3 centre, const frame& f, vec3 radii, material m) {
  part p;
  p.form = part::shape::ellipsoid;
  p.centre = centre;
  // The axis order right, forward, up fixes the meaning of radii: x is the half width, y the half
  // depth and z the half height.
  p.axes = {f.r, f.f, f.u};
  p.radii = radii;
  p.first = p.second = m;
  return p;
}

double lowest_point(const part& p) {
  if (p.form == part::shape::capsule) return std::min(p.a.z, p.b.z) - p.radius;
  double extent = 0;
  for (int i = 0; i < 3; ++i) {
    const double r = (i == 0 ? p.radii.x : i == 1 ? p.radii.y : p.radii.z) * p.axes[size_t(i)].z;
    extent += r * r;
  }
  return p.centre.z - std::sqrt(extent);
}

void move(part& p, vec3 by) {
  p.a = p.a + by;
  p.b = p.b + by;
  p.centre = p.centre + by;
}

}  // namespace

// Points from a surface to the light: left, up the screen and towards the viewer. screen_up is at
// right angles to the view line, so the weights act separately on the picture.
vec3 light_direction() {
  const vec3 towards_camera = normalize({0, 1, depth_scale});
  const vec3 screen_up = normalize({0, -depth_scale, 1});
  return normalize(vec3{-0.62, 0, 0} + screen_up * 0.62 + towards_camera * 0.48);
}

// A parallel projection: a point (x, y, z) lands on column ref_x + x and row ref_y + depth_scale *
// y - z. The direction has unit length, so hit distances along it are in pixels.
void camera_ray(double px, double py, double ref_x, double ref_y, vec3& origin, vec3& dir) {
  const vec3 towards_camera = normalize({0, 1, depth_scale});
  // A point of the pixel's line at y = 0.
  const vec3 on_line{px - ref_x, 0, -(py - ref_y)};
  origin = on_line + towards_camera * far_away;
  dir = towards_camera * -1.0;
}

// Works in a fixed order: parts in the body's own frames, then resting on the ground, then head
// placement, and scaling last. Collar and head centre must follow the shifts of the parts or the
// shirt pattern and eyes would slip.
model build(const pose& p, outfit o) {
  model m;
  const bool keeper = o == outfit::keeper;
  const bool coach = o == outfit::coach;
  const material shirt = coach ? material::jacket : material::shirt;
  const material legs_top = coach ? material::trousers : material::shorts;
  const material legs_bottom = coach ? material::trousers : material::socks;
  const material knee = coach ? material::trousers : material::skin;
  const material skin = coach ? material::coach_skin : material::skin;
  const material boot = coach ? material::shoe : material::boot;

  const double facing = rad(p.facing);
  const frame base{{std::cos(facing), std::sin(facing), 0}, {-std::sin(facing), std::cos(facing), 0}, {0, 0, 1}};
  const frame hips = lean_and_tilt(base, p.lean, p.tilt);
  frame chest = hips;
  // Turning about hips.u by a positive angle takes f towards r, so the minus sign makes a positive
  // twist turn the chest to its left. The chest's lean and tilt then add to those of the hips.
  chest.f = rotate(hips.f, hips.u, -p.chest_twist);
  chest.r = rotate(hips.r, hips.u, -p.chest_twist);
  chest = lean_and_tilt(chest, p.chest_lean, p.chest_tilt);

  const vec3 pelvis{0, 0, p.hip_height};
  std::vector<part>& parts = m.parts;

  // Legs.
  for (int side : {-1, 1}) {
    const limb& l = side < 0 ? p.leg_l : p.leg_r;
    const vec3 joint = pelvis + hips.r * (hip_half_spacing * side) - hips.u * hip_drop;
    // A swing of 0 hangs the leg straight down and 90 points it forward. The spread is multiplied
    // by side, so a positive one moves either leg outward.
    vec3 d = normalize(hips.u * -std::cos(rad(l.swing)) + hips.f * std::sin(rad(l.swing)));
    d = normalize(d * std::cos(rad(l.spread)) + hips.r * (side * std::sin(rad(l.spread))));
    const vec3 knee_at = joint + d * thigh_length;
    // The front of the thigh, at right angles to it. With the thigh raised straight forward hips.f
    // gives no such direction, so hips.u, its upper side, takes over.
    const vec3 thigh_front = across(hips.f, d, hips.u);
    // The front is subtracted, so knees fold backward: a hanging thigh with a bend of 90 has its
    // shin pointing straight back.
    const vec3 shin = normalize(d * std::cos(rad(l.bend)) - thigh_front * std::sin(rad(l.bend)));
    const vec3 ankle = knee_at + shin * shin_length;
    const vec3 shin_front = across(hips.f, shin, thigh_front);
    const double toe_down = side < 0 ? p.toe_l : p.toe_r;
    // At toe_down 0 the foot is at right angles to the shin; at 90 it continues the line of the
    // shin.
    const vec3 foot = normalize(shin_front * std::cos(rad(toe_down)) + shin * std::sin(rad(toe_down)));
    parts.push_back(capsule(joint, knee_at, thigh_radius, legs_top, knee, coach ? 1.0 : shorts_leg));
    parts.push_back(capsule(knee_at, ankle, shin_radius, knee, legs_bottom, coach ? 0.0 : sock_top));
    parts.push_back(capsule(ankle - foot * heel + shin * 0.35, ankle + foot * toe + shin * 0.35, boot_radius, boot));
  }

  // Body.
  const vec3 waist = pelvis + hips.u * waist_rise;
  // The coach's jacket comes down over his hips.
  parts.push_back(ellipsoid(pelvis + hips.u * 0.35, hips, {3.15, 2.1, 1.95}, coach ? shirt : legs_top));
  // Both ellipsoids are set from the waist along the chest axes, so the trunk pivots at the waist
  // while the hips keep their own frame.
  for (part e : {ellipsoid(waist + chest.u * 0.45, chest, {3.05, 2.1, 2.3}, shirt),
                 ellipsoid(waist + chest.u * 2.8, chest, {3.55, 2.3, 2.6}, shirt)}) {
    // Marks what head placement may slide sideways in a standing pose; legs and hips stay unmarked
    // and keep their place.
    e.upper = true;
    parts.push_back(e);
  }
  const vec3 shoulders = waist + chest.u * shoulder_rise;
  for (int side : {-1, 1}) {
    part s = capsule(shoulders + chest.r * (2.6 * side), shoulders + chest.r * (3.2 * side), 1.35, shirt);
    s.upper = true;
    // The sleeve sign makes shirt_at give this cap sleeve coordinates instead of those of the
    // body.
    s.sleeve = side;
    parts.push_back(s);
  }

  // Arms.
  for (int side : {-1, 1}) {
    const limb& l = side < 0 ? p.arm_l : p.arm_r;
    const vec3 joint = shoulders + chest.r * (shoulder_half_width * side) - chest.u * 0.35;
    vec3 a = normalize(chest.u * -std::cos(rad(l.swing)) + chest.f * std::sin(rad(l.swing)));
    a = normalize(a * std::cos(rad(l.spread)) + chest.r * (side * std::sin(rad(l.spread))));
    const vec3 elbow = joint + a * upper_arm_length;
    // The elbow folds towards the front, the opposite of the knee. turn then swings that direction
    // round the upper arm, mirrored by side so that equal values give mirrored arms.
    vec3 bend_to = across(chest.f, a, chest.u);
    if (l.turn != 0) bend_to = rotate(bend_to, a, -l.turn * side);
    const vec3 forearm = normalize(a * std::cos(rad(l.bend)) + bend_to * std::sin(rad(l.bend)));
    const vec3 wrist = elbow + forearm * forearm_length;
    part upper = capsule(joint, elbow, upper_arm_radius, shirt, keeper || coach ? shirt : skin,
                         keeper || coach ? 1.0 : short_sleeve);
    part lower = capsule(elbow, wrist, forearm_radius, keeper || coach ? shirt : skin);
    part hand = capsule(wrist, wrist + forearm * 0.55, keeper ? glove_radius : hand_radius,
                        keeper ? material::glove : skin);
    // The flags go on before the push_back calls, which store copies.
    for (part* q : {&upper, &lower, &hand}) {
      q->upper = true;
      q->sleeve = side;
    }
    parts.push_back(upper);
    parts.push_back(lower);
    parts.push_back(hand);
  }

  // Neck and head.
  const vec3 neck_base = waist + chest.u * neck_rise;
  part neck = capsule(neck_base - chest.u * 0.6, neck_base + chest.u * neck_length, neck_radius, skin);
  neck.upper = true;
  neck.neck = true;
  parts.push_back(neck);
  // Equal ends make the capsule a sphere. The head must be pushed last, because the placement
  // below reads it as parts.back().
  part head = capsule(neck_base + chest.u * head_rise, neck_base + chest.u * head_rise, head_radius, skin);
  head.upper = true;
  head.head = true;
  parts.push_back(head);

  // Rest the lowest point on the ground (or at the lift above it).
  double lowest = std::numeric_limits<double>::max();
  // Whichever part is lowest decides, a boot or, in a lying pose, perhaps a hand. The shift puts
  // that point at height p.lift, whatever hip_height the pelvis started from.
  for (const part& q : parts) lowest = std::min(lowest, lowest_point(q));
  for (part& q : parts) move(q, {0, 0, p.lift - lowest});

  // Put the head where the hair placement says: the whole figure follows in
  // lying and flying poses, only the upper body in standing ones.
  const vec3 natural = parts.back().a;
  // The shift on the screen from the natural head position to the centre of the wanted pixel. It
  // uses camera_ray's projection with 24 and 34 as the reference point, so the head lands there
  // when render gets those values and the scale is 1.
  const double ex = p.place_head ? p.head.x + 0.5 - 24 - natural.x : 0;
  const double ey = p.place_head ? (p.head.y + 0.5 - 34) - (depth_scale * natural.y - natural.z) : 0;
  // Standing, the upper body leans to put the head across, and the neck
  // takes up the little that is left in height.
  for (part& q : parts) {
    // Moving along the ground by ey / depth_scale shifts the picture by ey rows and leaves heights
    // alone, so the figure keeps its contact with the ground. The standing branch changes z
    // instead, for head and neck only.
    if (p.body_follows_head) move(q, {ex, ey / depth_scale, 0});
    else if (q.head || q.neck) move(q, {ex, 0, -ey});
    else if (q.upper) move(q, {ex, 0, 0});
  }
  // Read before the head may be erased below; afterwards parts.back() would be another part.
  m.head_centre = parts.back().a;
  m.head_radius = head_radius;
  if (p.head_hidden) {
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const part& q) { return q.head || q.neck; }), parts.end());
    m.show_eyes = false;
  }

  head_axes(p.head.yaw, p.head.pitch, p.head.roll_toward_x, m.head_forward, m.head_right, m.head_up);

  // The shirt's frame moves with the upper body.
  const vec3 upper_shift = p.body_follows_head ? vec3{0, 0, 0} : vec3{ex, 0, 0};
  // The collar repeats the shifts of the upper parts. upper_shift is zero when the body follows
  // the head, since the next line adds ex for that case and it must not count twice.
  m.torso.collar = shoulders + chest.u * 0.9 + upper_shift + vec3{0, 0, p.lift - lowest};
  if (p.body_follows_head) m.torso.collar = m.torso.collar + vec3{ex, ey / depth_scale, 0};
  m.torso.right = chest.r;
  m.torso.up = chest.u;
  m.torso.forward = chest.f;
  m.torso.half_width = 3.5;
  m.torso.height = 6.6;

  if (coach) {
    // A cap of hair over the top and back of the head.
    part hair = capsule(m.head_centre + m.head_up * 0.7 - m.head_forward * 0.7,
                        m.head_centre + m.head_up * 0.7 - m.head_forward * 0.7, head_radius + 0.2,
                        material::coach_hair);
    // Goes in before the last part so the head stays at the back of the list. The sphere is 0.2
    // larger than the head but set up and back, which leaves the face in front of it.
    m.parts.insert(m.parts.end() - 1, hair);
    m.show_eyes = true;
  }
  // Scales about the origin, so the ground and the reference point stay put. Directions and the
  // split fractions have no size and are left alone.
  if (p.scale != 1) {
    for (part& q : m.parts) {
      q.a = q.a * p.scale;
      q.b = q.b * p.scale;
      q.centre = q.centre * p.scale;
      q.radius *= p.scale;
      q.radii = q.radii * p.scale;
    }
    m.head_centre = m.head_centre * p.scale;
    m.head_radius *= p.scale;
    m.torso.collar = m.torso.collar * p.scale;
    m.torso.half_width *= p.scale;
    m.torso.height *= p.scale;
  }
  return m;
}

// Yaw 0 faces +x and 90 faces the camera; a positive pitch bows the head forward. The three
// results stay at right angles because each step turns them together.
void head_axes(double yaw, double pitch, double roll_toward_x, vec3& forward, vec3& right, vec3& up) {
  vec3 hf{std::cos(rad(yaw)), std::sin(rad(yaw)), 0};
  vec3 hr{-std::sin(rad(yaw)), std::cos(rad(yaw)), 0};
  vec3 hu{0, 0, 1};
  const vec3 bowed_u = hu * std::cos(rad(pitch)) + hf * std::sin(rad(pitch));
  hf = hf * std::cos(rad(pitch)) - hu * std::sin(rad(pitch));
  hu = bowed_u;
  if (roll_toward_x != 0) {
    // This axis turns the head's up towards screen x, whichever way the face looks. With yaw 0 and
    // pitch 90 up already is +x, the cross product vanishes and the roll is skipped.
    const vec3 axis = cross(hu, {1, 0, 0});
    if (length(axis) > 1e-3) {
      hf = rotate(hf, axis, roll_toward_x);
      hr = rotate(hr, axis, roll_toward_x);
      hu = rotate(hu, axis, roll_toward_x);
    }
  }
  forward = normalize(hf);
  right = normalize(hr);
  up = normalize(hu);
}

// Gives the first hit of a ray at or ahead of its start. rd must have unit length, as the capsule
// equations rely on it. A start inside the part counts as a hit at distance 0, with the normal
// facing back along the ray.
ray_hit intersect(const part& p, vec3 ro, vec3 rd) {
  ray_hit h;
  if (p.form == part::shape::ellipsoid) {
    const vec3 o = ro - p.centre;
    const double radii[3] = {p.radii.x, p.radii.y, p.radii.z};
    double q[3], w[3];
    for (int i = 0; i < 3; ++i) {
      // Dividing by the radii turns the ellipsoid into a unit sphere. The map is linear, so the
      // distance s found there also holds on the real ray.
      q[i] = dot(o, p.axes[size_t(i)]) / radii[i];
      w[i] = dot(rd, p.axes[size_t(i)]) / radii[i];
    }
    const double a = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
    const double b = q[0] * w[0] + q[1] * w[1] + q[2] * w[2];
    const double c = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] - 1;
    if (c < 0) {
      h.hit = true;
      h.s = 0;
      h.normal = rd * -1.0;
      return h;
    }
    const double disc = b * b - a * c;
    if (disc < 0) return h;
    const double s = (-b - std::sqrt(disc)) / a;
    // The start is outside here, so both roots have the same sign: a negative near root means the
    // whole ellipsoid lies behind.
    if (s < 0) return h;
    vec3 n{0, 0, 0};
    // The sphere's normal is divided by the radii once more, the gradient of the ellipsoid;
    // without that, flattened shapes would be lit wrongly.
    for (int i = 0; i < 3; ++i) n = n + p.axes[size_t(i)] * ((q[i] + s * w[i]) / radii[i]);
    h.hit = true;
    h.s = s;
    h.normal = normalize(n);
    return h;
  }
  // Capsule.
  const vec3 ba = p.b - p.a;
  const vec3 oa = ro - p.a;
  const double baba = dot(ba, ba);
  const double r2 = p.radius * p.radius;
  auto closest = [&](vec3 q) {
    // Position of the nearest axis point, from 0 at a to 1 at b. A sphere has no axis length, so
    // it gets 0 instead of a division by zero.
    const double t = baba > 0 ? std::clamp(dot(q - p.a, ba) / baba, 0.0, 1.0) : 0.0;
    return t;
  };
  {
    const double t = closest(ro);
    const vec3 c = p.a + ba * t;
    if (dot(ro - c, ro - c) < r2) {
      h.hit = true;
      h.s = 0;
      h.normal = rd * -1.0;
      h.along = t;
      return h;
    }
  }
  double best = -1;
  if (baba > 1e-9) {
    const double bard = dot(ba, rd);
    const double baoa = dot(ba, oa);
    const double rdoa = dot(rd, oa);
    const double oaoa = dot(oa, oa);
    // Close to zero when the ray runs along the axis; it then cannot enter through the side wall
    // and the end spheres decide.
    const double a = baba - bard * bard;
    const double b = baba * rdoa - baoa * bard;
    const double c = baba * oaoa - baoa * baoa - r2 * baba;
    const double disc = b * b - a * c;
    if (a > 1e-9 && disc >= 0) {
      const double t = (-b - std::sqrt(disc)) / a;
      const double y = baoa + t * bard;
      // y is the place along the axis times its squared length, so between 0 and baba the hit is
      // on the wall itself. Such a hit is the first entry, which is why the ends are tried only
      // without one.
      if (y > 0 && y < baba && t >= 0) best = t;
    }
  }
  if (best < 0) {
    for (const vec3& centre : {p.a, p.b}) {
      const vec3 oc = ro - centre;
      const double b = dot(rd, oc);
      const double c = dot(oc, oc) - r2;
      const double disc = b * b - c;
      if (disc < 0) continue;
      const double t = -b - std::sqrt(disc);
      if (t >= 0 && (best < 0 || t < best)) best = t;
    }
  }
  if (best < 0) return h;
  const vec3 at = ro + rd * best;
  const double t = closest(at);
  h.hit = true;
  h.s = best;
  h.normal = normalize(at - (p.a + ba * t));
  h.along = t;
  return h;
}

namespace {

int shade_of(double light, int steps) {
  if (steps == 3) return light > 0.72 ? 0 : (light > 0.46 ? 1 : 2);
  // Shade 0 is the brightest. Ambient light keeps the value at 0.44 or more, so light alone gives
  // at most 2 here; the darkest step, 3, comes from the depth edge pass in render.
  return light > 0.80 ? 0 : (light > 0.60 ? 1 : (light > 0.40 ? 2 : 3));
}

int steps_of(material m) { return m == material::skin || m == material::coach_skin ? 3 : 4; }

shirt_point shirt_at(const model& m, const part& p, vec3 at, double along) {
  shirt_point s;
  if (p.sleeve != 0) {
    s.sleeve = p.sleeve;
    s.reach = along;
    return s;
  }
  // Runs from -1 to 1 with the wearer's right positive, and down from 0 at the collar to 1 at the
  // hem. At scale 1 a point 3.3 below the collar gives 3.3 / 6.6 = 0.5.
  s.across = std::clamp(dot(at - m.torso.collar, m.torso.right) / m.torso.half_width, -1.0, 1.0);
  s.down = std::clamp(dot(m.torso.collar - at, m.torso.up) / m.torso.height, 0.0, 1.0);
  return s;
}

}  // namespace

// The first pass settles material, shade and depth of each pixel. The later ones need it finished,
// as they compare neighbours or look for pixels left empty.
cell_image render(const model& m, int w, int h, double ref_x, double ref_y) {
  cell_image img;
  img.w = w;
  img.h = h;
  img.px.assign(size_t(w) * size_t(h), pixel{});
  const vec3 light = light_direction();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      vec3 ro, rd;
      camera_ray(x + 0.5, y + 0.5, ref_x, ref_y, ro, rd);
      pixel& out = img.at(x, y);
      double best = std::numeric_limits<double>::max();
      for (size_t i = 0; i < m.parts.size(); ++i) {
        const ray_hit hit = intersect(m.parts[i], ro, rd);
        // Keeps the nearest surface; on equal distance the earlier part in the list stays.
        if (!hit.hit || hit.s >= best) continue;
        best = hit.s;
        const part& p = m.parts[i];
        const vec3 at = ro + rd * hit.s;
        out.m = hit.along < p.split ? p.first : p.second;
        // intersect sets no along for an ellipsoid, so the split test above means nothing for it.
        if (p.form == part::shape::ellipsoid) out.m = p.first;
        const double lit = ambient_light + (1 - ambient_light) * std::max(0.0, dot(hit.normal, light));
        out.shade = shade_of(lit, steps_of(out.m));
        out.nearness = far_away - hit.s;
        out.part_index = int(i);
        if (out.m == material::shirt || out.m == material::jacket) {
          // Stretches the cloth part of a short sleeve to the full range: with a split of 0.55,
          // along 0.275 becomes a reach of 0.5.
          const double reach = p.sleeve != 0 && p.split < 1 ? hit.along / p.split : hit.along;
          out.shirt = shirt_at(m, p, at, std::clamp(reach, 0.0, 1.0));
        }
        if (p.head && m.show_eyes) {
          // Two dark eyes on the front of the head.
          const vec3 n = normalize(at - m.head_centre);
          // The tests use the direction from the head's centre, so the eyes turn with the head and
          // keep their proportion at any scale. A nearer part handled later overwrites them.
          const double front = dot(n, m.head_forward);
          const double side = dot(n, m.head_right);
          const double up = dot(n, m.head_up);
          if (front > 0.55 && std::fabs(std::fabs(side) - 0.42) < 0.2 && up > -0.18 && up < 0.22)
            out.m = material::eye;
        }
      }
    }
  }

  // Depth edges: a surface just behind a nearer one falls into its shade.
  std::vector<int> darker(img.px.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const pixel& p = img.at(x, y);
      if (p.m == material::none) continue;
      for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (!img.inside(x + dx, y + dy)) continue;
        const pixel& q = img.at(x + dx, y + dy);
        // The gap of 2.2 lets joints between parts of similar depth pass without a dark line,
        // while an arm held before the chest gets one.
        if (q.m != material::none && q.part_index != p.part_index && q.nearness > p.nearness + 2.2) darker[size_t(y * w + x)] = 1;
      }
    }
  }
  for (size_t i = 0; i < img.px.size(); ++i) {
    pixel& p = img.px[i];
    // One step at most, however many neighbours are nearer, and capped at the material's last
    // shade: a shirt pixel goes from 2 to 3, a skin pixel at 2 stays.
    if (darker[i] && p.m != material::none && p.m != material::eye)
      p.shade = std::min(p.shade + 1, steps_of(p.m) - 1);
  }

  // The ground under the feet that touch it.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixel& p = img.at(x, y);
      if (p.m != material::none) continue;
      // camera_ray's projection solved for height 0: the ground point seen through the centre of
      // this pixel.
      const vec3 g{x + 0.5 - ref_x, (y + 0.5 - ref_y) / depth_scale, 0};
      for (const part& q : m.parts) {
        if (q.first != material::boot && q.first != material::shoe) continue;
        // Skips a raised foot: its lowest point may be at most 0.8 above the ground.
        if (std::min(q.a.z, q.b.z) - q.radius > contact_height) continue;
        const vec3 a{q.a.x, q.a.y, 0}, b{q.b.x, q.b.y, 0};
        const vec3 ab = b - a;
        const double t = dot(ab, ab) > 0 ? std::clamp(dot(g - a, ab) / dot(ab, ab), 0.0, 1.0) : 0.0;
        const double d = length(g - (a + ab * t));
        // Distance to the boot's axis laid flat on the ground. With a boot radius of 0.95 the
        // patch reaches 1.40 and the rim 2.55. A pixel between two boots can carry both flags.
        if (d < q.radius + 0.45) p.ground = true;
        else if (d < q.radius + 1.6) p.ground_rim = true;
      }
    }
  }

  // The dark edge round the figure.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Diagonal neighbours count too. The test reads materials and writes only the flag, so the
      // edge stays one pixel wide.
      pixel& p = img.at(x, y);
      if (p.m != material::none) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx)
          if (img.inside(x + dx, y + dy) && img.at(x + dx, y + dy).m != material::none) near = true;
      p.outline = near;
    }
  }
  return img;
}

std::vector<uint8_t> shadow(const model& m, int w, int h, double ref_x, double ref_y, double kx, double ky) {
  std::vector<uint8_t> out(size_t(w) * size_t(h), 0);
  // From the ground towards the light. A point at height z throws its shadow kx * z columns and ky
  // * z rows away: with kx = 0.5, a height of 10 moves it 5 columns to the right.
  const vec3 dir = normalize({-kx, -ky / depth_scale, 1});
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Starts just above the ground. A start inside a part counts as a hit, so the spot under a
      // resting boot can be dark as well.
      const vec3 g{x + 0.5 - ref_x, (y + 0.5 - ref_y) / depth_scale, 0.01};
      for (const part& q : m.parts) {
        if (intersect(q, g, dir).hit) {
          out[size_t(y) * size_t(w) + size_t(x)] = 1;
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace datagen::figure
