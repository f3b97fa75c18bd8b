// Filling in the naming patterns of clubs and grounds.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "datagen/nations.h"
#include "datagen/teams_leagues.h"
#include "datagen/teams_random.h"

namespace datagen {

// A club name from a pattern: "{}" the city, "{Y}" a founding year.
std::string fill_pattern(Rng& rng, std::string_view pattern_utf8, std::string_view city_latin1);

// A ground's name in the style, at most 15 characters, unlike any in `used`
// (which it joins). National grounds are not named after people.
std::string stadium_name(Rng& rng, ClubStyle style, const Nation& nation,
                         std::string_view city_latin1, std::set<std::string>& used,
                         bool after_people = true);

// The naming style that fits a nation without a league of its own.
ClubStyle style_of(Culture culture);

// data/team_<code>.zvt of a league: its nation's code in lower case.
std::string league_file_code(const ClubLeague& league);

std::string lower_ascii(std::string_view text);

}  // namespace datagen
