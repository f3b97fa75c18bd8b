// datagen --contact-sheets <game folder> <out folder>: pictures to look at,
// not game data. They read the generated files as the match does (palette
// files applied by index, template colours swapped for kits, skins, hair and
// the pitch's ground colours) and compose them as the match draws a frame.
#pragma once

#include <map>
#include <string>

#include "datagen/teams.h"
#include "datagen/writers.h"

namespace datagen {

int run_contact_sheets(const path& game_dir, const path& out_dir);

// A PNG of the game folder decoded to 0xAARRGGBB.
Canvas load_png(const path& file);

// Every pixel whose colour (alpha aside) is a key gets the key's colour;
// a colour mapped to 0 becomes clear.
using colour_map = std::map<uint32_t, uint32_t>;
Canvas recolour(const Canvas& src, const colour_map& to);

// The stadium under a palette file, with the crowd up to a level.
Canvas stadium_under(const path& game_dir, const std::string& palette, int crowd_limit,
                     const colour_map& crowd_kit);

// The colour map of a worn kit (the four template ramps).
colour_map kit_map(const Kit& kit);

Canvas enlarge(const Canvas& src, int factor);
Canvas crop(const Canvas& src, int x0, int y0, int w, int h);

// Parts of the sheet tool, each writing its own pictures.
void write_figure_sheets(const path& game_dir, const path& out);
void write_stadium_sheets(const path& game_dir, const path& out);
void write_scene_sheets(const path& game_dir, const path& out);
void write_small_image_sheets(const path& game_dir, const path& out);

}  // namespace datagen
