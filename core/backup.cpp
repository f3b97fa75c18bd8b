#include "core/safe_save.h"
#include "core/team_file.h"
#include "core/team_file_format.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"

void backup_file(const std::u16string& source, const std::u16string& destination) {
  TStream in = ReadFile(source, team_file::most_team_file_bytes);
  if (!in) RuntimeError(u"Cannot read:" + source);
  const bool saved = save_through_temporary(destination, [&](const TStream& out) {
    bool ok = true;
    while (!Eof(in)) ok = WriteLine(out, ReadLine(in)) && ok;
    // A read that failed midway would give a copy without the teams after it.
    return !StreamFailed(in) && ok;
  });
  CloseFile(in);
  if (!saved) RuntimeError(u"Cannot save:" + destination);
}
