#include "match/asset_sheets.h"

#include <array>
#include <string>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/skills.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "match/asset_cache.h"
#include "match/match_globals.h"
#include "match/match_tables.h"
#include "menus/match_conditions.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "render/colour_mapping.h"
#include "render/palette_swap.h"
#include "render/render_globals.h"
#include "teams/faces.h"

namespace {

constexpr const char16_t* stadium_image = u"images/stadium/generic2.png";
constexpr const char16_t* palette_folder = u"images/stadium/palettes/";
constexpr const char16_t* keeper_template = u"images/player/keeper.png";
constexpr const char16_t* hair_folder = u"images/player/hair/";
constexpr const char16_t* shadow_folder = u"images/player/shadows/";
constexpr const char16_t* player_kind = u"player";

constexpr int masked = MASKEDIMAGE;

// Key colours of the stadium image, replaced for palette entries that a
// pitch palette file leaves unlisted.
constexpr int stadium_white = 0xFFFFFF;
constexpr int stadium_white_replacement = 0xEAF0DC;
constexpr std::array<int, 4> stadium_keys = {0x080063, 0x080031, 0x10008C, 0x1800CE};

// Ground colours of the player sheets, in colors[0] and colors[1]; the kit
// ramps follow from colors[2], the skin ramp from the entry after them.
constexpr int sheet_ground_dark = 0x005600;
constexpr int sheet_ground_light = 0x286311;
constexpr int kit_entries_start = 2;

constexpr int shadow_key = 0x404040;
constexpr int shadow_swaps = 1;
constexpr int day_shadow_sheets = 1;

constexpr int colour_bits = 0xFFFFFF;
constexpr int hair_swaps = shades_per_hair_colour;
constexpr std::array<int, shades_per_hair_colour> hair_keys = {face_hair_light & colour_bits,
                                                                face_hair_middle & colour_bits,
                                                                face_hair_dark & colour_bits};

// The loading bar across the middle of the screen, as fractions of its size;
// each half of it stands for 100 steps of progress.
constexpr float bar_left = 0.25f;
constexpr float bar_top = 0.495f;
constexpr float bar_width = 0.5f;
constexpr float bar_height = 0.01f;
constexpr float progress_half = 0.25f;
constexpr int progress_per_half = 100;

bool day() { return match_settings->time == time_day; }

// A PNG file held whole in a memory bank, with a stream over the bank.
struct held_png {
  std::u16string path;
  TBank bank;
  TStream stream;
};

held_png hold(const std::u16string& path) {
  const TStream file = ReadFile(path);
  if (!file) RuntimeError(u"File not found: " + path);
  held_png held{path, CreateBank(0), nullptr};
  held.stream = CreateBankStream(held.bank);
  CopyStream(file, held.stream);
  CloseFile(file);
  return held;
}

// A fresh bank with the same bytes, so that a template is read only once.
held_png copy_of(const held_png& original) {
  held_png copy{original.path, CreateBank(0), nullptr};
  copy.bank->bytes = original.bank->bytes;
  copy.stream = CreateBankStream(copy.bank);
  return copy;
}

TImage decode(const held_png& held, int flags) { return decode_held_image(held.bank, flags, held.path); }

// The palette file of the pitch type and light; none for a light that has
// none, and the image keeps its own palette.
std::u16string pitch_palette_path() {
  const std::u16string name(grass_table[std::size_t(grass->pitch_type)].palette);
  const int time = match_settings->time;
  const int sky = match_settings->sky;
  if (time == time_night) return palette_folder + name + u"_night.pal";
  if (time != time_day) return {};
  if (sky == sky_sunny) return palette_folder + name + u"_sunny.pal";
  if (sky == sky_cloudy) return palette_folder + name + u"_cloudy.pal";
  return {};
}

// The share of the squads' slots passed, 0..100, for side s at slot i.
int squad_progress(int side, int slot) {
  const int first = team[0]->player_count;
  const int total = first + team[1]->player_count;
  return total > 0 ? (side * first + slot) * progress_per_half / total : 0;
}

}  // namespace

