#include "platform/gfx/sound_stream.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <utility>

#include "platform/gfx/ogg_memory.h"

namespace platform::audio {
namespace {

// Samples decoded at a time: one call of the decoder, at most a block.
constexpr int kChunkSamples = 4096;
// A frame this far beyond the window is sought rather than decoded to: only
// a channel that the clock moved on without mixing (no audio device) jumps.
constexpr std::int64_t kSeekAhead = std::int64_t(1) << 16;
// A link's declared length may fall short of what its packets make by the
// blocks trimmed at its start and end, never by more.
constexpr int kTrimmedBlocks = 2;
constexpr int kHeaderPackets = 3;

bool same_layout(const vorbis_info* a, const vorbis_info* b) {
  return a && b && a->channels == b->channels && a->rate == b->rate;
}

// What the walk over one link has met so far.
struct LinkWalk {
  int headers = 0;
  long previous_block = 0;
  std::int64_t made = 0;  // frames its packets give when decoded
};

bool link_agrees(OggVorbis_File& vf, int link, const LinkWalk& walk) {
  if (link < 0) return true;
  vorbis_info* info = ov_info(&vf, link);
  const std::int64_t declared = ov_pcm_total(&vf, link);
  const std::int64_t trimmed = std::int64_t(kTrimmedBlocks) * vorbis_info_blocksize(info, 1);
  return walk.headers == kHeaderPackets && declared > 0 && declared <= walk.made && declared >= walk.made - trimmed;
}

// Every page of the file in order, with its checksum, its place in its
// stream and its packets: the walk the decoder will make, without decoding.
// A page that fails its checksum, a gap, a stray stream, a packet that is no
// audio of the stream's modes, or a link whose declared length its packets
// do not make, refuses the file. A page cut short at the very end is left
// out, as the decoder leaves it out.
bool pages_and_packets_agree(OggVorbis_File& vf, const std::vector<std::uint8_t>& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  if (!buffer) {
    ogg_sync_clear(&sync);
    return false;
  }
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0);
  int link = -1;
  LinkWalk walk;
  bool ok = true;
  ogg_page page;
  for (int got; ok && (got = ogg_sync_pageout(&sync, &page)) != 0;) {
    if (got < 0) {
      ok = false;
      break;
    }
    if (ogg_page_bos(&page)) {
      ok = link_agrees(vf, link, walk) && ++link < ov_streams(&vf);
      if (!ok) break;
      walk = LinkWalk{};
      ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
    }
    if (link < 0 || ogg_page_serialno(&page) != ov_serialnumber(&vf, link) || ogg_stream_pagein(&stream, &page) != 0) {
      ok = false;
      break;
    }
    ogg_packet packet;
    for (int out; ok && (out = ogg_stream_packetout(&stream, &packet)) != 0;) {
      if (out < 0) {
        ok = false;
      } else if (walk.headers < kHeaderPackets) {
        ++walk.headers;
      } else {
        const long block = vorbis_packet_blocksize(ov_info(&vf, link), &packet);
        if (block <= 0) {
          ok = false;
        } else {
          // Each block after the first completes the overlap with the one before.
          if (walk.previous_block > 0) walk.made += walk.previous_block / 4 + block / 4;
          walk.previous_block = block;
        }
      }
    }
  }
  ok = ok && link == ov_streams(&vf) - 1 && link_agrees(vf, link, walk);
  ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return ok;
}

}  // namespace

TSound open_encoded_sound(std::vector<std::uint8_t> bytes, std::int64_t max_frames) {
  auto source = std::make_shared<SoundSource>();
  source->bytes = std::move(bytes);
  MemoryFile file{source->bytes.data(), source->bytes.size(), 0};
  OggVorbis_File vf;
  if (!open_memory(file, vf)) return nullptr;
  vorbis_info* info = ov_info(&vf, 0);
  bool ok = usable_layout(info) && ov_seekable(&vf);
  for (int link = 1; ok && link < ov_streams(&vf); ++link) ok = same_layout(info, ov_info(&vf, link));
  const std::int64_t length = ok ? ov_pcm_total(&vf, -1) : 0;
  ok = ok && length > 0 && length <= max_frames && pages_and_packets_agree(vf, source->bytes);
  TSound sound;
  if (ok) {
    sound = std::make_shared<Sound>();
    sound->rate = static_cast<int>(info->rate);
    sound->channels = info->channels;
    sound->source = std::move(source);
    sound->source_frames = length;
  }
  ov_clear(&vf);
  return sound;
}

struct SoundStream::Decoder {
  MemoryFile file;
  OggVorbis_File vf;
};

SoundStream::SoundStream(TSound sound, std::unique_ptr<Decoder> decoder)
    : sound_(std::move(sound)), decoder_(std::move(decoder)) {}

SoundStream::~SoundStream() { ov_clear(&decoder_->vf); }

std::shared_ptr<SoundStream> SoundStream::open(const TSound& sound) {
  if (!sound || !sound->source) return nullptr;
  const std::vector<std::uint8_t>& bytes = sound->source->bytes;
  auto decoder = std::make_unique<Decoder>();
  decoder->file = MemoryFile{bytes.data(), bytes.size(), 0};
  if (!open_memory(decoder->file, decoder->vf)) return nullptr;
  return std::shared_ptr<SoundStream>(new SoundStream(sound, std::move(decoder)));
}

std::int64_t SoundStream::held() const { return static_cast<std::int64_t>(window_.size()) / sound_->channels; }

bool SoundStream::decode_more() {
  const std::size_t old = window_.size();
  window_.resize(old + kChunkSamples);
  int section = 0;
  const long got = read_samples(decoder_->vf, window_.data() + old, kChunkSamples * kBytesPerSample, &section);
  // A hole or a bad packet, which the checks at load leave to crafted files
  // alone, ends the sound there.
  window_.resize(old + static_cast<std::size_t>(std::max(got, 0L)) / kBytesPerSample);
  if (window_.size() == old) return false;
  if (base_ == 0 && old == 0 && !have_first_) {
    std::copy_n(window_.begin(), sound_->channels, first_.begin());
    have_first_ = true;
  }
  return true;
}

void SoundStream::drop_before(std::int64_t i) {
  const std::int64_t drop = std::min(i, base_ + held()) - base_;
  if (drop <= 0) return;
  window_.erase(window_.begin(), window_.begin() + drop * sound_->channels);
  base_ += drop;
}

void SoundStream::restart_at(std::int64_t i) {
  window_.clear();
  OggVorbis_File& vf = decoder_->vf;
  const bool near_start = i < kSeekAhead;
  base_ = near_start ? 0 : i;
  ended_ = (near_start ? ov_raw_seek(&vf, 0) : ov_pcm_seek(&vf, i)) != 0;
}

const std::int16_t* SoundStream::frame(std::int64_t i) {
  if (i < base_) {
    if (i == 0 && have_first_) return first_.data();
    restart_at(i);
  } else if (i - (base_ + held()) > kSeekAhead) {
    restart_at(i);
  }
  while (i >= base_ + held()) {
    if (ended_) return silence_.data();
    drop_before(i);
    if (!decode_more()) ended_ = true;
  }
  return window_.data() + (i - base_) * sound_->channels;
}

}  // namespace platform::audio
