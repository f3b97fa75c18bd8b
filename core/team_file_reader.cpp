#include <array>
#include <string_view>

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
constexpr std::array<std::u16string_view, 6> confederation_codes = {u"UEF", u"CNC", u"CNM", u"CAF", u"AFC", u"OFC"};
constexpr int block_lines_before_kits = 3;  // StadiumID, the empty line, the kits header
constexpr int lines_between_kits_and_players = 4;  // two goalkeeper kits, the empty line, the players header

int number_at(const std::u16string& line, int column, int digits) { return ToInt(Trim(Mid(line, column, digits))); }
std::u16string text_from(const std::u16string& line, int column) { return Trim(Mid(line, column)); }

// A skill cell: the level digit, plus the star bit when "*" follows it.
int skill_at(const std::u16string& line, int column) {
  const int level = ToInt(Mid(line, column, 1));
  return Mid(line, column + 1, 1) == std::u16string(1, star_mark) ? level + skill_star : level;
}

void skip_lines(const TStream& in, int count) {
  for (int i = 0; i < count; ++i) ReadLine(in);
}

void read_kits(const TStream& in, t_team& team) {
  team.kit_count = 0;
  team.kits = CreateList<t_kit>();
  for (int row = 0; row < kit_rows; ++row) {
    const std::u16string line = ReadLine(in);
    const std::u16string style = Trim(Mid(line, value_column, kit_presence_width));
    if (style.empty()) continue;
    auto kit = team.new_kit();
    kit->type = ToInt(style);
    kit->first = number_at(line, kit_first_column, small_number_digits);
    kit->second = number_at(line, kit_second_column, small_number_digits);
    kit->shorts = number_at(line, kit_shorts_column, small_number_digits);
    kit->socks = number_at(line, kit_socks_column, small_number_digits);
  }
}

void read_player(const std::u16string& line, t_player& player) {
  player.number = number_at(line, number_column, number_digits);
  player.name = Trim(Mid(line, name_column, name_width));
  player.surname = Trim(Mid(line, surname_column, surname_width));
  player.nationality = Trim(Mid(line, nationality_column, nationality_letters));
  player.role = number_at(line, role_column, small_number_digits);
  player.hair_type = hair_type(number_at(line, hair_code_column, hair_code_digits));
  player.hair_color = number_at(line, hair_colour_column, small_number_digits);
  player.skin = number_at(line, skin_column, small_number_digits);
  player.price = number_at(line, price_column, small_number_digits);
  int column = first_skill_column;
  for (int t_player::*skill_field : {&t_player::passing, &t_player::shooting, &t_player::heading, &t_player::tackling,
                                     &t_player::ball_control, &t_player::speed, &t_player::finishing}) {
    player.*skill_field = skill_at(line, column);
    column += skill_cell_width;
  }
  player.goals = 0;
  player.face_frame = 0;
  order_skills(player);
}

// Lines 2 on of the block; the header line has been read. The block's lines
// are taken by position, so a '#' inside them is plain text.
void read_block(const TStream& in, t_team& team) {
  team.country = Mid(ReadLine(in), value_column, number_digits);
  team.national = 0;
  for (std::u16string_view code : confederation_codes) {
    if (team.country == code) team.national = 1;
  }
  team.name = text_from(ReadLine(in), value_column);
  team.tactics = number_at(ReadLine(in), value_column, small_number_digits);
  team.division = number_at(ReadLine(in), value_column, division_digits);
  team.coach_name = text_from(ReadLine(in), value_column);
  skip_lines(in, 1);  // CoachType
  team.city = text_from(ReadLine(in), value_column);
  team.stadium = text_from(ReadLine(in), value_column);
  skip_lines(in, block_lines_before_kits);
  read_kits(in, team);
  skip_lines(in, lines_between_kits_and_players);
  team.players = CreateList<t_player>();
  team.player_count = 0;
  for (std::u16string line = ReadLine(in); !line.empty(); line = ReadLine(in)) read_player(line, *team.new_player());
}

}  // namespace

void load_team(t_team& team) {
  const std::u16string path = team_file_path(team.file, team_file_extension);
  const std::u16string refusal = u"Invalid team file: ";
  if (!valid_team_code(team.file)) RuntimeError(refusal + path);
  TStream in = ReadFile(path);
  if (!in) RuntimeError(refusal + path);
  bool found = false;
  while (!Eof(in)) {
    if (ReadByte(in) != header_mark) continue;
    const std::u16string header = ReadLine(in);
    if (ToInt(Mid(header, header_number_start, number_digits)) != team.number) continue;
    read_block(in, team);
    found = true;
  }
  CloseFile(in);
  if (!found) return;
  if (const std::u16string fault = team_fault(team); !fault.empty()) {
    RuntimeError(refusal + describe_team(team, path, fault));
  }
}
