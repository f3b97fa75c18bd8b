// Kits: pleasant colour pairs, a home kit that looks like the club or the
// nation, and change kits that can be told apart from it on the pitch.
#include <cmath>
#include <stdexcept>

#include "datagen/flags.h"
#include "datagen/teams.h"

namespace datagen {

namespace {

// The kit colour table's middle shade of each of the 23 colours.
constexpr uint32_t kit_rgb[kit_colours] = {
    0xA1A4AA, 0xC9D1D4, 0x181818, 0xD76527, 0xD31919, 0x2A2CA8, 0x663333, 0x41AFD8,
    0x2AAD27, 0xCED42A, 0x521F87, 0xE291D0, 0x0B70BE, 0x4876A5, 0x396232, 0x261E66,
    0x891010, 0xB200CC, 0x6DC9CA, 0x73E111, 0xDFB700, 0x7E7E7E, 0xB0AA6D};

enum Colour : int {
    silver, white, black, orange, red, blue, maroon, sky, green, yellow, purple, pink,
    azure, steel, forest, navy, claret, magenta, aqua, lime, gold, grey, khaki
};

// Shirt colours far enough apart to be told apart on the pitch; a
// styled shirt's two colours need the smaller contrast.
constexpr double distinct_shirts = 150.0;
constexpr double distinct_pair = 110.0;

// Styles 0..18 by how often clubs wear them: plain shirts most.
constexpr int style_weights[kit_styles] = {30, 8, 12, 7, 2, 4, 3, 2, 2, 4, 4, 5, 3, 3, 3, 1, 3, 1, 3};
constexpr int plain = 0;
constexpr int coloured_sleeves = 1;
constexpr int vertical_stripes = 2;
constexpr int check = 4;
constexpr int sash = 10;
constexpr int plain_change_kit_percent = 60;
constexpr int plain_national_percent = 70;
constexpr int shorts_like_shirt_percent = 50;

struct Scheme {
    int first, second, weight;
};

// Home colours of clubs, as main and trim colour.
constexpr Scheme club_schemes[] = {
    {red, white, 14}, {blue, white, 10}, {white, black, 8}, {black, white, 5},
    {azure, white, 6}, {yellow, black, 4}, {yellow, blue, 3}, {green, white, 5},
    {forest, white, 3}, {claret, sky, 3}, {maroon, white, 2}, {navy, white, 5},
    {orange, black, 2}, {purple, white, 3}, {sky, white, 4}, {red, black, 5},
    {white, red, 4}, {white, blue, 4}, {red, blue, 3}, {gold, black, 2}, {blue, black, 3},
    {green, yellow, 2}, {claret, white, 3}, {steel, white, 2}, {white, navy, 3}};

// Colours that change kits are usually made of.
constexpr int change_colours[] = {white, black, yellow, sky, navy, orange, grey, silver,
                                  green, purple, red, blue, gold, azure, claret, aqua};
constexpr int trim_colours[] = {white, black, navy, yellow, red, blue, gold, sky, green};

// Famous national colours that the flag alone would not give.
struct NationalKit {
    std::string_view code;
    Kit home;
};
constexpr NationalKit national_home_kits[] = {
    {"ITA", {plain, azure, white, white, azure}}, {"NED", {plain, orange, white, white, orange}},
    {"BRA", {plain, yellow, green, blue, white}}, {"ARG", {vertical_stripes, sky, white, black, white}},
    {"GER", {plain, white, black, black, white}}, {"FRA", {plain, blue, white, white, red}},
    {"ENG", {plain, white, navy, navy, white}}, {"ESP", {plain, red, yellow, navy, red}},
    {"POR", {plain, claret, green, green, claret}}, {"JPN", {plain, navy, white, white, navy}},
    {"AUS", {plain, gold, forest, forest, gold}}, {"USA", {plain, white, navy, navy, white}},
    {"MEX", {plain, forest, white, white, red}}, {"URU", {plain, sky, black, black, black}},
    {"CHI", {plain, red, blue, blue, white}}, {"COL", {plain, yellow, blue, blue, red}},
    {"BEL", {plain, red, black, black, red}}, {"CRO", {check, red, white, white, blue}},
    {"SCO", {plain, navy, white, white, navy}}, {"WAL", {plain, red, white, red, red}},
    {"IRL", {plain, green, white, white, green}}, {"NIR", {plain, green, white, white, green}},
    {"NGA", {plain, green, white, green, green}}, {"GHA", {plain, white, red, white, white}},
    {"CMR", {plain, green, red, red, yellow}}, {"SEN", {plain, white, green, white, white}},
    {"CIV", {plain, orange, green, white, orange}}, {"EGY", {plain, red, white, white, red}},
    {"MAR", {plain, red, green, green, red}}, {"ALG", {plain, white, green, white, white}},
    {"KOR", {plain, red, black, black, red}}, {"KSA", {plain, white, forest, white, white}},
    {"IRN", {plain, white, green, white, white}}, {"CHN", {plain, red, yellow, red, red}},
    {"SWE", {plain, yellow, blue, blue, yellow}}, {"DEN", {plain, red, white, white, red}},
    {"NOR", {plain, red, white, white, blue}}, {"SUI", {plain, red, white, white, red}},
    {"POL", {plain, white, red, red, white}}, {"CZE", {plain, red, white, white, blue}},
    {"GRE", {plain, white, blue, blue, white}}, {"UKR", {plain, yellow, blue, blue, yellow}},
    {"SRB", {plain, red, blue, blue, white}}, {"ROU", {plain, yellow, blue, blue, yellow}},
    {"HUN", {plain, red, white, white, green}}, {"JAM", {plain, yellow, green, black, yellow}},
    {"PER", {sash, white, red, white, white}}, {"PAR", {vertical_stripes, red, white, blue, blue}},
    {"ECU", {plain, yellow, blue, blue, yellow}}, {"VEN", {plain, claret, white, white, claret}},
    {"CAN", {plain, red, white, white, red}}, {"TUR", {plain, red, white, white, red}},
    {"RUS", {plain, white, blue, blue, white}}, {"FIN", {plain, white, navy, navy, white}},
    {"ISL", {plain, blue, white, white, blue}}, {"AUT", {plain, red, white, white, red}},
};

double rgb_distance(uint32_t x, uint32_t y)
{
    auto channel = [](uint32_t c, int shift) { return double((c >> shift) & 0xFF); };
    return std::hypot(channel(x, 16) - channel(y, 16), channel(x, 8) - channel(y, 8),
                      channel(x, 0) - channel(y, 0));
}

double distance(int a, int b) { return rgb_distance(kit_rgb[size_t(a)], kit_rgb[size_t(b)]); }

int nearest_colour(uint32_t rgb24)
{
    int best = 0;
    for (int c = 1; c < kit_colours; ++c)
        if (rgb_distance(rgb24, kit_rgb[size_t(c)]) < rgb_distance(rgb24, kit_rgb[size_t(best)]))
            best = c;
    return best;
}

int pick_style(Rng& rng) { return int(rng.weighted(style_weights)); }

// A trim colour that stands out from the main colour.
int partner_for(Rng& rng, int main)
{
    std::vector<int> apart;
    for (int c : trim_colours)
        if (distance(c, main) >= distinct_pair)
            apart.push_back(c);
    if (apart.empty())
        return distance(white, main) > distance(black, main) ? white : black;
    return rng.pick(std::span<const int>(apart));
}

// A shirt colour unlike every shirt colour already worn: as far apart as
// the kits so far allow.
int change_colour(Rng& rng, const std::vector<Kit>& kits)
{
    for (double need : {distinct_shirts, 130.0, 110.0, 90.0, 1.0}) {
        std::vector<int> apart;
        for (int c : change_colours) {
            bool ok = true;
            for (const Kit& k : kits)
                ok = ok && distance(c, k.first) >= need;
            if (ok)
                apart.push_back(c);
        }
        if (!apart.empty())
            return rng.pick(std::span<const int>(apart));
    }
    throw std::runtime_error("no change colour left");
}

// Shorts and socks that go with a shirt: in its main colour, its trim, or
// (shorts) white or black, whichever stands out more.
void dress(Rng& rng, Kit& k)
{
    constexpr int shorts_weights[] = {4, 3, 3};
    constexpr int socks_weights[] = {6, 2, 2};
    const int neutral = distance(white, k.first) > distance(black, k.first) ? white : black;
    const int shorts[] = {k.first, k.second, neutral};
    k.shorts = shorts[rng.weighted(shorts_weights)];
    const int socks[] = {k.first, k.second, k.shorts};
    k.socks = socks[rng.weighted(socks_weights)];
}

Kit change_kit(Rng& rng, const std::vector<Kit>& kits)
{
    Kit k;
    k.first = change_colour(rng, kits);
    k.second = partner_for(rng, k.first);
    k.type = rng.percent(plain_change_kit_percent) ? plain : pick_style(rng);
    dress(rng, k);
    return k;
}

int kit_count(Rng& rng)
{
    constexpr int weights[] = {5, 3, 2};  // three, four and five kits
    return min_kits + int(rng.weighted(weights));
}

std::vector<Kit> with_change_kits(Rng& rng, Kit home)
{
    std::vector<Kit> kits{home};
    const int count = kit_count(rng);
    while (int(kits.size()) < count)
        kits.push_back(change_kit(rng, kits));
    return kits;
}

}  // namespace

std::vector<Kit> club_kits(Rng& rng)
{
    std::array<int, std::size(club_schemes)> weights{};
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] = club_schemes[i].weight;
    const Scheme& s = club_schemes[rng.weighted(weights)];
    Kit home;
    home.first = s.first;
    home.second = s.second;
    home.type = pick_style(rng);
    dress(rng, home);
    return with_change_kits(rng, home);
}

std::vector<Kit> national_kits(Rng& rng, const Nation& nation)
{
    for (const NationalKit& n : national_home_kits)
        if (n.code == nation.code)
            return with_change_kits(rng, n.home);
    // Otherwise the flag's colours: the largest one for the shirt, the next
    // one that stands apart from it for the trim.
    const std::vector<uint32_t> colours = flag_colours(nation.code);
    Kit home;
    home.first = colours.empty() ? white : nearest_colour(colours[0]);
    home.second = partner_for(rng, home.first);
    for (size_t i = 1; i < colours.size(); ++i) {
        const int c = nearest_colour(colours[i]);
        if (distance(c, home.first) >= distinct_pair) {
            home.second = c;
            break;
        }
    }
    home.type = rng.percent(plain_national_percent) ? plain : coloured_sleeves;
    home.shorts = rng.percent(shorts_like_shirt_percent) ? home.first : home.second;
    home.socks = home.first;
    return with_change_kits(rng, home);
}

}  // namespace datagen
