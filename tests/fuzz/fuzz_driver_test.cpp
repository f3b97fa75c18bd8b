// Feeds every reader's harness a few thousand deterministic mutations of its
// seeds, so that the suite, also run under the sanitizers, exercises the
// readers on damaged input on every machine; where clang is found, the
// coverage-guided fuzzers (tests/fuzz/libfuzzer) go further.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/data_file_fixtures.h"
#include "fuzz/fuzz_readers.h"
#include "fuzz/fuzz_seeds.h"

// Test names show the harness.
void PrintTo(const fuzz_target& target, std::ostream* out) { *out << target.name; }

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int mutations_per_reader = 2000;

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

// Every harness on its seeds, on thousands of mutations of them and on
// nothing at all.
class FuzzReaders : public ::testing::TestWithParam<fuzz_target> {};

TEST_P(FuzzReaders, MutatedSeeds) {
  const fuzz_target& target = GetParam();
  const std::vector<Bytes> seeds = fuzz_seeds(target.name, data_test::game_dir());
  ASSERT_FALSE(seeds.empty());
  for (const Bytes& original : seeds) ASSERT_EQ(target.harness(original.data(), original.size()), 0) << "seed";
  Mutator mutator(std::uint32_t(std::hash<std::string>{}(target.name)));
  for (int i = 0; i < mutations_per_reader; ++i) {
    Bytes data = mutator.mutate(seeds);
    if (data.size() > target.max_length) data.resize(target.max_length);
    ASSERT_EQ(target.harness(data.data(), data.size()), 0) << "mutation " << i;
  }
  const Bytes empty;
  EXPECT_EQ(target.harness(empty.data(), 0), 0) << "empty";
}

INSTANTIATE_TEST_SUITE_P(EveryReader, FuzzReaders, ::testing::ValuesIn(fuzz_targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
