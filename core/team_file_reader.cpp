#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/flags.h"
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

// The names the players header gives the skills' columns, in skill_fields'
// order.
constexpr std::array<std::u16string_view, skill_count> skill_names = {u"PA", u"SH", u"HE", u"TA", u"BC", u"SP", u"FI"};

std::u16string player_named(const t_player& player) { return u"player " + Str(player.number) + u": "; }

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

// A skill cell: the level digit, plus the star bit when "*" follows it. A
// level above 7 is refused: the record would hold it as a lower level with
// a star, and the file would get that back.
std::u16string read_skills(const std::u16string& line, t_player& player) {
  std::u16string fault;
  int column = first_skill_column;
  for (std::size_t i = 0; i < skill_fields.size(); ++i, column += skill_cell_width) {
    const int level = ToInt(Mid(line, column, 1));
    const bool star = Mid(line, column + 1, 1) == std::u16string(1, star_mark);
    player.*skill_fields[i] = star ? level + skill_star : level;
    if (level > skill_level_mask && fault.empty()) fault = std::u16string(skill_names[i]) + u" level " + Str(level);
  }
  return fault;
}

std::u16string read_player(const std::u16string& line, t_player& player) {
  player.number = number_at(line, number_column, number_digits);
  player.name = Trim(Mid(line, name_column, name_width));
  player.surname = Trim(Mid(line, surname_column, surname_width));
  player.nationality = Trim(Mid(line, nationality_column, nationality_letters));
  player.role = number_at(line, role_column, small_number_digits);
  const int hair_code = number_at(line, hair_code_column, hair_code_digits);
  player.hair_type = hair_type(hair_code);
  player.hair_color = number_at(line, hair_colour_column, small_number_digits);
  player.skin = number_at(line, skin_column, small_number_digits);
  player.price = number_at(line, price_column, small_number_digits);
  std::u16string fault = read_skills(line, player);
  player.goals = 0;
  player.face_frame = 0;
  order_skills(player);
  // The save would write another code, and zeros for a goalkeeper's skills.
  const bool known_hair = std::find(hair_cut_table.begin(), hair_cut_table.end(), hair_code) != hair_cut_table.end();
  if (fault.empty() && !known_hair) fault = u"hair code " + Str(hair_code);
  const bool skilled =
      std::any_of(skill_fields.begin(), skill_fields.end(), [&](int t_player::*skill) { return player.*skill != 0; });
  if (fault.empty() && player.role == goalkeeper_role && skilled) fault = u"a goalkeeper with skills";
  return fault.empty() ? fault : player_named(player) + fault;
}

// A '#' in a line after the header: the first one.
std::u16string hash_fault(const layout& file, const block_span& block) {
  for (int line = block.header + 1; line < block.resume; ++line) {
    if (file.line(line).hash >= 0) return u"\"#\" in line " + Str(line + 1);
  }
  return {};
}

}  // namespace

namespace team_file {

// Lines 2 on of the block, taken by position whatever they hold.
std::u16string read_block(const layout& file, const block_span& block, t_team& team) {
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
  std::u16string fault = hash_fault(file, block);
  for (std::u16string line = in.next(); !line.empty(); line = in.next()) {
    std::u16string player_fault = read_player(line, *team.new_player());
    if (fault.empty()) fault = std::move(player_fault);
  }
  return fault;
}

bool read_team(const layout& file, t_team& team, std::u16string& fault) {
  const std::vector<block_span>& blocks = file.blocks_of(team.number);
  // A later block of the number is read again and replaces the earlier ones
  // wholly, so the last one alone decides.
  if (blocks.empty()) return false;
  fault = read_block(file, blocks.back(), team);
  return true;
}

std::vector<listed_team> list_teams(const layout& file) {
  // The lines that some team's block takes in, past its header.
  std::vector<int> covering(std::size_t(file.line_count()) + 1, 0);
  for (int number : file.header_numbers()) {
    for (const block_span& block : file.blocks_of(number)) {
      ++covering[std::size_t(block.header) + 1];
      --covering[std::size_t(block.resume)];
    }
  }
  for (std::size_t line = 1; line < covering.size(); ++line) covering[line] += covering[line - 1];
  std::vector<std::pair<int, listed_team>> found;
  for (int number : file.header_numbers()) {
    const block_span& block = file.blocks_of(number).back();
    // A '#' in another team's block that opens no team the reader takes is
    // a mark in that team's text, not a team of its own.
    if (covering[std::size_t(block.header)] > 0 && !block_loads(file, block)) continue;
    block_lines in(file, block.header);
    listed_team team{number, {}, 0};
    in.skip(1);  // Country
    team.name = Mid(in.next(), value_column);
    in.skip(1);  // Tactics
    team.division = number_at(in.next(), value_column, division_digits);
    found.emplace_back(block.header, std::move(team));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<listed_team> teams;
  for (auto& [header, team] : found) teams.push_back(std::move(team));
  return teams;
}

bool block_loads(const layout& file, const block_span& block) {
  const auto team = std::make_shared<t_team>();
  return read_block(file, block, *team).empty() && team_fault(*team).empty();
}

}  // namespace team_file

namespace {

// The team's block read from its file: false when the file holds none; stops
// the program when the file cannot be read or the team is unfit.
bool find_and_load(t_team& team) {
  const std::u16string path = team_file_path(team.file, team_file_extension);
  const std::u16string refusal = u"Invalid team file: ";
  if (!valid_team_code(team.file)) RuntimeError(refusal + path);
  platform::whole_file file = platform::read_whole_file(path, most_team_file_bytes);
  // A file that fails midway would give a team cut short.
  if (file.refusal == platform::read_refusal::missing || file.refusal == platform::read_refusal::failed) {
    RuntimeError(refusal + path);
  }
  if (file.refusal != platform::read_refusal::none) {
    RuntimeError(refusal + path + u": " + platform::from_utf8(platform::describe(file.refusal, most_team_file_bytes)));
  }
  std::u16string fault;
  if (!read_team(layout(std::move(file.bytes)), team, fault)) return false;
  if (fault.empty()) fault = team_fault(team);
  if (!fault.empty()) RuntimeError(refusal + describe_team(team, path, fault));
  return true;
}

}  // namespace

void load_team(t_team& team) { find_and_load(team); }

void load_listed_team(t_team& team) {
  const std::u16string path = team_file_path(team.file, team_file_extension);
  if (!find_and_load(team)) RuntimeError(u"Invalid team file: " + describe_team(team, path, u"not in the file"));
  // The team sheets show it: one without it would stop the game there.
  if (!has_small_flag(team.country)) {
    RuntimeError(u"Invalid team file: " + describe_team(team, path, u"no flag for country \"" + team.country + u"\""));
  }
}
