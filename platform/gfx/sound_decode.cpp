// Ogg Vorbis sounds from memory with libvorbisfile: decoded whole, or kept
// encoded for the channels to decode as they play.
#include <cstring>
#include <utility>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/mixer.h"
#include "platform/gfx/ogg_memory.h"
#include "platform/gfx/sound_stream.h"

namespace platform::gfx {

using audio::kBytesPerSample;

// Returns null when the data does not open, the layout is refused, decoding fails, the cap is
// passed or no frame comes out. Once the file is open, failures only clear ok, so that every path
// reaches ov_clear.
TSound decode_ogg(const std::uint8_t* data, std::size_t size, std::int64_t max_frames) {
  audio::MemoryFile file{data, size, 0};
  OggVorbis_File vf;
  if (!audio::open_memory(file, vf)) return nullptr;
  auto sound = std::make_shared<Sound>();
  vorbis_info* info = ov_info(&vf, -1);
  bool ok = audio::usable_layout(info);
  if (ok) {
    sound->channels = info->channels;
    sound->rate = static_cast<int>(info->rate);
    // The length the file declares is never trusted: the samples grow as
    // they are decoded, up to the cap.
    const std::size_t most_samples = static_cast<std::size_t>(max_frames) * static_cast<std::size_t>(info->channels);
    std::int16_t buffer[2048];
    for (;;) {
      int section = 0;
      // The result counts bytes, not samples: a full buffer is 4096 bytes, 2048 samples or 1024
      // stereo frames. Zero is the end of the stream.
      long got = audio::read_samples(vf, buffer, sizeof buffer, &section);
      if (got == 0) break;
      // A hole or bad packet refuses the whole sound here, whereas SoundStream plays up to it and
      // ends.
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
      // Tested before the insert, so the samples never grow past the cap; landing exactly on it is
      // allowed.
      if (old + static_cast<std::size_t>(got) / kBytesPerSample > most_samples) {
        ok = false;
        break;
      }
      sound->samples.insert(sound->samples.end(), buffer, buffer + got / kBytesPerSample);
    }
  }
  ov_clear(&vf);
  if (!ok || sound->frames() == 0) return nullptr;
  // Leaves a whole number of frames, one sample for each channel.
  sound->samples.resize(static_cast<std::size_t>(sound->frames()) * static_cast<std::size_t>(sound->channels));
  return sound;
}

}  // namespace platform::gfx

namespace {

// Passes null through, so callers can hand over a loader's result untested; only sounds that
// loaded are logged.
TSound named(TSound sound, std::string name, int flags) {
  if (!sound) return nullptr;
  sound->name = std::move(name);
  sound->loop = (flags & SOUND_LOOP) != 0;
  platform::audio::log_load(sound);
  return sound;
}

TSound load_sound(const TStream& file, std::string name, int flags) {
  if (!file) return nullptr;
  // The encoded bytes move into the sound, which keeps them as its source; SoundStream decodes
  // from them during playback.
  return named(platform::audio::open_encoded_sound(ReadAllBytes(file), platform::gfx::kMaxSoundFrames),
               std::move(name), flags);
}

}  // namespace

TSound LoadSound(const std::string& path, int flags) { return load_sound(ReadFile(path), path, flags); }

TSound LoadSound(const TStream& stream, std::string name, int flags) {
  return load_sound(stream, std::move(name), flags);
}

TSound LoadSound(const std::u16string& path, int flags) {
  // The file is opened by the original UTF-16 path; only the sound's name is converted.
  return load_sound(ReadFile(path), platform::to_utf8(path), flags);
}

TSound LoadSoundDecoded(const std::string& path, int flags) {
  const TStream file = ReadFile(path);
  if (!file) return nullptr;
  const std::vector<std::uint8_t> bytes = ReadAllBytes(file);
  // The decoded sound holds its own samples, so the encoded bytes can go when this returns. The
  // frame cap is left to decode_ogg's default.
  return named(platform::gfx::decode_ogg(bytes.data(), bytes.size()), path, flags);
}
