#include "core/safe_save.h"
#include "core/skills.h"
#include "core/team_file.h"
#include "core/team_file_checks.h"
#include "core/team_file_format.h"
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
constexpr char16_t line_feed = u'\n';
constexpr char16_t line_end_nul = 0;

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

std::u16string player_line(int n, t_player& player) {
  if (player.role == 0) {
    player.passing = player.shooting = player.heading = player.tackling = 0;
    player.ball_control = player.speed = player.finishing = 0;
  }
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
  for (int value : {player.passing, player.shooting, player.heading, player.tackling, player.ball_control,
                    player.speed, player.finishing}) {
    line += skill_cell(value);
  }
  return line;
}

bool write_line(const TStream& out, std::u16string_view line) { return WriteLine(out, std::u16string(line)); }

// Lines 2 on of the team's block, from the record, and two empty lines.
bool write_block(const TStream& out, t_team& team) {
  bool ok = write_line(out, std::u16string(country_label) + team.country);
  ok = write_line(out, std::u16string(name_label) + team.name) && ok;
  ok = write_line(out, std::u16string(tactics_label) + Str(team.tactics)) && ok;
  ok = write_line(out, std::u16string(division_label) + Str(team.division)) && ok;
  ok = write_line(out, std::u16string(coach_name_label) + team.coach_name) && ok;
  ok = write_line(out, coach_type_line) && ok;
  ok = write_line(out, std::u16string(city_label) + team.city) && ok;
  ok = write_line(out, std::u16string(stadium_label) + team.stadium) && ok;
  ok = write_line(out, stadium_id_line) && ok;
  ok = write_line(out, u"") && ok;
  ok = write_line(out, kits_header) && ok;
  const int kits = team.kits->count();
  for (int row = 0; row < kit_rows; ++row) {
    const bool filled = row < fewest_kits || (row == change_1_kits - 1 && kits >= change_1_kits) ||
                        (row == change_2_kits - 1 && kits == change_2_kits);
    const std::u16string_view label = kit_labels[std::size_t(row)];
    ok = write_line(out, filled ? kit_row(label, *team.kits->value_at(row)) : std::u16string(label)) && ok;
  }
  for (std::u16string_view line : goalkeeper_kit_lines) ok = write_line(out, line) && ok;
  ok = write_line(out, u"") && ok;
  ok = write_line(out, players_header) && ok;
  int n = 0;
  for (const auto& player : *team.players) ok = write_line(out, player_line(++n, *player)) && ok;
  ok = write_line(out, u"") && ok;
  return write_line(out, u"") && ok;
}

bool header_names(const std::u16string& rest, int number) {
  return ToInt(Mid(rest, header_number_start, number_digits)) == number;
}

// Drops the old block: everything up to the next '#' that starts a line (a
// '#' inside one of its fields, which a hand-made file may hold, must not end
// the old block early). Returns whether such a header was found; its '#' has
// been read.
bool skip_old_block(const TStream& in) {
  bool line_start = true;
  while (!Eof(in)) {
    const int b = ReadByte(in);
    if (b == header_mark && line_start) return true;
    line_start = b == line_feed || b == line_end_nul;
  }
  return false;
}

bool rewrite(const TStream& in, const TStream& out, t_team& team) {
  bool ok = true;
  while (!Eof(in)) {
    const int b = ReadByte(in);
    ok = WriteByte(out, b) && ok;
    if (b != header_mark) continue;
    const std::u16string rest = ReadLine(in);
    ok = WriteLine(out, rest) && ok;
    if (!header_names(rest, team.number)) continue;
    ok = write_block(out, team) && ok;
    // The next block's header passes through as it stands, its number unread.
    if (skip_old_block(in)) ok = WriteByte(out, header_mark) && ok;
  }
  return ok;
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
  if (const std::u16string fault = team_fault(team); !fault.empty()) {
    RuntimeError(cannot_save + u": " + describe_team(team, target, fault));
  }
  TStream in = ReadFile(copy_path);
  if (!in) RuntimeError(cannot_read);
  const bool saved = save_through_temporary(target, [&](const TStream& out) { return rewrite(in, out, team); });
  CloseFile(in);
  if (!saved) RuntimeError(cannot_save);
}
