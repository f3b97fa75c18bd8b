#include "core/team_table.h"

#include <string_view>

#include "core/lexicon/dictionary.h"
#include "core/lexicon/unicode_lines.h"
#include "core/team_file.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

std::array<std::u16string, team_table_size> nations;
std::array<std::u16string, tactic_count> tactics_name;
std::array<std::u16string, role_count> player_type;
std::array<std::u16string, pitch_type_names> pitch_type;
std::array<std::u16string, month_count> month_name;

namespace {

constexpr char16_t table_file_stem[] = u"littleendian::data/tables/team_tab.";
constexpr int byte_order_mark_bytes = 2;
constexpr char16_t group_mark = u'>';
constexpr char16_t carriage_return = u'\r';
constexpr char16_t line_feed = u'\n';
constexpr int group_lines = 7;  // the eighth ends the table
constexpr int before_first_group = -1;
constexpr int last_slot = team_table_size - 1;
constexpr int name_units = 18;
constexpr char16_t team_file_extension[] = u".zvt";
constexpr int regular_file = 1;

// Reads the rest of a line up to and including its LF, or to the end.
void skip_line(const TStream& in) {
  while (!Eof(in) && ReadShort(in) != line_feed) {
  }
}

// The three units of an entry's code and its separator, read after the
// first unit; false when the line ends among them.
bool read_code(const TStream& in, char16_t first, std::u16string& code) {
  code.assign(1, first);
  for (int i = 0; i < 3; ++i) {
    if (Eof(in)) return false;
    const char16_t unit = char16_t(ReadShort(in));
    if (unit == line_feed) return false;
    if (i < 2) code.push_back(unit);
  }
  return true;
}

constexpr std::array<std::u16string_view, 8> numbered_tactics = {u"4-4-2", u"5-4-1", u"4-5-1", u"5-3-2",
                                                                  u"3-5-2", u"4-3-3", u"4-2-4", u"3-4-3"};
constexpr int sweeper_tactic = 8;
constexpr std::u16string_view tactic_9 = u"5-2-3";
constexpr int attack_tactic = 10;
constexpr int defend_tactic = 11;
constexpr int first_user_tactic = 12;
// Where each name table starts in the dictionary.
constexpr int first_month_term = 10;
constexpr int first_pitch_term = 81;
constexpr int pitch_types = 9;  // 0..8; slot pitch_random names the random choice
constexpr int first_role_term = 188;

t_dictionary& terms() {
  if (!dictionary) dictionary = std::make_shared<t_dictionary>();
  return *dictionary;
}

}  // namespace

int load_team_table() {
  const std::u16string number = Str(settings ? settings->language : 0);
  TStream in = ReadStream(table_file_stem + number, most_team_table_bytes);
  if (!in) RuntimeError(u"Invalid file: team_tab" + number + u"!");
  SeekStream(in, byte_order_mark_bytes);
  int group = before_first_group;
  int slot = 1;
  while (!Eof(in)) {
    const char16_t c = char16_t(ReadShort(in));
    if (c == group_mark) {
      if (++group == group_lines) break;
      skip_line(in);
    } else if (c == carriage_return) {
      ReadShort(in);  // the LF of a blank line
    } else if (c == line_feed) {
      // A blank line of a table saved with bare LF line ends; read as an
      // entry it would swallow the start of the next nation's line.
    } else {
      std::u16string code;
      if (!read_code(in, c, code)) continue;  // too short to be an entry
      const std::u16string rest = read_uline(in);
      code = Lower(code);
      if (!valid_team_code(code)) continue;
      auto& entry = team_tab[std::size_t(slot)];
      if (!entry) entry = std::make_shared<t_file>();
      entry->code = code;
      entry->group = group;
      nations[std::size_t(slot)] = Trim(Left(rest, name_units));
      if (++slot > last_slot) break;
    }
  }
  CloseFile(in);
  mark_present_team_files();
  return 0;
}

void mark_present_team_files() {
  for (int i = 1; i <= last_slot; ++i) {
    auto& entry = team_tab[std::size_t(i)];
    if (entry && valid_team_code(entry->code)) {
      entry->present = FileType(team_file_path(entry->code, team_file_extension)) == regular_file ? 1 : 0;
    }
  }
}

int ext2index(const std::u16string& code) {
  for (int i = 1; i <= last_slot; ++i) {
    const auto& entry = team_tab[std::size_t(i)];
    if (entry && entry->code == code) return i;
  }
  return 0;
}

int set_tactics_names() {
  t_dictionary& d = terms();
  for (std::size_t i = 0; i < numbered_tactics.size(); ++i) tactics_name[i] = numbered_tactics[i];
  tactics_name[sweeper_tactic] = d.term_tactic_sweeper;
  tactics_name[sweeper_tactic + 1] = tactic_9;
  tactics_name[attack_tactic] = d.term_tactic_attack;
  tactics_name[defend_tactic] = d.term_tactic_defend;
  for (int i = first_user_tactic; i < tactic_count; ++i) {
    tactics_name[std::size_t(i)] = d.term_tactic_user + u" " + Str(i - first_user_tactic + 1);
  }
  return 0;
}

int set_player_types() {
  t_dictionary& d = terms();
  for (int i = 0; i < role_count; ++i) player_type[std::size_t(i)] = dictionary_term(d, first_role_term + i);
  return 0;
}

int set_pitch_types() {
  t_dictionary& d = terms();
  for (int i = 0; i < pitch_types; ++i) pitch_type[std::size_t(i)] = dictionary_term(d, first_pitch_term + i);
  pitch_type[pitch_random] = d.term_random;
  return 0;
}

int set_months_names() {
  t_dictionary& d = terms();
  for (int i = 0; i < month_count; ++i) month_name[std::size_t(i)] = dictionary_term(d, first_month_term + i);
  return 0;
}
