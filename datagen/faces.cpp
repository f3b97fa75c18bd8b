// The menu faces images/player/menu/<hair code>.png: one small cartoon head
// per hair cut, 16 x 18 pixels. They are drawn in the template colours the
// game recolours (three hair shades and three skin shades, exact and
// opaque), on a clear background whose colour matches no mask colour of the
// game, so the face looks the same whatever mask is in force when it loads.
// Each head is built on a pixel grid of materials: the skin of the head and
// ears, the hair cut painted over it, the features, then light from the upper
// left picks the shade of every hair and skin pixel and a dark outline goes
// round the whole.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "datagen/generators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr int face_w = 16;
constexpr int face_h = 18;

constexpr uint32_t clear = argb(0, 0, 0, 0);
constexpr uint32_t hair_light = rgb(0x907130);
constexpr uint32_t hair_middle = rgb(0x715930);
constexpr uint32_t hair_dark = rgb(0x514030);
constexpr uint32_t skin_light = rgb(0xFF6300);
constexpr uint32_t skin_middle = rgb(0xB54200);
constexpr uint32_t skin_dark = rgb(0x631800);
constexpr uint32_t outline = rgb(0x2A1C16);
constexpr uint32_t eye_white = rgb(0xF6F6F2);
constexpr uint32_t pupil = rgb(0x1C2238);
constexpr uint32_t band_white = rgb(0xEEF0F4);
constexpr uint32_t band_stripe = rgb(0xD23A3A);

constexpr int shaved_code = 201;

enum class mat : uint8_t { none, skin, hair, band, stripe, white, eye, mouth, brow, strand };

// The head: an ellipse round (7.5, 10.5), ears at its sides.
constexpr double head_cx = 7.5;
constexpr double head_cy = 10.5;
constexpr double head_rx = 5.7;
constexpr double head_ry = 6.1;

struct grid {
  std::array<std::array<mat, face_w>, face_h> m{};
  bool in(int x, int y) const { return x >= 0 && y >= 0 && x < face_w && y < face_h; }
  mat at(int x, int y) const { return in(x, y) ? m[size_t(y)][size_t(x)] : mat::none; }
  void put(int x, int y, mat v) {
    if (in(x, y)) m[size_t(y)][size_t(x)] = v;
  }
};

double ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx;
  const double dy = (y - cy) / ry;
  return dx * dx + dy * dy;
}

// Below its middle the head is a squarer curve, for a round cheek and jaw
// rather than a pointed chin.
constexpr double jaw_power = 2.6;

bool in_head(int x, int y) {
  const double px = x + 0.5;
  const double py = y + 0.5;
  if (py <= head_cy) return ellipse(px, py, head_cx + 0.5, head_cy, head_rx, head_ry) <= 1.0;
  const double dx = std::fabs(px - head_cx - 0.5) / head_rx;
  const double dy = (py - head_cy) / head_ry;
  return std::pow(dx, jaw_power) + std::pow(dy, jaw_power) <= 1.0;
}

// How a hair cut is built; every field has a plain default.
enum class fringe { straight, swept_left, swept_right, parted, receding, bald_top, bowl, curtains };
enum class texture { plain, curls, strands, stubble, cornrows };
enum class extra { none, mohawk, ponytail, bun, spikes, quiff, flat_top, topknot, plaits, afro, high_top, undercut };
enum class whiskers { none, beard, moustache, goatee, stubble_beard };

struct cut {
  int code;
  int top = 3;       // the highest hair row at the crown
  int fringe_row = 7;  // the hairline over the middle of the forehead
  int temple_row = 9;  // how far down the hair reaches beside the eyes
  int length = 0;    // the lowest row of hair falling beside the face; 0 none
  double volume = 0;  // extra width of the hair beyond the head
  fringe line = fringe::straight;
  texture look = texture::plain;
  extra shape = extra::none;
  whiskers face = whiskers::none;
  bool headband = false;
};