void loading_bar_frame(int progress) {
  flushmem();
  // A headless run that leaves out the pixels of its frames leaves them out
  // here too; the frames are still presented.
  if (render_pixels != 0) {
    const double w = screen_w;
    const double h = screen_h;
    const float x = float(double(bar_left) * w);
    const float y = float(double(bar_top) * h);
    const float height = float(double(bar_height) * h);
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(0, 0, 255);
    DrawRect(x, y, float(double(bar_width) * w), height);
    if (progress != no_progress) {
      SetColor(255, 255, 0);
      DrawRect(x, y, float(progress * double(progress_half) * w / progress_per_half), height);
    }
  }
  Flip(-1);
}

void load_pitch() {
  set_colour_swap(0, stadium_keys[0], grass->pitch_colour_1);
  set_colour_swap(1, stadium_keys[1], grass->pitch_colour_2);
  set_colour_swap(2, stadium_keys[2], grass->pitch_colour_3);
  set_colour_swap(3, stadium_keys[3], grass->pitch_colour_4);
  set_colour_swap(4, stadium_white, stadium_white_replacement);
  const held_png pitch = hold(stadium_image);
  const std::u16string palette = pitch_palette_path();
  if (!palette.empty()) swap_png_palette(pitch.stream, pitch.bank, palette);
  set_mask_color(transparent_key);
  img_pitch = decode(pitch, masked);
}

void load_body_sheets() {
  set_colour_swap(0, sheet_ground_dark, day() ? grass->pitch_colour_2 : grass->pitch_colour_1);
  set_colour_swap(1, sheet_ground_light, day() ? transparent_key : grass->pitch_colour_1);
  for (int side = 0; side < side_count; ++side) {
    const int skin_start = set_kit_colors2(side, kit_entries_start);
    const held_png keeper = hold(keeper_template);
    const held_png outfield = hold(get_custom_path(*team[std::size_t(side)], player_kind));
    for (int slot = 1; slot <= used_slots(); ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (who) {
        const bool goalkeeper = who->role == 0;
        TImage& sheet = (goalkeeper ? img_keeper : img_player)[std::size_t(side)][std::size_t(who->skin)];
        if (!sheet) {
          const held_png copy = copy_of(goalkeeper ? keeper : outfield);
          const int swaps = set_skin_colors(side, slot, skin_start);
          edit_png_palette(copy.stream, copy.bank, swaps);
          sheet = decode(copy, masked);
        }
        who->img_body = sheet;
      }
      loading_bar_frame(squad_progress(side, slot));
    }
  }
}

void load_hair_sheets() {
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= used_slots(); ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (who) {
        const int code = hair_cut[std::size_t(who->hair_type)];
        const held_png hair = hold(hair_folder + Str(code) + u".png");
        const auto& shades = hair_color[std::size_t(who->hair_color)];
        if (code == shaved_head_code) {
          // Stubble has two shades; the darkest key stays as drawn.
          const auto& stubble = shaved_color[std::size_t(shaved_table[std::size_t(who->hair_color)][std::size_t(who->skin)])];
          set_colour_swap(0, hair_keys[0], stubble[0]);
          set_colour_swap(1, hair_keys[1], stubble[1]);
          set_colour_swap(2, hair_keys[2], hair_keys[2]);
        } else {
          for (int k = 0; k < hair_swaps; ++k) set_colour_swap(k, hair_keys[std::size_t(k)], shades[std::size_t(k)]);
        }
        edit_png_palette(hair.stream, hair.bank, hair_swaps);
        who->img_hair = decode(hair, masked);
      }
      loading_bar_frame(progress_per_half + squad_progress(side, slot));
    }
  }
}

void load_shadows() {
  set_colour_swap(0, shadow_key, day() ? grass->pitch_colour_2 : grass->pitch_colour_1);
  const int sheets = day() ? day_shadow_sheets : shadow_sheets;
  for (int i = 0; i < sheets; ++i) {
    // Each file in a bank of its own: none inherits bytes of another.
    for (auto* shadows : {&img_player_shadows, &img_keeper_shadows}) {
      const std::u16string kind = shadows == &img_player_shadows ? u"player_" : u"keeper_";
      const held_png sheet = hold(shadow_folder + kind + Str(i) + u".png");
      edit_png_palette(sheet.stream, sheet.bank, shadow_swaps);
      set_mask_color(transparent_key);
      (*shadows)[std::size_t(i)] = decode(sheet, masked);
    }
  }
}
