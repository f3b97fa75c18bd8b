// Contact sheets of the small match images, enlarged on a pitch-coloured
// ground, and of match scenes at 1x: a goalmouth scramble by day, the
// same at night, on snow, and at the benches.
#include <string>

#include "datagen/contact_scene.h"

namespace datagen {

namespace {

const char* small_images[] = {"ball.png",   "ballsnow.png", "flagpost.png", "jumper.png",  "coach.png",
                              "wind.png",   "rain.png",     "snow.png",     "replay.png",  "rspeed.png",
                              "time.png",   "score.png",    "number.png",   "tactics.png", "goal-top-a.png",
                              "goal-top-b.png", "goal-btm.png", "stadium/tile_a.png", "stadium/tile_b.png",
                              "stadium/tile_c.png", "stadium/tile_d.png", "stadium/tile_e.png"};

// Pixels at half alpha or more are copied as opaque and the rest leave the ground showing. Unlike
// draw_rect, no colour is treated as clear.
void paste(Canvas& dst, const Canvas& src, int x0, int y0) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x)
      if ((src.get(x, y) >> 24) >= 128) dst.set(x0 + x, y0 + y, src.get(x, y) | 0xFF000000u);
}

}  // namespace

void write_small_image_sheets(const path& game_dir, const path& out) {
  constexpr int zoom = 3;
  Canvas sheet(2000, 1500, 0xFF4E8A30);
  int x = 4, y = 4, row_h = 0;
  for (const char* name : small_images) {
    const Canvas img = enlarge(load_png(game_dir / "images" / name), zoom);
    // Fills the sheet in rows: an image that would cross the right edge starts a new one, 8 pixels
    // below the tallest image of the row just ended. An image 10 pixels wide becomes 30, moving x
    // from 4 to 42.
    if (x + img.w > sheet.w) {
      x = 4;
      y += row_h + 8;
      row_h = 0;
    }
    paste(sheet, img, x, y);
    x += img.w + 8;
    row_h = std::max(row_h, img.h);
  }
  const Canvas fog = load_png(game_dir / "images/fog.png");
  Canvas fogged(512, 256, 0xFF4E8A30);
  for (int yy = 0; yy < 256; ++yy)
    for (int xx = 0; xx < 512; ++xx) {
      // The fog image repeats in both directions to fill the sample.
      const uint32_t p = fog.get(xx % fog.w, yy % fog.h);
      // At half strength an opaque white pixel turns the ground's green of 138 into 196, the
      // fraction being cut off.
      const double a = double(p >> 24) / 255.0 * 0.5;
      auto ch = [&](int s) { return uint32_t(double((0xFF4E8A30 >> s) & 0xFF) * (1 - a) + double((p >> s) & 0xFF) * a) << s; };
      fogged.set(xx, yy, 0xFF000000u | ch(16) | ch(8) | ch(0));
    }
  // The sample is 256 high, so this leaves 4 rows free beneath it.
  sheet.draw(fogged, 4, sheet.h - 260);
  write_png_rgba(out / "small_images.png", sheet.w, sheet.h, sheet.px);
}

}  // namespace datagen
