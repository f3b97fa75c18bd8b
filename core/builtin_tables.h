#pragma once
// The game's fixed numbers: tactic row maps and file names, player value
// steps, kit colours, hair, skin and shaved-head colours, weather limits and
// the monthly pitch odds. Start-up copies them into their globals once; after
// that the globals are only read. The hair codes, goal odds and substitution
// fallbacks live with their mechanisms (skills.h, strength.h, flags.h), the
// hair placement in hair_map.h.
#include <array>
#include <string_view>

#include "core/globals.h"
#include "core/toolkit/utility_module.h"
#include "core/types.h"
#include "menus/menu_globals.h"

inline constexpr int row_map_places = 11;  // places 1..11 of a tactic

// Per tactic, the squad position (1-based) of the player on places 1..11;
// place 1 is the goalkeeper. The bench rows 12..32 map to themselves.
inline constexpr array2<int, tactic_count, row_map_places> row_map_table = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},   // 442
    {1, 2, 3, 4, 7, 5, 6, 8, 10, 9, 11},   // 541
    {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11},   // 451
    {1, 2, 3, 4, 7, 5, 6, 8, 9, 10, 11},   // 532
    {1, 2, 3, 5, 6, 4, 7, 8, 9, 10, 11},   // 352
    {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11},   // 433
    {1, 2, 3, 4, 5, 7, 8, 6, 10, 11, 9},   // 424
    {1, 2, 3, 5, 6, 4, 7, 9, 8, 10, 11},   // 343
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},   // sweep
    {1, 2, 3, 4, 7, 5, 8, 10, 6, 11, 9},   // 523
    {1, 2, 3, 5, 4, 7, 6, 8, 10, 11, 9},   // attack
    {1, 6, 2, 3, 4, 5, 9, 7, 8, 10, 11},   // defend
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},   // utn a .. utn f
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
}};

// Base names of the tactic files, data/tactics/<name>.tac; the user tactics
// carry a blank in their names.
inline constexpr std::array<std::u16string_view, tactic_count> tactic_file_table = {
    u"442", u"541", u"451", u"532", u"352", u"433", u"424", u"343", u"sweep",
    u"523", u"attack", u"defend", u"utn a", u"utn b", u"utn c", u"utn d", u"utn e", u"utn f"};

// A player value step: the text the squad editor shows and the star level
// 0..9 of the team sheets.
struct price_step {
  std::u16string_view text;
  int level;
};
inline constexpr std::array<price_step, price_steps> price_table = {{
    {u"25k", 0},   {u"25k", 0},   {u"30k", 0},   {u"40k", 0},   {u"50k", 1},
    {u"65k", 1},   {u"75k", 1},   {u"85k", 2},   {u"100k", 2},  {u"110k", 2},
    {u"130k", 2},  {u"150k", 3},  {u"160k", 3},  {u"180k", 3},  {u"200k", 3},
    {u"250k", 3},  {u"300k", 4},  {u"350k", 4},  {u"450k", 4},  {u"500k", 4},
    {u"550k", 4},  {u"600k", 4},  {u"650k", 5},  {u"700k", 5},  {u"750k", 5},
    {u"800k", 5},  {u"850k", 5},  {u"950k", 5},  {u"1M", 5},    {u"1.1M", 6},
    {u"1.3M", 6},  {u"1.5M", 6},  {u"1.6M", 6},  {u"1.8M", 6},  {u"1.9M", 7},
    {u"2M", 7},    {u"2.25M", 7}, {u"2.75M", 7}, {u"3M", 7},    {u"3.5M", 7},
    {u"4.5M", 8},  {u"5M", 8},    {u"6M", 8},    {u"7M", 8},    {u"8M", 8},
    {u"9M", 8},    {u"10M", 8},   {u"12M", 9},   {u"15M", 9},   {u"15M+", 9},
}};

// The 23 kit colours, each from its lightest shade (0) to its darkest (3).
inline constexpr array2<int, kit_colour_count, kit_colour_shades> kit_color_table = {{
    {0xAFB2B9, 0xA1A4AA, 0x93959B, 0x85878C},
    {0xDFE8EB, 0xC9D1D4, 0xB3BABC, 0x9DA3A5},
    {0x1E1E1E, 0x181818, 0x111111, 0x0B0B0B},
    {0xF5732C, 0xD76527, 0xB95722, 0x9B491D},
    {0xF61C1C, 0xD31919, 0xAF1616, 0x8C1313},
    {0x3033C1, 0x2A2CA8, 0x23268E, 0x1D1F75},
    {0x993333, 0x663333, 0x551111, 0x330000},
    {0x47BFEB, 0x41AFD8, 0x3CA0C4, 0x3690B1},
    {0x30C52C, 0x2AAD27, 0x249621, 0x1E7E1C},
    {0xE8EF2F, 0xCED42A, 0xB4B926, 0x9A9E21},
    {0x5D2399, 0x521F87, 0x471A75, 0x3C1663},
    {0xF59EE1, 0xE291D0, 0xD085BF, 0xBD78AE},
    {0x0B7DD5, 0x0B70BE, 0x0A62A6, 0x0A558F},
    {0x5083B8, 0x4876A5, 0x406892, 0x385B7F},
    {0x417039, 0x396232, 0x30532A, 0x284523},
    {0x2E247A, 0x261E66, 0x1F1852, 0x17123E},
    {0xA31212, 0x891010, 0x6E0D0D, 0x540B0B},
    {0xD000EF, 0xB200CC, 0x9400AA, 0x760087},
    {0x7BE2E3, 0x6DC9CA, 0x5FAFB0, 0x519697},
    {0x81FF11, 0x73E111, 0x65C410, 0x57A610},
    {0xFFD200, 0xDFB700, 0xBE9D00, 0x9E8200},
    {0x949494, 0x7E7E7E, 0x686868, 0x525252},
    {0xCAC47D, 0xB0AA6D, 0x95915C, 0x7B774C},
}};

