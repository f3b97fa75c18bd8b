// The national teams' badges: each nation's own flag on a shield, written as
// images/flags/<region>/<NNN>_<code>.png where the badge loader looks for a
// national team's badge (NNN its number in its confederation's team file,
// region the confederation's folder). The loader masks 0xFF3399, so the
// background is that colour at alpha 0; national badges are shown without a
// shadow, so the shield carries its own dark rim.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datagen/flags.h"
#include "datagen/generators.h"
#include "datagen/nations.h"
#include "datagen/teams.h"

namespace datagen {

namespace {

constexpr int badge_w = 48;
constexpr int badge_h = 58;
constexpr uint32_t background = argb(0, 0xFF, 0x33, 0x99);
constexpr uint32_t outline_colour = rgb(0x161616);
// A gold rim, lit from the upper left.
constexpr uint32_t rim_light = rgb(0xF2D98A);
constexpr uint32_t rim_middle = rgb(0xC9A646);
constexpr uint32_t rim_dark = rgb(0x8A6A22);
constexpr double rim_width = 2.6;
// The flag's field inside the rim: a little of its top lies in the light.
constexpr uint32_t gloss = argb(40, 0xFF, 0xFF, 0xFF);
constexpr uint32_t shade = argb(46, 0, 0, 0);

using point = std::pair<double, double>;
const std::vector<point> shield = {
    {3, 3}, {45, 3}, {45, 30}, {41, 42}, {33, 50}, {24, 55}, {15, 50}, {7, 42}, {3, 30},
};

bool inside(const std::vector<point>& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const auto [xi, yi] = pts[i];
    const auto [xj, yj] = pts[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

double edge_distance(const std::vector<point>& pts, double x, double y) {
  double best = 1e9;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const auto [ax, ay] = pts[j];
    const auto [bx, by] = pts[i];
    const double vx = bx - ax, vy = by - ay;
    const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    best = std::min(best, std::hypot(x - ax - t * vx, y - ay - t * vy));
  }
  return best;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The folder the badge loader takes for a confederation code.
std::string region_folder(std::string_view confed_code) {
  if (confed_code == "UEF") return "uefa";
  if (confed_code == "CNC") return "concacaf";
  if (confed_code == "CNM") return "conmebol";
  return lower(confed_code);
}

Canvas national_badge(std::string_view nation_code) {
  // The flag fills the shield's box; its designs scale round shapes by the
  // height, so a taller box keeps discs and stars round.
  const Canvas flag = render_flag(nation_code, 42, 52);
  Canvas c(badge_w, badge_h, background);
  for (int y = 0; y < badge_h; ++y) {
    for (int x = 0; x < badge_w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (!inside(shield, px, py)) continue;
      const double d = edge_distance(shield, px, py);
      if (d < rim_width) {
        const bool lit = px + 0.6 * py < 30;
        const bool dark = px > 33 || py > 44;
        c.set(x, y, lit ? rim_light : (dark ? rim_dark : rim_middle));
        continue;
      }
      c.set(x, y, flag.get(std::clamp(x - 3, 0, flag.w - 1), std::clamp(y - 3, 0, flag.h - 1)) | 0xFF000000u);
      if (d < rim_width + 1.0) c.blend(x, y, shade);
      else if (py < 12 && px < 26) c.blend(x, y, gloss);
    }
  }
  // The dark edge round the whole shield.
  Canvas edged = c;
  for (int y = 0; y < badge_h; ++y)
    for (int x = 0; x < badge_w; ++x) {
      if ((c.get(x, y) >> 24) != 0) continue;
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || (c.get(x + dx, y + dy) >> 24) != 0;
      if (near) edged.set(x, y, outline_colour);
    }
  return edged;
}

}  // namespace

void generate_national_badges(const path& game_dir) {
  for (int area = 0; area < confed_count; ++area) {
    const Confederation& confed = confederation(Confed(area));
    const std::vector<const Nation*> members = national_team_nations(Confed(area));
    const path folder = game_dir / "images" / "flags" / region_folder(confed.code);
    for (size_t i = 0; i < members.size(); ++i) {
      char number[16];
      std::snprintf(number, sizeof number, "%03d", int(i) + 1);
      const Canvas badge = national_badge(members[i]->code);
      write_png_rgba(folder / (std::string(number) + "_" + lower(members[i]->code) + ".png"), badge.w, badge.h,
                     badge.px);
    }
  }
}

}  // namespace datagen
