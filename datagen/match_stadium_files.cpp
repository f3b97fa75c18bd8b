// Writes the stadium: images/stadium/generic2.png, the 27 pitch palettes
// images/stadium/palettes/<pitch>_<light>.pal, the crowd pictures
// tile_a..e.png and crowd.txt.
#include <string>

#include "datagen/crowd.h"
#include "datagen/generators.h"
#include "datagen/match_stadium.h"

namespace datagen {

// Paints the stadium once as palette entries, then writes a colour list for each pitch and light,
// so entry order must match between image and palettes.
void generate_stadium(const path& game_dir) {
  const path folder = game_dir / "images" / "stadium";
  write_png_indexed(folder / "generic2.png", stadium_w, stadium_h, stadium_indices(), stadium_own_palette());
  for (int pitch = 0; pitch < pitch_types; ++pitch) {
    // l picks both the suffix and the light value, so their orders must agree: 1 gives "_cloudy"
    // and light::cloudy.
    for (int l = 0; l < 3; ++l) {
      const std::string name = std::string(pitch_names[size_t(pitch)]) + std::string(light_suffixes[size_t(l)]);
      std::vector<std::string> lines{"Zarvo Soccer pitch palette", name, std::to_string(int(stadium_entry::count))};
      // Colours follow three header lines in entry order, as decimal red, green, blue: 0x486C00
      // becomes "72 108 0".
      for (uint32_t c : pitch_palette(pitch, light(l)))
        lines.push_back(std::to_string((c >> 16) & 0xFF) + " " + std::to_string((c >> 8) & 0xFF) + " " +
                        std::to_string(c & 0xFF));
      write_text8(folder / "palettes" / (name + ".pal"), lines);
    }
  }
  for (int i = 0; i < crowd_pictures; ++i) {
    int w = 0, h = 0;
    // Kept as its own statement because w and h must be filled before they are passed on.
    const std::vector<uint32_t> px = crowd_tile(i, w, h);
    write_png_rgba(folder / (std::string("tile_") + char('a' + i) + ".png"), w, h, px);
  }
  write_text8(folder / "crowd.txt", crowd_lines());
}

}  // namespace datagen
