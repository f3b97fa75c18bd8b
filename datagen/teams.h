// Generated teams as the game's team files hold them, and the builders of
// the club, national and custom team files. Texts are Latin-1.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datagen/nations.h"
#include "datagen/teams_leagues.h"
#include "datagen/teams_random.h"

namespace datagen {

// Limits of the team files and of the game's editors and screens.
constexpr int max_name_length = 14;          // first name, surname
constexpr int max_team_name_length = 16;
constexpr int max_stadium_length = 15;
constexpr int max_coach_length = 22;
constexpr int min_squad = 16;
constexpr int max_squad = 22;
constexpr int min_kits = 3;
constexpr int max_kits = 5;
constexpr int kit_styles = 19;
constexpr int kit_colours = 23;
constexpr int generated_tactics = 12;        // 12..17 are the user's own tactics
constexpr int skill_count = 7;
constexpr int max_level = 7;
constexpr int star = 8;
constexpr int max_price = 49;
constexpr int goalkeeper = 0;

// Hair codes of the hair and face images (index = hair_type), and the
// shaved head among them.
constexpr std::array<int, 42> hair_codes = {
    101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
    506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
    604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};
constexpr int shaved_hair_code = 201;

struct Kit {
    int type = 0;
    int first = 0;
    int second = 0;
    int shorts = 0;
    int socks = 0;
};

struct Player {
    int number = 0;
    std::string name;
    std::string surname;
    std::string nationality;
    int role = 0;
    int hair_code = 0;
    int hair_color = 0;
    int skin = 0;
    int price = 0;
    // In the file's column order: PA SH HE TA BC SP FI.
    std::array<int, skill_count> skills{};
};

struct Team {
    int number = 0;
    std::string country;
    std::string name;
    int tactics = 0;
    int division = 0;
    std::string coach;
    std::string city;
    std::string stadium;
    std::vector<Kit> kits;
    std::vector<Player> players;
};

// One team file: every block as the game's writer lays it out, each block
// ending with the two empty lines the writer leaves.
std::vector<std::string> team_file_lines(const std::vector<Team>& teams);

// --- Squads -------------------------------------------------------------

// Who may play for a team, and how good the team is.
struct SquadSpec {
    const Nation* home = nullptr;
    int size = 20;
    double quality = 3.0;        // the starters' mean skill level, 0..7
    int foreign_percent = 0;     // share of players from elsewhere
    std::vector<const Nation*> foreign;  // where they come from
    bool national_numbers = false;       // shirt numbers 1..size
};

std::vector<Player> make_squad(Rng& rng, const SquadSpec& spec);

// A person's full name from a nation's pools: "First Last" in mixed case.
std::string coach_name(Rng& rng, const Nation& nation);

// --- Kits ---------------------------------------------------------------

std::vector<Kit> club_kits(Rng& rng);
std::vector<Kit> national_kits(Rng& rng, const Nation& nation);

// --- Team files -----------------------------------------------------------

struct TeamFile {
    std::string code;  // lower case: data/team_<code>.zvt
    std::vector<Team> teams;
};

TeamFile make_club_file(const ClubLeague& league);
std::vector<TeamFile> make_club_files();
TeamFile make_national_file(Confed confed);
TeamFile make_custom_file();

// The nations whose national teams the given confederation's file holds,
// in file order; team number i + 1 is entry i.
std::vector<const Nation*> national_team_nations(Confed confed);

// Countries that appear in a Country column of the generated files (club
// nations, confederation codes, custom teams' nations): each needs its
// small flag image.
std::vector<std::string> team_country_codes();

}  // namespace datagen
