/*
 * Tests a team's values and counts against the ranges the game can index and words the first fault
 * found. team_fault goes from the team's own fields to the sizes of its lists, then through the
 * kits and the players, and returns at once on a fault, so later ones stay unreported until it is
 * gone. describe_team puts the file, number and name in front of such a text.
 */
#include "core/team_file_checks.h"

#include "core/globals.h"
#include "core/skills.h"
#include "core/team_file.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/utility_module.h"
#include "platform/core/text.h"

namespace {

// count is exclusive: with a count of 7, the values 0 to 6 pass.
bool outside(int value, int count) { return value < 0 || value >= count; }

std::u16string kit_fault(const t_kit& kit) {
  if (outside(kit.type, kit_style_count)) return u"kit style " + Str(kit.type);
  for (int colour : {kit.first, kit.second, kit.shorts, kit.socks}) {
    if (outside(colour, kit_colour_count)) return u"kit colour " + Str(colour);
  }
  return {};
}

// A value of a skill: a level 0..7, plus the star bit.
constexpr int skill_values = skill_star + skill_level_mask + 1;

std::u16string player_fault(const t_player& player) {
  if (player.number < lowest_shirt_number || player.number > highest_shirt_number) {
    return u"shirt number " + Str(player.number);
  }
  // The shirt number is checked first because the texts below use it to name the player.
  const std::u16string who = u"player " + Str(player.number) + u": ";
  if (outside(player.role, role_count)) return who + u"role " + Str(player.role);
  if (outside(player.hair_type, hair_cut_count)) return who + u"hair " + Str(player.hair_type);
  if (outside(player.hair_color, hair_colours)) return who + u"hair colour " + Str(player.hair_color);
  if (outside(player.skin, skin_tones)) return who + u"skin " + Str(player.skin);
  if (outside(player.price, price_steps)) return who + u"price " + Str(player.price);
  // The table of member pointers leads through all seven skills. The highest value that passes is
  // level 7 with the star bit set.
  for (int t_player::*skill : skill_fields) {
    if (outside(player.*skill, skill_values)) return who + u"skill " + Str(player.*skill);
  }
  return {};
}

}  // namespace

std::u16string team_fault(const t_team& team) {
  if (!valid_country_code(team.country)) return u"country code \"" + team.country + u"\"";
  if (outside(team.tactics, tactic_count)) return u"tactic " + Str(team.tactics);
  // A missing list counts as 0 and so fails the minimum, as it does for the kits below. The loops
  // further down can therefore dereference both lists without a test of their own.
  const int players = team.players ? team.players->count() : 0;
  if (players < fewest_players || players > most_players) return Str(players) + u" players";
  const int kits = team.kits ? team.kits->count() : 0;
  if (kits < fewest_kits || kits > kit_slots) return Str(kits) + u" kits";
  for (const auto& kit : *team.kits) {
    if (auto fault = kit_fault(*kit); !fault.empty()) return fault;
  }
  for (const auto& player : *team.players) {
    if (auto fault = player_fault(*player); !fault.empty()) return fault;
  }
  return {};
}

std::u16string describe_team(const t_team& team, const std::u16string& file, const std::u16string& fault) {
  return file + u", team " + Str(team.number) + u" \"" + team.name + u"\": " + fault;
}
