// Name pools by naming culture, with the looks (skin, hair) that go with
// them, and the Latin-1 text helpers every team-data writer uses.
// Pools are written in UTF-8 source and turned into Latin-1 when used.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "datagen/teams_random.h"

namespace datagen {

enum class Culture : uint8_t {
    english, welsh, scottish, irish, italian, maltese, spanish, hispanic, portuguese,
    brazilian, lusophone, french, german, dutch, norwegian, swedish, danish, icelandic,
    finnish, estonian, latvian, lithuanian, polish, czech, hungarian, romanian, bulgarian,
    greek, albanian, yugoslav, russian, ukrainian, turkish, georgian, armenian, turkic,
    israeli, arabic, maghrebi, persian, west_african, franco_african, east_african, horn,
    japanese, korean, chinese, vietnamese, thai, malay, filipino, south_asian, pacific,
    caribbean, haitian,
    count
};

// Looks of the players whose names come from a pool, as weights.
// Skin tones 0..6 are the ones the squad editor offers; hair colours 0..8.
struct Looks {
    std::array<int, 7> skin;
    std::array<int, 9> hair;
    int shaved_percent;
};

struct NamePool {
    std::span<const std::string_view> first;
    std::span<const std::string_view> last;
    Looks looks;
};

const NamePool& name_pool(Culture c);

// Famous people's full names ("First Last", UTF-8) that no generated
// player or coach may carry.
bool is_blocked_full_name(std::string_view first_utf8, std::string_view last_utf8);

// Latin-1 text reduced to capitals and digits without accents, so that
// spelling variants of a name compare equal.
std::string fold_for_compare(std::string_view latin1);

// UTF-8 to Latin-1; throws std::runtime_error naming the text when a
// character lies outside Latin-1.
std::string to_latin1(std::string_view utf8);

// Latin-1 capitals the way the game's player editor enters names: a-z
// and 224..255 move down by 32.
std::string upper_latin1(std::string_view latin1);

// Pools live in names_*.cpp; each returns the pools of its cultures.
const NamePool* europe_pool(Culture c);
const NamePool* east_europe_pool(Culture c);
const NamePool* world_pool(Culture c);

}  // namespace datagen
