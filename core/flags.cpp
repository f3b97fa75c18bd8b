#include "core/flags.h"

#include "core/globals.h"
#include "core/toolkit/loaders.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

std::array<std::u16string, flags_table_size> flags_table;
array2<int, role_count, 2> subs_rules{};

namespace {
constexpr int code_length = 3;
constexpr int carriage_return = 13;
constexpr int formation_rows = 11;
constexpr int no_row = 0;
constexpr int last_resort_row = 1;

// The first formation row whose player has the role, no_row when none has.
int row_with_role(int side, int role) {
  const auto& own_team = team[side];
  if (!own_team || own_team->tactics < 0 || own_team->tactics >= tactic_count) return no_row;
  const auto& rows = tactics_list[own_team->tactics];
  for (int row = 1; row <= formation_rows; ++row) {
    const int slot = rows[row];
    if (slot < 0 || slot >= player_slots) continue;
    const auto& member = player[side][slot];
    if (member && member->role == role) return row;
  }
  return no_row;
}
}  // namespace

void load_flags_table() {
  const TStream in = ReadFile(std::string(flags_table_path));
  if (!in) RuntimeError(std::string(flags_table_missing_message));
  // A record is read whole before the end is tested, so a last record without
  // its line end still counts; a lone CR as line end takes the next byte with
  // it. Records beyond the table's last entry are not read.
  for (int i = 0; i < flags_table_size; ++i) {
    std::u16string& code = flags_table[i];
    code.clear();
    for (int k = 0; k < code_length; ++k) code.push_back(char16_t(ReadByte(in)));
    if (ReadByte(in) == carriage_return) ReadByte(in);
    if (Eof(in)) break;
  }
  CloseFile(in);
}

std::u16string small_flag_file(const std::u16string& country) { return Lower(country) + u".png"; }

bool has_small_flag(const std::u16string& country) {
  return FileType(std::u16string(small_flags_folder) + u"/" + small_flag_file(country)) == file_type_regular;
}

int easy_subs(int side, int role) {
  if (side < 0 || side >= side_count) return last_resort_row;
  int row = row_with_role(side, role);
  if (row == no_row && role >= 0 && role < role_count) {
    row = row_with_role(side, subs_rules[role][0]);
    if (row == no_row) row = row_with_role(side, subs_rules[role][1]);
  }
  return row == no_row ? last_resort_row : row;
}
