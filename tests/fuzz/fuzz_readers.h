#pragma once
// One harness per data-file reader: each writes the bytes where the game
// looks for that file, in a scratch working folder, and runs the reader on
// them (and the writer, for team files). A fatal stop is a legitimate end.
// The result is 0, or 1 when the reader left a value that the game could not
// index. Usable as libFuzzer entry points.
#include <cstddef>
#include <cstdint>

int fuzz_team_file(const std::uint8_t* data, std::size_t size);
int fuzz_settings(const std::uint8_t* data, std::size_t size);
int fuzz_language(const std::uint8_t* data, std::size_t size);
int fuzz_keycodes(const std::uint8_t* data, std::size_t size);
int fuzz_team_table(const std::uint8_t* data, std::size_t size);
int fuzz_tactics(const std::uint8_t* data, std::size_t size);
int fuzz_fixtures(const std::uint8_t* data, std::size_t size);
