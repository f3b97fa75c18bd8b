#pragma once
// Where the fuzzers start: for each harness, files of the generated data in
// the game folder and small files made with the data generator's writers.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using fuzz_bytes = std::vector<std::uint8_t>;

std::vector<fuzz_bytes> fuzz_seeds(const std::string& target, const std::filesystem::path& game_dir);
