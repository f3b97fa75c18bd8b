#pragma once
// Byte streams over files and memory banks. Reads past the end yield zeros and
// empty lines, never an error; a read that fails stops the stream there, so
// that no reader can loop on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Stream {
 public:
  virtual ~Stream() = default;
  // Raw transfer: returns the number of bytes actually moved.
  virtual int read(void* buffer, int count) = 0;
  virtual int write(const void* buffer, int count) = 0;
  virtual int size() = 0;
  virtual int pos() = 0;
  virtual int seek(int position) = 0;
  virtual void close() {}
  bool eof() { return ended || pos() >= size(); }
  bool little_endian = false;  // set by the "littleendian::" path prefix
  // Set by a transfer that moved fewer bytes than asked for writing, by a
  // failed close, and by a read that failed before the end: a writer checks
  // it before it trusts the file, a copy before it trusts what it read.
  bool failed = false;
  // Set by a read that failed before the end (a read error, a file that
  // shrank): the stream counts as at its end from then on.
  bool ended = false;
};
using TStream = std::shared_ptr<Stream>;

// Everything from the current position to the end (image and sound decoders
// take whole buffers).
std::vector<std::uint8_t> ReadAllBytes(const TStream& stream);
