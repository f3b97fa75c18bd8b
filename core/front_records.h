#pragma once
// The state of the front end between screens and into the match: the menu
// numbers, the conditions of the next match, the options, the menu navigation
// of one frame and the entries of the team table.
#include <string>

#include "core/types.h"

// t_menu.game_mode
inline constexpr int game_mode_friendly = 0;
inline constexpr int game_mode_competition = 1;
inline constexpr int game_mode_team_editing = 2;
// t_menu.area
inline constexpr int area_national_teams = 6;
inline constexpr int area_custom_teams = 7;

// Weather kinds (t_match_settings.weather, t_settings.weather).
inline constexpr int weather_wind = 0;
inline constexpr int weather_rain = 1;
inline constexpr int weather_snow = 2;
inline constexpr int weather_fog = 3;

// The values that ask for a random choice of time of day, pitch and weather.
inline constexpr int time_random = 2;
inline constexpr int pitch_random = 9;
inline constexpr int weather_random = 4;

struct t_menu : t_record {
  int game_mode = game_mode_friendly;
  int division = 0;         // division of the team choice; 0 the teams of no league
  std::u16string team_file; // team-file code of the team choice; "cus" the custom teams
  int area = 0;             // 0..5 a club confederation, 6 national, 7 custom teams
  // Screen to run: above 0 a screen, 0 a match, below 0 the end of the program.
  int current = 0;
  // Number current before the last set_menu; 0 when the menu display and fonts
  // must be set up before the next screen (at start and after a match).
  int previous = 0;
  int modified = 0;  // 1 once the team being edited has been changed
};

struct t_match_settings : t_record {
  int sound_volume = 0;      // effects volume 0..10
  int commentary = 0;        // 1 on
  int auto_replay = 0;       // 1 replay after a goal
  int time = 0;              // 0 day, 1 night, time_random
  int sky = 0;               // 0 sunny, 1 cloudy
  int pitch_type = 0;        // 0..8, pitch_random
  int weather = 0;           // 0 wind, 1 rain, 2 snow, 3 fog, weather_random
  int weather_strength = 0;  // 0..2
  int substitutions = 0;     // most substitutions a side may make
  int bench_size = 0;        // substitutes on each bench
};

// Directions are -1, 0 or +1; the repeat counters are frames until a held
// direction or button acts again.
struct t_menu_input : t_record {
  int x = 0;
  int y = 0;
  int fire1 = 0;
  int fire2 = 0;
  int prev_x = 0;
  int prev_y = 0;
  int prev_fire1 = 0;
  int prev_fire2 = 0;
  int x_repeat = 0;
  int y_repeat = 0;
  int fire1_repeat = 0;
  int fire2_repeat = 0;
};

// The options. All but audio, weather, time, pitch_type and chants are saved in
// the settings file.
struct t_settings : t_record {
  int graphics_mode = 0;  // match display mode 0..7
  int full_screen = 0;
  int language = 0;       // number of the language file
  int audio = 0;          // 1 when sound is usable
  int sound_volume = 0;   // 0..10
  int commentary = 0;
  int music_volume = 0;   // 0..10
  int auto_replay = 0;
  int match_length = 0;   // 0..3: 3, 5, 7 or 10 minutes
  int weather = 0;        // of a friendly; weather_random
  int weather_effects = 0;  // cap 0..2 on the weather strength
  int time = 0;           // of a friendly; time_random
  int pitch_type = 0;     // of a friendly; pitch_random
  int show_flags = 0;     // team sheets show flags (1) or nation codes (0)
  int substitutions = 0;  // most substitutions in a friendly
  int bench_size = 0;     // substitutes in a friendly, 2..5
  int chants = 0;         // crowd chants on
};

// One entry of the team table: a nation and its team file.
struct t_file : t_record {
  std::u16string code;  // team-file code, lower-case
  int present = 0;      // 1 when data/team_<code>.zvt exists
  int group = 0;        // 0..5 a club area, 6 the national teams, -1 before the first group
};
