// Pictures and sounds: the decoders behind every image and sound the game
// loads, and the palette editing of a PNG held in a bank.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "fuzz/fuzz_png.h"
#include "fuzz/fuzz_readers.h"
#include "fuzz/fuzz_scratch.h"
#include "platform/core/bank.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/pixmap.h"
#include "platform/gfx/sound_stream.h"

namespace {

using fuzz::bank_of;
using fuzz::check_picture;
using fuzz::png_with_checksums;

// Ogg guards its pages with checksums too: mended in the same way.
std::vector<std::uint8_t> ogg_with_checksums(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> ogg(data, data + size);
  constexpr std::size_t header = 27, checksum = 22, segments = 26;
  for (std::size_t at = 0; at + header <= ogg.size();) {
    if (std::memcmp(&ogg[at], "OggS", 4) != 0) {
      ++at;
      continue;
    }
    std::size_t length = header + ogg[at + segments];
    if (length > ogg.size() - at) break;
    for (std::size_t k = 0; k < ogg[at + segments]; ++k) length += ogg[at + header + k];
    if (length > ogg.size() - at) break;
    std::memset(&ogg[at + checksum], 0, 4);
    std::uint32_t crc = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      crc ^= std::uint32_t(ogg[i]) << 24;
      for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int k = 0; k < 4; ++k) ogg[at + checksum + std::size_t(k)] = std::uint8_t(crc >> (8 * k));
    at += length;
  }
  return ogg;
}

}  // namespace

int fuzz_png(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> png = png_with_checksums(data, size);
  return check_picture(LoadPixmap(CreateBankStream(bank_of(png.data(), png.size()))));
}

int fuzz_jpeg(const std::uint8_t* data, std::size_t size) {
  return check_picture(LoadPixmap(CreateBankStream(bank_of(data, size))));
}

int fuzz_palette(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    crc_init(crc_table);
    for (auto& entry : colors) entry = std::make_shared<t_color>();
    return true;
  }();
  (void)ready;
  // Swaps of the first palette colours into others, as the kit and font
  // recolourings make.
  for (int j = 0; j < 4; ++j) {
    colors[std::size_t(j)]->from = j < int(size) ? data[j] * 0x010101 : 0;
    colors[std::size_t(j)]->to = 0x123456 * (j + 1);
  }
  const TBank bank = bank_of(data, size);
  const TStream stream = CreateBankStream(bank);
  const bool edited = fuzz::allowing_fatal([&] { edit_png_palette(stream, bank, 4); });
  if (BankSize(bank) != int(size)) return 1;
  if (!edited) return size == 0 || std::memcmp(bank->bytes.data(), data, size) == 0 ? 0 : 1;
  SeekStream(stream, 0);
  return check_picture(LoadPixmap(stream));
}

bool sane_sound(const TSound& sound) {
  return sound->channels >= 1 && sound->channels <= 2 && sound->rate > 0 && sound->frames() > 0 &&
         sound->frames() <= platform::gfx::kMaxSoundFrames;
}

// The frames a sound kept encoded is streamed through, at most.
constexpr std::int64_t most_streamed_frames = std::int64_t(1) << 20;

int fuzz_ogg(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> ogg = ogg_with_checksums(data, size);
  const TSound sound = platform::gfx::decode_ogg(ogg.data(), ogg.size());
  if (sound && !sane_sound(sound)) return 1;
  // Kept encoded, as the game loads it, and decoded as a channel plays it.
  const TSound kept = platform::audio::open_encoded_sound(ogg, platform::gfx::kMaxSoundFrames);
  if (!kept) return 0;
  if (!sane_sound(kept)) return 1;
  const auto stream = platform::audio::SoundStream::open(kept);
  if (!stream) return 1;
  const std::int64_t frames = std::min(kept->frames(), most_streamed_frames);
  for (std::int64_t i = 0; i < frames; ++i) stream->frame(i);
  return 0;
}
