#pragma once
// The nation codes of the flag pictures, and where a substitute goes on.
#include <array>
#include <string>

#include "core/player.h"
#include "core/types.h"

inline constexpr int flags_table_size = 256;
inline constexpr const char* flags_table_path = "images/flags_t.txt";
inline constexpr const char* flags_table_missing_message = "Invalid file: flags_t.txt!";

// For each role 0..7, the first and the second role whose place a substitute
// takes when no player of his own role stands in the formation.
inline constexpr array2<int, role_count, 2> substitution_fallback_table = {{
    {0, 0}, {2, 3}, {1, 3}, {1, 2}, {5, 6}, {4, 6}, {4, 5}, {4, 5}}};

// The small flags the team sheets show, one for each team country, named
// by the lower-cased code.
inline constexpr char16_t small_flags_folder[] = u"images/flags/small";
std::u16string small_flag_file(const std::u16string& country);
// Whether the flag of the country is there, as a regular file.
bool has_small_flag(const std::u16string& country);

// Entry i is the nation code of flag number i.
extern std::array<std::u16string, flags_table_size> flags_table;
// Filled from substitution_fallback_table at start-up.
extern array2<int, role_count, 2> subs_rules;

// Reads images/flags_t.txt: records of three bytes and a line end. A missing
// file stops the program.
void load_flags_table();
// The formation row 1..11 of match side `side` whose player a substitute of
// this role replaces: the first row holding his role, else his first and then
// his second fallback role, else row 1.
int easy_subs(int side, int role);
