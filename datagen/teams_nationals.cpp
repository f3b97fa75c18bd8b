// National teams, one file per confederation, and the custom teams: mixed
// selections of players from several nations.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "datagen/teams.h"
#include "datagen/teams_naming.h"

namespace datagen {

namespace {

// A nation of tier 5 gets 1.3 + 0.38 * 5 = 3.2, moved by at most 0.1 either way.
constexpr double national_base_quality = 1.3;
constexpr double national_quality_per_tier = 0.38;
constexpr double national_quality_noise = 0.1;
constexpr int national_squad_min = 20;
constexpr int custom_squad_min = 18;
constexpr int national_four_four_two_percent = 60;
constexpr int grey_not_white_percent = 70;
constexpr std::string_view custom_file_code = "cus";

// A custom team: a selection from the nations that match.
struct CustomTeam {
    std::string_view name;
    std::string_view home;     // its Country column and the culture of its coach
    std::string_view city;
    std::string_view stadium;
    double quality;
    int least_tier;            // nations below this tier are not picked
    std::array<Confed, 3> areas;
    // Must equal the number of areas filled in: the unused slots hold the enum's zero value, and a
    // larger count would compare nations with that.
    int area_count;            // 0: every area
    std::span<const std::string_view> only;  // or just these nations
    int grey_percent;          // players gone grey
};

using sv = std::string_view;
constexpr sv nordic[] = {"NOR", "SWE", "DEN", "ISL", "FIN", "FRO"};
constexpr sv balkan[] = {"SRB", "CRO", "BIH", "MNE", "SVN", "MKD", "ALB", "KVX", "BUL", "ROU", "GRE"};
constexpr sv islands[] = {"FIJ", "SOL", "VAN", "TAH", "NCL", "PNG", "SAM", "JAM", "TRI", "CUW",
                          "HAI", "BRB", "CPV", "MRI"};

// A team's number is its position here plus one, and its name seeds its random draws. Moving an
// entry renumbers teams; renaming one gives it another coach, kit and squad.
constexpr CustomTeam custom_teams[] = {
    {"World All Stars", "SUI", "Zürich", "Alpine Arena", 5.6, 8, {}, 0, {}, 0},
    {"Europe Select", "BEL", "Bruxelles", "Unity Stadium", 5.4, 8, {Confed::uefa}, 1, {}, 0},
    {"Americas Select", "USA", "Miami", "Harbour Arena", 5.3, 7, {Confed::conmebol, Confed::concacaf}, 2, {}, 0},
    {"Africa Select", "CIV", "Abidjan", "Lagoon Stadium", 5.0, 6, {Confed::caf}, 1, {}, 0},
    {"Asia Select", "QAT", "Doha", "Pearl Arena", 4.5, 5, {Confed::afc, Confed::ofc}, 2, {}, 0},
    {"Nordic Select", "DEN", "København", "Fjord Arena", 4.3, 1, {}, 0, nordic, 0},
    {"Balkan Stars", "SRB", "Beograd", "Danube Arena", 4.5, 1, {}, 0, balkan, 0},
    {"Veterans XI", "ENG", "London", "Old Mill Ground", 3.3, 7, {}, 0, {}, 60},
    {"Students XI", "ITA", "Bologna", "Campus Field", 2.4, 5, {Confed::uefa}, 1, {}, 0},
    {"Island Select", "FIJ", "Suva", "Reef Stadium", 2.8, 1, {}, 0, islands, 0},
};
constexpr int grey_hair = 5;
constexpr int white_hair = 6;

const Nation& nation_of(std::string_view code)
{
    const Nation* n = find_nation(code);
    if (!n)
        throw std::runtime_error("unknown nation " + std::string(code));
    return *n;
}

// Lists the nations a custom team draws from, as unowned pointers into the nations() table.
// Without an explicit list, a nation is repeated once per tier, so one of tier 8 fills eight
// places and one of tier 5 five, which favours strong nations in an even pick. Explicitly listed
// nations get one place each.
std::vector<const Nation*> selection(const CustomTeam& c)
{
    std::vector<const Nation*> out;
    for (const Nation& n : nations()) {
        if (!n.national_team || n.tier < c.least_tier)
            continue;
        bool wanted = c.only.empty() && c.area_count == 0;
        for (int i = 0; i < c.area_count; ++i)
            wanted = wanted || n.confed == c.areas[size_t(i)];
        // A code that matches no nation is passed over silently here, while an unknown home code
        // throws in nation_of. Listed nations must still have a national team and reach
        // least_tier.
        for (std::string_view code : c.only)
            wanted = wanted || n.code == code;
        if (wanted)
            out.insert(out.end(), size_t(c.only.empty() ? n.tier : 1), &n);
    }
    return out;
}

}  // namespace

std::vector<const Nation*> national_team_nations(Confed confed)
{
    std::vector<const Nation*> out;
    for (const Nation& n : nations())
        if (n.confed == confed && n.national_team)
            out.push_back(&n);
    // The position in this order becomes the team number, so it must not depend on the order of
    // the nations table.
    std::sort(out.begin(), out.end(),
              [](const Nation* a, const Nation* b) { return a->name_en < b->name_en; });
    return out;
}

TeamFile make_national_file(Confed confed)
{
    const Confederation& c = confederation(confed);
    TeamFile file{std::string(c.file), {}};
    std::set<std::string> stadiums;
    const std::vector<const Nation*> members = national_team_nations(confed);
    for (size_t i = 0; i < members.size(); ++i) {
        const Nation& n = *members[i];
        // Chaining the hashes equals hashing "national" followed by the code. Seeding by code
        // rather than position keeps a team's draws the same when other nations are added, except
        // where a newly taken ground name forces extra attempts in stadium_name.
        Rng rng(hash_text(n.code, hash_text("national")));
        Team t;
        t.number = int(i) + 1;
        t.country = std::string(c.code);
        t.name = to_latin1(n.name_en);
        t.division = 1;
        t.city = to_latin1(n.capital);
        t.stadium = stadium_name(rng, style_of(n.culture), n, t.city, stadiums, false);
        t.coach = coach_name(rng, n);
        // Tactic 0 comes up 60 times in 100; the others share the rest evenly. This needs
        // generated_tactics to be at least 2.
        t.tactics = rng.percent(national_four_four_two_percent) ? 0 : rng.range(1, generated_tactics - 1);
        t.kits = national_kits(rng, n);
        SquadSpec spec;
        spec.home = &n;
        spec.size = rng.range(national_squad_min, max_squad);
        spec.quality = national_base_quality + national_quality_per_tier * n.tier +
                       national_quality_noise * rng.bell();
        spec.national_numbers = true;
        t.players = make_squad(rng, spec);
        file.teams.push_back(std::move(t));
    }
    return file;
}

TeamFile make_custom_file()
{
    TeamFile file{std::string(custom_file_code), {}};
    for (size_t i = 0; i < std::size(custom_teams); ++i) {
        const CustomTeam& c = custom_teams[i];
        const Nation& home = nation_of(c.home);
        Rng rng(hash_text(c.name, hash_text("custom")));
        Team t;
        t.number = int(i) + 1;
        t.country = std::string(c.home);
        t.name = to_latin1(c.name);
        t.division = 1;
        t.city = to_latin1(c.city);
        t.stadium = to_latin1(c.stadium);
        t.coach = coach_name(rng, home);
        t.tactics = rng.range(0, generated_tactics - 1);
        t.kits = club_kits(rng);
        SquadSpec spec;
        spec.home = &home;
        spec.size = rng.range(custom_squad_min, max_squad);
        spec.quality = c.quality;
        // Asks for the whole squad from the selection. The home nation is in it only if it
        // qualifies: SUI joins World All Stars only with a tier of 8 or more.
        spec.foreign_percent = 100;
        spec.foreign = selection(c);
        t.players = make_squad(rng, spec);
        // Runs after the squad is complete, so changing these percentages leaves the players'
        // other values alone. For Veterans XI, 60 percent of the unshaven change colour: on
        // average 42 percent turn grey and 18 percent white.
        for (Player& p : t.players)
            if (p.hair_code != shaved_hair_code && rng.percent(c.grey_percent))
                p.hair_color = rng.percent(grey_not_white_percent) ? grey_hair : white_hair;
        file.teams.push_back(std::move(t));
    }
    return file;
}

// Gathers the country codes that leagues, national teams and custom teams use. The set drops
// repeats, such as a custom team's home that also has a league, and returns the codes sorted.
std::vector<std::string> team_country_codes()
{
    std::set<std::string> codes;
    for (const ClubLeague& l : club_leagues())
        codes.insert(std::string(l.code));
    for (const Confederation& c : confederations())
        codes.insert(std::string(c.code));
    for (const CustomTeam& c : custom_teams)
        codes.insert(std::string(c.home));
    return {codes.begin(), codes.end()};
}

}  // namespace datagen
