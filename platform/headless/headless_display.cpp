// The test backend's display: the framebuffer alone, shown to the Flip hook.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/errors.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/display.h"
#include "platform/gfx/framebuffer.h"
#include "platform/gfx/input_feed.h"
#include "platform/gfx/mixer.h"
#include "platform/gfx/pixmap.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"

namespace headless {
namespace {

// What the test can see and set of the display; one file-wide instance holds it, and reset_display
// replaces it whole.
struct DisplayState {
  bool open = false;
  bool mouse_visible = true;
  int flips = 0;
  int flip_limit = 0;
  // Stays true until set_display_modes is called; after that only listed sizes exist, so setting
  // an empty list means no mode exists.
  bool any_mode = true;
  std::vector<std::pair<int, int>> modes;
  std::function<void(int)> flip_hook;
};

DisplayState g;

}  // namespace

int flips() { return g.flips; }
void on_flip(std::function<void(int)> hook) { g.flip_hook = std::move(hook); }
void set_flip_limit(int flips) { g.flip_limit = std::max(flips, 0); }
void stop() { throw Stop{}; }

// The Frame borrows the framebuffer's own pixels instead of copying them, so don't keep it across
// a Graphics or EndGraphics call.
Frame framebuffer() {
  const auto& fb = platform::gfx::framebuffer();
  return Frame{fb.pixels.data(), fb.width, fb.height};
}

bool save_framebuffer(const std::string& path) {
  const auto& fb = platform::gfx::framebuffer();
  TPixmap copy = CreatePixmap(fb.width, fb.height);
  if (!copy) return false;
  // A single copy works only while the pixmap's rows are packed like the framebuffer's, at four
  // bytes per pixel with no padding.
  std::memcpy(copy->pixels(), fb.pixels.data(), fb.pixels.size() * sizeof(std::uint32_t));
  return SavePixmapPNG(copy, path);
}

void set_display_modes(std::vector<std::pair<int, int>> modes) {
  g.any_mode = false;
  g.modes = std::move(modes);
}

bool display_open() { return g.open; }
bool mouse_visible() { return g.mouse_visible; }

namespace detail {
void reset_display() {
  platform::gfx::close_framebuffer();
  g = DisplayState{};
}
}  // namespace detail
}  // namespace headless

void Graphics(int width, int height, int depth, int, int) {
  using platform::gfx::kMaxImageSide;
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
    RuntimeError("Unable to open a " + std::to_string(width) + "x" + std::to_string(height) +
                 (depth ? " full-screen display" : " window"));
  platform::gfx::open_framebuffer(width, height);
  headless::g.open = true;
}

bool GraphicsModeExists(int width, int height, int, int) {
  if (headless::g.any_mode) return width > 0 && height > 0;
  // Width and height must both match a listed pair exactly; depth and rate are ignored.
  return std::find(headless::g.modes.begin(), headless::g.modes.end(), std::make_pair(width, height)) !=
         headless::g.modes.end();
}

void EndGraphics() {
  platform::gfx::close_framebuffer();
  headless::g.open = false;
}

void Flip(int) {
  // Counted before the limit test: with a limit of 3 the fourth Flip throws, flips() then reads 4,
  // and neither the script nor the hook runs for it.
  ++headless::g.flips;
  if (headless::g.flip_limit && headless::g.flips > headless::g.flip_limit)
    throw headless::FrameLimit("more than " + std::to_string(headless::g.flip_limit) + " frames");
  platform::audio::catch_up();
  // Comes before the hook so that a state no one read is already in force there; applied later, it
  // would overwrite what the hook sets.
  headless::detail::frame_passed();
  if (headless::g.flip_hook) headless::g.flip_hook(headless::g.flips);
}

void HideMouse() { headless::g.mouse_visible = false; }
void ShowMouse() { headless::g.mouse_visible = true; }

// Going through set_mouse keeps the stored state in step, so states queued afterwards on an empty
// script start from the new position.
void MoveMouse(int x, int y) { headless::set_mouse(x, y); }
