#include "render/highlights.h"

#include <algorithm>

#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/bank.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "render/playback.h"

namespace {

// A clip samples every sixth ring entry: 512 records cover the whole ring.
constexpr int sample_spacing = 6;
constexpr int clip_records = replay_frames / sample_spacing;
// Only the line-ups are kept, not the benches.
constexpr int clip_slots = 11;

// One record: the ball, 22 figures of 6 bytes (side 0's slots 1..11 first),
// the camera.
constexpr int ball_x_at = 0;
constexpr int ball_y_at = 2;
constexpr int ball_z_at = 4;
constexpr int ball_frame_at = 6;
constexpr int figures_at = 7;
constexpr int figure_bytes = 6;
constexpr int figure_x_at = 0;
constexpr int figure_y_at = 2;
constexpr int figure_col_at = 4;
constexpr int figure_row_at = 5;
constexpr int camera_x_at = figures_at + 2 * clip_slots * figure_bytes;
constexpr int camera_y_at = camera_x_at + 2;
constexpr int record_bytes = camera_y_at + 2;

static_assert(record_bytes == 143);
static_assert(clip_records * record_bytes == highlight_clip_bytes);
static_assert(clip_records * sample_spacing == replay_frames);

constexpr int slow_motion_key = 'R';
constexpr int pause_key = 'P';
constexpr int low_16_bits = 0xFFFF;
constexpr int low_8_bits = 0xFF;

void put16(int offset, int value) { PokeShort(bnk_highlights, offset, value & low_16_bits); }
void put8(int offset, int value) { PokeByte(bnk_highlights, offset, value & low_8_bits); }
int get16(int offset) { return short2c2(PeekShort(bnk_highlights, offset)); }
int get8(int offset) { return PeekByte(bnk_highlights, offset); }

int figure_offset(int record, int side, int slot) {
  return record + figures_at + figure_bytes * (clip_slots * side + (slot - 1));
}

void write_record(int record, int entry) {
  const auto e = std::size_t(entry);
  put16(record + ball_x_at, trunc_int(double(vball_x[e])));
  put16(record + ball_y_at, trunc_int(double(vball_y[e])));
  put16(record + ball_z_at, trunc_int(double(vball_z[e])));
  put8(record + ball_frame_at, vball_f[e]);
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= clip_slots; ++slot) {
      const auto& figure = vplayer[std::size_t(side)][e][std::size_t(slot)];
      const t_ring_figure f = figure.value_or(t_ring_figure{});
      const int at = figure_offset(record, side, slot);
      put16(at + figure_x_at, trunc_int(double(f.x)));
      put16(at + figure_y_at, trunc_int(double(f.y)));
      put8(at + figure_col_at, f.sprite_col);
      put8(at + figure_row_at, f.sprite_row);
    }
  }
  put16(record + camera_x_at, vcamera_x[e]);
  put16(record + camera_y_at, vcamera_y[e]);
}

void read_record(int record, int entry) {
  const auto e = std::size_t(entry);
  vball_x[e] = float(get16(record + ball_x_at));
  vball_y[e] = float(get16(record + ball_y_at));
  vball_z[e] = float(get16(record + ball_z_at));
  vball_f[e] = get8(record + ball_frame_at);
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= clip_slots; ++slot) {
      auto& figure = vplayer[std::size_t(side)][e][std::size_t(slot)];
      if (!figure) continue;
      const int at = figure_offset(record, side, slot);
      figure->x = float(get16(at + figure_x_at));
      figure->y = float(get16(at + figure_y_at));
      figure->sprite_col = get8(at + figure_col_at);
      figure->sprite_row = get8(at + figure_row_at);
    }
  }
  vcamera_x[e] = get16(record + camera_x_at);
  vcamera_y[e] = get16(record + camera_y_at);
}

// The clip at offset goes into the ring around start: record r lands at the
// distance from start that it had from the newest entry when it was taken.
// Returns the offset after the clip.
int load_clip(int offset, int start) {
  for (int r = 0; r < clip_records; ++r) {
    read_record(offset, (start + sample_spacing * r) % replay_frames);
    offset += record_bytes;
  }
  return offset;
}

// Plays the ring from start on as a clip; true when the viewer is left.
bool play_clip(int start) {
  bool slow = false;
  bool leave = false;
  bool first = true;
  int previous_r = KeyDown(slow_motion_key);
  int previous_p = KeyDown(pause_key);
  int n = 0;
  for (;;) {
    pause_on_p(previous_p);
    if (key_pressed(slow_motion_key, previous_r)) slow = !slow;
    if (leave_requested()) leave = true;
    n = std::min(n + (slow ? slow_playback_step : playback_step), replay_frames);
    frame = (start + n) % replay_frames;
    show_playback_frame(first ? first_recorded_frame : recorded_frame, unfaded);
    first = false;
    if (n == replay_frames || leave) return leave;
  }
}

}  // namespace

int record_action() {
  int offset = (hl_recorded % highlight_clips) * highlight_clip_bytes;
  for (int r = 0; r < clip_records; ++r) {
    write_record(offset, frame);
    offset += record_bytes;
    frame = (frame + sample_spacing) % replay_frames;
  }
  hl_recorded += 1;
  return 0;
}

int view_highlights() {
  const int count = std::min(hl_recorded, highlight_clips);
  // Beyond 30 clips the oldest one still kept lies in the slot the next
  // recording would overwrite.
  int offset = hl_recorded <= highlight_clips ? 0 : (hl_recorded % highlight_clips) * highlight_clip_bytes;
  for (int clip = 0; clip < count; ++clip) {
    if (offset == highlights_bank_size) offset = 0;
    const int start = frame;
    offset = load_clip(offset, start);
    const bool left = play_clip(start);
    frame = start;
    if (left) break;
  }
  WaitTimer(timer);
  frames = 1;
  return 0;
}
