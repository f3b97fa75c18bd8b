// The club leagues: one club file per nation, with its strength, its
// divisions, the way its clubs are named and the cities they play in.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace datagen {

// How a nation's clubs and stadiums are usually named.
enum class ClubStyle : uint8_t {
    english, american, oceanian, italian, spanish, latin, portuguese, brazilian, french,
    franco_african, german, austrian, swiss, dutch, belgian, swedish, norwegian, danish,
    polish, czech, balkan, romanian, hungarian, greek, turkish, ukrainian, arabic,
    maghrebi, anglo_african, japanese, korean, chinese, iranian,
};

struct ClubLeague {
    std::string_view code;             // nation code (upper case)
    int tier;                          // strength of its clubs, 1..10
    std::array<int, 3> divisions;      // clubs per division, 0 = no such division
    ClubStyle style;
    std::span<const std::string_view> cities;  // biggest first, at most 13 letters
    std::span<const std::string_view> partners; // nations its foreign players favour
};

std::span<const ClubLeague> club_leagues();

// Leagues by area, in teams_leagues_*.cpp.
std::span<const ClubLeague> europe_leagues();
std::span<const ClubLeague> world_leagues();

// Name patterns: "{}" stands for the city, "{Y}" for a founding year.
std::span<const std::string_view> club_name_patterns(ClubStyle style);
// "{W}" a word of the style, "{S}" a surname of the nation, "{C}" the city.
std::span<const std::string_view> stadium_patterns(ClubStyle style);
std::span<const std::string_view> stadium_words(ClubStyle style);

// Real clubs' and stadiums' names that the patterns must not produce.
bool is_real_club_name(std::string_view latin1);

}  // namespace datagen
