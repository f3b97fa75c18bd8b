#pragma once
// libvorbisfile reading an Ogg file held in memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform::audio {

struct MemoryFile {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

inline std::size_t read_memory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  std::size_t items = std::min(count, (f->size - f->pos) / size);
  if (items == 0) return 0;  // an empty file has no data pointer to copy from
  std::memcpy(out, f->data + f->pos, items * size);
  f->pos += items * size;
  return items;
}

inline int seek_memory(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                                                 : static_cast<ogg_int64_t>(f->size);
  ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(f->size)) return -1;
  f->pos = static_cast<std::size_t>(target);
  return 0;
}

inline long tell_memory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// Opens the decoder over the file; false when it is no Ogg Vorbis stream.
inline bool open_memory(MemoryFile& file, OggVorbis_File& vf) {
  const ov_callbacks callbacks{read_memory, seek_memory, nullptr, tell_memory};
  return ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) == 0;
}

constexpr int kMaxChannels = 2;
// The highest sample rate a sound may declare; the header's field is wider
// than the mixer's rate, and a crafted one would turn negative there.
constexpr long kMaxSoundRate = 192000;

// A stream the mixer can play: one or two sides at a rate it can hold.
inline bool usable_layout(const vorbis_info* info) {
  return info && info->channels >= 1 && info->channels <= kMaxChannels && info->rate > 0 &&
         info->rate <= kMaxSoundRate;
}
constexpr int kBytesPerSample = 2;
// Decoded samples come as little-endian signed 16-bit words.
inline long read_samples(OggVorbis_File& vf, std::int16_t* out, int bytes, int* section) {
  return ov_read(&vf, reinterpret_cast<char*>(out), bytes, 0, kBytesPerSample, 1, section);
}

}  // namespace platform::audio
