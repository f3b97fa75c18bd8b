// Writes the match's fixed pictures into images/: goals, corner flag, balls,
// the camera behind the goals, clock, score, replay signs, bench pictures and
// the weather.
#include "datagen/generators.h"
#include "datagen/match_objects.h"

namespace datagen {

void generate_match_images(const path& game_dir) {
  const path images = game_dir / "images";
  write_goals(images);
  write_flagpost(images);
  write_balls(images);
  write_jumper(images);
  write_overlays(images);
  write_weather(images);
}

}  // namespace datagen
