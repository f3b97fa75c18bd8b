#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/skills.h"
#include "core/team_file.h"
#include "core/team_file_checks.h"
#include "core/team_file_format.h"
#include "core/team_file_layout.h"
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
constexpr int detail_lines = 8;  // Country to Stadium
static_assert(detail_lines + block_lines_before_kits + kit_rows + lines_between_kits_and_players == fixed_lines);

int number_at(const std::u16string& line, int column, int digits) { return ToInt(Trim(Mid(line, column, digits))); }
std::u16string text_from(const std::u16string& line, int column) { return Trim(Mid(line, column)); }

// A skill cell: the level digit, plus the star bit when "*" follows it.
int skill_at(const std::u16string& line, int column) {
  const int level = ToInt(Mid(line, column, 1));
  return Mid(line, column + 1, 1) == std::u16string(1, star_mark) ? level + skill_star : level;
}

// The lines of one block, taken in order by position.
class block_lines {
 public:
  block_lines(const layout& file, int header) : file_(file), next_(header + 1) {}
  std::u16string next() { return file_.text(next_++); }
  void skip(int count) { next_ += count; }

 private:
  const layout& file_;
  int next_;
};

void read_kits(block_lines& in, t_team& team) {
  team.kit_count = 0;
  team.kits = CreateList<t_kit>();
  for (int row = 0; row < kit_rows; ++row) {
    const std::u16string line = in.next();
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

}  // namespace

namespace team_file {

// Lines 2 on of the block. They are taken by position, so a '#' inside them
// is plain text.
void read_block(const layout& file, const block_span& block, t_team& team) {
  block_lines in(file, block.header);
  team.country = Mid(in.next(), value_column, number_digits);
  team.national = 0;
  for (std::u16string_view code : confederation_codes) {
    if (team.country == code) team.national = 1;
  }
  team.name = text_from(in.next(), value_column);
  team.tactics = number_at(in.next(), value_column, small_number_digits);
  team.division = number_at(in.next(), value_column, division_digits);
  team.coach_name = text_from(in.next(), value_column);
  in.skip(1);  // CoachType
  team.city = text_from(in.next(), value_column);
  team.stadium = text_from(in.next(), value_column);
  in.skip(block_lines_before_kits);
  read_kits(in, team);
  in.skip(lines_between_kits_and_players);
  team.players = CreateList<t_player>();
  team.player_count = 0;
  for (std::u16string line = in.next(); !line.empty(); line = in.next()) read_player(line, *team.new_player());
}

bool read_team(const layout& file, t_team& team) {
  const std::vector<block_span> blocks = file.blocks_of(team.number);
  // A later block of the number is read again and replaces the earlier ones
  // wholly, so the last one alone decides.
  if (blocks.empty()) return false;
  read_block(file, blocks.back(), team);
  return true;
}

}  // namespace team_file

namespace {

// The team's block read from its file: false when the file holds none; stops
// the program when the file cannot be read or the team is unfit.
bool find_and_load(t_team& team) {
  const std::u16string path = team_file_path(team.file, team_file_extension);
  const std::u16string refusal = u"Invalid team file: ";
  if (!valid_team_code(team.file)) RuntimeError(refusal + path);
  TStream in = ReadFile(path);
  if (!in) RuntimeError(refusal + path);
  std::vector<std::uint8_t> bytes = ReadAllBytes(in);
  const bool read_whole = !StreamFailed(in);
  CloseFile(in);
  // A file that fails midway would give a team cut short.
  if (!read_whole) RuntimeError(refusal + path);
  if (!read_team(layout(std::move(bytes)), team)) return false;
  if (const std::u16string fault = team_fault(team); !fault.empty()) {
    RuntimeError(refusal + describe_team(team, path, fault));
  }
  return true;
}

}  // namespace

void load_team(t_team& team) { find_and_load(team); }

void load_listed_team(t_team& team) {
  if (find_and_load(team)) return;
  RuntimeError(u"Invalid team file: " +
               describe_team(team, team_file_path(team.file, team_file_extension), u"not in the file"));
}