// The hairline row over column x.
int hairline(const cut& c, int x) {
  const int dx = std::abs(2 * x + 1 - face_w);  // 1 at the centre columns, 15 at the edges
  switch (c.line) {
    case fringe::straight:
      return dx <= 7 ? c.fringe_row : c.fringe_row + (dx - 7) / 3;
    case fringe::swept_left:
      return c.fringe_row + (x - 3) / 3;
    case fringe::swept_right:
      return c.fringe_row + (12 - x) / 3;
    case fringe::parted:
      return c.fringe_row + dx / 4 - (dx <= 3 ? 1 : 0);
    case fringe::receding:
      return dx <= 3 ? c.fringe_row : c.fringe_row - 1 + dx / 5;
    case fringe::bald_top:
      return c.fringe_row;
    case fringe::bowl:
      return c.fringe_row;
    case fringe::curtains:
      return dx <= 2 ? c.fringe_row - 1 : c.fringe_row + (dx - 2) / 4;
  }
  return c.fringe_row;
}

void paint_cap(grid& g, const cut& c) {
  const double ry = head_cy - c.top + 0.2;
  const double rx = head_rx + 0.6 + c.volume;
  for (int y = 0; y < face_h; ++y) {
    for (int x = 0; x < face_w; ++x) {
      if (ellipse(x + 0.5, y + 0.5, head_cx + 0.5, head_cy, rx, ry) > 1.0) continue;
      const bool face_part = in_head(x, y) && y >= hairline(c, x);
      const bool beside = !in_head(x, y) && y <= c.temple_row + (c.volume > 0 ? 1 : 0);
      if (c.line == fringe::bald_top) {
        // Only a horseshoe round the back and over the ears.
        if (std::abs(2 * x + 1 - face_w) >= 9 && y >= c.fringe_row - 3 && y <= c.temple_row + 1) g.put(x, y, mat::hair);
        continue;
      }
      if (!face_part && (y < hairline(c, x) || beside)) g.put(x, y, mat::hair);
    }
  }
}

// Hair falling beside the face and behind the neck down to row `length`.
void paint_length(grid& g, const cut& c) {
  if (c.length == 0) return;
  for (int y = c.temple_row - 1; y <= c.length; ++y) {
    for (int x = 0; x < face_w; ++x) {
      const int dx = std::abs(2 * x + 1 - face_w);
      const int reach = y >= 14 ? 15 : 13 + int(c.volume);
      if (dx < 9 || dx > reach) continue;
      if (in_head(x, y) && dx < 9) continue;
      g.put(x, y, mat::hair);
    }
  }
}

bool is_face(const cut& c, int x, int y) { return in_head(x, y) && y >= hairline(c, x); }

// Hair volume grows round the face, never over it.
void paint_disc(grid& g, const cut& c, double cx, double cy, double rx, double ry) {
  for (int y = 0; y < face_h; ++y)
    for (int x = 0; x < face_w; ++x)
      if (ellipse(x + 0.5, y + 0.5, cx, cy, rx, ry) <= 1.0 && !is_face(c, x, y)) g.put(x, y, mat::hair);
}

void paint_extra(grid& g, const cut& c) {
  switch (c.shape) {
    case extra::none:
      break;
    case extra::mohawk:
      for (int y = 0; y < 8; ++y)
        for (int x = 6; x <= 9; ++x) g.put(x, y, (y == 0 && (x == 6 || x == 9)) ? mat::none : mat::hair);
      break;
    case extra::ponytail:
      paint_disc(g, c, 14.0, 12.0, 1.6, 3.0);
      break;
    case extra::bun:
      paint_disc(g, c, 8.0, 2.0, 2.6, 2.0);
      break;
    case extra::topknot:
      paint_disc(g, c, 8.0, 1.6, 1.8, 1.6);
      break;
    case extra::spikes:
      for (int k = 0; k < 5; ++k) {
        const int x = 3 + 2 * k;
        g.put(x, 1, mat::hair);
        g.put(x, 2, mat::hair);
        g.put(x + 1, 2, mat::hair);
        g.put(x - 1, 2, mat::hair);
      }
      break;
    case extra::quiff:
      paint_disc(g, c, 6.5, 2.8, 4.2, 2.0);
      break;
    case extra::flat_top:
      for (int y = 1; y < 5; ++y)
        for (int x = 3; x <= 12; ++x) g.put(x, y, mat::hair);
      break;
    case extra::plaits:
      for (int y = 9; y <= 16; ++y) {
        g.put(1, y, mat::hair);
        g.put(14, y, mat::hair);
        if (y % 2 == 0) {
          g.put(0, y, mat::hair);
          g.put(15, y, mat::hair);
        }
      }
      break;
    case extra::afro:
      paint_disc(g, c, 8.0, 6.6, 7.9, 6.4);
      break;
    case extra::high_top:
      for (int y = 0; y < 7; ++y)
        for (int x = 3; x <= 12; ++x)
          if (!is_face(c, x, y)) g.put(x, y, mat::hair);
      break;
    case extra::undercut:
      for (int y = 5; y <= 9; ++y) {
        for (int x = 0; x < face_w; ++x) {
          const int dx = std::abs(2 * x + 1 - face_w);
          if (dx >= 9 && g.at(x, y) == mat::hair) g.put(x, y, in_head(x, y) ? mat::skin : mat::none);
        }
      }
      break;
  }
}

