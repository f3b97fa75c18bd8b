/*
 * Reads one language's key names into the shared keycode slots, one line per slot, so a line's
 * place alone decides its key code. Records already in the table are overwritten in place, so
 * pointers to them survive a change of language.
 */
#include "core/lexicon/keycodes.h"

#include "core/lexicon/unicode_lines.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

std::array<std::shared_ptr<t_keycode>, keycode_slots> keycode;

namespace {
constexpr char16_t keycode_file_stem[] = u"keycodes/keycodes.";
constexpr char16_t little_endian_prefix[] = u"littleendian::";
constexpr int byte_order_mark_bytes = 2;
// Positions count from 1: 15 units from position 6 end at 20.
constexpr int name_start = 6;
constexpr int name_units = 15;
constexpr int assignable_position = 22;
}  // namespace

int load_keycodes(int language) {
  // Kept without the byte-order prefix, so that the error message shows the plain path.
  const std::u16string path = keycode_file_stem + Str(language);
  TStream in = ReadFile(little_endian_prefix + path, most_keycodes_file_bytes);
  if (!in) RuntimeError(u"Invalid file: " + path);
  SeekStream(in, byte_order_mark_bytes);
  read_uline(in);  // the header line
  for (auto& slot : keycode) {
    const std::u16string line = read_uline(in);
    // Start-up fills every slot; one left empty gets its record here rather
    // than failing the control screen.
    if (!slot) slot = std::make_shared<t_keycode>();
    slot->name = Trim(Mid(line, name_start, name_units));
    slot->assignable = Mid(line, assignable_position, 1) == u"1" ? 1 : 0;
  }
  CloseFile(in);
  return 0;
}
