// The team generator's own random numbers. Everything it draws comes from
// here, so the data files repeat byte for byte on every machine and with
// every standard library.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace datagen {

// FNV-1a, 64 bits: seeds per team and the fingerprints of written files.
constexpr uint64_t hash_text(std::string_view text, uint64_t h = 0xCBF29CE484222325ull)
{
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

// splitmix64: tiny, fast and good enough for picking names and skills.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform integer in lo..hi, both included, without modulo bias.
    int range(int lo, int hi)
    {
        const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
        const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        uint64_t r = next();
        while (r >= limit)
            r = next();
        return int(int64_t(lo) + int64_t(r % span));
    }

    // Uniform real in [0, 1) from the top 53 bits.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    bool percent(int p) { return range(0, 99) < p; }

    // A value spread like a bell around 0, within -1..1 (mean of three draws).
    double bell() { return (unit() + unit() + unit()) / 1.5 - 1.0; }

    // Index drawn with the given non-negative weights (at least one above 0).
    size_t weighted(std::span<const int> weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = range(0, total - 1);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i])
                return i;
            r -= weights[i];
        }
        return weights.size() - 1;
    }

    template <class T>
    const T& pick(std::span<const T> items)
    {
        return items[size_t(range(0, int(items.size()) - 1))];
    }

private:
    uint64_t state_;
};

}  // namespace datagen
