// Starting the test backend, the audio record and the program entry.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/mixer.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform_main.h"

namespace headless {
namespace {

std::vector<AudioEvent> g_audio_log;

void record(const platform::audio::Event& e) {
  // The kind is converted by number, so both Kind enumerations must keep their values in the same
  // order. Time and flip count are taken at the moment of the event.
  g_audio_log.push_back(AudioEvent{static_cast<AudioEvent::Kind>(e.kind), e.channel, e.sound, e.volume,
                                   MilliSecs(), flips()});
}

}  // namespace

// The clock restarts first because reset_input stores the current time. The display opens last
// because reset_display closes it. The log is cleared after the mixer's reset, so no event from
// the setup remains in it.
void init(int width, int height) {
  platform::restart_virtual_clock();
  detail::reset_display();
  detail::reset_input();
  platform::audio::reset();
  platform::audio::set_device(false);
  platform::audio::set_event_hook(record);
  g_audio_log.clear();
  SetColor(255, 255, 255);
  SetAlpha(1);
  SetBlend(MASKBLEND);
  SetMaskColor(0, 0, 0);
  SetClsColor(0, 0, 0);
  if (width > 0 && height > 0) Graphics(width, height);
}

const std::vector<AudioEvent>& audio_log() { return g_audio_log; }
void clear_audio_log() { g_audio_log.clear(); }

}  // namespace headless

namespace platform {

int run_program(int, char**, void (*game)(), const char*) {
  char exe[PATH_MAX];
  // readlink adds no terminating zero, so the string below is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string path(exe, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    // The slash is kept, so a program at "/game" gives "/" and not an empty path. A failed change
    // is only reported, and the game still runs.
    if (slash != std::string::npos && chdir(path.substr(0, slash + 1).c_str()) != 0)
      std::fprintf(stderr, "cannot change to the program's folder %s\n", path.substr(0, slash + 1).c_str());
  }
  // The order of the handlers matters: Stalled and FrameLimit are runtime errors, and the
  // std::exception handler would turn them into exit status 1 if it came first. Stop has no base
  // class and matches no handler, so it leaves this function too.
  try {
    game();
    return 0;
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const headless::Stalled&) {
    throw;  // the test's own verdicts reach the test
  } catch (const headless::FrameLimit&) {
    throw;
  } catch (const FatalError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace platform
