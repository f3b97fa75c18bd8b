// The recoloured sheets of the asset stage, each compared pixel by pixel with
// what its template should become: body sheets shared per side, class and
// skin and dressed in the worn kit, the skin and the ground colours of the
// light; hair sheets per player (the shaved head keeping its darkest shade);
// the ball by pitch and snow in the ground colours; the shadow sheets of the
// light; the crowd and the coaches in a first kit whatever kit is worn.
#include <array>
#include <memory>
#include <string>

#include "asset_oracle.h"
#include "core/toolkit_fixtures.h"
#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/skills.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/utility_module.h"
#include "match_fixture.h"
#include "menus/match_conditions.h"
#include "render/render_globals.h"

namespace {

using asset_oracle::mapping;
using asset_oracle::same_pixels;
using asset_oracle::wrong_pixels;

// The two values of conditions.time. The tests compare against them to decide which ground colours
// a sheet should have, so they must agree with what the match setup takes for day and night.
constexpr int day = 0, night = 1;

// Both sides get a kit index other than 0, and a different one each. A sheet drawn in the first
// kit by mistake, or in the other side's kit index, then has colours the tests can tell from the
// worn ones.
match_runner::options conditions(int time, int pitch = 4, int weather = weather_wind, int strength = 0) {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.sides[0].kit_index = 1;
  o.sides[1].kit_index = 2;
  o.conditions.time = time;
  o.conditions.pitch_type = pitch;
  o.conditions.weather = weather;
  o.conditions.weather_strength = strength;
  return o;
}

class AssetSheets : public MatchFixture {
 protected:
  // Slots count from 1, as the tests walk 1..16. The slot must hold a player, because the pointer
  // is dereferenced without a check.
  t_player& at(int side, int slot) { return *player[std::size_t(side)][std::size_t(slot)]; }

  // Side 0: the keeper and two outfield players of skin 3, one of skin 6;
  // side 1's first outfield player of skin 3 as well.
  void dress_side_0() {
    // Call this between set_up_match and load_match_assets: the stage picks each sheet from the
    // role and skin it finds while loading, so later changes would not reach the images. Role 0 is
    // what gives slot 1 a keeper's sheet.
    at(0, 1).role = 0;
    at(0, 1).skin = 3;
    // A squad may have another keeper in slots 2..4. He would be given a keeper's sheet and break
    // the comparisons between outfield players, so he is turned into role 4.
    for (int slot = 2; slot <= 4; ++slot) {
      if (at(0, slot).role == 0) at(0, slot).role = 4;
    }
    at(0, 2).skin = 3;
    at(0, 3).skin = 3;
    at(0, 4).skin = 6;
    // The same skin as side 0's slot 2, so that when the two sheets differ the side is the reason
    // and not the skin.
    if (at(1, 2).role == 0) at(1, 2).role = 4;
    at(1, 2).skin = 3;
  }

