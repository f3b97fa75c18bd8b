#pragma once
// The layout of a team block, shared by the reader and the writer. Columns
// count from 1; every label is 10 characters, so values start in column 11.
#include <array>
#include <string_view>

namespace team_file {

// A team file holds the teams of one nation or confederation, a few
// thousand bytes each; one larger than this is refused rather than read,
// whatever it holds (every byte may be a line of its own).
inline constexpr int most_team_file_bytes = 4 << 20;

inline constexpr char16_t header_mark = u'#';
// Columns 11..13 of a header line: characters 10..12 of its rest after '#'.
inline constexpr int header_number_start = 10;
inline constexpr int number_digits = 3;
inline constexpr int value_column = 11;

inline constexpr std::u16string_view country_label = u"Country  :";
inline constexpr std::u16string_view name_label = u"Name     :";
inline constexpr std::u16string_view tactics_label = u"Tactics  :";
inline constexpr std::u16string_view division_label = u"Division :";
inline constexpr std::u16string_view coach_name_label = u"CoachName:";
inline constexpr std::u16string_view coach_type_line = u"CoachType:0";
inline constexpr std::u16string_view city_label = u"City     :";
inline constexpr std::u16string_view stadium_label = u"Stadium  :";
inline constexpr std::u16string_view stadium_id_line = u"StadiumID:0";
inline constexpr std::u16string_view kits_header = u"KITS______Type___First__Second_Shorts_Socks";
inline constexpr int kit_rows = 5;
inline constexpr std::array<std::u16string_view, kit_rows> kit_labels = {
    u"Home      ", u"Away      ", u"Third     ", u"Change1   ", u"Change2   "};
inline constexpr std::array<std::u16string_view, 2> goalkeeper_kit_lines = {
    u"Goalie1   0      0      0      0      0", u"Goalie2   0      0      0      0      0"};
inline constexpr std::u16string_view players_header =
    u"PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__FI";

// Two-digit numbers and the style of a kit row.
inline constexpr int small_number_digits = 2;
// Every reader of a Division line takes these columns, so a team lists in
// the division it plays in.
inline constexpr int division_digits = small_number_digits;
inline constexpr int kit_field_width = 7;
// A kit row holds a kit when columns 11..24 (style and first colour) are not blank.
inline constexpr int kit_presence_width = 14;
inline constexpr int kit_first_column = 18;
inline constexpr int kit_second_column = 25;
inline constexpr int kit_shorts_column = 32;
inline constexpr int kit_socks_column = 39;

// Player line columns and field widths.
inline constexpr int counter_width = 10;
inline constexpr int number_column = 11;
inline constexpr int number_width = 8;
inline constexpr int name_column = 19;
inline constexpr int name_width = 14;
inline constexpr int surname_column = 33;
inline constexpr int surname_width = 14;
inline constexpr int nationality_column = 47;
inline constexpr int nationality_width = 6;
inline constexpr int nationality_letters = 3;
inline constexpr int role_column = 53;
inline constexpr int hair_code_column = 59;
inline constexpr int hair_colour_column = 65;
inline constexpr int skin_column = 71;
inline constexpr int price_column = 77;
inline constexpr int small_field_width = 6;  // role, hair code, hair colour, skin, price
inline constexpr int hair_code_digits = 3;
inline constexpr int first_skill_column = 83;
inline constexpr int skill_cell_width = 4;
inline constexpr char16_t star_mark = u'*';

}  // namespace team_file
