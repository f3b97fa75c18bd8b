/*
 * Keeps the interface texts in one shared record whose fields can also be reached by number. The
 * table dictionary_terms turns a term number into a field, and dictionary_term applies it to a
 * given dictionary, returning a reference through which the text can be read or replaced. Three
 * orders must therefore agree: the lines of the language files, the fields of t_dictionary and the
 * entries of the table. The index is not checked, so callers must keep it within 0..202. Languages
 * are counted without gaps: files 0, 1 and 3 alone give a count of 2.
 */
#pragma once
// The dictionary: the interface texts of the chosen language, one field per
// line of its language file, and the count of the languages the game offers.
#include <array>
#include <memory>
#include <string>

#include "core/types.h"

// Sizes dictionary_terms, so a new term means raising this number, adding the field, adding its
// table entry at the same place and adding a line to the language files. A table with more entries
// than this does not compile, but one with fewer does: the entries left over become null member
// pointers, and using one is undefined behaviour.
inline constexpr int term_count = 203;

// Field i holds line i + 1 of the language file (the line after the
// byte-order mark is line 1). Lines that no screen shows keep their place.
struct t_dictionary : t_record {
  // Term 0. A field's term number is its place in this list counted from 0, so inserting or
  // removing a field in the middle shifts the later terms against the existing language files.
  std::u16string term_language_name;
  std::u16string term_game_options;
  std::u16string term_match_options;
  std::u16string term_diy_competition;
  std::u16string term_competition_kinds;
  std::u16string term_league;
  // The numbered kinds start at 2, directly after term_league at term 5, so kind 2 is term 6 and
  // kind 3 is term 7.
  std::u16string term_competition_kind_2;
  std::u16string term_competition_kind_3;
  std::u16string term_design_league;
  std::u16string term_seasonal_pitch;
  // The twelve months run unbroken from term 10 to term 21, so month m is term 9 + m: month 1 is
  // term 10 and month 12 is term 21. Any term put between them would break that sum.
  std::u16string term_month_1;
  std::u16string term_month_2;
  std::u16string term_month_3;
  std::u16string term_month_4;
  std::u16string term_month_5;
  std::u16string term_month_6;
  std::u16string term_month_7;
  std::u16string term_month_8;
  std::u16string term_month_9;
  std::u16string term_month_10;
  std::u16string term_month_11;
  std::u16string term_month_12;
  std::u16string term_fixed_pitch;
  std::u16string term_time_of_day;
  std::u16string term_day;
  std::u16string term_night;
  std::u16string term_number_of_teams;
  std::u16string term_meetings;
  std::u16string term_points_for_win;
  std::u16string term_league_title;
  std::u16string term_reserved_30;
  std::u16string term_reserved_31;
  // Seven column headings in a row, terms 32 to 38. Column c, counted from 0, is term 32 + c, so
  // the points heading, column 6, is term 38.
  std::u16string term_col_played;
  std::u16string term_col_won;
  std::u16string term_col_drawn;
  std::u16string term_col_lost;
  std::u16string term_col_goals_for;
  std::u16string term_col_goals_against;
  std::u16string term_col_points;
  std::u16string term_continue;
  std::u16string term_statistics;
  // Terms 41 to 44 alternate between play and simulate, first for the CPU fixture and then for the
  // own one. Adding 1 goes from play to simulate and adding 2 from CPU to own, so simulating the
  // own fixture is 41 + 2 + 1 = 44.
  std::u16string term_play_cpu_fixture;
  std::u16string term_simulate_cpu_fixture;
  std::u16string term_play_own_fixture;
  std::u16string term_simulate_own_fixture;
  std::u16string term_statistics_title;
  std::u16string term_top_scorers;
  std::u16string term_competition_info;
  std::u16string term_squads;
  std::u16string term_squads_title;
  std::u16string term_continue_competition;
  std::u16string term_restart_competition;
  // Terms 52 and 53. A term keeps at most 40 units, so the two lines together carry at most 80. A
  // translation that is too long loses the end of its line; it does not flow on into the next
  // term.
  std::u16string term_warning_line_1;
  std::u16string term_warning_line_2;
  std::u16string term_discard_competition;
  std::u16string term_edit_teams;
  std::u16string term_display_mode;
  std::u16string term_full_screen;
  std::u16string term_window;
  std::u16string term_match_length;
  std::u16string term_nn_minutes;
  std::u16string term_weather_effects;
  std::u16string term_weather_limited;
  std::u16string term_weather_full;
  std::u16string term_weather;
  std::u16string term_sunny;
  std::u16string term_cloudy;
  // Four groups of three start here: wind, rain, snow and fog, each numbered 0 to 2, as terms 67
  // to 78. Number n of group g is term 67 + 3 * g + n, so term_snow_1, with g = 2 and n = 1, is
  // term 67 + 6 + 1 = 74.
  std::u16string term_wind_0;
  std::u16string term_wind_1;
  std::u16string term_wind_2;
  std::u16string term_rain_0;
  std::u16string term_rain_1;
  std::u16string term_rain_2;
  std::u16string term_snow_0;
  std::u16string term_snow_1;
  std::u16string term_snow_2;
  std::u16string term_fog_0;
  std::u16string term_fog_1;
  std::u16string term_fog_2;
  std::u16string term_pitch;
  std::u16string term_random;
  // Nine pitch conditions, terms 81 to 89. Condition c, counted from 0, is term 81 + c, so
  // term_pitch_normal, condition 4, is term 85. term_random sits directly before them at term 80,
  // the place a condition of -1 would give.
  std::u16string term_pitch_frozen;
  std::u16string term_pitch_muddy;
  std::u16string term_pitch_wet;
  std::u16string term_pitch_soft;
  std::u16string term_pitch_normal;
  std::u16string term_pitch_dry;
  std::u16string term_pitch_hard;
  std::u16string term_pitch_snowed;
  std::u16string term_pitch_white;
  std::u16string term_nationality_display;
  std::u16string term_nationality_flags;
  std::u16string term_nationality_codes;
  std::u16string term_auto_replay;
  // On is term 94 and off is term 95, the reverse of the usual 0 and 1. For a setting that is 1
  // when on, the matching term is 95 minus the setting, not 94 plus it.
  std::u16string term_on;
  std::u16string term_off;
  std::u16string term_resolution;
  std::u16string term_sound_volume;
  std::u16string term_commentary;
  std::u16string term_music_volume;
  std::u16string term_mouse;
  std::u16string term_language;
  std::u16string term_quit;
  std::u16string term_friendly;
  std::u16string term_substitutions;
  std::u16string term_bench_size;
  std::u16string term_clubs;
  std::u16string term_national_teams;
  std::u16string term_custom_teams;
  // Six reserved terms, 109 to 114, again named by their term numbers. They hold the
  // confederations below at term 115.
  std::u16string term_reserved_109;
  std::u16string term_reserved_110;
  std::u16string term_reserved_111;
  std::u16string term_reserved_112;
  std::u16string term_reserved_113;
  std::u16string term_reserved_114;
  // Confederation c, 0 to 5, is term 115 + c, so term_confederation_5 is term 120. The plain
  // term_confederation further down is term 126 and lies outside this run.
  std::u16string term_confederation_0;
  std::u16string term_confederation_1;
  std::u16string term_confederation_2;
  std::u16string term_confederation_3;
  std::u16string term_confederation_4;
  std::u16string term_confederation_5;
  std::u16string term_team_details;
  std::u16string term_city;
  std::u16string term_stadium;
  std::u16string term_country;
  std::u16string term_division;
  std::u16string term_confederation;
  std::u16string term_players;
  std::u16string term_add_player;
  std::u16string term_delete_player;
  std::u16string term_add_kit;
  std::u16string term_delete_kit;
  std::u16string term_save;
  std::u16string term_kit_type;
  std::u16string term_first_colour;
  std::u16string term_second_colour;
  std::u16string term_shorts;
  std::u16string term_socks;
  // Five kinds of kit, terms 138 to 142. The number in a change kit's name is not its place in the
  // run: term_kit_change_1 is place 3 counted from 0, term 138 + 3 = 141.
  std::u16string term_kit_home;
  std::u16string term_kit_away;
  std::u16string term_kit_third;
  std::u16string term_kit_change_1;
  std::u16string term_kit_change_2;
  std::u16string term_computer;
  std::u16string term_player;
  std::u16string term_coach;
  std::u16string term_view_selected_teams;
  // Terms 147 to 150 form two pairs, first for too few teams and then for too many. In each pair
  // the first text is for exactly one team and the second for larger counts, so two teams too many
  // takes term 150.
  std::u16string term_one_team_missing;
  std::u16string term_nn_teams_missing;
  std::u16string term_one_team_too_many;
  std::u16string term_nn_teams_too_many;
  std::u16string term_selected_teams;
  std::u16string term_choose_team_to_edit;
  std::u16string term_controls;
  std::u16string term_keys;
  // Four directions and two fire buttons, terms 155 to 160, in the order up, down, left, right,
  // fire 1, fire 2. The two reserved terms after them are 161 and 162, so this run cannot grow
  // without taking their places.
  std::u16string term_up;
  std::u16string term_down;
  std::u16string term_left;
  std::u16string term_right;
  std::u16string term_fire_1;
  std::u16string term_fire_2;
  std::u16string term_reserved_161;
  std::u16string term_reserved_162;
  std::u16string term_keyboard;
  std::u16string term_joystick;
  // Term 165, between the input device names and the messages; without it term_highlight_saved
  // would no longer be term 166.
  std::u16string term_reserved_165;
  std::u16string term_highlight_saved;
  std::u16string term_chants;
  std::u16string term_board_one_team;
  std::u16string term_board_both_teams;
  std::u16string term_view_opponent;
  std::u16string term_sheet_disabled;
  std::u16string term_play;
  std::u16string term_back;
  std::u16string term_cancel;
  // The named tactics are terms 175 to 177 and the user's own follows as term 178, so a further
  // named tactic could not be added before it without moving the terms behind.
  std::u16string term_tactic_sweeper;
  std::u16string term_tactic_attack;
  std::u16string term_tactic_defend;
  std::u16string term_tactic_user;
  std::u16string term_match_statistics;
  std::u16string term_goals;
  std::u16string term_possession;
  std::u16string term_shots;
  // The extra statistics are not adjacent: this one is term 183, term_corners follows as term 184,
  // and extras 2 to 4 are terms 185 to 187. Adding the number in the name to one base therefore
  // goes wrong for the first of them.
  std::u16string term_stat_extra1;
  std::u16string term_corners;
  std::u16string term_stat_extra2;
  std::u16string term_stat_extra3;
  std::u16string term_stat_extra4;
  // Eight roles, terms 188 to 195. The goalkeeper stands where a role 0 would, so role r is term
  // 188 + r and term_role_7 is term 195.
  std::u16string term_role_goalkeeper;
  std::u16string term_role_1;
  std::u16string term_role_2;
  std::u16string term_role_3;
  std::u16string term_role_4;
  std::u16string term_role_5;
  std::u16string term_role_6;
  std::u16string term_role_7;
  // Seven skills, terms 196 to 202. Skill s, counted from 0, is term 196 + s, so term_skill_speed,
  // skill 5, is term 201.
  std::u16string term_skill_passing;
  std::u16string term_skill_shooting;
  std::u16string term_skill_heading;
  std::u16string term_skill_tackling;
  std::u16string term_skill_control;
  std::u16string term_skill_speed;
  // Term 202, the last one. A term added after it leaves the numbers of the others unchanged, and
  // a language file that lacks the new line gives an empty text for it.
  std::u16string term_skill_finishing;
};

