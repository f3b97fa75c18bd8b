// The match hair sheets images/player/hair/<code>.png: for every hair cut the
// head of the figure model in each turn the body sheets show (hair cells of
// core/hair_map.h), hair only, to be drawn over the body's head. A cut is a
// shell over the head sphere that covers it down to a hairline, plus volumes
// of its own (a ponytail, a bun, an afro...), rendered with the body's camera
// and light in the three hair template shades.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "datagen/figure_sheets.h"

namespace datagen {

namespace {

using figure::vec3;

// The colour constants and hair_templates carry no alpha, so this sets the top byte to full:
// 0x16161C becomes 0xFF16161C.
constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }
constexpr uint32_t outline_colour = 0x16161C;
constexpr uint32_t band_white = 0xEEF0F4;
constexpr uint32_t band_red = 0xD23A3A;

namespace entry {
// Palette positions of the sheet. light, middle and dark must stay consecutive and in this order,
// because hair_sheet adds a shade of 0 to 2 to light; count gives the palette its size.
enum : uint8_t { background, light, middle, dark, outline, band, stripe, count };
}

// Head sphere about the origin. The blob coordinates and radii in volumes_of use the same unit, so
// a point 3.35 from the origin lies on the scalp.
constexpr double head_radius = 3.35;
constexpr int shaved_code = 201;

enum class texture { plain, curls, strands, stubble, cornrows };
enum class volume { none, long_back, neck_length, ponytail, bun, topknot, spikes, quiff, flat_top, afro, high_top, plaits, mohawk };
enum class whiskers { none, beard, moustache, goatee };

// One hair cut as plain data. The hairline limits are compared with the up component of a unit
// direction from the head's centre, so they range from -1 (chin side) to 1 (crown); 0.48 is about
// 29 degrees above the head's equator. A lower limit means more hair.
struct cut {
  int code;
  double front = 0.48;   // lowest reach over the forehead (head-up component)
  double side = 0.22;    // ... over the temples
  double back = -0.45;   // ... at the nape
  double thick = 0.35;   // the shell above the scalp, pixels
  double sweep = 0;      // fringe lower on the figure's right (+) or left (-)
  double parting = 0;    // a raised hairline at the middle of the forehead
  bool bald_top = false;
  bool shaved_sides = false;
  texture look = texture::plain;
  volume extra = volume::none;
  whiskers face = whiskers::none;
  bool headband = false;
};

// Sets just the code and leaves the member defaults for the rest, so no setting leaks from one
// list entry into the next.
cut make(int code) { return cut{code}; }

// Builds the whole list anew on each call. The array size must equal the number of add calls, so a
// new cut needs both changed.
std::array<cut, 42> cuts() {
  std::array<cut, 42> all{};
  int n = 0;
  auto add = [&](const cut& c) { all[size_t(n++)] = c; };
  cut c;
  c = make(101); c.thick = 0.45; add(c);
  c = make(102); c.thick = 0.3; c.front = 0.5; c.look = texture::stubble; add(c);
  c = make(201); c.thick = 0.1; c.front = 0.52; c.side = 0.05; c.back = -0.35; c.look = texture::stubble; add(c);
  c = make(301); c.thick = 0.6; c.sweep = -0.35; c.front = 0.3; add(c);
  c = make(302); c.thick = 0.6; c.sweep = 0.35; c.front = 0.3; add(c);
  c = make(303); c.thick = 0.65; c.front = 0.35; c.side = -0.3; c.parting = 0.15; add(c);
  c = make(401); c.thick = 0.6; c.front = 0.35; c.parting = 0.15; c.side = -0.4; c.extra = volume::long_back; add(c);
  c = make(402); c.thick = 0.5; c.extra = volume::ponytail; add(c);
  c = make(403); c.thick = 0.9; c.side = -0.4; c.look = texture::curls; c.extra = volume::long_back; add(c);
  c = make(501); c.thick = 0.4; c.extra = volume::spikes; add(c);
  c = make(502); c.thick = 0.15; c.look = texture::stubble; c.shaved_sides = true; c.extra = volume::mohawk; add(c);
  c = make(503); c.thick = 0.45; c.front = 0.45; c.extra = volume::quiff; add(c);
  c = make(504); c.thick = 0.75; c.front = 0.12; c.side = -0.35; add(c);
  c = make(505); c.thick = 0.35; c.front = 0.5; c.extra = volume::flat_top; add(c);
  c = make(506); c.thick = 0.4; c.front = 0.68; c.parting = -0.12; add(c);
  c = make(507); c.thick = 0.8; c.look = texture::curls; add(c);
  c = make(508); c.thick = 1.25; c.look = texture::curls; c.front = 0.35; add(c);
  c = make(509); c.thick = 0.7; c.look = texture::strands; c.front = 0.3; add(c);
  c = make(510); c.thick = 0.65; c.sweep = -0.5; c.front = 0.15; c.side = -0.25; add(c);
  c = make(511); c.thick = 0.45; c.extra = volume::bun; add(c);
  c = make(512); c.thick = 0.55; c.headband = true; add(c);
  c = make(513); c.thick = 0.6; c.front = 0.3; c.side = -0.35; c.extra = volume::neck_length; add(c);
  c = make(514); c.thick = 0.35; c.bald_top = true; add(c);
  c = make(515); c.thick = 0.9; c.sweep = 0.4; c.look = texture::strands; c.front = 0.25; add(c);
  c = make(516); c.thick = 0.8; c.shaved_sides = true; c.front = 0.35; add(c);
  c = make(601); c.thick = 0.45; c.face = whiskers::beard; add(c);
  c = make(602); c.thick = 0.45; c.face = whiskers::moustache; add(c);
  c = make(603); c.thick = 0.4; c.front = 0.65; c.face = whiskers::goatee; add(c);
  c = make(604); c.thick = 0.6; c.front = 0.35; c.parting = 0.15; c.side = -0.3; c.face = whiskers::beard; add(c);
  c = make(605); c.thick = 0.35; c.bald_top = true; c.face = whiskers::beard; add(c);
  c = make(606); c.thick = 0.6; c.side = -0.4; c.extra = volume::long_back; c.face = whiskers::beard; add(c);
  c = make(701); c.thick = 0.6; c.look = texture::curls; c.extra = volume::afro; add(c);
  c = make(702); c.thick = 0.5; c.look = texture::curls; c.extra = volume::high_top; add(c);
  c = make(703); c.thick = 0.4; c.look = texture::cornrows; c.front = 0.4; add(c);
  c = make(801); c.thick = 0.7; c.look = texture::strands; c.side = -0.35; c.extra = volume::neck_length; add(c);
  c = make(802); c.thick = 1.0; c.look = texture::strands; c.side = -0.45; c.extra = volume::long_back; add(c);
  c = make(803); c.thick = 0.5; c.look = texture::strands; c.extra = volume::topknot; add(c);
  c = make(804); c.thick = 0.6; c.front = 0.3; c.parting = 0.2; c.side = -0.45; c.extra = volume::long_back; add(c);
  c = make(805); c.thick = 0.6; c.side = -0.4; c.headband = true; c.extra = volume::long_back; add(c);
  c = make(806); c.thick = 0.5; c.parting = 0.15; c.extra = volume::plaits; add(c);
  c = make(807); c.thick = 0.65; c.front = 0.2; c.parting = 0.35; c.side = -0.3; add(c);
  c = make(808); c.thick = 1.1; c.look = texture::curls; c.sweep = -0.4; c.side = -0.45; c.extra = volume::long_back; add(c);
  // A list shorter than the array would leave entries with code 0 at its end, which hair_sheet
  // would then accept as a cut.
  if (n != int(all.size())) throw std::logic_error("hair cut list incomplete");
  return all;
}

// ---- geometry --------------------------------------------------------------

struct head_frame {
  // The head's forward, right and up axes in the space the rays are cast in. There is no offset to
  // add because the head's centre is the origin. The local lambda in cast goes the other way by
  // dot products, which relies on the axes being perpendicular unit vectors.
  vec3 f, r, u;
  vec3 to_world(double fwd, double right, double up) const { return f * fwd + r * right + u * up; }
};

// Eased step from 0 at a to 1 at b, flat at both ends and clamped outside them. a and b must
// differ. Halfway, smooth(-0.1, 0.45, 0.175) gives x = 0.5 and returns 0.5.
double smooth(double a, double b, double t) {
  const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// Does the shell cover the direction n (head-local components)?
bool covered(const cut& c, double nf, double nr, double nu) {
  // sweep tilts the limit across the forehead. parting is subtracted in full at the middle and
  // fades out by |nr| = 1/3: the cut with front 0.68 and parting -0.12 has its limit at 0.80 in
  // the middle and 0.68 further out.
  double fringe = c.front + c.sweep * nr - c.parting * (1 - std::min(1.0, std::fabs(nr) * 3));
  // The limit runs from the temples' value to the fringe by nf 0.45, and to the nape's value by nf
  // -0.7. With the defaults and nr = 0, nf 0.175 is halfway from 0.22 to 0.48, so hair starts at
  // nu 0.35.
  const double low = nf > -0.1 ? c.side + (fringe - c.side) * smooth(-0.1, 0.45, nf)
                            : c.side + (c.back - c.side) * smooth(0.0, 0.7, -nf);
  if (nu < low) return false;
  // Clears the crown but leaves hair at the back, where nf is -0.55 or less.
  if (c.bald_top && nu > 0.5 && nf > -0.55) return false;
  // Clears both sides up to nu 0.75, leaving a strip along the middle that joins over the crown.
  if (c.shaved_sides && std::fabs(nr) > 0.42 && nu < 0.75) return false;
  return true;
}

// Face hair is tested apart from the hairline, as regions of direction in front of and below the
// head's equator. cast joins it to the shell, so it stands off the skin by the cut's thick value.
bool whisker_at(const cut& c, double nf, double nr, double nu) {
  switch (c.face) {
    case whiskers::none: return false;
    case whiskers::beard: return nf > 0.05 && nu < -0.3 && std::fabs(nr) < 0.95;
    case whiskers::moustache: return nf > 0.75 && nu < -0.22 && nu > -0.5 && std::fabs(nr) < 0.4;
    case whiskers::goatee: return nf > 0.55 && nu < -0.55 && std::fabs(nr) < 0.45;
  }
  return false;
}

// A rounded bar of the given radius from a to b; equal ends make it a ball.
struct blob {
  vec3 a, b;  // head-local (forward, right, up)
  double radius;
};

std::vector<blob> volumes_of(const cut& c) {
  std::vector<blob> v;
  switch (c.extra) {
    case volume::none: break;
    // Two side strands and a middle one that overlap, so no gap shows: the left spans -3.35 to
    // -0.45 across, the middle one -1.6 to 1.6.
    case volume::long_back:
      v.push_back({{-1.6, -1.9, -1.0}, {-1.9, -1.7, -4.2}, 1.45});
      v.push_back({{-1.6, 1.9, -1.0}, {-1.9, 1.7, -4.2}, 1.45});
      v.push_back({{-2.2, 0, -0.5}, {-2.4, 0, -4.4}, 1.6});
      break;
    case volume::neck_length:
      v.push_back({{-2.1, -1.3, -1.2}, {-2.1, 1.3, -1.2}, 1.65});
      v.push_back({{-2.0, 0, -1.0}, {-2.0, 0, -2.9}, 1.5});
      break;
    case volume::ponytail:
      v.push_back({{-3.3, 0, 0.8}, {-5.3, 0, -2.2}, 1.0});
      break;
    case volume::bun: v.push_back({{-1.8, 0, 3.0}, {-1.8, 0, 3.0}, 1.55}); break;
    case volume::topknot: v.push_back({{-0.4, 0, 3.9}, {-0.4, 0, 3.9}, 1.25}); break;
    case volume::spikes:
      // Five spikes side by side that fan out towards their tips: for k = 2 the base is 1.8 to the
      // right and the tip 2.6.
      for (int k = -2; k <= 2; ++k) v.push_back({{0.2 * k, 0.9 * k, 2.6}, {0.3 * k, 1.3 * k, 4.3}, 0.55});
      v.push_back({{-1.2, 0, 2.7}, {-1.6, 0, 4.2}, 0.55});
      break;
    case volume::quiff: v.push_back({{1.6, -0.3, 2.8}, {2.3, 0.6, 3.1}, 1.45}); break;
    case volume::flat_top: v.push_back({{0.3, -2.0, 3.0}, {0.3, 2.0, 3.0}, 1.55}); break;
    // This ball reaches 4.4 forward, past the head's 3.35, so it would hide the face without
    // in_face_opening.
    case volume::afro: v.push_back({{-0.6, 0, 1.5}, {-0.6, 0, 1.5}, 5.0}); break;
    case volume::high_top: v.push_back({{-0.1, 0, 2.6}, {-0.1, 0, 4.4}, 2.95}); break;
    case volume::plaits:
      v.push_back({{-0.5, -3.1, -0.6}, {-0.9, -3.0, -4.6}, 0.75});
      v.push_back({{-0.5, 3.1, -0.6}, {-0.9, 3.0, -4.6}, 0.75});
      break;
    case volume::mohawk: v.push_back({{2.2, 0, 2.8}, {-2.6, 0, 2.6}, 1.0}); break;
  }
  return v;
}

// What one ray found. head is set just when no hair was hit, and with both flags false the pixel
// is open background. shade counts from 0, light, to 2, dark.
struct hair_pixel {
  bool hair = false;
  bool head = false;
  int shade = 1;
  bool band = false, stripe = false;
};

// cast never passes less than 0.28. With its formula, light shading needs a normal-to-light dot
// product above about 0.64 and middle shading one above about 0.26.
int shade_of(double lit) { return lit > 0.74 ? 0 : (lit > 0.47 ? 1 : 2); }

// The afro's face opening: its volume never covers the face.
bool in_face_opening(const cut& c, double nf, double nu) { return c.extra == volume::afro && nf > 0.35 && nu < 0.3; }

// Casts one ray through a point of the cell and keeps the nearest hair. best holds the distance of
// the nearest surface so far, and head, shell and volumes are tried in that order, each having to
// beat it.
hair_pixel cast(const cut& c, const head_frame& h, double px, double py) {
  vec3 ro, rd;
  figure::camera_ray(px, py, hair_cell / 2.0, hair_cell / 2.0, ro, rd);
  const vec3 light = figure::light_direction();
  hair_pixel out;
  double best = 1e9;
  // Expects a unit vector, since the hairline and whisker limits are fractions of length 1.
  auto local = [&](vec3 n, double& nf, double& nr, double& nu) {
    nf = dot(n, h.f);
    nr = dot(n, h.r);
    nu = dot(n, h.u);
  };
  // The head itself hides what lies behind it.
  figure::part head;
  head.a = head.b = {0, 0, 0};
  head.radius = head_radius;
  const figure::ray_hit on_head = figure::intersect(head, ro, rd);
  if (on_head.hit) best = on_head.s;
  // The neck below the head hides long hair behind it.
  figure::part neck;
  // The neck's distance is kept out of best on purpose of order: the shell's near side is tested
  // against the head alone, while its far wall and the volumes must also lie in front of the neck.
  neck.a = h.to_world(0, 0, -2.4);
  neck.b = h.to_world(-0.4, 0, -5.5);
  neck.radius = 1.1;
  const figure::ray_hit on_neck = figure::intersect(neck, ro, rd);
  double neck_s = on_neck.hit ? on_neck.s : 1e9;

  vec3 normal{0, 0, 0};
  bool from_shell = false;
  double snf = 0, snu = 0;
  // The shell over the scalp: its near side, then its inside behind the head's edge.
  figure::part shell;
  shell.a = shell.b = {0, 0, 0};
  shell.radius = head_radius + c.thick;
  const figure::ray_hit enter = figure::intersect(shell, ro, rd);
  if (enter.hit) {
    double nf, nr, nu;
    local(enter.normal, nf, nr, nu);
    // The shell is centred on the origin, so its surface normal is also the direction from the
    // head's centre that the hairline test needs.
    const bool hairy = covered(c, nf, nr, nu) || whisker_at(c, nf, nr, nu);
    if (hairy && enter.s < best) {
      best = enter.s;
      normal = enter.normal;
      from_shell = true;
      // A ray that meets the head can't see the inside of the shell behind it, so this is for rays
      // passing between the two radii, 3.35 and 3.7 for a default cut.
      snf = nf, snu = nu;
    } else if (!on_head.hit) {
      // The far wall of the shell, seen past the head's rim.
      const double b = dot(ro, rd);
      // Solves for the points where the ray crosses the sphere, taking rd as a unit vector; the
      // larger root is the exit point.
      const double disc = b * b - (dot(ro, ro) - shell.radius * shell.radius);
      if (disc >= 0) {
        const double s2 = -b + std::sqrt(disc);
        const vec3 n = normalize(ro + rd * s2);
        local(n, nf, nr, nu);
        if (covered(c, nf, nr, nu) && s2 < best && s2 < neck_s) {
          best = s2;
          // The inner side faces the viewer here, so the normal is turned round before lighting.
          normal = n * -1.0;
          from_shell = true;
          snf = nf, snu = nu;
        }
      }
    }
  }
  bool from_volume = false;
  for (const blob& b : volumes_of(c)) {
    figure::part q;
    q.a = h.to_world(b.a.x, b.a.y, b.a.z);
    q.b = h.to_world(b.b.x, b.b.y, b.b.z);
    q.radius = b.radius;
    const figure::ray_hit hit = figure::intersect(q, ro, rd);
    if (!hit.hit || hit.s >= best || hit.s >= neck_s) continue;
    const vec3 at = ro + rd * hit.s;
    double nf, nr, nu;
    // Volumes are not centred on the head, so the direction comes from the hit point's position,
    // not from the surface normal.
    local(normalize(at), nf, nr, nu);
    // Dropping the hit leaves whatever was found before it, face or shell, in place.
    if (in_face_opening(c, nf, nu) && length(at) < head_radius + 2.2) continue;
    best = hit.s;
    normal = hit.normal;
    from_volume = true;
    // A volume in front of the shell also hides the headband, which is drawn on the shell alone.
    from_shell = false;
  }
  if (!from_shell && !from_volume) {
    // Lets hair_sheet tell face and neck from open background, so that no outline is drawn over
    // them.
    out.head = on_head.hit || on_neck.hit;
    return out;
  }
  out.hair = true;
  // The constant part keeps hair turned away from the light at 0.28.
  const double lit = 0.28 + 0.72 * std::max(0.0, dot(normal, light));
  out.shade = shade_of(lit);
  if (from_shell && c.headband) {
    // The band follows the plain front limit, without sweep or parting. At front 0.48 it lies
    // between nu 0.43 and 0.73, with the stripe below 0.56.
    const double fringe = c.front;
    if (snu > fringe - 0.05 && snu < fringe + 0.25 && !(snf < -0.2 && snu < 0.2)) {
      out.band = true;
      out.stripe = snu < fringe + 0.08;
    }
  }
  return out;
}

}  // namespace

// Returns the sheet for one cut as palette indices, and throws for a code that is not in the list.
indexed_image hair_sheet(int code) {
  const std::array<cut, 42> all = cuts();
  const cut* c = nullptr;
  for (const cut& k : all)
    if (k.code == code) c = &k;
  if (!c) throw std::invalid_argument("no hair cut " + std::to_string(code));
  indexed_image out;
  out.w = hair_columns * hair_pitch;
  out.h = hair_rows * hair_pitch;
  // Filling everything with background first covers the skipped cells and any space between cells,
  // which the loops below never write.
  out.index.assign(size_t(out.w) * size_t(out.h), entry::background);
  out.palette.assign(entry::count, 0);
  out.palette[entry::background] = sprite_background;
  for (int s = 0; s < 3; ++s) out.palette[size_t(entry::light + s)] = opaque(hair_templates[s]);
  out.palette[entry::outline] = opaque(outline_colour);
  out.palette[entry::band] = opaque(band_white);
  out.palette[entry::stripe] = opaque(band_red);
  const bool shaved = code == shaved_code;
  for (int row = 0; row < hair_rows; ++row) {
    for (int col = 0; col < hair_columns; ++col) {
      if (row >= 5 && col >= 4) continue;  // the keeper's rows use four columns
      const figure::head_turn t = figure::head_turn_of(col, row);
      head_frame h;
      figure::head_axes(t.yaw, t.pitch, t.roll_toward_x, h.f, h.r, h.u);
      // The whole cell is cast before any pixel is coloured, because the outline looks at
      // neighbours to the right and below as well.
      std::array<hair_pixel, hair_cell * hair_cell> cell{};
      for (int y = 0; y < hair_cell; ++y)
        for (int x = 0; x < hair_cell; ++x) cell[size_t(y * hair_cell + x)] = cast(*c, h, x + 0.5, y + 0.5);
      for (int y = 0; y < hair_cell; ++y) {
        for (int x = 0; x < hair_cell; ++x) {
          const hair_pixel& p = cell[size_t(y * hair_cell + x)];
          uint8_t e = entry::background;
          if (p.hair) {
            int s = p.shade;
            switch (c->look) {
              case texture::plain: break;
              case texture::curls:
                // Diagonal pattern of lighter and darker pixels, held within the three shades. In
                // a middle-shade area, (0,0) turns light, (2,0) and (0,1) turn dark, and odd
                // columns stay.
                if ((x + 2 * y) % 4 == 0) s = std::max(0, s - 1);
                else if ((x + 2 * y) % 4 == 2) s = std::min(2, s + 1);
                break;
              case texture::strands:
                // Darkens every other column, but just in the middle shade, so highlights stay
                // whole.
                if (x % 2 == 0 && s == 1) s = 2;
                break;
              case texture::stubble:
                // Replaces the lit shade altogether: one diagonal in three is middle, the rest
                // light.
                s = (x + y) % 3 == 0 ? 1 : 0;
                break;
              case texture::cornrows:
                // Every third column is a dark groove; between grooves dark is raised to middle so
                // the grooves stay visible.
                s = x % 3 == 0 ? 2 : (s == 2 ? 1 : s);
                break;
            }
            // The shaved head keeps its third shade as drawn: two shades only.
            if (shaved) s = std::min(s, 1);
            // The band is written last and so overrides the texture's shade.
            e = uint8_t(entry::light + s);
            if (p.band) e = p.stripe ? entry::stripe : entry::band;
          } else if (!p.head) {
            // The dark edge where the hair stands out beyond the head.
            bool near = false;
            // Looks at the eight neighbours within this cell alone, so hair touching the cell's
            // edge gets no outline beyond it and cells never affect each other.
            for (int dy = -1; dy <= 1 && !near; ++dy)
              for (int dx = -1; dx <= 1 && !near; ++dx) {
                const int qx = x + dx, qy = y + dy;
                if (qx >= 0 && qy >= 0 && qx < hair_cell && qy < hair_cell && cell[size_t(qy * hair_cell + qx)].hair)
                  near = true;
              }
            if (near) e = entry::outline;
          }
          out.index[size_t(row * hair_pitch + y) * size_t(out.w) + size_t(col * hair_pitch + x)] = e;
        }
      }
    }
  }
  return out;
}

}  // namespace datagen
