// The football nations of the world with their usual three-letter codes,
// and the six confederations. One table feeds the flags table, the team
// tables, the national teams and the players' nationalities.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "datagen/names.h"

namespace datagen {

// In the game's order of club areas (groups 0..5 of the team table).
enum class Confed : uint8_t { uefa, concacaf, conmebol, caf, afc, ofc };
constexpr int confed_count = 6;

struct Confederation {
    std::string_view code;     // the Country column of a national team: "UEF"
    std::string_view file;     // team-file code of its national teams: "uef"
    std::string_view name_en;  // at most 18 characters
    std::string_view name_it;
};

struct Nation {
    std::string_view code;      // upper case, as players carry it
    std::string_view name_en;   // at most 16 characters (a team name)
    std::string_view name_it;   // at most 18 characters (a team-table name)
    Confed confed;
    Culture culture;            // where most of its players' names come from
    Culture second;             // a second source of names ...
    int second_percent;         // ... for this share of its players
    int tier;                   // footballing strength, 1 (minnow) .. 10
    std::string_view capital;   // home of its national team, at most 15
    bool national_team;         // listed in its confederation's file
};

std::span<const Nation> nations();
const Nation* find_nation(std::string_view code);

std::span<const Confederation> confederations();
const Confederation& confederation(Confed c);

}  // namespace datagen
