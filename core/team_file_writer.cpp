#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/safe_save.h"
#include "core/skills.h"
#include "core/team_file.h"
#include "core/team_file_checks.h"
#include "core/team_file_format.h"
#include "core/team_file_layout.h"
#include "core/team_file_rewrite.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

using namespace team_file;

namespace {

constexpr char16_t team_file_extension[] = u".zvt";
constexpr char16_t copy_extension[] = u".zv0";
constexpr int change_1_kits = 4;  // the Change1 row holds the fourth kit
constexpr int change_2_kits = 5;
constexpr int counter_digits = 2;

// Left-aligned in a field of width characters, cut when longer.
std::u16string padded(const std::u16string& text, int width) {
  std::u16string field = Left(text, width);
  field.resize(std::size_t(width), u' ');
  return field;
}
std::u16string padded(int value, int width) { return padded(Str(value), width); }

std::u16string kit_row(std::u16string_view label, const t_kit& kit) {
  std::u16string row(label);
  for (int value : {kit.type, kit.first, kit.second, kit.shorts, kit.socks}) row += padded(value, kit_field_width);
  return row;
}

std::u16string skill_cell(int value) {
  if (value < skill_star) return padded(value, skill_cell_width);
  return padded(Str(value - skill_star) + star_mark, skill_cell_width);
}

// The player's number in the squad as two digits: 01, 02, ...; from 100 on its last two.
std::u16string counter(int n) {
  std::u16string digits = Str(n);
  if (int(digits.size()) < counter_digits) return std::u16string(counter_digits - digits.size(), u'0') + digits;
  return Right(digits, counter_digits);
}

void clear_goalkeeper_skills(t_team& team) {
  for (const auto& player : *team.players) {
    if (player->role != goalkeeper_role) continue;
    for (int t_player::*skill : skill_fields) (*player).*skill = 0;
  }
}

std::u16string player_line(int n, const t_player& player) {
  std::u16string line = padded(counter(n) + u":", counter_width);
  line += padded(player.number, number_width);
  line += padded(player.name, name_width);
  line += padded(player.surname, surname_width);
  line += padded(player.nationality, nationality_width);
  line += padded(player.role, small_field_width);
  line += padded(hair_cut[std::size_t(player.hair_type)], small_field_width);
  line += padded(player.hair_color, small_field_width);
  line += padded(player.skin, small_field_width);
  line += padded(player.price, small_field_width);
  for (int t_player::*skill : skill_fields) line += skill_cell(player.*skill);
  return line;
}

// Lines 2 on of the team's block, from the record, and the empty line that
// ends its squad.
std::string block_text(const t_team& team) {
  std::string text;
  const auto line = [&text](std::u16string_view content) { text += platform::to_latin1(content) + "\r\n"; };
  line(std::u16string(country_label) + team.country);
  line(std::u16string(name_label) + team.name);
  line(std::u16string(tactics_label) + Str(team.tactics));
  line(std::u16string(division_label) + Str(team.division));
  line(std::u16string(coach_name_label) + team.coach_name);
  line(coach_type_line);
  line(std::u16string(city_label) + team.city);
  line(std::u16string(stadium_label) + team.stadium);
  line(stadium_id_line);
  line(u"");
  line(kits_header);
  const int kits = team.kits->count();
  for (int row = 0; row < kit_rows; ++row) {
    const bool filled = row < fewest_kits || (row == change_1_kits - 1 && kits >= change_1_kits) ||
                        (row == change_2_kits - 1 && kits == change_2_kits);
    const std::u16string_view label = kit_labels[std::size_t(row)];
    line(filled ? kit_row(label, *team.kits->value_at(row)) : std::u16string(label));
  }
  for (std::u16string_view goalkeeper_kit : goalkeeper_kit_lines) line(goalkeeper_kit);
  line(u"");
  line(players_header);
  int n = 0;
  for (const auto& player : *team.players) line(player_line(++n, *player));
  line(u"");
  return text;
}

// A character that would change the file's structure where it stands: a
// '#' opens a header for every other reader, the line ends and the NUL end
// a line, a CR is dropped on reading; and units above 255 have no byte.
bool fits_the_file(const std::u16string& text) {
  return std::none_of(text.begin(), text.end(), [](char16_t c) {
    return c == header_mark || c == u'\n' || c == u'\r' || c == 0 || c > 255;
  });
}

// Empty when every text of the record can be written as it stands.
std::u16string text_fault(const t_team& team) {
  for (const std::u16string* text : {&team.country, &team.name, &team.coach_name, &team.city, &team.stadium}) {
    if (!fits_the_file(*text)) return u"\"" + *text + u"\" cannot be written";
  }
  for (const auto& player : *team.players) {
    for (const std::u16string* text : {&player->name, &player->surname, &player->nationality}) {
      if (!fits_the_file(*text)) return u"player " + Str(player->number) + u": \"" + *text + u"\" cannot be written";
    }
  }
  return {};
}

}  // namespace

void save_team(t_team& team) {
  const std::u16string code = Lower(team.file);
  const std::u16string copy_path = team_file_path(code, copy_extension);
  const std::u16string target = team_file_path(code, team_file_extension);
  const std::u16string cannot_read = u"Function save_team: cannot access file team." + team.file + copy_extension;
  const std::u16string cannot_save = u"Function save_team:  cannot save file team_" + team.file + team_file_extension;
  if (!valid_team_code(code)) RuntimeError(cannot_read);
  // A record the reader would refuse is not written: the file stays loadable.
  std::u16string fault = team_fault(team);
  if (fault.empty()) fault = text_fault(team);
  if (!fault.empty()) RuntimeError(cannot_save + u": " + describe_team(team, target, fault));
  platform::whole_file copy = platform::read_whole_file(copy_path, most_team_file_bytes);
  // Half a copy would lose the teams after the failure.
  if (copy.refusal == platform::read_refusal::failed) RuntimeError(cannot_save);
  if (copy.refusal != platform::read_refusal::none) RuntimeError(cannot_read);
  clear_goalkeeper_skills(team);
  const std::string rebuilt = rewrite_team_file(layout(std::move(copy.bytes)), team.number, block_text(team));
  const bool saved = save_through_temporary(
      target, [&](const TStream& out) { return WriteBytes(out, rebuilt.data(), int(rebuilt.size())); });
  if (!saved) RuntimeError(cannot_save);
}
