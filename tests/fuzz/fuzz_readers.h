#pragma once
// One harness per data-file reader: each writes the bytes where the game
// looks for that file, in a scratch working folder, and runs the reader on
// them (the team-file harness also saves a team and checks what the save
// kept). A fatal stop is a legitimate end. The result is 0, or 1 when the
// reader left a value that the game could not index or the save lost
// something. Usable as libFuzzer entry points.
#include <cstddef>
#include <cstdint>
#include <vector>

using fuzz_harness = int (*)(const std::uint8_t* data, std::size_t size);

int fuzz_team_file(const std::uint8_t* data, std::size_t size);
int fuzz_settings(const std::uint8_t* data, std::size_t size);
int fuzz_language(const std::uint8_t* data, std::size_t size);
int fuzz_keycodes(const std::uint8_t* data, std::size_t size);
int fuzz_team_table(const std::uint8_t* data, std::size_t size);
int fuzz_tactics(const std::uint8_t* data, std::size_t size);
int fuzz_fixtures(const std::uint8_t* data, std::size_t size);
int fuzz_glyph_widths(const std::uint8_t* data, std::size_t size);
int fuzz_flags_table(const std::uint8_t* data, std::size_t size);
int fuzz_png(const std::uint8_t* data, std::size_t size);
int fuzz_jpeg(const std::uint8_t* data, std::size_t size);
int fuzz_palette(const std::uint8_t* data, std::size_t size);
int fuzz_ogg(const std::uint8_t* data, std::size_t size);
int fuzz_crowd(const std::uint8_t* data, std::size_t size);
int fuzz_pitch_palette(const std::uint8_t* data, std::size_t size);
int fuzz_figure_sheet(const std::uint8_t* data, std::size_t size);
int fuzz_collision_sheet(const std::uint8_t* data, std::size_t size);

struct fuzz_target {
  const char* name;
  fuzz_harness harness;
  std::size_t max_length;  // inputs the fuzzers try are at most this long
};

// Every harness by name, as the fuzzers and their seed folders are named.
const std::vector<fuzz_target>& fuzz_targets();
