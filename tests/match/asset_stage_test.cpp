// The asset stage as a whole: it runs for every pitch type, light and weather
// kind, the pitch takes the palette of its type and light, only the weather's
// own image is loaded; the crowd placements and level; the sounds and
// commentary in their order and the ten channels allocated in theirs; the
// loading bar; a missing file stops the program with its path; and what the
// stage keeps from one match to the next changes nothing of what it makes.
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_oracle.h"
#include "core/toolkit_fixtures.h"
#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/strength.h"
#include "datagen/indexed_png.h"
#include "match/asset_cache.h"
#include "match_fixture.h"
#include "menus/match_conditions.h"
#include "platform/core/errors.h"
#include "platform/headless/headless.h"
#include "render/render_globals.h"

namespace {

using asset_oracle::same_pixels;

// The values of conditions.time. Together with the sky they choose the palette that the pitch is
// expected to take.
constexpr int day = 0, night = 1;

// What the first frame of an image draws from: its pixmap, or the indices
// of a palette picture that nobody has locked.
const void* shown(const TImage& image) {
  // The pixmap is looked at first because a locked image draws from it. The result is an address
  // meant for comparing, to tell whether two images share one copy, and it is null when the image
  // has neither form.
  if (image->frames[0]) return image->frames[0].get();
  return image->indexed.empty() ? nullptr : image->indexed[0].get();
}
// Indexed by pitch type. The name and a light suffix together name a palette: type 4 with _sunny
// gives normal_sunny.
constexpr const char* pitch_names[9] = {"frozen", "muddy", "wet", "soft", "normal", "dry", "hard", "snowed", "white"};

// The strength defaults to 2, and the teams are left as the options have them.
match_runner::options conditions(int pitch, int time, int sky, int weather, int strength = 2) {
  match_runner::options o;
  o.conditions.pitch_type = pitch;
  o.conditions.time = time;
  o.conditions.sky = sky;
  o.conditions.weather = weather;
  o.conditions.weather_strength = strength;
  return o;
}

// The stadium image's entry numbers, read once.
const generated::Indexed& stadium() {
  // Read from the generated folder itself and not from the working folder, so the result is the
  // same while a test has a folder with files left out as its working folder.
  static const generated::Indexed image = generated::read_indexed(generated::game_dir() / "images/stadium/generic2.png");
  return image;
}

// Pixels of the pitch image on a grid that differ from the palette's colour
// of their entry (transparent where that is the transparent key).
int wrong_pitch_pixels(const std::vector<std::uint32_t>& palette) {
  // The palette must have a colour for every entry number the stadium image uses, as it is indexed
  // without a check. Locking img_pitch gives it a pixmap to read from.
  const generated::Indexed& s = stadium();
  const TPixmap pitch = LockImage(img_pitch);
  int wrong = 0;
  // Steps of 7 and 11 look at about one pixel in 77, which keeps the 36 matches of the first test
  // quick and still crosses the whole picture.
  for (int y = 0; y < s.h; y += 7) {
    for (int x = 0; x < s.w; x += 11) {
      const std::uint32_t want = palette[s.at(x, y)];
      const std::uint32_t have = std::uint32_t(ReadPixel(pitch, x, y));
      // A pixel is expected to be clear for either of two reasons: the palette gives its entry the
      // key colour, or the image file itself marks that entry transparent. For a clear pixel the
      // alpha byte alone is compared.
      const bool clear = want == asset_oracle::transparent_key || s.alpha[s.at(x, y)] == 0;
      if (clear ? (have >> 24) != 0 : have != (0xFF000000u | want)) ++wrong;
    }
  }
  return wrong;
}

using AssetStage = MatchFixture;

TEST_F(AssetStage, EveryPitchLightAndWeather) {
  struct light {
    int time, sky;
    const char* suffix;
  };
  // Night has one palette whatever the sky, so the last two rows share a suffix while still
  // running both skies.
  const light lights[] = {{day, sky_sunny, "_sunny"}, {day, sky_cloudy, "_cloudy"}, {night, sky_sunny, "_night"},
                          {night, sky_cloudy, "_night"}};
  // Pointers to the globals, because each load replaces the images and copies taken here would
  // stay as they were. The order must follow the weather numbers, since the loop uses the kind as
  // the index.
  const std::array<TImage*, 4> weather_images = {&img_wind, &img_rain, &img_snow, &img_fog};
  std::map<std::pair<int, int>, int> pairs;  // (light, weather kind) runs
  for (int pitch = 0; pitch < 9; ++pitch) {
    for (int li = 0; li < 4; ++li) {
      const light& l = lights[li];
      // Shifting the weather by the light covers all sixteen pairs without running every
      // combination: for one light, pitches 0..3 already meet all four kinds. Pitch 4 under light
      // 3 gives 7 % 4 = 3, which is fog.
      const int weather = (pitch + li) % 4;
      ++pairs[{li, weather}];
      set_up_match(conditions(pitch, l.time, l.sky, weather));
      load_match_assets();
      const std::string case_name = std::string(pitch_names[pitch]) + l.suffix + " weather " + std::to_string(weather);
      EXPECT_EQ(wrong_pitch_pixels(generated::pitch_palette_colours(std::string(pitch_names[pitch]) + l.suffix)), 0) << case_name;
      for (int kind = 0; kind < 4; ++kind) {
        // The images of the other kinds must be empty, not merely unused. The run before had
        // another weather, so an image left over from it would show here.
        EXPECT_EQ(bool(*weather_images[std::size_t(kind)]), kind == weather) << case_name << " kind " << kind;
      }
      // The fog size must go back to 0 in other weather, even when an earlier match has set it.
      EXPECT_EQ(fog_w, weather == weather_fog ? ImageWidth(img_fog) : 0) << case_name;
      EXPECT_EQ(fog_h, weather == weather_fog ? ImageHeight(img_fog) : 0) << case_name;
      for (const TImage* image : {&img_goal_top_a, &img_goal_top_b, &img_goal_btm, &img_replay, &img_speed,
                                  &img_flagpost, &img_jumper, &img_time, &img_score, &img_number, &img_ucode10g,
                                  &img_ucode14g, &img_tactics}) {
        EXPECT_TRUE(*image) << case_name;
      }
      EXPECT_EQ(PixmapWidth(img_keeper_cd), 1200) << "the collision sheet covers every cell the keepers read";
    }
  }
  EXPECT_EQ(pairs.size(), 4u * 4u) << "every weather kind under every light";
}

TEST_F(AssetStage, ADaySkyWithoutPaletteKeepsTheImagesOwn) {
  // Sky 2 by day has no palette to apply, so the load must go through without an error and leave
  // the stadium image in the colours stored in its own file.
  set_up_match(conditions(4, day, 2, weather_wind, 0));
  load_match_assets();
  EXPECT_EQ(wrong_pitch_pixels(stadium().palette), 0);
}

TEST_F(AssetStage, FogSizeFromItsTile) {
  // Leaving the file out turns images into a real folder of links with a gap for the new tile. The
  // folder must exist before the tile is written and the match loaded, as both work in the current
  // folder.
  asset_oracle::GameFolderWithout folder({"images/fog.png"});
  // Six values for a tile of 3 by 2. Unequal sides make a swap of width and height visible.
  toolkit_test::put_rgba_png("images/fog.png", 3, 2, std::vector<std::uint32_t>(6, 0x80FFFFFFu));
  set_up_match(conditions(4, day, sky_cloudy, weather_fog));
  load_match_assets();
  EXPECT_EQ(fog_w, 3);
  EXPECT_EQ(fog_h, 2);
}

TEST_F(AssetStage, AShortSquadLeavesItsEmptySlotsEmpty) {
  set_up_match();
  // Emptied after the setup, so the stage meets null players in the last two slots. It has to skip
  // them without creating anyone and still dress the player in slot 14.
  player[1][15].reset();
  player[1][16].reset();
  load_match_assets();
  EXPECT_TRUE(player[1][14]->img_body && player[1][14]->img_hair);
  EXPECT_FALSE(player[1][15]);
}

TEST_F(AssetStage, CrowdPlacementsAndLevel) {
  for (bool competition : {false, true}) {
    match_runner::options o = conditions(4, day, sky_sunny, weather_wind);
    o.competition = competition;
    set_up_match(o);
    load_match_assets();
    ASSERT_TRUE(crowd_list);
    EXPECT_GT(crowd_list->count(), 100);
    const auto first = crowd_list->first();
    const std::array<int, 4> placed = {first->x, first->y, first->image, first->level};
    EXPECT_EQ(placed, (std::array<int, 4>{246, 11, 0, 8})) << "the file's first placement";
    // The limit is the match's rank cut to a whole number, plus one in a competition; both values
    // of the flag are run, so that the extra one is seen to come from it.
    EXPECT_EQ(crowd_limit, int(rank_match(*team[0], *team[1])) + (competition ? 1 : 0));
  }
}

TEST_F(AssetStage, SoundsInTheirOrderAndTheTenChannelsInTheirs) {
  // An empty cache makes the list of loads independent of what earlier matches kept. The log is
  // cleared after the setup so that it holds the stage's own events.
  clear_asset_cache();
  set_up_match();
  headless::clear_audio_log();
  load_match_assets();
  std::vector<std::string> loaded;
  for (const headless::AudioEvent& e : headless::audio_log()) {
    if (e.kind == headless::AudioEvent::Load) loaded.push_back(e.sound);
  }
  std::vector<std::string> expected;
  for (const char* name : {"intro", "crowd", "bounce", "kick", "whistle", "missgoal", "homegoal", "chant", "endgame"}) {
    expected.push_back(std::string("sfx/") + name + ".ogg");
  }
  // Three groups of six lines: 101..106, 201..206 and 301..306, loaded after the nine match
  // sounds.
  for (int first : {100, 200, 300}) {
    for (int k = 1; k <= 6; ++k) expected.push_back("sfx/commentary/" + std::to_string(first + k) + ".ogg");
  }
  EXPECT_EQ(loaded, expected);
  EXPECT_TRUE(sound->crowd->loop) << "the crowd loops";
  EXPECT_FALSE(sound->chant->loop);
  // The array counts from 0 while the files count from 1, so index 5 is the sixth corner line,
  // 306.
  EXPECT_EQ(comm_corner[5]->name, "sfx/commentary/306.ogg");

  headless::clear_audio_log();
  const std::array<TChannel, 10> in_order = {chn_comm,         channel->intro,    channel->crowd, channel->bounce,
                                             channel->kick,    channel->whistle,  channel->missgoal,
                                             channel->homegoal, channel->chant,   channel->endgame};
  // Playing any sound on a channel logs that channel's number, which is how the order of
  // allocation becomes visible. The commentary channel comes first, so the intro has number 2 and
  // the crowd 3.
  for (const TChannel& c : in_order) PlaySound(sound->kick, c);
  std::vector<int> numbers;
  for (const headless::AudioEvent& e : headless::audio_log()) numbers.push_back(e.channel);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "allocated in this order, and no others";

  headless::clear_audio_log();
  start_of_play();
  ASSERT_FALSE(headless::audio_log().empty());
  EXPECT_EQ(headless::audio_log().back().kind, headless::AudioEvent::Play);
  EXPECT_EQ(headless::audio_log().back().channel, 3) << "the crowd on its own channel";
  EXPECT_EQ(headless::audio_log().back().sound, "sfx/crowd.ogg");
}

TEST_F(AssetStage, LoadingBarFillsHalfPerPass) {
  match_runner::options o;
  o.draw = true;
  o.bench_size = 3;
  set_up_match(o);
  const int w = screen_w, h = screen_h;
  // A row just inside the bar. A screen 480 high would give 0.495 * 480 = 237.6, cut to 237, plus
  // one: row 238.
  const int bar_y = int(double(0.495f) * h) + 1;
  struct bar {
    int blue = 0, yellow = 0, other = 0;
  };
  std::vector<bar> bars;
  // Runs at every flip and counts the colours along one row of the finished frame. It holds
  // references to local variables, so it has to be taken off again before the test returns.
  headless::on_flip([&](int) {
    const headless::Frame f = headless::framebuffer();
    bar b;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = f.rgb(x, bar_y);
      (c == 0x0000FF ? b.blue : c == 0xFFFF00 ? b.yellow : b.other) += 1;
    }
    // One sample well above the bar. If it is not black, the count goes one over w - half and the
    // comparison at the end fails.
    b.other += f.rgb(w / 2, h / 4) != 0 ? 1 : 0;  // the rest is black
    bars.push_back(b);
  });
  load_match_assets();
  headless::on_flip(nullptr);

