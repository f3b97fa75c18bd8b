// datagen <game dir>: writes every data file the game reads into the game
// folder. Each generator is deterministic, so a rebuild writes the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "datagen/contact_sheet.h"
#include "datagen/generators.h"

// Picks one of two modes by argument count: a lone folder runs the generators in sequence, while
// the contact sheet switch with two folders hands over to run_contact_sheets. Both modes turn a
// std::exception into a message on stderr and exit code 1, so a calling build step sees the
// failure.
int main(int argc, char** argv) {
  // The count is tested first, so argv[1] to argv[3] exist when read; four arguments without the
  // switch fall through to the usage text.
  if (argc == 4 && std::string(argv[1]) == "--contact-sheets") {
    try {
      return datagen::run_contact_sheets(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "datagen: %s\n", e.what());
      return 1;
    }
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: datagen <game folder>\n       datagen --contact-sheets <game folder> <out folder>\n");
    return 1;
  }
  const std::filesystem::path game_dir = argv[1];
  try {
    datagen::generate_glyphs(game_dir);
    datagen::generate_arrow(game_dir);
    // Throws on a term that fails its checks, which skips every generator below; if only an
    // Italian term fails, language.0 is already written by then.
    datagen::generate_languages(game_dir);
    datagen::generate_keycodes(game_dir);
    datagen::generate_tactics(game_dir);
    datagen::generate_calendars(game_dir);
    datagen::generate_music(game_dir);
    datagen::generate_match_sounds(game_dir);
    datagen::generate_team_data(game_dir);
    datagen::generate_menu_backgrounds(game_dir);
    datagen::generate_kits(game_dir);
    datagen::generate_presentation_images(game_dir);
    datagen::generate_faces(game_dir);
    datagen::generate_team_sheet_images(game_dir);
    datagen::generate_editor_images(game_dir);
    datagen::generate_flag_sheet(game_dir);
    datagen::generate_small_flags(game_dir);
    datagen::generate_national_badges(game_dir);
    datagen::generate_figures(game_dir);
    datagen::generate_stadium(game_dir);
    datagen::generate_match_images(game_dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
