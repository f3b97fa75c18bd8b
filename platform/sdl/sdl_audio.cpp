// One SDL audio device fed by our mixer. Without a device the game runs
// silently: the mixer then follows the clock.
#include <SDL.h>

#include "platform/gfx/mixer.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kBytesPerFrame = 2 * audio::kOutputChannels;

SDL_AudioDeviceID g_device = 0;

void fill(void*, Uint8* stream, int length) {
  audio::mix_output(reinterpret_cast<std::int16_t*>(stream), length / kBytesPerFrame);
}

void lock() { SDL_LockAudioDevice(g_device); }
void unlock() { SDL_UnlockAudioDevice(g_device); }

}  // namespace

void open_audio() {
  if (g_device || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = audio::kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = audio::kOutputChannels;
  want.samples = kBufferFrames;
  want.callback = fill;
  SDL_AudioSpec have{};
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!g_device) return;
  audio::set_device(true, lock, unlock);
  SDL_PauseAudioDevice(g_device, 0);
}

void close_audio() {
  if (!g_device) return;
  SDL_CloseAudioDevice(g_device);
  g_device = 0;
  audio::set_device(false);
}

}  // namespace platform::sdl
