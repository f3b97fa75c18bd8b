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
// Team tables, flags table, flag designs and team files.
void generate_team_data(const path& game_dir);
// The full-screen menu backgrounds images/menu*.jpg.
void generate_menu_backgrounds(const path& game_dir);

}  // namespace datagen
