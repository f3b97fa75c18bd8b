/*
 * Loads the fixtures table into memory, widening each byte to an int.
 */
#include "core/calendars.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"

// Blocks 2 to 24 fill it exactly: 23 * 24 * 25 / 3 = 4600.
std::array<int, calendar_size> calendar{};

namespace {
constexpr char calendars_path[] = "data/calendars/calendars.bin";
}  // namespace

int load_calendars() {
  TStream in = ReadStream(calendars_path);
  if (!in) RuntimeError(std::string("Cannot find: ") + calendars_path + "!");
  for (int& entry : calendar) entry = ReadByte(in);
  CloseFile(in);
  return 0;
}
