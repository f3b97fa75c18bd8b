#pragma once
// A player: his team-file data, competition goals, menu face and his state
// during a match.
#include <memory>
#include <string>

#include "core/types.h"
#include "platform/gfx/image.h"

struct t_team;

// Each skill holds a level 0..7 in its low three bits and this bit for a star.
inline constexpr int skill_star = 8;
inline constexpr int skill_level_mask = 7;
// Roles 0..7: 0 the goalkeeper, 1..3 defensive, 4 and 5 attacking, 6 midfield,
// 7 forward.
inline constexpr int role_count = 8;
inline constexpr int goalkeeper_role = 0;
inline constexpr int lowest_shirt_number = 1;
inline constexpr int highest_shirt_number = 99;

struct t_player : t_record {
  std::u16string name;     // first name, or the only name
  std::u16string surname;  // may be empty; players are ordered by it, else by name
  std::weak_ptr<t_team> team;  // the team whose squad holds him (set by new_player)
  std::u16string nationality;  // three-letter nation code, a key of flags_table
  int number = 0;              // shirt number 1..99, unique in the team
  int hair_type = 0;           // hair index 0..41 into hair_cut
  int hair_color = 0;          // row of hair_color, 0..8
  int skin = 0;                // row of skin_color
  int role = 0;                // 0 goalkeeper, 1..7 outfield roles
  int passing = 0;             // the seven skills, letters P V H T C S F
  int shooting = 0;
  int heading = 0;
  int tackling = 0;
  int ball_control = 0;
  int speed = 0;
  int finishing = 0;
  int price = 0;               // value step 0..49, index into price
  int goals = 0;               // goals since the team was loaded, own goals not counted
  std::u16string skill_order;  // skill letters, best first; empty for goalkeepers
  TImage face;
  TImage face_shadow;

  // From here on, but for face_frame, the fields belong to the match, which
  // sets them at every match set-up.
  float top_speed = 0.0f;
  float charge_slowdown = 0.0f;  // speed lost per sub-step while a kick is charged
  TImage img_body;
  TImage img_hair;
  int face_frame = 0;  // frame of the face the menus draw; stays 0
  float x = 0.0f;  // world units from the centre spot
  float y = 0.0f;
  float current_speed = 0.0f;
  float direction = 0.0f;  // degrees
  float target_x = 0.0f;
  float target_y = 0.0f;
  float facing = 0.0f;     // facing sector 0..7, the sprite column
  float run_frame = 0.0f;  // phase of the running animation, the sprite row
  int anim_state = 0;      // 0 play, 1..11 a save animation, 100 bench, 103 leaving
  int kframe_steps = 0;
  int anim = 0;
  int kframe = 0;
  float dive_factor = 0.0f;
  int intro_row = 0;

  // Top-scorer order: negative when this player ranks above the other (more
  // goals, then the name key - surname, else first name - in text order).
  int compare(const t_player& other) const;
  void decrease_number();
  void increase_number();
  // Moves the shirt number by step inside 1..99 with wrap-around until no
  // team-mate wears it; gives up after a full round of the range.
  void change_number(int step);
  // The price step of an outfield player: the sum of his seven skill levels.
  void update_price();
  // 1 when at least three skills carry the star.
  int three_at_least() const;
};
