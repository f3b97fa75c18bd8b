// One generator per kind of data file; main runs them all.
#pragma once

#include <filesystem>

#include "datagen/writers.h"

namespace datagen {

void generate_glyphs(const path& game_dir);
void generate_arrow(const path& game_dir);
void generate_languages(const path& game_dir);
void generate_keycodes(const path& game_dir);
void generate_tactics(const path& game_dir);
void generate_calendars(const path& game_dir);
void generate_music(const path& game_dir);
// The match sounds sfx/*.ogg and the commentary sfx/commentary/*.ogg.
void generate_match_sounds(const path& game_dir);
// Team tables, flags table, flag designs and team files.
void generate_team_data(const path& game_dir);
// The full-screen menu backgrounds images/menu*.jpg.
void generate_menu_backgrounds(const path& game_dir);
// The kit templates images/kit/<style>.png and the standard badges
// images/logos/std/<style>.png in the kit template shades.
void generate_kits(const path& game_dir);
// The presentation's icon strips light.png, pitches.png, weather.png and the
// worn-kit marker block.png.
void generate_presentation_images(const path& game_dir);
// The menu faces images/player/menu/<hair code>.png.
void generate_faces(const path& game_dir);
// The team sheet's tile, board, pieces, digits, stars and device icons.
void generate_team_sheet_images(const path& game_dir);
// The team editors' tiles images/tile2.png, tile4.png and the skill gauge
// cells images/skill.png.
void generate_editor_images(const path& game_dir);
// The nationality flag sheet images/flags_t.png, in flags-table order.
void generate_flag_sheet(const path& game_dir);
// The team sheets' small flags images/flags/small/<code>.png.
void generate_small_flags(const path& game_dir);

// Match data: the national teams' badges images/flags/<region>/<NNN>_<code>.png;
// the figure sheets (bodies, shadows, keeper collision, hair, coach).
void generate_national_badges(const path& game_dir);
void generate_figures(const path& game_dir);
// The stadium image, its 27 pitch palettes, the crowd pictures and crowd.txt.
void generate_stadium(const path& game_dir);
// Goals, corner flag, balls, clock, score, replay signs, bench pictures, weather.
void generate_match_images(const path& game_dir);

}  // namespace datagen
