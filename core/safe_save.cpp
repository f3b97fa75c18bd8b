#include "core/safe_save.h"

#include <string>

#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

std::function<TStream(TStream)> temporary_stream_filter;

bool save_through_temporary(const std::u16string& target, const std::function<bool(const TStream&)>& write) {
  const std::string target_path = platform::to_path(target);
  std::string temporary;
  TStream out = platform::create_temporary_file(target_path, temporary);
  if (!out) return false;
  // A save of this file killed midway left its temporary file: it would
  // stay for ever, and on a full disk it may be what stops this save.
  platform::remove_left_temporary_files(target_path, temporary);
  if (temporary_stream_filter) out = temporary_stream_filter(out);
  bool ok = write(out);
  ok = !StreamFailed(out) && ok;
  ok = CloseStream(out) && ok;
  if (ok && platform::replace_file(temporary, target_path)) return true;
  DeleteFile(temporary);
  return false;
}
