// The channels the game allocates and the set of those playing, shared with
// the device's callback under its lock.
#include <algorithm>
#include <cmath>

#include "platform/core/timing.h"
#include "platform/gfx/mixer.h"

namespace platform::audio {
namespace {

// State shared by the game's calls and the device's callback. The last three fields serve only
// catch_up, which keeps time when there is no device.
struct MixerState {
  std::vector<TChannel> playing;  // listed channels; kept alive while they play
  int next_id = 1;
  bool device = false;
  LockHook lock = nullptr;
  LockHook unlock = nullptr;
  EventHook events = nullptr;
  bool clock_started = false;
  int last_ms = 0;
  std::int64_t leftover = 0;  // frame fractions carried between syncs, in frames * 1000
};

MixerState g_mixer;

// Holds the device's lock for a scope; without hooks it does nothing.
class DeviceLock {
 public:
  DeviceLock() {
    if (g_mixer.lock) g_mixer.lock();
  }
  ~DeviceLock() {
    if (g_mixer.unlock) g_mixer.unlock();
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;
};

// The pointers are borrowed from the channels, so they must be used before the list lets any of
// them go.
std::vector<Voice*> voices_of(const std::vector<TChannel>& channels) {
  std::vector<Voice*> voices;
  voices.reserve(channels.size());
  for (const auto& c : channels) voices.push_back(&c->voice);
  return voices;
}

// The listed flag mirrors membership of the list. It is cleared here together with the removal, so
// that PlaySound can add the channel again.
void drop_finished() {
  auto& list = g_mixer.playing;
  for (auto& c : list)
    if (!c->voice.playing) c->listed = false;
  list.erase(std::remove_if(list.begin(), list.end(), [](const TChannel& c) { return !c->listed; }), list.end());
}

void emit(Event::Kind kind, const TChannel& channel, const TSound& sound, float volume) {
  if (!g_mixer.events) return;
  g_mixer.events(Event{kind, channel ? channel->id : 0, sound ? sound->name : std::string(), volume});
}

}  // namespace

// Takes no lock itself, so the device's callback must already hold it.
void mix_output(std::int16_t* out, int frames) {
  // Reused so that the device's callback allocates nothing once warm.
  static std::vector<Voice*> voices;
  voices.clear();
  for (const auto& c : g_mixer.playing) voices.push_back(&c->voice);
  mix_voices(voices, out, frames, kOutputRate);
  drop_finished();
}

void set_device(bool present, LockHook lock, LockHook unlock) {
  g_mixer.device = present;
  g_mixer.lock = present ? lock : nullptr;
  g_mixer.unlock = present ? unlock : nullptr;
  // Makes the next catch_up only note the time, so the period before the switch is not skipped in
  // the voices.
  g_mixer.clock_started = false;
}

// Without a device nothing pulls samples, so the public calls use this to move the voices on by
// the time that has passed.
void catch_up() {
  if (g_mixer.device) return;
  int now = MilliSecs();
  if (!g_mixer.clock_started) {
    g_mixer.clock_started = true;
    g_mixer.last_ms = now;
    g_mixer.leftover = 0;
    return;
  }
  // Wrap-safe: the clock is a 32-bit counter.
  auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(g_mixer.last_ms));
  g_mixer.last_ms = now;
  if (elapsed <= 0) return;
  std::int64_t scaled = static_cast<std::int64_t>(elapsed) * kOutputRate + g_mixer.leftover;
  // At a rate of 44100, 1 ms is 44.1 frames: 44 are skipped and 100 is carried, so short steps do
  // not lose time.
  g_mixer.leftover = scaled % 1000;
  skip_voices(voices_of(g_mixer.playing), scaled / 1000, kOutputRate);
  drop_finished();
}

void set_event_hook(EventHook hook) { g_mixer.events = hook; }

void reset() {
  DeviceLock guard;
  for (auto& c : g_mixer.playing) {
    // The game may still hold these channels; a flag left set would keep PlaySound from listing
    // them again.
    c->listed = false;
    c->voice.playing = false;
  }
  g_mixer.playing.clear();
  g_mixer.next_id = 1;
  g_mixer.clock_started = false;
}

void log_load(const TSound& sound) { emit(Event::Load, nullptr, sound, 0); }

}  // namespace platform::audio

using namespace platform::audio;

TChannel AllocChannel() {
  auto channel = std::make_shared<Channel>();
  // Ids start at 1, as events use 0 for no channel.
  channel->id = g_mixer.next_id++;
  return channel;
}

void PlaySound(const TSound& sound, const TChannel& channel) {
  if (!channel) return;
  // Catching up first charges the time passed to the old sound; later, it would cut off the start
  // of the new one.
  catch_up();
  emit(Event::Play, channel, sound, channel->voice.volume);
  DeviceLock guard;
  channel->voice.sound = sound;
  channel->voice.position = 0;
  // A null or empty sound leaves the channel silent; if it was listed, the next drop_finished
  // removes it.
  channel->voice.playing = sound && sound->frames() > 0 && sound->rate > 0;
  if (channel->voice.playing && !channel->listed) {
    channel->listed = true;
    g_mixer.playing.push_back(channel);
  }
}

void SetChannelVolume(const TChannel& channel, float volume) {
  if (!channel) return;
  // NaN fails every comparison, so clamp would let it through.
  if (std::isnan(volume)) volume = 0;
  volume = std::clamp(volume, 0.0f, 1.0f);
  catch_up();
  emit(Event::Volume, channel, channel->voice.sound, volume);
  DeviceLock guard;
  channel->voice.volume = volume;
}

int ChannelPlaying(const TChannel& channel) {
  if (!channel) return 0;
  // Without a device, polling here is enough to bring a sound to its end.
  catch_up();
  DeviceLock guard;
  return channel->voice.playing ? 1 : 0;
}

void StopChannel(const TChannel& channel) {
  if (!channel) return;
  catch_up();
  emit(Event::Stop, channel, channel->voice.sound, channel->voice.volume);
  DeviceLock guard;
  // The channel stays listed until the next drop_finished; if played again before that, it is not
  // added twice.
  channel->voice.playing = false;
}
