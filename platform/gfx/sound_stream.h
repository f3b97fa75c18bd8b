#pragma once
// Sounds that stay compressed in memory and are decoded while they play. A
// sound is opened and checked whole when it is loaded (its headers, every
// page's checksum and sequence, every audio packet's mode, and the length
// its last page declares against the length its packets make), so a broken
// file is refused at load as before; only the samples wait. A channel that
// plays such a sound decodes it forward into a small window, a block at a
// time, as the mixer reaches it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/audio.h"

namespace platform::audio {

// The file of an encoded sound, shared by every channel that plays it.
struct SoundSource {
  std::vector<std::uint8_t> bytes;
};

// The sound of an Ogg Vorbis file, its samples left encoded: nullptr when
// the file is not one whole sound of 1 or 2 channels, when a page or packet
// is damaged, when its declared length disagrees with its packets, or when
// it is longer than max_frames.
TSound open_encoded_sound(std::vector<std::uint8_t> bytes, std::int64_t max_frames);

class SoundStream {
 public:
  // nullptr when the sound has no encoded source or its decoder cannot start.
  static std::shared_ptr<SoundStream> open(const TSound& sound);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  const Sound* sound() const { return sound_.get(); }
  // The samples of frame i (0 <= i < the sound's frames), one per channel,
  // valid until the next call. Frames are best asked for in rising order:
  // going back restarts the decoder, a jump far ahead seeks. Frames that a
  // damaged stream cannot give are silence.
  const std::int16_t* frame(std::int64_t i);

 private:
  struct Decoder;
  SoundStream(TSound sound, std::unique_ptr<Decoder> decoder);
  std::int64_t held() const;
  bool decode_more();
  void drop_before(std::int64_t i);
  void restart_at(std::int64_t i);

  TSound sound_;
  std::unique_ptr<Decoder> decoder_;
  std::vector<std::int16_t> window_;  // frames base_ .. base_ + held(), interleaved
  std::int64_t base_ = 0;
  bool ended_ = false;
  bool have_first_ = false;
  std::array<std::int16_t, 2> first_{};  // frame 0, which a loop's last frame blends into
  std::array<std::int16_t, 2> silence_{};
};

}  // namespace platform::audio
