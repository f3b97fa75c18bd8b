/*
 * Orders teams for a league table and keeps the squad and kit lists in step with their counts. A
 * list is created at the first addition, and a count changes only when an entry is really added or
 * removed, so changes should go through these methods.
 */
#include "core/team.h"

int t_team::compare(const t_team& other) const {
  if (points != other.points) return other.points - points;
  const int difference = goals_for - goals_against;
  const int other_difference = other.goals_for - other.goals_against;
  if (difference != other_difference) return other_difference - difference;
  if (goals_for != other.goals_for) return other.goals_for - goals_for;
  return text_order(name, other.name);
}

std::shared_ptr<t_player> t_team::new_player() {
  if (!players) players = CreateList<t_player>();
  auto player = std::make_shared<t_player>();
  // A weak link back: the team's list already owns the player, and two owning links would keep
  // both alive.
  player->team = weak_from_this();
  players->add_last(player);
  ++player_count;
  return player;
}

void t_team::delete_player(const std::shared_ptr<t_player>& player) {
  if (players && players->remove(player)) --player_count;
}

std::shared_ptr<t_kit> t_team::new_kit() {
  if (!kits) kits = CreateList<t_kit>();
  auto kit = std::make_shared<t_kit>();
  kits->add_last(kit);
  ++kit_count;
  return kit;
}

void t_team::delete_kit() {
  if (!kits || kits->empty()) return;
  kits->remove(kits->last());
  --kit_count;
}
