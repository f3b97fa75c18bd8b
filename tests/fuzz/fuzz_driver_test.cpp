// Feeds every reader's harness a few thousand deterministic mutations of the
// generated data files (and of a hand-made team file while no team files are
// generated), so that the suite, also run under the sanitizers, exercises the
// readers on damaged input.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/data_file_fixtures.h"
#include "fuzz/fuzz_readers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Harness = int (*)(const std::uint8_t*, std::size_t);

constexpr int mutations_per_reader = 2000;

Bytes read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes to_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Bytes that steer the readers: headers, line ends, separators, stars, signs.
constexpr std::uint8_t telling_bytes[] = {'#', '\n', '\r', 0, '>', '*', ' ', '-', '9', '0', 0xFF, 0x7F};

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  Bytes mutate(const std::vector<Bytes>& seeds) {
    Bytes data = seeds[below(seeds.size())];
    const int steps = 1 + int(below(8));
    for (int i = 0; i < steps; ++i) step(data, seeds);
    return data;
  }

 private:
  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(random_() % n); }

  void step(Bytes& data, const std::vector<Bytes>& seeds) {
    const std::size_t at = below(data.size() + 1);
    switch (below(7)) {
      case 0:
        if (at < data.size()) data[at] ^= std::uint8_t(1u << below(8));
        break;
      case 1:
        if (at < data.size()) data[at] = telling_bytes[below(std::size(telling_bytes))];
        break;
      case 2:
        data.insert(data.begin() + std::ptrdiff_t(at), telling_bytes[below(std::size(telling_bytes))]);
        break;
      case 3:
        data.erase(data.begin() + std::ptrdiff_t(at),
                   data.begin() + std::ptrdiff_t(std::min(data.size(), at + 1 + below(64))));
        break;
      case 4:
        data.resize(at);
        break;
      case 5: {  // repeat a piece of the data
        const std::size_t from = below(data.size()), length = below(128);
        Bytes piece(data.begin() + std::ptrdiff_t(from),
                    data.begin() + std::ptrdiff_t(std::min(data.size(), from + length)));
        data.insert(data.begin() + std::ptrdiff_t(at), piece.begin(), piece.end());
        break;
      }
      default: {  // a piece of another seed
        const Bytes& other = seeds[below(seeds.size())];
        const std::size_t from = below(other.size()), length = below(256);
        data.insert(data.begin() + std::ptrdiff_t(at), other.begin() + std::ptrdiff_t(from),
                    other.begin() + std::ptrdiff_t(std::min(other.size(), from + length)));
        break;
      }
    }
  }

  std::mt19937 random_;
};

void run(const char* reader, Harness harness, const std::vector<Bytes>& seeds, std::uint32_t seed) {
  ASSERT_FALSE(seeds.empty()) << reader;
  for (const Bytes& original : seeds) ASSERT_EQ(harness(original.data(), original.size()), 0) << reader << " seed";
  Mutator mutator(seed);
  for (int i = 0; i < mutations_per_reader; ++i) {
    const Bytes data = mutator.mutate(seeds);
    ASSERT_EQ(harness(data.data(), data.size()), 0) << reader << " mutation " << i;
  }
  const Bytes empty;
  EXPECT_EQ(harness(empty.data(), 0), 0) << reader << " empty";
}

std::vector<Bytes> generated(const std::vector<std::string>& names) {
  std::vector<Bytes> seeds;
  for (const std::string& name : names) {
    const auto file = data_test::game_dir() / name;
    if (std::filesystem::exists(file)) seeds.push_back(read_bytes(file));
  }
  return seeds;
}

std::vector<Bytes> team_file_seeds() {
  std::vector<Bytes> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(data_test::game_dir() / "data")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") seeds.push_back(read_bytes(entry.path()));
    if (seeds.size() == 4) break;
  }
  data_test::TeamBlock a, b;
  b.number = 2, b.name = "Second", b.players = 20;
  seeds.push_back(to_bytes(data_test::team_block(a) + data_test::team_block(b)));
  return seeds;
}

std::string utf16(const std::u16string& text) { return data_test::utf16_file(text); }

TEST(FuzzReaders, TeamFile) { run("team file", fuzz_team_file, team_file_seeds(), 1); }

TEST(FuzzReaders, Settings) {
  std::string defaults;
  for (int v : {73, 2, 0, 0, 1, 2, 5, 1, 4, 1, 4, 1, 1, 0, 38, 40, 37, 39, 188, 190, 87, 90, 65, 83, 67, 86}) {
    for (int shift = 24; shift >= 0; shift -= 8) defaults.push_back(char(std::uint32_t(v) >> shift));
  }
  run("settings", fuzz_settings, {to_bytes(defaults)}, 2);
}

TEST(FuzzReaders, Language) {
  run("language", fuzz_language, generated({"language/language.0", "language/language.1"}), 3);
}

TEST(FuzzReaders, KeyNames) {
  run("key names", fuzz_keycodes, generated({"keycodes/keycodes.0", "keycodes/keycodes.1"}), 4);
}

TEST(FuzzReaders, TeamTable) {
  auto seeds = generated({"data/tables/team_tab.0", "data/tables/team_tab.1"});
  seeds.push_back(to_bytes(utf16(u">0\r\nita Italy             x\r\nfra France\n\r\n>1\r\n>2\r\n>3\r\n>4\r\n>5\r\n>6\r\n"
                                 u"uef Europe\r\n>end\r\n")));
  run("team table", fuzz_team_table, seeds, 5);
}

TEST(FuzzReaders, Tactics) {
  run("tactics", fuzz_tactics, generated({"data/tactics/442.tac", "data/tactics/sweep.tac", "data/tactics/utn a.tac"}),
      6);
}

TEST(FuzzReaders, Fixtures) { run("fixtures", fuzz_fixtures, generated({"data/calendars/calendars.bin"}), 7); }

}  // namespace
