#include "core/safe_save.h"

#include "platform/core/files.h"
#include "platform/core/stream_io.h"

std::function<TStream(TStream)> temporary_stream_filter;

namespace {
constexpr char16_t temporary_suffix[] = u".tmp";
}  // namespace

std::u16string temporary_file(const std::u16string& target) { return target + temporary_suffix; }

bool save_through_temporary(const std::u16string& target, const std::function<bool(const TStream&)>& write) {
  const std::u16string temporary = temporary_file(target);
  TStream out = WriteFile(temporary);
  if (!out) return false;
  if (temporary_stream_filter) out = temporary_stream_filter(out);
  bool ok = write(out);
  ok = !StreamFailed(out) && ok;
  ok = CloseStream(out) && ok;
  if (ok && platform::replace_file(temporary, target)) return true;
  DeleteFile(temporary);
  return false;
}