  // What entries 0..20 map a body sheet through for this side and skin.
  static mapping body_mapping(int side, int skin, int time) {
    // By day the second ground key maps to 0x00F700, which wrong_pixels takes as transparent,
    // while at night both ground keys become pitch_colour_1. The colours are read from the
    // globals, so call this after the match has been loaded.
    const bool by_day = time == day;
    mapping m = {{0x005600, by_day ? grass->pitch_colour_2 : grass->pitch_colour_1},
                 {0x286311, by_day ? 0x00F700 : grass->pitch_colour_1}};
    // The kit is the one the side wears, looked up through kit_index. Its four parts must stay in
    // the order of the rows of kit_template_pixels: part 1, shade 2 maps to col[k.second][2], for
    // example.
    const t_kit& k = *kit[std::size_t(side)][std::size_t(team[std::size_t(side)]->kit_index)];
    const std::array<int, 4> parts = {k.first, k.second, k.shorts, k.socks};
    for (std::size_t part = 0; part < 4; ++part) {
      for (std::size_t shade = 0; shade < 4; ++shade) {
        // The template value loses its alpha byte here because mapped() compares bare RGB; with
        // the alpha left in, no pixel would match.
        m.push_back({kit_template_pixels[part][shade] & 0xFFFFFF, col[std::size_t(parts[part])][shade]});
      }
    }
    // Three skin pairs after two for the ground and sixteen for the kit make the 21 entries. They
    // come last, and since the last matching pair wins, a skin key would overrule an equal key
    // before it.
    const std::array<int, 3> skin_keys = {0xFF6300, 0xB54200, 0x631800};
    for (std::size_t s = 0; s < 3; ++s) m.push_back({skin_keys[s], skin_color[std::size_t(skin)][s]});
    return m;
  }
};

// The comparisons are between image handles, not pixels: equal means the very same sheet is
// shared, different means a separate one was made, whatever it looks like.
TEST_F(AssetSheets, BodySheetsArePerSideClassAndSkin) {
  set_up_match(conditions(day));
  dress_side_0();
  load_match_assets();
  EXPECT_EQ(at(0, 2).img_body, at(0, 3).img_body) << "one sheet for two outfield players of one skin";
  EXPECT_EQ(at(0, 2).img_body, img_player[0][3]);
  EXPECT_NE(at(0, 4).img_body, at(0, 2).img_body) << "another skin, another sheet";
  EXPECT_EQ(at(0, 1).img_body, img_keeper[0][3]) << "the keeper's own sheet";
  EXPECT_NE(at(0, 1).img_body, at(0, 2).img_body);
  EXPECT_NE(at(1, 2).img_body, at(0, 2).img_body) << "each side its own kit";
  EXPECT_NE(at(0, 2).img_hair, at(0, 3).img_hair) << "hair is every player's own";
  for (int side = 0; side < 2; ++side) {
    for (int slot = 1; slot <= 16; ++slot) {
      EXPECT_TRUE(at(side, slot).img_body && at(side, slot).img_hair) << side << " " << slot;
    }
  }
}

// wrong_pixels gives -1 for a missing sheet or one of another size, so expecting exactly 0 catches
// those too. The keeper is checked against a fixed template but with the same kit mapping as the
// outfield players, and the outfield template path is asked for per team.
TEST_F(AssetSheets, BodySheetsInKitSkinAndTheGroundOfTheLight) {
  for (int time : {day, night}) {
    set_up_match(conditions(time, time == day ? 4 : 1));
    dress_side_0();
    load_match_assets();
    const std::u16string outfield = get_custom_path(*team[0], u"player");
    EXPECT_EQ(wrong_pixels(img_player[0][3], outfield, body_mapping(0, 3, time)), 0) << "time " << time;
    EXPECT_EQ(wrong_pixels(img_player[0][6], outfield, body_mapping(0, 6, time)), 0) << "time " << time;
    EXPECT_EQ(wrong_pixels(img_keeper[0][3], u"images/player/keeper.png", body_mapping(0, 3, time)), 0);
    EXPECT_EQ(wrong_pixels(img_player[1][3], get_custom_path(*team[1], u"player"), body_mapping(1, 3, time)), 0);
  }
}

TEST_F(AssetSheets, TheGroundKeyIsTransparentByDayAndPitchColourAtNight) {
  // The same rule as above, pinned on the pixels themselves.
  for (int time : {day, night}) {
    set_up_match(conditions(time));
    dress_side_0();
    load_match_assets();
    const TImage model = asset_oracle::unmasked(get_custom_path(*team[0], u"player"));
    const TPixmap sheet = LockImage(img_player[0][3]);
    int ground = 0;
    for (int y = 0; y < ImageHeight(model); ++y) {
      for (int x = 0; x < ImageWidth(model); ++x) {
        if ((ReadPixel(LockImage(model), x, y) & 0xFFFFFF) != 0x286311) continue;
        ++ground;
        // By day the expected value is a zero alpha byte, at night the whole opaque pixel. The
        // check below therefore masks the day pixel down to its alpha, as the colour under a
        // transparent pixel does not matter.
        const int want = time == day ? 0 : int(0xFF000000u) | grass->pitch_colour_1;
        ASSERT_EQ(time == day ? ReadPixel(sheet, x, y) & int(0xFF000000u) : ReadPixel(sheet, x, y), want) << x << "," << y;
      }
    }
    // Without this count the test would pass on a template that has no pixel of the ground key,
    // having compared nothing.
    EXPECT_GT(ground, 0) << "the template has ground pixels";
  }
}

TEST_F(AssetSheets, HairInTheHairColourAndTheShavedHeadKeepsItsDarkestShade) {
  // The generated shaved head draws its stubble in two shades; this one uses
  // all three hair keys.
  asset_oracle::GameFolderWithout folder({"images/player/hair/201.png"});
  // Pixel x uses palette entry x: the transparent key, then the three hair keys from light to
  // dark. The file was left out of the linked folder first, so this writes a new file and does not
  // go through a link into the generated data.
  toolkit_test::put_file("images/player/hair/201.png",
                         toolkit_test::indexed_png(4, 1, {0x00F700, 0x907130, 0x715930, 0x514030}, {0, 1, 2, 3}));
  set_up_match(conditions(day));
  // The hair is chosen after set_up_match has filled the squad and before the load makes the
  // sheets. Slot 2 gets the shaved head, slot 3 an ordinary style for comparison.
  at(0, 2).hair_type = hair_type(201);
  at(0, 2).hair_color = 3;
  at(0, 2).skin = 1;
  at(0, 3).hair_type = hair_type(504);
  at(0, 3).hair_color = 4;
  load_match_assets();

  // The stubble shade depends on hair colour and skin together. Hair colour 3 on skin 1 picks
  // shaved_table[3][1], and that number picks the row of shaved_color, whose first two shades
  // replace the two lighter keys.
  const auto& stubble = shaved_color[std::size_t(shaved_table[3][1])];
  const TPixmap shaved = LockImage(at(0, 2).img_hair);
  EXPECT_EQ(ReadPixel(shaved, 0, 0) & int(0xFF000000u), 0) << "the key is transparent";
  EXPECT_EQ(ReadPixel(shaved, 1, 0), int(0xFF000000u) | stubble[0]);
  EXPECT_EQ(ReadPixel(shaved, 2, 0), int(0xFF000000u) | stubble[1]);
  EXPECT_EQ(ReadPixel(shaved, 3, 0), int(0xFF514030u)) << "the darkest key stays as drawn";

  // Ordinary hair takes its shades straight from the hair colour's row, whatever the skin, and
  // here the darkest key is replaced as well.
  const auto& shades = hair_color[4];
  EXPECT_EQ(wrong_pixels(at(0, 3).img_hair, u"images/player/hair/504.png",
                         {{0x907130, shades[0]}, {0x715930, shades[1]}, {0x514030, shades[2]}}),
            0);
}

TEST_F(AssetSheets, BallByPitchAndSnowInTheGroundColours) {
  struct ball_case {
    int pitch, weather, strength, time;
    bool snow;
  };
  constexpr int frozen = 0, normal = 4, snowed = 7, white = 8;
  // Pitches 7 and 8 take the snow ball even in wind or rain. The frozen pitch takes it when it
  // snows with strength 1 or 2, but not at strength 0 and not in fog, and a normal pitch keeps the
  // plain ball even in snow of strength 2.
  const ball_case cases[] = {
      {snowed, weather_wind, 0, day, true},  {white, weather_rain, 2, night, true}, {frozen, weather_snow, 1, day, true},
      {frozen, weather_snow, 2, night, true}, {frozen, weather_snow, 0, day, false}, {frozen, weather_fog, 2, day, false},
      {normal, weather_snow, 2, day, false}, {normal, weather_wind, 0, night, false},
  };
  for (const ball_case& c : cases) {
    set_up_match(conditions(c.time, c.pitch, c.weather, c.strength));
    load_match_assets();
    // The mask colour is global state that the masked load below uses. It is set again here so
    // that the expected picture does not depend on what the stage left behind.
    SetMaskColor(0, 0xF7, 0);
    const TImage want = LoadImage(c.snow ? u"images/ballsnow.png" : u"images/ball.png", masked_dynamic_image);
    const int light = int(0xFF000000u) | grass->pitch_colour_1;
    // By day the ball's two ground keys get two different colours, at night both get
    // pitch_colour_1.
    const int dark = int(0xFF000000u) | (c.time == day ? grass->pitch_colour_2 : grass->pitch_colour_1);
    replace_image_color(want, int(0xFF005200u), light);
    replace_image_color(want, int(0xFF001800u), dark);
    EXPECT_TRUE(same_pixels(img_ball, want)) << c.pitch << " " << c.weather << " " << c.strength << " " << c.time;
  }
}

TEST_F(AssetSheets, ShadowSheetsOfTheLight) {
  for (int time : {day, night}) {
    set_up_match(conditions(time, 6));
    // One-pixel placeholders go into sheets 1..3 before the load. By day the stage must leave
    // those slots alone, which shows as the same handle still being there afterwards. Entry 0
    // stays empty because sheet 0 is made in both lights.
    std::array<TImage, 4> before;
    for (std::size_t i = 1; i < 4; ++i) {
      before[i] = CreateImage(1, 1);
      img_player_shadows[i] = before[i];
      img_keeper_shadows[i] = before[i];
    }
    load_match_assets();
    // The shadow's grey key takes the darker ground entry by day and pitch_colour_1 at night, the
    // same choice body_mapping makes for 0x005600.
    const int ground = time == day ? grass->pitch_colour_2 : grass->pitch_colour_1;
    for (int i = 0; i < 4; ++i) {
      const std::u16string n = platform::from_latin1(std::to_string(i));
      if (time == day && i > 0) {
        EXPECT_EQ(img_player_shadows[std::size_t(i)], before[std::size_t(i)]) << "by day only sheet 0";
        EXPECT_EQ(img_keeper_shadows[std::size_t(i)], before[std::size_t(i)]);
        continue;
      }
      EXPECT_EQ(wrong_pixels(img_player_shadows[std::size_t(i)], u"images/player/shadows/player_" + n + u".png",
                             {{0x404040, ground}}),
                0)
          << "time " << time << " sheet " << i;
      EXPECT_EQ(wrong_pixels(img_keeper_shadows[std::size_t(i)], u"images/player/shadows/keeper_" + n + u".png",
                             {{0x404040, ground}}),
                0)
          << "time " << time << " sheet " << i;
    }
  }
}

TEST_F(AssetSheets, CrowdInTeamZerosFirstKitAndEachCoachInHisOwn) {
  set_up_match(conditions(day));
  load_match_assets();
  // If team 0 wore kit 0, the worn kit and the first kit would be the same and the comparisons
  // below could not tell which one the stage used.
  ASSERT_NE(team[0]->kit_index, 0) << "both sides wear a change kit";
  SetMaskColor(0, 0xF7, 0);
  for (int i = 0; i < 5; ++i) {
    // Image i belongs to the tile lettered i places after a, so 2 gives tile_c.png.
    const std::u16string letter(1, char16_t(u'a' + i));
    const TImage want = LoadImage(u"images/stadium/tile_" + letter + u".png", masked_dynamic_image);
    // All five crowd tiles are recoloured from side 0's first kit, whereas each coach below takes
    // the first kit of his own side.
    render_kit(want, *kit[0][0]);
    EXPECT_TRUE(same_pixels(img_crowd[std::size_t(i)], want)) << i;
  }
  for (int side = 0; side < 2; ++side) {
    const TImage want = LoadImage(u"images/coach.png", masked_dynamic_image);
    render_kit(want, *kit[std::size_t(side)][0]);
    EXPECT_TRUE(same_pixels(coach[std::size_t(side)]->image, want)) << side;
    EXPECT_TRUE(team[std::size_t(side)]->logo) << "the badges";
  }
  // Both coaches come from one template, so a difference can come from nothing but their kits. It
  // guards against two first kits that look alike, with which the loop above would miss swapped
  // sides.
  EXPECT_FALSE(same_pixels(coach[0]->image, coach[1]->image));
}

}  // namespace
