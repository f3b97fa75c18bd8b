/*
 * Works out the order of a player's skill letters and looks up hair indices. order_skills copies
 * the base letters of the role, fills the shared array skill through level_of and sorts the two
 * side by side, so each sorted player overwrites the levels of the one before. hair_type searches
 * hair_cut, which has to be filled before its answers mean anything.
 */
#include "core/skills.h"

#include <string_view>
#include <utility>

std::array<int, skill_count> skill{};
std::array<int, hair_cut_count> hair_cut{};

namespace {

// The letters of each role, strongest skills for the role first; the
// goalkeeper has none.
constexpr std::array<std::u16string_view, role_count> base_order = {
    u"", u"TSPVHCF", u"TSPVHCF", u"THPSVCF", u"CSPTHFV", u"CSPTHFV", u"PTCHVSF", u"HFSVCPT"};

int level_of(const t_player& player, char16_t letter) {
  switch (letter) {
    case u'P': return player.passing & skill_level_mask;
    case u'V': return player.shooting & skill_level_mask;
    case u'H': return player.heading & skill_level_mask;
    case u'T': return player.tackling & skill_level_mask;
    case u'C': return player.ball_control & skill_level_mask;
    case u'S': return player.speed & skill_level_mask;
    case u'F': return player.finishing & skill_level_mask;
    default: return 0;
  }
}
}  // namespace

void order_skills(t_player& player) {
  if (player.role < 0 || player.role >= role_count || base_order[player.role].empty()) {
    player.skill_order.clear();
    return;
  }
  std::u16string letters(base_order[player.role]);
  for (int i = 0; i < skill_count; ++i) skill[i] = level_of(player, letters[i]);
  // Only a strictly lower level moves down, so equal levels keep their order.
  bool swapped = true;
  // Each swap moves a level and its letter together, so skill[i] stays the level of letters[i].
  // Levels 3, 5, 5 for T, S, P end as S, P, T.
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < skill_count; ++i) {
      if (skill[i] < skill[i + 1]) {
        std::swap(skill[i], skill[i + 1]);
        std::swap(letters[i], letters[i + 1]);
        swapped = true;
      }
    }
  }
  player.skill_order = letters;
}

int hair_type(int code) {
  for (int i = 0; i < hair_cut_count; ++i) {
    if (hair_cut[i] == code) return i;
  }
  return 0;
}
