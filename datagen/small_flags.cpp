// The small flags of the team sheets and the squad views:
// images/flags/small/<code>.png, code in lower case, for every nation a club
// can belong to and every confederation a national team stands for. The
// sheets draw them plain (no mask) in a 64 x 40 box, so they are opaque.
#include <cctype>
#include <string>
#include <string_view>

#include "datagen/flags.h"
#include "datagen/generators.h"
#include "datagen/nations.h"

namespace datagen {

namespace {

constexpr int flag_width = 60;
constexpr int flag_height = 36;
// A soft dark rim keeps white and pale flags apart from the sheet's box.
constexpr uint32_t rim = argb(80, 0, 0, 0);

std::string lower(std::string_view code) {
  std::string out(code);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void write_small_flag(const path& folder, std::string_view code) {
  Canvas flag = render_flag(code, flag_width, flag_height);
  for (int x = 0; x < flag.w; ++x) {
    flag.blend(x, 0, rim);
    flag.blend(x, flag.h - 1, rim);
  }
  for (int y = 1; y < flag.h - 1; ++y) {
    flag.blend(0, y, rim);
    flag.blend(flag.w - 1, y, rim);
  }
  write_png_rgba(folder / (lower(code) + ".png"), flag.w, flag.h, flag.px);
}

}  // namespace

void generate_small_flags(const path& game_dir) {
  const path folder = game_dir / "images" / "flags" / "small";
  for (const Nation& nation : nations()) write_small_flag(folder, nation.code);
  for (const Confederation& confed : confederations()) write_small_flag(folder, confed.code);
}

}  // namespace datagen
