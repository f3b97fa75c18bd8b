#pragma once
// The button numbers of the team details editor (menu 36), shared by the
// screen and the board that draws it.

namespace details {

inline constexpr int rows = 11;  // the starting eleven
// Row r (1..11): its face, shirt number, name and role cells, and the row
// as a whole, which is what gets selected.
constexpr int face_cell(int r) { return r; }
constexpr int number_cell(int r) { return 11 + r; }
constexpr int name_cell(int r) { return 22 + r; }
constexpr int role_cell(int r) { return 33 + r; }
constexpr int row_button(int r) { return 44 + r; }
inline constexpr int first_row_button = 45;
inline constexpr int last_row_button = 55;

inline constexpr int first_tactic_button = 56;  // tactic t is 56 + t
inline constexpr int last_tactic_button = 73;

inline constexpr int team_name_field = 74;
inline constexpr int city_label = 75;
inline constexpr int city_field = 76;
inline constexpr int stadium_label = 77;
inline constexpr int stadium_field = 78;
inline constexpr int country_label = 79;
inline constexpr int country_value = 80;
inline constexpr int division_label = 81;
inline constexpr int division_value = 82;
inline constexpr int coach_label = 83;
inline constexpr int coach_field = 84;

inline constexpr int kit_style_button = 85;
inline constexpr int first_colour_button = 86;
inline constexpr int second_colour_button = 87;
inline constexpr int shorts_button = 88;
inline constexpr int socks_button = 89;
inline constexpr int first_kit_button = 90;  // kit k is 90 + k
inline constexpr int last_kit_button = 94;

inline constexpr int players_button = 95;
inline constexpr int add_kit_button = 96;
inline constexpr int delete_kit_button = 97;
inline constexpr int save_button = 98;
inline constexpr int back_button = 99;
inline constexpr int button_count = back_button;

}  // namespace details
