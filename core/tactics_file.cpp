#include "core/tactics_file.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"

array3<std::array<int, coordinates>, side_count, formation_places, ball_zones> tactics{};
std::array<std::u16string, tactic_count> tactics_file;

namespace {

constexpr char16_t tactics_folder[] = u"data/tactics/";
constexpr char16_t tactics_extension[] = u".tac";
constexpr int header_bytes = 9;
constexpr int first_outfield_place = 2;
// A cell holds x in its high nibble and y in its low one, in steps of the
// zone grid: x = (h - 7) * 68, y = (2 l - 15) * 40. The values are whole, so
// integer arithmetic gives exactly the products the format defines.
constexpr int nibble_bits = 4;
constexpr int nibble_mask = 15;
constexpr int x_zero = 7;
constexpr int x_step = 68;
constexpr int y_zero = 15;
constexpr int y_half_step = 40;

}  // namespace

int load_tactics(int side) {
  const bool known_side = side >= 0 && side < side_count && team[std::size_t(side)];
  const int tactic = known_side ? team[std::size_t(side)]->tactics : -1;
  if (tactic < 0 || tactic >= tactic_count) RuntimeError("Tactics file not found!");
  TStream in = ReadFile(tactics_folder + tactics_file[std::size_t(tactic)] + tactics_extension);
  if (!in) RuntimeError("Tactics file not found!");
  for (int i = 0; i < header_bytes; ++i) ReadByte(in);
  auto& places = tactics[std::size_t(side)];
  for (int place = first_outfield_place; place < formation_places; ++place) {
    for (auto& target : places[std::size_t(place)]) {
      const int cell = ReadByte(in);
      target[0] = ((cell >> nibble_bits) - x_zero) * x_step;
      target[1] = (2 * (cell & nibble_mask) - y_zero) * y_half_step;
    }
  }
  CloseFile(in);
  return 0;
}
