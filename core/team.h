#pragma once
// A team: the unit of a team file, with its squad, kits, who controls it and
// its competition record.
#include <memory>
#include <string>

#include "core/kit.h"
#include "core/player.h"
#include "core/types.h"
#include "platform/core/list.h"
#include "platform/gfx/image.h"

// Who runs a team (t_team.control); 0 is "not chosen" in the chosen-team list.
inline constexpr int control_none = 0;
inline constexpr int control_computer = 1;
inline constexpr int control_player_coach = 2;
inline constexpr int control_coach = 3;
// t_team.device before a human chose an input device.
inline constexpr int no_device = -1;

// Always made with std::make_shared: its players refer back to it.
struct t_team : t_record, std::enable_shared_from_this<t_team> {
  int national = 0;          // 1 when country is a confederation code
  std::u16string country;    // nation code of a club, confederation code of a national team
  int number = 0;            // number of the team inside its team file
  std::u16string file;       // team-file code: the team lives in data/team_<file>.zvt
  int player_count = 0;      // length of players
  std::u16string name;
  int tactics = 0;           // tactic 0..17
  int division = 0;          // 1 premier, 2.. lower, 0 no league
  std::u16string coach_name;
  std::u16string city;
  std::u16string stadium;
  // Formation order: the first eleven are places 1..11 of the tactic, then the
  // bench and reserves. None until the team-file reader makes the list.
  TListPtr<t_player> players;
  int substitutions_made = 0;  // in the current match
  int kit_index = 0;           // 0-based kit worn in the coming match
  int kit_count = 0;           // length of kits, 3..5
  TListPtr<t_kit> kits;        // home, away, third, first and second change kit
  int control = control_none;
  int device = 0;              // no_device, 1..2 key sets, 3..4 joysticks
  TImage logo;                 // badge or flag
  TImage logo_shadow;
  int won = 0;  // the competition record
  int drawn = 0;
  int lost = 0;
  int goals_for = 0;
  int goals_against = 0;
  int points = 0;

  // League order: negative when this team ranks above the other (more points,
  // then the better goal difference, more goals scored, the name in text order).
  int compare(const t_team& other) const;
  // A new player at the end of the squad, already belonging to this team.
  std::shared_ptr<t_player> new_player();
  // Takes that very player out of the squad; a player who is not in it changes
  // nothing.
  void delete_player(const std::shared_ptr<t_player>& player);
  std::shared_ptr<t_kit> new_kit();  // appended to the kits
  void delete_kit();                 // the last kit, when there is one
};
