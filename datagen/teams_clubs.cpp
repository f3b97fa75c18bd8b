// Club files: every league's clubs, named after real cities in the
// nation's style, spread over the divisions by size and strength.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "datagen/teams.h"
#include "datagen/teams_naming.h"

namespace datagen {

namespace {

constexpr int max_clubs_per_city = 3;
// A city's second and third clubs rank below its first, and a little
// chance mixes the order of cities of about the same size.
constexpr double prestige_per_extra_club = 10.0;
constexpr double prestige_jitter = 8.0;
constexpr int max_city_letters = 13;  // leaves room for "FC " within a team name

// Strength of a club: the league's tier, less for lower divisions, more for
// the stronger clubs of a division (rank 0 the strongest, 1 the weakest).
constexpr double base_quality = 1.5;
constexpr double quality_per_tier = 0.29;
constexpr double quality_per_division = 0.8;
constexpr double quality_by_rank = 0.8;
constexpr double quality_noise = 0.15;

struct Slot {
    std::string_view city;
    double prestige;  // lower is bigger
};

// One slot per club: every city once, then second and third clubs for the
// biggest cities; divisions are filled from the most prestigious slots.
std::vector<Slot> club_slots(Rng& rng, const ClubLeague& league, int clubs)
{
    std::vector<Slot> slots;
    const int cities = int(league.cities.size());
    for (int round = 0; round < max_clubs_per_city && int(slots.size()) < clubs; ++round)
        for (int i = 0; i < cities && int(slots.size()) < clubs; ++i)
            slots.push_back({league.cities[size_t(i)],
                             i + prestige_per_extra_club * round + rng.unit() * prestige_jitter});
    if (int(slots.size()) < clubs)
        throw std::runtime_error("too few cities for the clubs of " + std::string(league.code));
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Slot& a, const Slot& b) { return a.prestige < b.prestige; });
    return slots;
}

// Short forms for the cities whose names leave no room for the style's own
// patterns.
constexpr std::string_view fallback_patterns[] = {"FC {}", "{} FC", "SC {}", "{} SC"};

std::string club_name(Rng& rng, const ClubLeague& league, std::string_view city_utf8,
                      std::set<std::string>& names, std::set<std::string>& city_patterns)
{
    const std::string city = to_latin1(city_utf8);
    auto fits = [&](const std::string& name) {
        return name.size() <= size_t(max_team_name_length) && !is_real_club_name(name) &&
               !names.count(fold_for_compare(name));
    };
    std::vector<std::pair<std::string_view, std::string>> choices;
    for (std::string_view pattern : club_name_patterns(league.style)) {
        if (city_patterns.count(std::string(pattern)))
            continue;
        std::string name = fill_pattern(rng, pattern, city);
        if (fits(name))
            choices.emplace_back(pattern, std::move(name));
    }
    if (choices.empty())
        for (std::string_view pattern : fallback_patterns) {
            std::string name = fill_pattern(rng, pattern, city);
            if (!city_patterns.count(std::string(pattern)) && fits(name))
                choices.emplace_back(pattern, std::move(name));
        }
    if (choices.empty())
        throw std::runtime_error("no club name for " + city);
    const auto& [pattern, name] = choices[size_t(rng.range(0, int(choices.size()) - 1))];
    names.insert(fold_for_compare(name));
    city_patterns.insert(std::string(pattern));
    return name;
}

int tactic(Rng& rng)
{
    // 4-4-2 most, then 4-3-3 and 4-5-1; every built-in tactic now and then.
    constexpr int weights[generated_tactics] = {35, 4, 12, 6, 8, 15, 2, 4, 3, 3, 4, 4};
    return int(rng.weighted(weights));
}