// The fields in file order, so that a reader can fill them by number.
inline constexpr std::array<std::u16string t_dictionary::*, term_count> dictionary_terms = {
    &t_dictionary::term_language_name, &t_dictionary::term_game_options, &t_dictionary::term_match_options,
    &t_dictionary::term_diy_competition, &t_dictionary::term_competition_kinds, &t_dictionary::term_league,
    &t_dictionary::term_competition_kind_2, &t_dictionary::term_competition_kind_3, &t_dictionary::term_design_league,
    &t_dictionary::term_seasonal_pitch, &t_dictionary::term_month_1, &t_dictionary::term_month_2,
    &t_dictionary::term_month_3, &t_dictionary::term_month_4, &t_dictionary::term_month_5,
    &t_dictionary::term_month_6, &t_dictionary::term_month_7, &t_dictionary::term_month_8,
    &t_dictionary::term_month_9, &t_dictionary::term_month_10, &t_dictionary::term_month_11,
    &t_dictionary::term_month_12, &t_dictionary::term_fixed_pitch, &t_dictionary::term_time_of_day,
    &t_dictionary::term_day, &t_dictionary::term_night, &t_dictionary::term_number_of_teams,
    &t_dictionary::term_meetings, &t_dictionary::term_points_for_win, &t_dictionary::term_league_title,
    &t_dictionary::term_reserved_30, &t_dictionary::term_reserved_31, &t_dictionary::term_col_played,
    &t_dictionary::term_col_won, &t_dictionary::term_col_drawn, &t_dictionary::term_col_lost,
    &t_dictionary::term_col_goals_for, &t_dictionary::term_col_goals_against, &t_dictionary::term_col_points,
    &t_dictionary::term_continue, &t_dictionary::term_statistics, &t_dictionary::term_play_cpu_fixture,
    &t_dictionary::term_simulate_cpu_fixture, &t_dictionary::term_play_own_fixture, &t_dictionary::term_simulate_own_fixture,
    &t_dictionary::term_statistics_title, &t_dictionary::term_top_scorers, &t_dictionary::term_competition_info,
    &t_dictionary::term_squads, &t_dictionary::term_squads_title, &t_dictionary::term_continue_competition,
    &t_dictionary::term_restart_competition, &t_dictionary::term_warning_line_1, &t_dictionary::term_warning_line_2,
    &t_dictionary::term_discard_competition, &t_dictionary::term_edit_teams, &t_dictionary::term_display_mode,
    &t_dictionary::term_full_screen, &t_dictionary::term_window, &t_dictionary::term_match_length,
    &t_dictionary::term_nn_minutes, &t_dictionary::term_weather_effects, &t_dictionary::term_weather_limited,
    &t_dictionary::term_weather_full, &t_dictionary::term_weather, &t_dictionary::term_sunny,
    &t_dictionary::term_cloudy, &t_dictionary::term_wind_0, &t_dictionary::term_wind_1,
    &t_dictionary::term_wind_2, &t_dictionary::term_rain_0, &t_dictionary::term_rain_1,
    &t_dictionary::term_rain_2, &t_dictionary::term_snow_0, &t_dictionary::term_snow_1,
    &t_dictionary::term_snow_2, &t_dictionary::term_fog_0, &t_dictionary::term_fog_1,
    &t_dictionary::term_fog_2, &t_dictionary::term_pitch, &t_dictionary::term_random,
    &t_dictionary::term_pitch_frozen, &t_dictionary::term_pitch_muddy, &t_dictionary::term_pitch_wet,
    &t_dictionary::term_pitch_soft, &t_dictionary::term_pitch_normal, &t_dictionary::term_pitch_dry,
    &t_dictionary::term_pitch_hard, &t_dictionary::term_pitch_snowed, &t_dictionary::term_pitch_white,
    &t_dictionary::term_nationality_display, &t_dictionary::term_nationality_flags, &t_dictionary::term_nationality_codes,
    &t_dictionary::term_auto_replay, &t_dictionary::term_on, &t_dictionary::term_off,
    &t_dictionary::term_resolution, &t_dictionary::term_sound_volume, &t_dictionary::term_commentary,
    &t_dictionary::term_music_volume, &t_dictionary::term_mouse, &t_dictionary::term_language,
    &t_dictionary::term_quit, &t_dictionary::term_friendly, &t_dictionary::term_substitutions,
    &t_dictionary::term_bench_size, &t_dictionary::term_clubs, &t_dictionary::term_national_teams,
    &t_dictionary::term_custom_teams, &t_dictionary::term_reserved_109, &t_dictionary::term_reserved_110,
    &t_dictionary::term_reserved_111, &t_dictionary::term_reserved_112, &t_dictionary::term_reserved_113,
    &t_dictionary::term_reserved_114, &t_dictionary::term_confederation_0, &t_dictionary::term_confederation_1,
    &t_dictionary::term_confederation_2, &t_dictionary::term_confederation_3, &t_dictionary::term_confederation_4,
    &t_dictionary::term_confederation_5, &t_dictionary::term_team_details, &t_dictionary::term_city,
    &t_dictionary::term_stadium, &t_dictionary::term_country, &t_dictionary::term_division,
    &t_dictionary::term_confederation, &t_dictionary::term_players, &t_dictionary::term_add_player,
    &t_dictionary::term_delete_player, &t_dictionary::term_add_kit, &t_dictionary::term_delete_kit,
    &t_dictionary::term_save, &t_dictionary::term_kit_type, &t_dictionary::term_first_colour,
    &t_dictionary::term_second_colour, &t_dictionary::term_shorts, &t_dictionary::term_socks,
    &t_dictionary::term_kit_home, &t_dictionary::term_kit_away, &t_dictionary::term_kit_third,
    &t_dictionary::term_kit_change_1, &t_dictionary::term_kit_change_2, &t_dictionary::term_computer,
    &t_dictionary::term_player, &t_dictionary::term_coach, &t_dictionary::term_view_selected_teams,
    &t_dictionary::term_one_team_missing, &t_dictionary::term_nn_teams_missing, &t_dictionary::term_one_team_too_many,
    &t_dictionary::term_nn_teams_too_many, &t_dictionary::term_selected_teams, &t_dictionary::term_choose_team_to_edit,
    &t_dictionary::term_controls, &t_dictionary::term_keys, &t_dictionary::term_up,
    &t_dictionary::term_down, &t_dictionary::term_left, &t_dictionary::term_right,
    &t_dictionary::term_fire_1, &t_dictionary::term_fire_2, &t_dictionary::term_reserved_161,
    &t_dictionary::term_reserved_162, &t_dictionary::term_keyboard, &t_dictionary::term_joystick,
    &t_dictionary::term_reserved_165, &t_dictionary::term_highlight_saved, &t_dictionary::term_chants,
    &t_dictionary::term_board_one_team, &t_dictionary::term_board_both_teams, &t_dictionary::term_view_opponent,
    &t_dictionary::term_sheet_disabled, &t_dictionary::term_play, &t_dictionary::term_back,
    &t_dictionary::term_cancel, &t_dictionary::term_tactic_sweeper, &t_dictionary::term_tactic_attack,
    &t_dictionary::term_tactic_defend, &t_dictionary::term_tactic_user, &t_dictionary::term_match_statistics,
    &t_dictionary::term_goals, &t_dictionary::term_possession, &t_dictionary::term_shots,
    &t_dictionary::term_stat_extra1, &t_dictionary::term_corners, &t_dictionary::term_stat_extra2,
    &t_dictionary::term_stat_extra3, &t_dictionary::term_stat_extra4, &t_dictionary::term_role_goalkeeper,
    &t_dictionary::term_role_1, &t_dictionary::term_role_2, &t_dictionary::term_role_3,
    &t_dictionary::term_role_4, &t_dictionary::term_role_5, &t_dictionary::term_role_6,
    &t_dictionary::term_role_7, &t_dictionary::term_skill_passing, &t_dictionary::term_skill_shooting,
    &t_dictionary::term_skill_heading, &t_dictionary::term_skill_tackling, &t_dictionary::term_skill_control,
    &t_dictionary::term_skill_speed, &t_dictionary::term_skill_finishing,
};

// Term i (0..202) of a dictionary.
inline std::u16string& dictionary_term(t_dictionary& d, int i) { return d.*dictionary_terms[std::size_t(i)]; }

// The one dictionary of the run; start-up makes it before the first load.
extern std::shared_ptr<t_dictionary> dictionary;
// Language files language/language.0, .1, ... that exist one after another.
extern int available_languages;

// Fills dictionary from the language file at the path (relative, without a
// byte-order prefix): 203 terms, each the first 40 units of its line with
// units of code 32 or below trimmed from both ends; missing lines give empty
// terms. Stops the program with "cannot load: " and the path when the file
// cannot be opened. Returns 0.
int load_dictionary(const std::u16string& path);
// A language file holds 203 short lines; one larger than this is not read.
inline constexpr int most_language_file_bytes = 1 << 20;

// The path of the language file of language n.
std::u16string language_file(int n);
// Counts the languages into available_languages (stopping at the first
// number without a regular file) and returns the count.
int count_languages();
