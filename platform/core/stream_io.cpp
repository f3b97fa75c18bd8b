/*
 * Turns integers, lines and blocks into stream bytes and back. The integer calls go through one
 * reader and one writer, which take the byte order from the stream at each call, so it must be set
 * before the first value moves. Output passes through write_bytes, whose failure mark is not
 * cleared here, so a writer may check once at the end.
 */
#include "platform/core/stream_io.h"

#include <cstdint>
#include <vector>

#include "platform/core/text.h"

namespace {

// Reads up to n bytes (n <= 4) into place and assembles them in the stream's
// byte order; missing bytes stay zero.
std::uint32_t read_value(const TStream& stream, int n) {
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  // The zeroed array covers bytes that do not arrive: if only hex 12 34 of four come, the value is
  // 0x12340000 big-endian and 0x3412 little-endian.
  if (stream) stream->read(bytes, n);
  std::uint32_t value = 0;
  for (int i = 0; i < n; ++i) {
    int shift = stream && stream->little_endian ? 8 * i : 8 * (n - 1 - i);
    value |= std::uint32_t(bytes[i]) << shift;
  }
  return value;
}

bool write_bytes(const TStream& stream, const void* data, int count) {
  if (!stream) return false;
  // Nothing to write is a success, so an empty line does not mark the stream as failed.
  if (count <= 0) return true;
  int done = stream->write(data, count);
  if (done != count) stream->failed = true;
  return done == count;
}

bool write_value(const TStream& stream, std::uint32_t value, int n) {
  std::uint8_t bytes[4];
  for (int i = 0; i < n; ++i) {
    int shift = stream && stream->little_endian ? 8 * i : 8 * (n - 1 - i);
    bytes[i] = std::uint8_t(value >> shift);
  }
  return write_bytes(stream, bytes, n);
}

constexpr char kLineEnd[] = {'\r', '\n'};

}  // namespace

int ReadByte(const TStream& stream) { return int(read_value(stream, 1)); }

int ReadShort(const TStream& stream) { return int(read_value(stream, 2)); }

int ReadInt(const TStream& stream) { return static_cast<std::int32_t>(read_value(stream, 4)); }

std::u16string ReadLine(const TStream& stream) {
  std::u16string line;
  if (!stream) return line;
  std::uint8_t b = 0;
  // An empty line and the end of the stream both give "", so a caller needs Eof to tell them
  // apart.
  while (stream->read(&b, 1) == 1) {
    if (b == '\n' || b == 0) break;
    if (b != '\r') line.push_back(char16_t(b));
  }
  return line;
}

bool WriteByte(const TStream& stream, int value) { return write_value(stream, std::uint32_t(value), 1); }

bool WriteShort(const TStream& stream, int value) { return write_value(stream, std::uint32_t(value), 2); }

bool WriteInt(const TStream& stream, int value) { return write_value(stream, std::uint32_t(value), 4); }

bool WriteLine(const TStream& stream, const std::u16string& line) {
  return WriteLine(stream, platform::to_latin1(line));
}

bool WriteLine(const TStream& stream, const std::string& bytes) {
  bool text_ok = write_bytes(stream, bytes.data(), int(bytes.size()));
  bool end_ok = write_bytes(stream, kLineEnd, int(sizeof kLineEnd));
  return text_ok && end_ok;
}

bool WriteBytes(const TStream& stream, const void* bytes, int count) { return write_bytes(stream, bytes, count); }

bool Eof(const TStream& stream) { return !stream || stream->eof(); }

int StreamPos(const TStream& stream) { return stream ? stream->pos() : 0; }

int StreamSize(const TStream& stream) { return stream ? stream->size() : 0; }

int SeekStream(const TStream& stream, int position) { return stream ? stream->seek(position) : 0; }

bool CopyStream(const TStream& from, const TStream& to, int buffer_size) {
  if (!from || !to) return false;
  // A size below 1 would request no bytes, and the loop would take the empty read for the end.
  if (buffer_size < 1) buffer_size = 4096;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(buffer_size));
  for (;;) {
    int got = from->read(buffer.data(), buffer_size);
    // A read error also ends here with true; StreamFailed on the source tells the two apart.
    if (got <= 0) return true;
    if (!write_bytes(to, buffer.data(), got)) return false;
  }
}

bool StreamFailed(const TStream& stream) { return !stream || stream->failed; }

bool CloseStream(const TStream& stream) {
  if (!stream) return false;
  // Closing can itself set the failed flag, so the flag is read afterwards.
  stream->close();
  return !stream->failed;
}

bool CloseFile(const TStream& stream) { return CloseStream(stream); }
