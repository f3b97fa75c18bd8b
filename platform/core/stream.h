#pragma once
// Byte streams over files and memory banks. Reads past the end yield zeros and
// empty lines, never an error.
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
  bool eof() { return pos() >= size(); }
  bool little_endian = false;  // set by the "littleendian::" path prefix
  // Set by a transfer that moved fewer bytes than asked for writing, or by a
  // failed close: a writer checks it before it trusts the file.
  bool failed = false;
};
using TStream = std::shared_ptr<Stream>;

// Everything from the current position to the end (image and sound decoders
// take whole buffers).
std::vector<std::uint8_t> ReadAllBytes(const TStream& stream);
