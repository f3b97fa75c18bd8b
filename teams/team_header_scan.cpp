#include "teams/team_header_scan.h"

#include "core/team_file.h"
#include "core/team_file_format.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

namespace {

constexpr const char* unreadable_message = "Invalid team file!";
constexpr char16_t team_file_extension[] = u".zvt";
// Read as the team-file reader reads them, so that every screen lists a
// team under the number and division it loads with.
constexpr int number_digits = team_file::number_digits;

}  // namespace

std::vector<team_header> scan_team_headers(const std::u16string& code) {
  if (!valid_team_code(code)) RuntimeError(std::string(unreadable_message));
  const TStream in = ReadFile(team_file_path(code, team_file_extension));
  if (!in) RuntimeError(std::string(unreadable_message));
  std::vector<team_header> headers;
  while (!Eof(in)) {
    if (ReadByte(in) != team_file::header_mark) continue;
    team_header header;
    header.number = ToInt(Mid(ReadLine(in), team_file::header_number_start, number_digits));
    ReadLine(in);  // country
    header.name = Mid(ReadLine(in), team_file::value_column);
    ReadLine(in);  // tactics
    header.division = ToInt(Mid(ReadLine(in), team_file::value_column, team_file::division_digits));
    headers.push_back(std::move(header));
  }
  CloseFile(in);
  return headers;
}
