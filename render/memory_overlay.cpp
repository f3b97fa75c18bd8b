/*
 * Writes one line of memory figures per call, with memline and memqty carrying the row and the
 * last reading from call to call.
 */
#include "render/memory_overlay.h"

#include "platform/core/memory.h"
#include "platform/core/text.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "render/render_globals.h"

namespace {
constexpr int line_height = 12;
constexpr int first_line_y = 10;
constexpr int label_x = 10;
constexpr int bytes_x = 300;
constexpr int change_x = 500;
}  // namespace

int memory(const std::u16string& label) {
  Flip(-1);
  const int y = line_height * memline + first_line_y;
  const int bytes = GCMemAlloced();
  DrawText(label, label_x, float(y));
  DrawText(Str(bytes), bytes_x, float(y));
  DrawText(Str(int(static_cast<long long>(bytes) - memqty)), change_x, float(y));
  // Read again after drawing, so that memory taken by this line is not counted in the next one's
  // change.
  memqty = GCMemAlloced();
  Flip(-1);
  memline += 1;
  return 0;
}
