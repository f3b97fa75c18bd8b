// Writes the fuzzers' seeds, <folder>/<harness>/seed_<n>, from the game
// folder's generated data and the data generator's writers, and the list of
// harnesses with their longest input, <folder>/targets.txt.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_readers.h"
#include "fuzz/fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <game folder> <seed folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path game = argv[1], out = argv[2];
  std::ofstream list(out / "targets.txt");
  for (const fuzz_target& target : fuzz_targets()) {
    const std::filesystem::path folder = out / target.name;
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const fuzz_bytes& seed : fuzz_seeds(target.name, game)) {
      std::ofstream(folder / ("seed_" + std::to_string(++n)), std::ios::binary)
          .write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
    }
    if (n == 0) {
      std::fprintf(stderr, "no seeds for %s in %s\n", target.name, argv[1]);
      return 1;
    }
    list << target.name << ' ' << target.max_length << '\n';
  }
  return 0;
}
