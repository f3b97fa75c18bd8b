/*
 * Fills the match's global images, sounds and channels within one asset stage. load_match_assets
 * opens the stage, runs the loaders one after another and closes it, which drops cached files that
 * this match did not ask for. The loaders work through globals, so their order matters: the ball
 * must be loaded before it is recoloured, and load_sounds creates the channel object that
 * allocate_channels fills. The grass, match settings, teams, kits and coaches are read here and
 * must be set up beforehand.
 */
#include "match/assets.h"

#include <array>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "match/asset_cache.h"
#include "match/asset_sheets.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "menus/match_conditions.h"
#include "platform/core/list.h"
#include "platform/core/text.h"
#include "platform/gfx/audio.h"
#include "render/crowd.h"
#include "render/render_globals.h"

namespace {

constexpr const char16_t* images_folder = u"images";
constexpr const char16_t* stadium_folder = u"images/stadium";
constexpr const char16_t* crowd_file = u"images/stadium/crowd.txt";
constexpr const char16_t* sounds_folder = u"sfx";
constexpr const char16_t* commentary_folder = u"sfx/commentary";

constexpr int plain = 0;
constexpr int masked = MASKEDIMAGE;
constexpr int opaque = 255;

// The ball sheet's ground colours, as opaque pixels.
constexpr int ball_ground_light = int(0xFF005200u);
// The literal does not fit a signed int; the cast keeps its bits and gives a negative number.
constexpr int ball_ground_dark = int(0xFF001800u);

constexpr int pitch_frozen = 0;
constexpr int pitch_snowed = 7;
constexpr int pitch_white = 8;

// Points at the global to fill, so the table below can be indexed directly by weather kind.
struct weather_image {
  TImage* image;
  const char16_t* file;
};
// By weather kind: wind, rain, snow, fog.
constexpr std::array<weather_image, weather_kinds> weather_images = {{
    {&img_wind, u"wind.png"},
    {&img_rain, u"rain.png"},
    {&img_snow, u"snow.png"},
    {&img_fog, u"fog.png"},
}};

// Holds a member pointer rather than an address, because load_sounds creates a new t_sound on each
// run.
struct sound_file {
  TSound t_sound::*sample;
  const char16_t* file;
  int flags;
};
constexpr std::array<sound_file, 9> sound_files = {{
    {&t_sound::intro, u"intro.ogg", 0},
    {&t_sound::crowd, u"crowd.ogg", SOUND_LOOP},
    {&t_sound::bounce, u"bounce.ogg", 0},
    {&t_sound::kick, u"kick.ogg", 0},
    {&t_sound::whistle, u"whistle.ogg", 0},
    {&t_sound::missgoal, u"missgoal.ogg", 0},
    {&t_sound::homegoal, u"homegoal.ogg", 0},
    {&t_sound::chant, u"chant.ogg", 0},
    {&t_sound::endgame, u"endgame.ogg", 0},
}};

// Allocated after chn_comm, in this order.
constexpr std::array<TChannel t_channel::*, 9> channel_order = {
    &t_channel::intro,    &t_channel::crowd,    &t_channel::bounce, &t_channel::kick,    &t_channel::whistle,
    &t_channel::missgoal, &t_channel::homegoal, &t_channel::chant,  &t_channel::endgame,
};

// Pitch types 7 and 8 take the snow ball in any weather. Type 0 takes it only while snow falls
// with a strength above 0, so type 0 with snow at strength 0 keeps the ordinary ball.
bool snow_ball() {
  const int pitch = grass->pitch_type;
  if (pitch == pitch_snowed || pitch == pitch_white) return true;
  return pitch == pitch_frozen && match_settings->weather == weather_snow && match_settings->weather_strength > 0;
}

// A mask_colour of 0 leaves the mask colour already in force.
TImage fixed(const char16_t* file, int flags, int mask_colour = 0) {
  return load_image_kept(images_folder, file, flags, mask_colour);
}

void load_crowd_tiles() {
  for (int i = 0; i < crowd_sprites; ++i) {
    // The index becomes a letter: 0 gives tile_a.png, 2 gives tile_c.png.
    const std::u16string file = u"tile_" + std::u16string(1, char16_t(u'a' + i)) + u".png";
    img_crowd[std::size_t(i)] = load_image_kept(stadium_folder, file, masked_dynamic_image, 0);
    render_kit(img_crowd[std::size_t(i)], *kit[0][0]);
  }
}

void load_fixed_images() {
  img_goal_top_a = fixed(u"goal-top-a.png", masked);
  img_goal_top_b = fixed(u"goal-top-b.png", masked);
  // Loaded without the mask flag, yet it sets the mask colour, which stays in force for later
  // loads that pass 0.
  img_goal_btm = fixed(u"goal-btm.png", plain, transparent_key);
  // Loaded as a dynamic image because recolour_ball rewrites its pixels later.
  img_ball = fixed(snow_ball() ? u"ballsnow.png" : u"ball.png", masked_dynamic_image);
  img_keeper_cd = load_pixmap_kept(images_folder, u"keeper_cd.png");
  img_replay = fixed(u"replay.png", masked);
  img_speed = fixed(u"rspeed.png", plain);
  const int kind = match_settings->weather;
  // A kind outside the table loads nothing, and the weather globals keep what they held.
  if (kind >= 0 && kind < int(weather_images.size())) {
    const weather_image& w = weather_images[std::size_t(kind)];
    *w.image = fixed(w.file, masked);
    // The fog's size is refreshed only when fog is loaded.
    if (kind == weather_fog) {
      fog_w = ImageWidth(img_fog);
      fog_h = ImageHeight(img_fog);
    }
  }
  img_flagpost = fixed(u"flagpost.png", masked);
  img_jumper = fixed(u"jumper.png", plain);
  img_time = fixed(u"time.png", masked);
  img_score = fixed(u"score.png", masked);
  img_number = fixed(u"number.png", masked);
  img_ucode10g = fixed(u"ucode_10.png", masked);
  img_ucode14g = fixed(u"ucode_14.png", masked);
  img_tactics = fixed(u"tactics.png", masked);
}

void load_crowd_placements() {
  // A new list, so that placements from an earlier match do not remain; set_crowd_limit has to
  // follow the reading.
  crowd_list = CreateList<t_crowd>();
  load_crowd(crowd_file);
  set_crowd_limit();
}

// The ball's ground colours follow the light as the shadows do.
void recolour_ball() {
  // By day the two ground shades become two pitch colours; otherwise both become pitch_colour_1
  // and the ball's ground is one flat colour.
  const bool day = match_settings->time == time_day;
  replace_image_color(img_ball, ball_ground_light, set_alpha(grass->pitch_colour_1, opaque));
  replace_image_color(img_ball, ball_ground_dark,
                      set_alpha(day ? grass->pitch_colour_2 : grass->pitch_colour_1, opaque));
}

void load_coaches() {
  for (int side = 0; side < side_count; ++side) {
    t_coach& c = *coach[std::size_t(side)];
    // The second side finds the file in the cache but still gets an image of its own, so each
    // coach can be drawn in his own side's kit.
    c.image = fixed(u"coach.png", masked);
    render_kit(c.image, *kit[std::size_t(side)][0]);
  }
}

void load_sounds() {
  sound = std::make_shared<t_sound>();
  for (const sound_file& s : sound_files) (*sound).*s.sample = load_sound_kept(sounds_folder, s.file, s.flags);
  // Only the object is created here; its channels are filled by allocate_channels.
  channel = std::make_shared<t_channel>();
  // File numbers start one above each base: 101.ogg goes to comm_goal[0], 201.ogg to
  // comm_owngoal[0] and 301.ogg to comm_corner[0].
  for (auto [lines, first] : {std::pair{&comm_goal, 100}, std::pair{&comm_owngoal, 200}, std::pair{&comm_corner, 300}}) {
    for (int k = 1; k <= commentary_variants; ++k) {
      (*lines)[std::size_t(k - 1)] = load_sound_kept(commentary_folder, Str(first + k) + u".ogg", 0);
    }
  }
}

// Needs the channel object from load_sounds, since the loop writes through it.
void allocate_channels() {
  chn_comm = AllocChannel();
  for (TChannel t_channel::*c : channel_order) (*channel).*c = AllocChannel();
}

}  // namespace

void load_match_assets() {
  begin_asset_stage();
  loading_bar_frame(no_progress);
  // Sets the mask colour to transparent_key, under which the body, hair and crowd tile images that
  // follow are decoded, as they set none themselves.
  load_pitch();
  load_body_sheets();
  load_hair_sheets();
  load_crowd_tiles();
  load_fixed_images();
  load_clnf(*team[0], 1);
  load_clnf(*team[1], 1);
  load_crowd_placements();
  load_shadows();
  recolour_ball();
  load_coaches();
  load_sounds();
  allocate_channels();
  // Comes after the last load: a file requested later would find its unused entry already dropped
  // and be decoded again.
  end_asset_stage();
}
