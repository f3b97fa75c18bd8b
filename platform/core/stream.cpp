#include "platform/core/stream.h"

std::vector<std::uint8_t> ReadAllBytes(const TStream& stream) {
  std::vector<std::uint8_t> bytes;
  if (!stream) return bytes;
  int left = stream->size() - stream->pos();
  if (left > 0) {
    bytes.resize(static_cast<std::size_t>(left));
    int got = stream->read(bytes.data(), left);
    bytes.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  }
  // A stream that does not know its size (or grew meanwhile) is read to its end.
  std::uint8_t chunk[4096];
  for (;;) {
    int got = stream->read(chunk, sizeof chunk);
    if (got <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}
