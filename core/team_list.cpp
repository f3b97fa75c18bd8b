/*
 * Keeps the chosen teams in one shared list, keyed by file and number together. Repeated add_team
 * calls for one key take it from absent through computer, player-coach and coach back to absent,
 * each returning the new state. While the list does not exist, the keyed functions change nothing
 * and return control_none.
 */
#include "core/team_list.h"

#include <memory>

TListPtr<t_team> team_list;

namespace {
bool has_key(const t_team& listed, const std::u16string& file, int number) {
  return listed.file == file && listed.number == number;
}
}  // namespace

int inlist_team(const std::u16string& file, int number) {
  if (!team_list) return control_none;
  for (const auto& listed : *team_list) {
    if (listed && has_key(*listed, file, number)) return listed->control;
  }
  return control_none;
}

int add_team(const std::u16string& name, const std::u16string& file, int number) {
  if (!team_list) return control_none;
  if (inlist_team(file, number) > control_none) return delchg_team(file, number);
  auto chosen = std::make_shared<t_team>();
  chosen->name = name;
  chosen->file = file;
  chosen->number = number;
  chosen->control = control_computer;
  chosen->device = no_device;
  team_list->add_last(chosen);
  return control_computer;
}

int delchg_team(const std::u16string& file, int number) {
  if (!team_list) return control_none;
  for (const auto& listed : *team_list) {
    if (!listed || !has_key(*listed, file, number)) continue;
    switch (listed->control) {
      case control_computer:
        listed->control = control_player_coach;
        return control_player_coach;
      case control_player_coach:
        listed->control = control_coach;
        return control_coach;
      case control_coach: {
        const auto leaving = listed;  // the list drops its reference in remove
        team_list->remove(leaving);
        // Returning here keeps the loop from stepping on through the list it has just changed.
        return control_none;
      }
      default:
        // Leaves only the switch: the entry stays as it is and the search goes on.
        break;
    }
  }
  return control_none;
}

void sort_by_names(TList<t_team>& list) {
  // Neighbours change places only when the first name is greater, so equal
  // names never pass each other.
  bool moved = true;
  // Passes repeat until one swaps nothing: C, A, B becomes A, B, C in the first and the second
  // ends it. A null entry is never swapped, so names do not cross it.
  while (moved) {
    moved = false;
    for (int i = 0; i + 1 < list.count(); ++i) {
      const auto first = list.value_at(i);
      const auto next = list.value_at(i + 1);
      if (first && next && text_order(first->name, next->name) > 0) {
        list.swap_elements(i, i + 1);
        moved = true;
      }
    }
  }
}