  // Eleven players and a bench of three give 14 slots a side, hence 1 + 2 * 2 * 14 = 57 frames.
  const int slots = 11 + 3;
  ASSERT_EQ(int(bars.size()), 1 + 2 * 2 * slots) << "the first frame, then one per slot of each pass";
  const int count0 = team[0]->player_count, total = count0 + team[1]->player_count;
  const int half = int(double(0.5f) * w);
  EXPECT_EQ(bars[0].blue, half);
  EXPECT_EQ(bars[0].yellow, 0) << "the background bar alone";
  std::size_t n = 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (int side = 0; side < 2; ++side) {
      for (int slot = 1; slot <= slots; ++slot, ++n) {
        // Side 1 carries on from side 0's full player count, which may be more than the slots
        // drawn. With 16 players each, pass 1, side 1, slot 2 gives 100 + 18 * 100 / 32 = 156, the
        // division dropping the fraction.
        const int progress = pass * 100 + (side * count0 + slot) * 100 / total;
        // A progress of 100 is a quarter of the screen's width, which is half of the bar, so 200
        // fills it. At 156 on a screen 640 wide this is 249.6, cut to 249.
        const int width = int(float(progress * double(0.25f) * w / 100));
        EXPECT_EQ(bars[n].yellow, width) << "pass " << pass << " side " << side << " slot " << slot;
        // The yellow part is drawn over the blue one, so the two together keep the bar's width in
        // every frame.
        EXPECT_EQ(bars[n].blue + bars[n].yellow, half);
        EXPECT_EQ(bars[n].other, w - half);
      }
    }
  }
}