// Percent of foreign players by division: the strong leagues draw most,
// the Gulf leagues fill their squads with them too.
int foreign_share(const ClubLeague& league, int division)
{
    constexpr int gulf[3] = {22, 22, 22};
    constexpr int strong[3] = {28, 15, 8};
    constexpr int middling[3] = {18, 10, 10};
    constexpr int others[3] = {10, 10, 10};
    constexpr int strong_tier = 8;
    constexpr int middling_tier = 6;
    const int* shares = league.style == ClubStyle::arabic ? gulf
                        : league.tier >= strong_tier      ? strong
                        : league.tier >= middling_tier    ? middling
                                                          : others;
    return shares[division - 1];
}

// Where a league's foreign players come from: its partner nations above
// all, then any strong football nation, those of its own area more often.
std::vector<const Nation*> foreign_sources(const ClubLeague& league)
{
    constexpr int partner_weight = 120;
    constexpr int least_tier = 6;
    const Nation* home = find_nation(league.code);
    std::vector<const Nation*> out;
    for (std::string_view code : league.partners)
        if (const Nation* n = find_nation(code))
            out.insert(out.end(), partner_weight, n);
    for (const Nation& n : nations()) {
        if (&n == home || !n.national_team || n.tier < least_tier)
            continue;
        const int strength = n.tier - least_tier + 2;
        const int weight = strength * strength * (n.confed == home->confed ? 2 : 1);
        out.insert(out.end(), size_t(weight), &n);
    }
    return out;
}

// Bigger squads in the higher divisions.
int squad_size(Rng& rng, int division, bool several_divisions)
{
    constexpr int smallest[3] = {20, 18, min_squad};
    constexpr int largest[3] = {max_squad, 21, 20};
    constexpr int single_league_smallest = 18;
    if (!several_divisions)
        return rng.range(single_league_smallest, max_squad);
    return rng.range(smallest[division - 1], largest[division - 1]);
}

}  // namespace

TeamFile make_club_file(const ClubLeague& league)
{
    const Nation* home = find_nation(league.code);
    if (!home)
        throw std::runtime_error("league of an unknown nation " + std::string(league.code));
    for (std::string_view city : league.cities)
        if (to_latin1(city).size() > size_t(max_city_letters))
            throw std::runtime_error("city name too long: " + std::string(city));
    Rng rng(hash_text(league.code, hash_text("clubs")));
    int clubs = 0;
    for (int d : league.divisions)
        clubs += d;
    const bool several_divisions = league.divisions[1] > 0;
    const std::vector<Slot> slots = club_slots(rng, league, clubs);
    const std::vector<const Nation*> foreign = foreign_sources(league);

    TeamFile file{std::string(league_file_code(league)), {}};
    std::set<std::string> names, stadiums;
    std::map<std::string_view, std::set<std::string>> patterns_of_city;
    size_t next = 0;
    for (size_t d = 0; d < league.divisions.size(); ++d) {
        const int in_division = league.divisions[d];
        for (int r = 0; r < in_division; ++r, ++next) {
            const Slot& slot = slots[next];
            Team t;
            t.number = int(next) + 1;
            t.country = std::string(league.code);
            t.division = int(d) + 1;
            t.name = club_name(rng, league, slot.city, names, patterns_of_city[slot.city]);
            t.city = to_latin1(slot.city);
            t.stadium = stadium_name(rng, league.style, *home, t.city, stadiums);
            t.coach = coach_name(rng, *home);
            t.tactics = tactic(rng);
            t.kits = club_kits(rng);
            const double rank = in_division > 1 ? double(r) / (in_division - 1) : 0.0;
            SquadSpec spec;
            spec.home = home;
            spec.size = squad_size(rng, t.division, several_divisions);
            spec.quality = base_quality + quality_per_tier * league.tier -
                           quality_per_division * (t.division - 1) +
                           quality_by_rank * (0.5 - rank) + quality_noise * rng.bell();
            spec.foreign_percent = foreign_share(league, t.division);
            spec.foreign = foreign;
            t.players = make_squad(rng, spec);
            file.teams.push_back(std::move(t));
        }
    }
    return file;
}

std::vector<TeamFile> make_club_files()
{
    std::vector<TeamFile> files;
    for (const ClubLeague& league : club_leagues())
        files.push_back(make_club_file(league));
    return files;
}

}  // namespace datagen
