#pragma once
// Typed reads and writes on any stream, in the stream's byte order (big-endian
// unless it was opened through "littleendian::"). Every call accepts a null
// stream and then reads 0 or "" and writes nothing.
#include <string>

#include "platform/core/stream.h"

// Past the end: 0. A value cut short by the end keeps the bytes present in the
// places they would have had in a whole value (in a big-endian stream these are
// the most significant bytes) and zeros in the rest.
int ReadByte(const TStream& stream);   // 0..255
int ReadShort(const TStream& stream);  // 0..65535, unsigned
int ReadInt(const TStream& stream);    // signed 32-bit

// One 8-bit line: up to LF, a NUL byte or the end; every CR is dropped; byte b
// becomes unit b. Past the end: "".
std::u16string ReadLine(const TStream& stream);

// Each returns true when every byte was written; a short write also sets the
// stream's failed flag.
bool WriteByte(const TStream& stream, int value);    // the low 8 bits
bool WriteShort(const TStream& stream, int value);   // the low 16 bits
bool WriteInt(const TStream& stream, int value);
// The text as 8-bit bytes followed by CR LF. A unit above 255 has no byte in
// an 8-bit file and is written as '?' (the name editors never produce one).
bool WriteLine(const TStream& stream, const std::u16string& line);
bool WriteLine(const TStream& stream, const std::string& bytes);
// The bytes as they are, in one transfer.
bool WriteBytes(const TStream& stream, const void* bytes, int count);

bool Eof(const TStream& stream);  // a null stream is at its end
int StreamPos(const TStream& stream);
int StreamSize(const TStream& stream);
// Clamped to 0..size; returns the new position.
int SeekStream(const TStream& stream, int position);

// Copies from the source's position to its end; false when the destination
// took fewer bytes than it was given.
bool CopyStream(const TStream& from, const TStream& to, int buffer_size = 4096);

// True once a write, a close or a read before the end has failed (and for a
// null stream).
bool StreamFailed(const TStream& stream);
// Closes the stream; true when it had no failure and the close (for a written
// file: flushing it to the disk) succeeded.
bool CloseStream(const TStream& stream);
bool CloseFile(const TStream& stream);