void paint_head(grid& g) {
  for (int y = 0; y < face_h; ++y)
    for (int x = 0; x < face_w; ++x)
      if (in_head(x, y)) g.put(x, y, mat::skin);
  for (int y = 10; y <= 12; ++y) {
    g.put(1, y, mat::skin);
    g.put(14, y, mat::skin);
  }
}

void paint_features(grid& g, const cut& c) {
  // Eyes: a dark pupil under a white highlight, looking a little ahead.
  for (int x : {5, 10}) {
    g.put(x, 11, mat::eye);
    g.put(x, 12, mat::eye);
    g.put(x + (x == 5 ? -1 : 1), 11, mat::white);
  }
  if (c.fringe_row <= 9) {
    for (int x : {4, 5, 10, 11}) {
      if (g.at(x, 9) == mat::skin) g.put(x, 9, mat::brow);
    }
  }
  // A wide smile.
  g.put(5, 14, mat::mouth);
  g.put(6, 15, mat::mouth);
  g.put(7, 15, mat::mouth);
  g.put(8, 15, mat::mouth);
  g.put(9, 15, mat::mouth);
  g.put(10, 14, mat::mouth);
}

void paint_whiskers(grid& g, const cut& c) {
  auto beard_at = [&](int x, int y) {
    if (g.at(x, y) == mat::skin || g.at(x, y) == mat::mouth) g.put(x, y, mat::hair);
  };
  switch (c.face) {
    case whiskers::none:
      break;
    case whiskers::beard:
    case whiskers::stubble_beard:
      for (int y = 12; y < face_h; ++y) {
        for (int x = 0; x < face_w; ++x) {
          const bool side = x <= 3 || x >= 12;
          if (y >= 14 || (side && y >= 11)) beard_at(x, y);
        }
      }
      for (int x = 6; x <= 9; ++x) g.put(x, 15, mat::mouth);
      break;
    case whiskers::moustache:
      for (int x = 5; x <= 10; ++x) g.put(x, 13, mat::hair);
      break;
    case whiskers::goatee:
      for (int x = 6; x <= 9; ++x) {
        g.put(x, 13, mat::hair);
        beard_at(x, 16);
      }
      beard_at(5, 15);
      beard_at(10, 15);
      break;
  }
}

void paint_band(grid& g, const cut& c) {
  if (!c.headband) return;
  for (int x = 0; x < face_w; ++x) {
    const int y = hairline(c, x) - 1;
    for (int row : {y, y - 1}) {
      if (g.at(x, row) == mat::hair) g.put(x, row, row == y - 1 ? mat::band : mat::stripe);
    }
  }
}

bool is_hair(mat v) { return v == mat::hair || v == mat::strand; }
bool is_skin(mat v) { return v == mat::skin; }

// Light from the upper left: a pixel whose neighbour up or to the left is
// not of its kind catches it, one whose neighbour down or to the right is
// not lies in shade.
template <class Kind>
int shade(const grid& g, int x, int y, Kind same) {
  const bool lit = !same(g.at(x - 1, y)) || !same(g.at(x, y - 1));
  const bool dim = !same(g.at(x + 1, y)) || !same(g.at(x, y + 1));
  if (lit && !dim) return 0;
  if (dim && !lit) return 2;
  return 1;
}