// A path relative to the game folder and the exact text the fatal error must carry when that file
// is not there.
struct missing_case {
  const char* file;
  const char* message;
};

TEST_F(AssetStage, AMissingFileStopsWithItsPath) {
  set_up_match();
  load_match_assets();  // what the stage keeps must not hide a file that has gone
  // The palette case relies on the default match being played on a normal pitch in sunshine, as
  // otherwise that palette would not be asked for. The palette and the crowd list have messages of
  // their own, unlike the pictures and sounds.
  const missing_case cases[] = {
      {"images/goal-top-a.png", "File not found: images/goal-top-a.png"},
      {"images/stadium/generic2.png", "File not found: images/stadium/generic2.png"},
      {"images/player/keeper.png", "File not found: images/player/keeper.png"},
      {"images/player/shadows/keeper_0.png", "File not found: images/player/shadows/keeper_0.png"},
      {"images/stadium/tile_c.png", "File not found: images/stadium/tile_c.png"},
      {"images/keeper_cd.png", "File not found: images/keeper_cd.png"},
      {"images/stadium/crowd.txt", "Cannot load:images/stadium/crowd.txt"},
      {"images/stadium/palettes/normal_sunny.pal", "palette not found"},
      {"sfx/crowd.ogg", "File not found: sfx/crowd.ogg"},
      {"sfx/commentary/304.ogg", "File not found: sfx/commentary/304.ogg"},
  };
  for (const missing_case& c : cases) {
    // A new folder for each case, gone at the end of the round, so exactly one file is missing at
    // a time.
    asset_oracle::GameFolderWithout folder({c.file});
    set_up_match();
    // This text stays when the load does not stop, so the failed comparison says so plainly.
    std::string message = "(no fatal error)";
    try {
      load_match_assets();
    } catch (const FatalError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(AssetStage, AFileThatDoesNotDecodeStops) {
  set_up_match();
  load_match_assets();
  asset_oracle::GameFolderWithout folder({"images/flagpost.png", "sfx/kick.ogg"});
  // Both files are spoiled at once. Pictures are loaded before the sounds, so the first load must
  // stop at the flagpost without reaching the kick.
  std::ofstream("images/flagpost.png") << "not a picture";
  std::ofstream("sfx/kick.ogg") << "not a sound";
  set_up_match();
  std::string message;
  try {
    load_match_assets();
  } catch (const FatalError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Error while loading: images/flagpost.png");
  // The bad picture gives way to a link to the real one, so the next load gets past it and meets
  // the bad sound.
  std::filesystem::remove("images/flagpost.png");
  std::filesystem::create_symlink(generated::game_dir() / "images/flagpost.png", "images/flagpost.png");
  set_up_match();
  // Cleared so that a second load that goes through shows as an empty text and not as the first
  // failure.
  message.clear();
  try {
    load_match_assets();
  } catch (const FatalError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Error while loading: sfx/kick.ogg");
}

TEST_F(AssetStage, WhatIsKeptChangesNothingOfWhatIsMade) {
  // Holds the images by handle, so those of the first match stay alive for comparison after the
  // second load has replaced the globals.
  const auto snapshot = [] {
    std::map<std::string, TImage> images = {{"pitch", img_pitch},           {"ball", img_ball},
                                            {"font", img_ucode14g},         {"crowd", img_crowd[2]},
                                            {"coach", coach[1]->image},     {"shadow", img_player_shadows[0]},
                                            {"body", player[0][5]->img_body}, {"hair", player[1][7]->img_hair}};
    return images;
  };
  // Recoloured in place after they are decoded: they need pixels of their own.
  const std::set<std::string> recoloured = {"ball", "crowd", "coach"};
  for (int time : {day, night}) {
    clear_asset_cache();
    set_up_match(conditions(2, time, sky_cloudy, weather_snow));
    load_match_assets();
    const auto fresh = snapshot();
    const TPixmap fresh_cd = img_keeper_cd;
    const int kept = kept_asset_count();
    EXPECT_GT(kept, 0);

    // The same conditions as before, now with the cache filled: every difference from the first
    // load comes from reusing what was kept.
    set_up_match(conditions(2, time, sky_cloudy, weather_snow));
    load_match_assets();
    const auto again = snapshot();
    for (const auto& [name, image] : fresh) {
      EXPECT_NE(again.at(name), image) << name << ": a new image every match";
      // One copy of a picture that nobody changes, whichever match shows it
      // (until a lock, as the comparison below makes).
      EXPECT_EQ(shown(again.at(name)) == shown(image), !recoloured.count(name)) << name;
      // This check has to come after the one on shown(), because same_pixels locks both images and
      // from then on each draws from its own pixmap.
      EXPECT_TRUE(same_pixels(again.at(name), image)) << name << " time " << time;
    }
    EXPECT_EQ(img_keeper_cd, fresh_cd) << "the collision sheet, only read, is the one decoded before";
    EXPECT_EQ(kept_asset_count(), kept) << "the same match keeps the same";
  }

  // A picture changed after the stage reaches no other match: the pixels
  // it showed stay as decoded, and a collision sheet written to is decoded
  // anew.
  set_up_match(conditions(2, day, sky_cloudy, weather_snow));
  load_match_assets();
  const TImage pitch = img_pitch;
  const TPixmap cd = img_keeper_cd;
  const std::uint32_t pitch_pixel = std::uint32_t(ReadPixel(LockImage(pitch), 850, 900));
  const std::uint32_t cd_pixel = std::uint32_t(ReadPixel(cd, 600, 600));
  // Inverting every bit guarantees a different value whatever the pixel was: 0xFF336699 becomes
  // 0x00CC9966.
  WritePixel(LockImage(pitch), 850, 900, int(~pitch_pixel));
  UnlockImage(pitch);
  WritePixel(cd, 600, 600, int(~cd_pixel));
  set_up_match(conditions(2, day, sky_cloudy, weather_snow));
  load_match_assets();
  EXPECT_EQ(std::uint32_t(ReadPixel(LockImage(img_pitch), 850, 900)), pitch_pixel);
  EXPECT_NE(img_keeper_cd, cd);
  EXPECT_EQ(std::uint32_t(ReadPixel(img_keeper_cd, 600, 600)), cd_pixel);
  EXPECT_EQ(std::uint32_t(ReadPixel(LockImage(pitch), 850, 900)), ~pitch_pixel) << "the changed one keeps its change";

  // Night after day: the ball, recoloured in place after it is decoded, takes
  // the night's colours, and nothing only the day used stays kept.
  clear_asset_cache();
  set_up_match(conditions(2, night, sky_cloudy, weather_snow));
  load_match_assets();
  const int night_only = kept_asset_count();
  // Kept from a load that started with an empty cache, as the measure for the ball made after a
  // day match. Had the day's recolouring reached the kept picture, its ground keys would be gone
  // and the night colours could not be put in.
  const TImage night_ball = img_ball;
  set_up_match(conditions(2, day, sky_cloudy, weather_snow));
  load_match_assets();
  set_up_match(conditions(2, night, sky_cloudy, weather_snow));
  load_match_assets();
  EXPECT_TRUE(same_pixels(img_ball, night_ball));
  // The same count as after the first night load shows both that the day's own pictures were
  // dropped and that nothing was kept twice.
  EXPECT_EQ(kept_asset_count(), night_only);
}

TEST_F(AssetStage, KeptDecodesTellFlagsAndMaskColoursApart) {
  clear_asset_cache();
  // One pixel each of green, black and red, so the alpha values alone tell which mask colour was
  // used in decoding.
  const toolkit_test::Bytes png = toolkit_test::indexed_png(3, 1, {0x00F700, 0x000000, 0xFF0000}, {0, 1, 2});
  const TBank bank = CreateBank(0);
  bank->bytes = png;
  const auto alphas = [](const TImage& image) {
    std::vector<int> out;
    // The shift is done before the masking, and on a negative int it copies the sign down: an
    // opaque pixel gives -1, which the mask turns into 255.
    for (int x = 0; x < 3; ++x) out.push_back(ReadPixel(LockImage(image), x, 0) >> 24 & 0xFF);
    return out;
  };
  // The first round decodes and the second finds the kept results. Bank and name are the same in
  // every call, so the flags and the current mask colour are all that can tell the three decodes
  // apart.
  for (int round = 0; round < 2; ++round) {
    SetMaskColor(0, 0xF7, 0);
    EXPECT_EQ(alphas(decode_held_image(bank, 0, u"a")), (std::vector<int>{255, 255, 255})) << round;
    const TImage green = decode_held_image(bank, MASKEDIMAGE, u"a");
    EXPECT_EQ(alphas(green), (std::vector<int>{0, 255, 255})) << round;
    // Checked in both rounds, so an image made from a kept decode must carry its mask colour and
    // flags as a newly decoded one does.
    EXPECT_EQ(green->mask_rgb, 0x00F700u);
    EXPECT_EQ(green->flags, MASKEDIMAGE);
    SetMaskColor(0, 0, 0);
    EXPECT_EQ(alphas(decode_held_image(bank, MASKEDIMAGE, u"a")), (std::vector<int>{255, 0, 255})) << round;
    EXPECT_EQ(kept_asset_count(), 3) << "the second round finds all three";
  }
}

}  // namespace
