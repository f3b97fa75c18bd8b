// Ogg Vorbis decoded whole at load with libvorbisfile, from memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/mixer.h"

namespace {

struct MemoryFile {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

std::size_t read_memory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  std::size_t items = std::min(count, (f->size - f->pos) / size);
  if (items == 0) return 0;  // an empty file has no data pointer to copy from
  std::memcpy(out, f->data + f->pos, items * size);
  f->pos += items * size;
  return items;
}

int seek_memory(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                                                 : static_cast<ogg_int64_t>(f->size);
  ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(f->size)) return -1;
  f->pos = static_cast<std::size_t>(target);
  return 0;
}

long tell_memory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

constexpr int kMaxChannels = 2;
constexpr int kBytesPerSample = 2;

}  // namespace

namespace platform::gfx {

TSound decode_ogg(const std::uint8_t* data, std::size_t size, std::int64_t max_frames) {
  MemoryFile file{data, size, 0};
  ov_callbacks callbacks{read_memory, seek_memory, nullptr, tell_memory};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return nullptr;
  auto sound = std::make_shared<Sound>();
  vorbis_info* info = ov_info(&vf, -1);
  bool ok = info && info->channels >= 1 && info->channels <= kMaxChannels && info->rate > 0;
  if (ok) {
    sound->channels = info->channels;
    sound->rate = static_cast<int>(info->rate);
    // The length the file declares is never trusted: the samples grow as
    // they are decoded, up to the cap.
    const std::size_t most_samples = static_cast<std::size_t>(max_frames) * static_cast<std::size_t>(info->channels);
    char buffer[4096];
    for (;;) {
      int section = 0;
      long got = ov_read(&vf, buffer, sizeof buffer, 0, kBytesPerSample, 1, &section);
      if (got == 0) break;
      if (got < 0) {
        ok = false;
        break;
      }
      // A chained stream that changes its layout midway is not one sound.
      vorbis_info* now = ov_info(&vf, section);
      if (!now || now->channels != sound->channels || now->rate != sound->rate) {
        ok = false;
        break;
      }
      std::size_t old = sound->samples.size();
      if (old + static_cast<std::size_t>(got) / kBytesPerSample > most_samples) {
        ok = false;
        break;
      }
      sound->samples.resize(old + static_cast<std::size_t>(got) / kBytesPerSample);
      std::memcpy(sound->samples.data() + old, buffer, static_cast<std::size_t>(got));
    }
  }
  ov_clear(&vf);
  if (!ok || sound->frames() == 0) return nullptr;
  sound->samples.resize(static_cast<std::size_t>(sound->frames()) * static_cast<std::size_t>(sound->channels));
  return sound;
}

}  // namespace platform::gfx

namespace {

TSound load_sound(const TStream& file, std::string name, int flags) {
  if (!file) return nullptr;
  const std::vector<std::uint8_t> bytes = ReadAllBytes(file);
  TSound sound = platform::gfx::decode_ogg(bytes.data(), bytes.size());
  if (!sound) return nullptr;
  sound->name = std::move(name);
  sound->loop = (flags & SOUND_LOOP) != 0;
  platform::audio::log_load(sound);
  return sound;
}

}  // namespace

TSound LoadSound(const std::string& path, int flags) { return load_sound(ReadFile(path), path, flags); }

TSound LoadSound(const std::u16string& path, int flags) {
  return load_sound(ReadFile(path), platform::to_utf8(path), flags);
}