uint32_t hair_colour(const grid& g, const cut& c, int x, int y) {
  const bool shaved = c.code == shaved_code;
  int s = shade(g, x, y, is_hair);
  switch (c.look) {
    case texture::plain:
      break;
    case texture::curls:
      if ((x + 2 * y) % 4 == 0) s = 0;
      if ((x + 2 * y) % 4 == 2 && s == 1) s = 2;
      break;
    case texture::strands:
      if (x % 2 == 0 && s == 1) s = 2;
      break;
    case texture::stubble:
      s = (x + y) % 3 == 0 ? 1 : 0;
      break;
    case texture::cornrows:
      s = (x % 3 == 0) ? 2 : (x % 3 == 1 ? 1 : 0);
      break;
  }
  if (g.at(x, y) == mat::strand) s = 2;
  // The shaved head keeps its third shade as drawn, so stubble uses two.
  if (shaved) return s == 0 ? hair_light : hair_middle;
  return s == 0 ? hair_light : (s == 1 ? hair_middle : hair_dark);
}

uint32_t skin_colour(const grid& g, int x, int y) {
  // The skin is lit as a whole: only its lower-right rim and the neck of the
  // chin fall into the darker shades.
  const bool dim = !is_skin(g.at(x + 1, y)) && g.at(x + 1, y) != mat::eye && g.at(x + 1, y) != mat::white;
  const bool below = g.at(x, y + 1) == mat::none;
  if (below && dim) return skin_dark;
  if (dim || below || (x == 7 && y == 13)) return skin_middle;
  return skin_light;
}

Canvas render(const cut& c) {
  grid g;
  paint_head(g);
  paint_cap(g, c);
  paint_length(g, c);
  paint_extra(g, c);
  paint_features(g, c);
  paint_whiskers(g, c);
  paint_band(g, c);
  Canvas out(face_w, face_h, clear);
  for (int y = 0; y < face_h; ++y) {
    for (int x = 0; x < face_w; ++x) {
      const mat v = g.at(x, y);
      switch (v) {
        case mat::none:
          break;
        case mat::skin:
          out.set(x, y, skin_colour(g, x, y));
          break;
        case mat::hair:
        case mat::strand:
          out.set(x, y, hair_colour(g, c, x, y));
          break;
        case mat::band:
          out.set(x, y, band_white);
          break;
        case mat::stripe:
          out.set(x, y, band_stripe);
          break;
        case mat::white:
          out.set(x, y, eye_white);
          break;
        case mat::eye:
          out.set(x, y, pupil);
          break;
        case mat::mouth:
          out.set(x, y, skin_dark);
          break;
        case mat::brow:
          out.set(x, y, hair_dark);
          break;
      }
    }
  }
  // The outline: every clear pixel touching the head.
  for (int y = 0; y < face_h; ++y) {
    for (int x = 0; x < face_w; ++x) {
      if (g.at(x, y) != mat::none) continue;
      const bool touches = g.at(x - 1, y) != mat::none || g.at(x + 1, y) != mat::none ||
                           g.at(x, y - 1) != mat::none || g.at(x, y + 1) != mat::none;
      if (touches) out.set(x, y, outline);
    }
  }
  // The corner stays background: the shadow copy is keyed on it.
  out.set(0, 0, clear);
  return out;
}

cut make(int code) { return cut{code}; }

