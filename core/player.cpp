/*
 * Orders players by goals and name, finds free shirt numbers and derives the value step and the
 * star rule from the skill fields. The number search reads the squad through the weak link to the
 * team; the other methods use only the players' own fields.
 */
#include "core/player.h"

#include "core/team.h"

namespace {
// A full round of the shirt numbers: after this many steps every number has
// been tried, so a squad that wears them all cannot hold the search for ever.
constexpr int number_tries = highest_shirt_number - lowest_shirt_number + 1;
constexpr int star_count_for_rule = 3;

const std::u16string& name_key(const t_player& player) {
  return player.surname.empty() ? player.name : player.surname;
}

bool number_worn_by_team_mate(const t_player& player, const TList<t_player>& squad) {
  for (const auto& mate : squad) {
    // Compared by address, so his own entry in the squad never counts as a clash.
    if (mate && mate.get() != &player && mate->number == player.number) return true;
  }
  return false;
}
}  // namespace

int t_player::compare(const t_player& other) const {
  if (goals != other.goals) return goals > other.goals ? -1 : 1;
  return text_order(name_key(*this), name_key(other));
}

void t_player::decrease_number() { change_number(-1); }

void t_player::increase_number() { change_number(+1); }

void t_player::change_number(int step) {
  const auto own_team = team.lock();
  for (int tries = 0; tries < number_tries; ++tries) {
    number = rotate(number, lowest_shirt_number, highest_shirt_number, step);
    // Without a team or squad the first step is accepted. When every number is worn, a full round
    // of single steps ends on the number he started with.
    if (!own_team || !own_team->players || !number_worn_by_team_mate(*this, *own_team->players)) {
      return;
    }
  }
}

void t_player::update_price() {
  // The mask drops the star bit: a skill of 13 is level 5 with a star and adds 5.
  price = (passing & skill_level_mask) + (shooting & skill_level_mask) +
          (heading & skill_level_mask) + (tackling & skill_level_mask) +
          (ball_control & skill_level_mask) + (speed & skill_level_mask) +
          (finishing & skill_level_mask);
}

int t_player::three_at_least() const {
  int stars = 0;
  for (int skill : {passing, shooting, heading, tackling, ball_control, speed, finishing}) {
    if (skill & skill_star) ++stars;
  }
  return stars >= star_count_for_rule ? 1 : 0;
}