// Per hair colour, the shades that replace the hair templates 0x907130,
// 0x715930 and 0x514030 of the hair and face images, in this order.
inline constexpr array2<int, hair_colours, shades_per_hair_colour> hair_color_table = {{
    {0x2A2A2A, 0x1A1A1A, 0x090909},
    {0xA2A022, 0x81801A, 0x605F11},
    {0xA26422, 0x7B4C1A, 0x543411},
    {0xE48B00, 0xB26D01, 0x7F4E01},
    {0xFFFD7E, 0xE5E33F, 0xCAC800},
    {0x7A7A7A, 0x4E4E4E, 0x222222},
    {0xD5D5D5, 0xADADAD, 0x848484},
    {0xFF00A8, 0x722F2F, 0x421A1A},
    {0xFDFB35, 0x808202, 0x595A05},
}};

// Per skin tone, the shades that replace the skin templates 0xFF6300,
// 0xB54200 and 0x631800, in this order.
inline constexpr array2<int, skin_tones, shades_per_hair_colour> skin_color_table = {{
    {0xF89150, 0xB85B26, 0x78311A},
    {0x613E21, 0x3C2611, 0x140A01},
    {0xF7AE80, 0xB77651, 0x905440},
    {0xF8BF50, 0xB88D26, 0x83641A},
    {0xD98B59, 0xB45C29, 0x7C3F1C},
    {0xC97E41, 0x8D643B, 0x634629},
    {0xF37C58, 0xA9573E, 0x5E3123},
    {0xF89150, 0xB85B26, 0x78311A},
    {0xD6D6D6, 0xBEBEBD, 0xA5A5A4},
    {0x34DF00, 0x0A9300, 0x075B01},
}};

// The shaved head (hair code 201): per hair colour and skin tone, the row of
// shaved_color_table whose two shades replace the first two hair templates.
// Row 0 is never chosen.
inline constexpr array2<int, hair_colours, skin_tones> shaved_row_table = {{
    {1, 6, 1, 1, 1, 5, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {5, 6, 5, 5, 5, 6, 5, 5, 5, 5},
    {3, 6, 3, 3, 1, 5, 3, 3, 3, 3},
    {2, 6, 2, 2, 2, 5, 2, 2, 2, 2},
    {1, 6, 1, 1, 1, 5, 1, 1, 1, 1},
    {4, 1, 4, 4, 4, 1, 4, 4, 4, 4},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {5, 6, 5, 5, 5, 6, 5, 5, 5, 5},
}};
inline constexpr array2<int, shaved_rows, shades_per_shaved_colour> shaved_color_table = {{
    {0x000000, 0x000000},
    {0xA1785F, 0x7D5D4A},
    {0xBFC768, 0x999F54},
    {0xC79341, 0x94713B},
    {0xD6BE97, 0xAB997C},
    {0x916847, 0x765331},
    {0x423225, 0x312418},
}};

// The strongest weather (0..2) a match may have, per pitch type (frozen,
// muddy, wet, soft, normal, dry, hard, snowed, white) and weather kind.
inline constexpr array2<int, weather_table_pitches, weather_table_kinds> weather_limit_table = {{
    {2, 0, 1, 0},
    {2, 2, 0, 2},
    {2, 2, 0, 2},
    {2, 1, 0, 2},
    {2, 0, 0, 2},
    {2, 0, 0, 0},
    {2, 0, 0, 2},
    {2, 0, 2, 2},
    {2, 0, 2, 2},
}};

// Per month (January first), the chance in percent of each pitch type in a
// season-mode competition; columns 0..8 sum to 100 in every month.
inline constexpr array2<int, pitch_and_sun_months, pitch_and_sun_columns> seasonal_pitch_table = {{
    {20, 20, 20, 5, 10, 0, 5, 10, 10, 50},
    {20, 20, 20, 5, 10, 0, 5, 10, 10, 40},
    {10, 20, 30, 10, 15, 0, 5, 5, 5, 30},
    {0, 15, 35, 20, 25, 0, 5, 0, 0, 20},
    {0, 10, 30, 25, 25, 5, 5, 0, 0, 10},
    {0, 5, 20, 30, 35, 5, 5, 0, 0, 10},
    {0, 0, 20, 30, 30, 10, 10, 0, 0, 10},
    {0, 0, 10, 30, 30, 15, 15, 0, 0, 5},
    {0, 5, 20, 25, 35, 5, 10, 0, 0, 10},
    {5, 15, 20, 20, 30, 0, 5, 5, 0, 20},
    {5, 20, 20, 15, 25, 0, 5, 5, 5, 30},
    {10, 20, 20, 10, 15, 0, 5, 10, 10, 40},
}};

// Fills every built-in table into its global, in the fixed order of
// start-up, running between the tables the loaders and name tables that
// depend on them (flags table, fixtures table, glyph widths, the localised
// tactic, role, pitch and month names). A missing data file stops the
// program with its reader's message, so the first missing file in this order
// is the one reported.
void fill_builtin_tables();