// The 42 hair cuts by code.
std::array<cut, 42> hair_cuts() {
  std::array<cut, 42> cuts{};
  int n = 0;
  auto add = [&](cut c) { cuts[size_t(n++)] = c; };
  cut c;
  // Short crops.
  c = make(101); c.top = 4; add(c);
  c = make(102); c.top = 4; c.fringe_row = 6; c.look = texture::stubble; add(c);
  c = make(201); c.top = 5; c.fringe_row = 7; c.temple_row = 8; c.look = texture::stubble; add(c);
  // Medium lengths.
  c = make(301); c.top = 3; c.line = fringe::swept_left; c.fringe_row = 6; add(c);
  c = make(302); c.top = 3; c.line = fringe::swept_right; c.fringe_row = 6; add(c);
  c = make(303); c.top = 3; c.line = fringe::parted; c.fringe_row = 7; c.temple_row = 10; add(c);
  // Long.
  c = make(401); c.top = 3; c.line = fringe::parted; c.length = 15; c.temple_row = 10; add(c);
  c = make(402); c.top = 3; c.shape = extra::ponytail; add(c);
  c = make(403); c.top = 2; c.length = 15; c.volume = 1; c.look = texture::curls; c.temple_row = 10; add(c);
  // Fashion cuts.
  c = make(501); c.top = 3; c.shape = extra::spikes; add(c);
  c = make(502); c.top = 6; c.fringe_row = 5; c.temple_row = 5; c.shape = extra::mohawk; add(c);
  c = make(503); c.top = 3; c.shape = extra::quiff; c.fringe_row = 6; add(c);
  c = make(504); c.top = 3; c.line = fringe::bowl; c.fringe_row = 9; c.temple_row = 11; add(c);
  c = make(505); c.top = 4; c.shape = extra::flat_top; c.fringe_row = 6; add(c);
  c = make(506); c.top = 4; c.line = fringe::receding; c.fringe_row = 6; add(c);
  c = make(507); c.top = 2; c.volume = 0.5; c.look = texture::curls; add(c);
  c = make(508); c.top = 1; c.volume = 1; c.look = texture::curls; c.fringe_row = 6; add(c);
  c = make(509); c.top = 3; c.fringe_row = 6; c.look = texture::strands; add(c);
  c = make(510); c.top = 3; c.line = fringe::swept_left; c.fringe_row = 8; c.temple_row = 10; add(c);
  c = make(511); c.top = 4; c.shape = extra::bun; c.fringe_row = 6; add(c);
  c = make(512); c.top = 3; c.headband = true; c.fringe_row = 7; add(c);
  c = make(513); c.top = 3; c.length = 14; c.fringe_row = 6; add(c);
  c = make(514); c.top = 5; c.line = fringe::bald_top; c.fringe_row = 8; c.temple_row = 10; add(c);
  c = make(515); c.top = 2; c.line = fringe::swept_right; c.volume = 0.5; c.look = texture::strands; add(c);
  c = make(516); c.top = 2; c.shape = extra::undercut; c.fringe_row = 6; add(c);
  // Cuts with a beard or moustache.
  c = make(601); c.top = 4; c.face = whiskers::beard; add(c);
  c = make(602); c.top = 4; c.face = whiskers::moustache; add(c);
  c = make(603); c.top = 4; c.face = whiskers::goatee; c.line = fringe::receding; add(c);
  c = make(604); c.top = 3; c.line = fringe::parted; c.temple_row = 10; c.face = whiskers::beard; add(c);
  c = make(605); c.top = 6; c.line = fringe::bald_top; c.fringe_row = 9; c.face = whiskers::beard; add(c);
  c = make(606); c.top = 3; c.length = 15; c.temple_row = 10; c.face = whiskers::beard; add(c);
  // Afros.
  c = make(701); c.top = 0; c.shape = extra::afro; c.look = texture::curls; c.fringe_row = 6; add(c);
  c = make(702); c.top = 1; c.shape = extra::high_top; c.look = texture::curls; c.fringe_row = 6; add(c);
  c = make(703); c.top = 4; c.look = texture::cornrows; c.fringe_row = 6; add(c);
  // Locks, braids and long styles.
  c = make(801); c.top = 2; c.length = 12; c.look = texture::strands; add(c);
  c = make(802); c.top = 2; c.length = 16; c.volume = 1; c.look = texture::strands; c.temple_row = 10; add(c);
  c = make(803); c.top = 3; c.shape = extra::topknot; c.look = texture::strands; add(c);
  c = make(804); c.top = 3; c.length = 16; c.line = fringe::parted; c.temple_row = 10; add(c);
  c = make(805); c.top = 3; c.length = 15; c.headband = true; c.temple_row = 10; add(c);
  c = make(806); c.top = 3; c.shape = extra::plaits; c.line = fringe::parted; c.temple_row = 10; add(c);
  c = make(807); c.top = 3; c.line = fringe::curtains; c.fringe_row = 8; c.temple_row = 10; add(c);
  c = make(808); c.top = 2; c.length = 16; c.volume = 1; c.look = texture::curls; c.line = fringe::swept_left; add(c);
  return cuts;
}

}  // namespace

void generate_faces(const path& game_dir) {
  for (const cut& c : hair_cuts()) {
    const Canvas face = render(c);
    write_png_rgba(game_dir / "images/player/menu" / (std::to_string(c.code) + ".png"), face.w, face.h, face.px);
  }
}

}  // namespace datagen
