// The real display: one SDL window (or full-screen desktop, scaled), the
// framebuffer uploaded to one texture at every Flip. The texture is never
// locked, so it is made static: a streaming one keeps a second copy of the
// frame in memory for locking.
#include <SDL.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/framebuffer.h"
#include "platform/gfx/input_feed.h"
#include "platform/gfx/mixer.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The SDL objects belong together: Graphics creates them in the order window, renderer, texture,
// and EndGraphics destroys them in reverse. A null handle means that step has not happened, so a
// half-opened display can be closed by the same code.
struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // -1 equals neither 0 nor 1, so the first Flip after each opening passes its setting to the new
  // renderer.
  int vsync = -1;  // what the renderer was last told
  // The wish outlives the window: EndGraphics carries it over, and it may be set before a window
  // exists.
  bool cursor_hidden = false;
};

Display g_display;

// Brings up the event side first, then video on first need. SDL counts subsystem starts, so the
// SDL_WasInit test keeps repeated calls from adding to that count.
bool start_video() {
  platform::sdl::start();
  return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// why is a std::string on purpose: callers pass SDL_GetError(), whose buffer later SDL calls may
// overwrite, and the conversion copies the text before EndGraphics runs. depth only chooses the
// wording.
[[noreturn]] void cannot_open(int width, int height, int depth, const std::string& why) {
  EndGraphics();
  RuntimeError("Unable to open a " + std::to_string(width) + "x" + std::to_string(height) +
               (depth ? " full-screen display: " : " window: ") + why);
}

}  // namespace

void Graphics(int width, int height, int depth, int, int) {
  if (width < 1 || height < 1) cannot_open(width, height, depth, "invalid size");
  if (!start_video()) cannot_open(width, height, depth, SDL_GetError());
  // Any earlier display goes before the new one is made, so a failure from here on leaves no
  // display open.
  EndGraphics();
  // depth is only a switch: 16 and 32 both give the desktop-sized full screen, 0 gives a window.
  Uint32 flags = SDL_WINDOW_SHOWN | (depth ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  g_display.window = SDL_CreateWindow(platform::sdl::title().c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!g_display.window) cannot_open(width, height, depth, SDL_GetError());
  g_display.renderer = SDL_CreateRenderer(g_display.window, -1, 0);
  // When no default renderer can be made, drawing falls back to SDL's software one.
  if (!g_display.renderer) g_display.renderer = SDL_CreateRenderer(g_display.window, -1, SDL_RENDERER_SOFTWARE);
  if (!g_display.renderer) cannot_open(width, height, depth, SDL_GetError());
  // Full screen shows the picture scaled, and reports the mouse in its pixels.
  SDL_RenderSetLogicalSize(g_display.renderer, width, height);
  g_display.texture =
      SDL_CreateTexture(g_display.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!g_display.texture) cannot_open(width, height, depth, SDL_GetError());
  // Opened with the texture's size, which Flip relies on when it uploads the whole frame.
  platform::gfx::open_framebuffer(width, height);
  // Applies a HideMouse or ShowMouse made before this display was opened.
  SDL_ShowCursor(g_display.cursor_hidden ? SDL_DISABLE : SDL_ENABLE);
  SDL_StartTextInput();
  SDL_RaiseWindow(g_display.window);
  platform::pump_events();
}

// Looks at the first display only. A depth or hz of 0 accepts any value, and a mode that reports
// no refresh rate passes every hz.
bool GraphicsModeExists(int width, int height, int depth, int hz) {
  if (!start_video()) return false;
  int modes = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < modes; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    if (mode.w != width || mode.h != height) continue;
    // X servers report 24 bits for their 32-bit pixels.
    int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    // The allowance goes one way: asking for 32 accepts a 24-bit mode, asking for 24 does not
    // accept a 32-bit one.
    if (depth && !(bits == depth || (depth == 32 && bits == 24))) continue;
    if (hz && mode.refresh_rate && mode.refresh_rate != hz) continue;
    return true;
  }
  return false;
}

// Can be called at any time and repeatedly, since null handles are skipped and the reset makes a
// second call find nothing to destroy.
void EndGraphics() {
  if (g_display.texture) SDL_DestroyTexture(g_display.texture);
  if (g_display.renderer) SDL_DestroyRenderer(g_display.renderer);
  if (g_display.window) SDL_DestroyWindow(g_display.window);
  bool hidden = g_display.cursor_hidden;
  g_display = Display{};
  g_display.cursor_hidden = hidden;
  platform::gfx::close_framebuffer();
}

void Flip(int sync) {
  if (g_display.renderer) {
    int want = sync == 0 ? 0 : 1;
    // The renderer is told only when the setting changes, not at every frame.
    if (want != g_display.vsync) {
      SDL_RenderSetVSync(g_display.renderer, want);
      g_display.vsync = want;
    }
    const auto& fb = platform::gfx::framebuffer();
    // The pitch is in bytes, at four per pixel: a 640-pixel row takes 2560.
    SDL_UpdateTexture(g_display.texture, nullptr, fb.pixels.data(), fb.width * 4);
    SDL_RenderClear(g_display.renderer);
    SDL_RenderCopy(g_display.renderer, g_display.texture, nullptr, nullptr);
    SDL_RenderPresent(g_display.renderer);
  }
  // Sound and events are served even with no display open, so a loop that calls Flip keeps both
  // running.
  platform::audio::catch_up();
  platform::pump_events();
}

void HideMouse() {
  g_display.cursor_hidden = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse() {
  g_display.cursor_hidden = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void MoveMouse(int x, int y) {
  if (g_display.window) {
    int wx = x, wy = y;
    // x and y are picture pixels, while the warp needs window coordinates; the two differ when
    // full screen scales the picture.
    SDL_RenderLogicalToWindow(g_display.renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    SDL_WarpMouseInWindow(g_display.window, wx, wy);
  }
  // Recorded at once in picture pixels, so the new position can be read before SDL's motion event
  // arrives.
  platform::input::mouse_position(x, y);
}
