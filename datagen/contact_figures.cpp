// Contact sheets of the figures: every body sheet in two real kits with the
// players' own skins and hair, each cut of hair on four facings, and match
// scenes at the size a player sees them.
#include <string>

#include "datagen/contact_scene.h"
#include "datagen/kit_styles.h"

namespace datagen {

namespace {

constexpr int silver_colour = 0, grey_colour = 21;

const std::vector<TeamFile>& club_files() {
  static const std::vector<TeamFile> files = make_club_files();
  return files;
}

struct dressed {
  Kit kit;
  const Team* team;
};

// Two kits of the style from different teams, in colours that show.
std::vector<dressed> kits_of_style(int style) {
  std::vector<dressed> found;
  for (const TeamFile& f : club_files())
    for (const Team& t : f.teams)
      for (const Kit& k : t.kits) {
        if (found.size() == 2 || k.type != style || k.first == k.second || k.first == grey_colour ||
            k.first == silver_colour)
          continue;
        if (!found.empty() && (found[0].team == &t || found[0].kit.first == k.first)) continue;
        found.push_back({k, &t});
        break;
      }
  return found;
}

}  // namespace

void write_figure_sheets(const path& game_dir, const path& out) {
  for (int style = -1; style < kit_style_count; ++style) {
    const bool keeper = style < 0;
    scene s;
    s.camx = 846 - 400;
    s.camy = 918 - 500;
    s.w = 800;
    s.h = 1000;
    s.ball_x = 2000;
    const std::vector<dressed> kits = kits_of_style(keeper ? 0 : style);
    for (size_t k = 0; k < kits.size(); ++k) {
      const Team& t = *kits[k].team;
      for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 8; ++col) {
          const Player& p = t.players[size_t(col + 8 * k) % t.players.size()];
          scene_player sp;
          sp.keeper = keeper;
          sp.style = keeper ? 0 : style;
          sp.kit = kits[k].kit;
          sp.skin = p.skin;
          sp.hair_code = p.hair_code;
          sp.hair_colour = p.hair_color;
          sp.x = 400.0 * double(k) + 50 * col - 376;
          sp.y = 50 * row - 466;
          sp.column = col;
          sp.row = row;
          s.players.push_back(sp);
        }
    }
    const Canvas c = draw_scene(game_dir, s);
    const std::string name = keeper ? "keeper" : kit_style_names[size_t(style)];
    write_png_rgba(out / ("figures_" + name + ".png"), c.w, c.h, c.px);
    const Canvas big = enlarge(crop(c, 0, 0, 800, 150), 3);
    write_png_rgba(out / ("figures_" + name + "_run_x3.png"), big.w, big.h, big.px);
  }

  // Every cut of hair, standing, on four facings.
  scene s;
  s.camx = 846 - 546;
  s.camy = 918 - 80;
  s.w = 42 * 26;
  s.h = 160;
  s.ball_x = 2000;
  const int facings[] = {2, 0, 6, 5};
  for (int i = 0; i < 42; ++i)
    for (int f = 0; f < 4; ++f) {
      scene_player sp;
      sp.kit = {0, 4, 1, 1, 4};
      sp.skin = i % 3 == 0 ? 1 : (i % 3 == 1 ? 0 : 5);
      sp.hair_code = hair_codes[size_t(i)];
      sp.hair_colour = (i * 3) % 9;
      sp.x = i * 26 + 13 - 546;
      sp.y = f * 40 + 36 - 80;
      sp.column = facings[f];
      sp.row = 1;
      s.players.push_back(sp);
    }
  const Canvas hair = draw_scene(game_dir, s);
  write_png_rgba(out / "hair.png", hair.w, hair.h, hair.px);
  const Canvas big = enlarge(hair, 3);
  write_png_rgba(out / "hair_x3.png", big.w, big.h, big.px);
}

}  // namespace datagen
