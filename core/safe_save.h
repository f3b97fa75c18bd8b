#pragma once
// Saving a file so that a failure never damages it: the new content goes to
// a temporary file in the same folder (created exclusively under a name of
// its own, so that nothing planted there can redirect the save), every write
// and the close are checked, and only a finished file is renamed over the
// old one, keeping its permission bits. The temporary files that earlier
// saves of the same file left when they were killed midway are removed.
#include <functional>
#include <string>

#include "platform/core/stream.h"

// Opens the temporary file, lets write fill it (write returns false on a
// failure of its own), checks the stream and its close, then replaces the
// target. On any failure the temporary file is removed, the target is left as
// it was and the result is false.
bool save_through_temporary(const std::u16string& target, const std::function<bool(const TStream&)>& write);

// Test seam: when set, every temporary stream passes through it before it is
// written, so a test can make the n-th write fail.
extern std::function<TStream(TStream)> temporary_stream_filter;
