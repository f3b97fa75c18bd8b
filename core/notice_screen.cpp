/*
 * Runs the start-up notice as a loop that draws, waits for a key and then branches on what is
 * held; a sub-page runs to its end inside the loop and the notice is redrawn afterwards. Both
 * sub-pages wait for the keys to be released before they return, because the notice tests held
 * keys and could otherwise act on the one that closed the page. The text tables are walked with
 * line numbers from 1, hence the i - 1 at each lookup.
 */
#include "core/notice_screen.h"

#include <algorithm>
#include <string>

#include "core/licence_text.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "platform/core/errors.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"

namespace {

constexpr int key_licence = vk::a + ('C' - 'A');
constexpr int key_warranty = vk::a + ('W' - 'A');

constexpr int centre_x = 512;
constexpr int line_pitch = 12;

constexpr int notice_top = 300;  // line i at notice_top + line_pitch * i
constexpr int notice_prompt_y = 452;
constexpr std::u16string_view notice_prompt = u"Press any key to continue";

constexpr int viewer_hz = 40;
constexpr int visible_lines = 31;
constexpr int last_top = licence_line_count - (visible_lines - 1);  // 168
constexpr int frame_left = 157;
constexpr int frame_right = 867;
constexpr int frame_top = 132;
constexpr int frame_bottom = 600;
constexpr int mark_x = 865;
constexpr int mark_top = 136;
constexpr int mark_travel = 450;
constexpr int mark_width = 5;
constexpr int mark_height = 10;
constexpr int text_x = 180;
constexpr int text_top = 180;
constexpr int more_above_y = 156;
constexpr int more_below_y = 564;
constexpr std::u16string_view more = u"...";
constexpr int viewer_prompt_x = 512;
constexpr int viewer_prompt_y = 648;
constexpr std::u16string_view viewer_prompt = u"Press arrow keys to scroll text, 'ESC' to return";

constexpr int warranty_top = 228;  // line i at warranty_top + line_pitch * i
constexpr int warranty_prompt_y = 524;
constexpr std::u16string_view warranty_prompt = u"Press any key to return";

std::u16string with_quotes(std::u16string_view stored) {
  std::u16string line(stored);
  std::replace(line.begin(), line.end(), stored_quote, u'"');
  return line;
}

void run_licence_viewer() {
  const TTimerPtr timer = CreateTimer(viewer_hz);
  int top = 1;
  for (;;) {
    Cls();
    DrawLine(frame_right, frame_top, frame_right, frame_bottom);
    DrawLine(frame_left, frame_top, frame_left, frame_bottom);
    DrawLine(frame_left, frame_top, frame_right, frame_top);
    DrawLine(frame_left, frame_bottom, frame_right, frame_bottom);
    // Multiplying before dividing keeps the integer position fine: top 1 gives y 138 and top 168
    // gives 586, so the mark, 10 pixels high, ends above the frame bottom at 600.
    DrawRect(mark_x, mark_top + (top * mark_travel) / last_top, mark_width, mark_height);
    if (top > 1) DrawText(more, text_x, more_above_y);
    const int bottom = std::min(top + visible_lines - 1, licence_line_count);
    for (int i = top; i <= bottom; ++i) {
      DrawText(with_quotes(licence_text_lines[i - 1]), text_x, text_top + line_pitch * (i - top));
    }
    if (top < last_top) DrawText(more, text_x, more_below_y);
    DrawText(viewer_prompt, viewer_prompt_x, viewer_prompt_y);
    // Paces the loop at 40 passes a second, which also sets the scroll speed: one line per pass
    // while an arrow is held.
    WaitTimer(timer);
    Flip(-1);
    // One branch per pass, down before up, so Esc is not looked at while an arrow is held.
    if (KeyDown(vk::down)) {
      top = std::min(top + 1, last_top);
    } else if (KeyDown(vk::up)) {
      top = std::max(1, top - 1);
    } else if (KeyDown(vk::escape)) {
      break;
    }
  }
  Cls();
  Flip(-1);
  // Esc can still be down here; returning at once could let the notice see it and end the program.
  wait_nokey();
  FlushKeys();
}

void run_warranty_page() {
  Cls();
  for (int i = 1; i <= warranty_line_count; ++i) {
    draw_text(with_quotes(warranty_text_lines[i - 1]), centre_x, warranty_top + line_pitch * i, align_centre);
  }
  draw_text(warranty_prompt, centre_x, warranty_prompt_y, align_centre);
  Flip(-1);
  WaitKey();
  wait_nokey();
  Flip(-1);
}

}  // namespace

int draw_text(std::u16string_view text, int x, int y, int align) {
  switch (align) {
    case align_right:
      DrawText(text, static_cast<float>(x - TextWidth(text)), static_cast<float>(y));
      break;
    case align_centre:
      // The factor 0.5 makes the sum a double: a width of 75 centred on 512 starts at 474.5.
      DrawText(text, static_cast<float>(x - 0.5 * TextWidth(text)), static_cast<float>(y));
      break;
    case align_left:
      DrawText(text, static_cast<float>(x), static_cast<float>(y));
      break;
    default:
      break;
  }
  return 0;
}

void run_notice_screen() {
  for (;;) {
    Cls();
    for (int i = 1; i <= notice_line_count; ++i) {
      draw_text(title_notice_lines[i - 1], centre_x, notice_top + line_pitch * i, align_centre);
    }
    draw_text(notice_prompt, centre_x, notice_prompt_y, align_centre);
    Flip(-1);
    WaitKey();
    if (KeyDown(key_licence)) {
      run_licence_viewer();
    } else if (KeyDown(key_warranty)) {
      run_warranty_page();
    } else if (KeyDown(vk::escape)) {
      End();
    } else {
      return;
    }
  }
}
