// Menu faces: the generated face images recoloured for hair and skin, the
// shaved head's two stubble shades, the shadow copy, repeated calls, a
// missing image, and the face images themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/builtin_tables.h"
#include "core/globals.h"
#include "core/skills.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"
#include "teams/faces.h"

namespace {

namespace fs = std::filesystem;

// Reads row by row from the top left, so pixel (x, y) is at index y * width + x and element 0 is
// the corner. Each value carries alpha in its top byte.
std::vector<std::uint32_t> pixels_of(const TImage& image) {
  std::vector<std::uint32_t> out;
  TPixmap p = LockImage(image);
  for (int y = 0; y < ImageHeight(image); ++y)
    for (int x = 0; x < ImageWidth(image); ++x) out.push_back(std::uint32_t(ReadPixel(p, x, y)));
  UnlockImage(image);
  return out;
}

class Faces : public ::testing::Test {
 protected:
  // The working directory moves to the game folder because face paths are relative. The colour and
  // hair tables that create_face works from are filled here, and pure green is set as the mask
  // colour for images loaded with MASKEDIMAGE.
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(ZS_GAME_DIR);
    headless::init();
    init_common_module();
    hair_cut = hair_cut_table;
    hair_color = hair_color_table;
    skin_color = skin_color_table;
    shaved_table = shaved_row_table;
    shaved_color = shaved_color_table;
    SetMaskColor(0, 0xFF, 0);
  }
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow; gtest calls this after a failed assertion too.
  void TearDown() override { fs::current_path(previous_); }

  // The face image as drawn, loaded as create_face loads it.
  static std::vector<std::uint32_t> template_of(int code) {
    // Uses the same load flags as create_face, so that any difference from the finished face comes
    // from the recolouring alone.
    return pixels_of(LoadImage(face_path(code), MASKEDIMAGE | DYNAMICIMAGE));
  }
  // Every pixel of the template with the keys swapped as given.
  static void expect_recoloured(const t_player& player, int code, const std::map<std::uint32_t, std::uint32_t>& swaps) {
    const std::vector<std::uint32_t> before = template_of(code);
    for (const auto& [key, colour] : swaps) {
      // Without this check a key absent from the image would make its swap pass untested.
      EXPECT_NE(std::count(before.begin(), before.end(), key), 0) << std::hex << "the image holds key " << key;
    }
    const std::vector<std::uint32_t> after = pixels_of(player.face);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      // A pixel whose colour is no key must come through unchanged, so the map has to list every
      // colour that may change.
      const auto swap = swaps.find(before[i]);
      EXPECT_EQ(after[i], swap == swaps.end() ? before[i] : swap->second) << "pixel " << i << std::hex << " was " << before[i];
    }
  }

 private:
  fs::path previous_;
};

TEST_F(Faces, AShavedHeadTakesTwoStubbleShadesAndKeepsTheDarkKey) {
  t_player p;
  p.hair_type = 2;
  p.hair_color = 1;
  p.skin = 3;
  create_face(p);
  // The dark hair key is mapped to itself, 0xFF514030: it must be present and stay as it is, while
  // the other two hair keys take the stubble shades. The three skin keys change as on any head.
  expect_recoloured(p, shaved_head_code,
                    {{0xFF907130, 0xFFBFC768}, {0xFF715930, 0xFF999F54}, {0xFF514030, 0xFF514030},
                     {0xFFFF6300, 0xFFF8BF50}, {0xFFB54200, 0xFFB88D26}, {0xFF631800, 0xFF83641A}});
}

TEST_F(Faces, HairAndSkinTakeTheirRowsThreeShadesEach) {
  t_player p;
  p.hair_type = 0;
  p.hair_color = 0;
  p.skin = 8;
  create_face(p);
  // Here all three hair keys change, the dark one to 0xFF090909, unlike on the shaved head.
  expect_recoloured(p, 101,
                    {{0xFF907130, 0xFF2A2A2A}, {0xFF715930, 0xFF1A1A1A}, {0xFF514030, 0xFF090909},
                     {0xFFFF6300, 0xFFD6D6D6}, {0xFFB54200, 0xFFBEBEBD}, {0xFF631800, 0xFFA5A5A4}});
}

TEST_F(Faces, TheShadowIsASilhouetteOnTheSameBackground) {
  t_player p;
  p.hair_type = 31;  // a wide afro
  create_face(p);
  const std::vector<std::uint32_t> face = pixels_of(p.face);
  const std::vector<std::uint32_t> shadow = pixels_of(p.face_shadow);
  ASSERT_EQ(face.size(), shadow.size());
  ASSERT_EQ(face[0] >> 24, 0u) << "the corner is clear background";
  int dark = 0;
  for (std::size_t i = 0; i < face.size(); ++i) {
    // Background is recognised by the corner's colour without alpha. Any other pixel keeps its own
    // alpha and becomes 0x242424, so an opaque one gives 0xFF242424.
    if ((face[i] & 0xFFFFFF) == (face[0] & 0xFFFFFF)) {
      EXPECT_EQ(shadow[i], face[i]);
    } else {
      EXPECT_EQ(shadow[i], (face[i] & 0xFF000000u) | 0x242424u);
      dark += (face[i] >> 24) == 0xFF;
    }
  }
  // A 16 x 18 image has 288 pixels, so more than half must be opaque head; a nearly empty image
  // would otherwise satisfy the loop.
  EXPECT_GT(dark, 150) << "the head's whole shape";
  EXPECT_NE(p.face_shadow, p.face);
}

TEST_F(Faces, ASecondCallGivesTheSameImagesAgain) {
  t_player p;
  p.hair_type = 9;
  p.hair_color = 4;
  p.skin = 1;
  create_face(p);
  const TImage first = p.face;
  // Both pixel lists are read before the second call, which replaces the images in the player.
  const std::vector<std::uint32_t> face = pixels_of(p.face);
  const std::vector<std::uint32_t> shadow = pixels_of(p.face_shadow);
  create_face(p);
  EXPECT_NE(p.face, first) << "new images replace the old";
  EXPECT_EQ(pixels_of(p.face), face);
  EXPECT_EQ(pixels_of(p.face_shadow), shadow);
}

TEST_F(Faces, AMissingImageStopsTheProgram) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path empty = fs::temp_directory_path() / ("zs_faces_" + std::to_string(getpid()));
  fs::create_directories(empty);
  fs::current_path(empty);
  t_player p;
  p.hair_type = 41;
  // Stays empty if create_face does not throw, and the final comparison then fails.
  std::string message;
  try {
    create_face(p);
  } catch (const FatalError& e) {
    message = e.what();
  }
  // Leaves the folder before deleting it, and does so ahead of the check so that the clean-up is
  // done whatever the message was.
  fs::current_path(ZS_GAME_DIR);
  fs::remove_all(empty);
  EXPECT_EQ(message, "Cannot find image: images/player/menu/808.png");
}

// Every hair cut: a 16 x 18 head drawn in the template colours on a clear
// background that no mask colour of the game can touch.
TEST_F(Faces, TheFaceImagesCarryTheTemplateColours) {
  const std::vector<std::uint32_t> masks = {0x0000FF, 0x0000CC, 0x00FF00, 0x161616, 0xFF3399, 0x808080, 0x00F700};
  for (int code : hair_cut_table) {
    // Loaded without MASKEDIMAGE, so the alpha values are those of the picture and not the result
    // of a mask.
    const TImage image = LoadImage(face_path(code), DYNAMICIMAGE);
    ASSERT_TRUE(image) << code;
    EXPECT_EQ(ImageWidth(image), face_cell_width) << code;
    EXPECT_EQ(ImageHeight(image), face_cell_height) << code;
    const std::vector<std::uint32_t> px = pixels_of(image);
    EXPECT_EQ(px[0] >> 24, 0u) << code;
    int hair = 0;
    int skin = 0;
    for (std::uint32_t c : px) {
      const std::uint32_t alpha = c >> 24;
      EXPECT_TRUE(alpha == 0 || alpha == 0xFF) << code << " hard edges only";
      // The colour under a clear pixel does not matter; only opaque pixels are held against the
      // masks and counted.
      if (alpha == 0) continue;
      EXPECT_EQ(std::count(masks.begin(), masks.end(), c & 0xFFFFFF), 0) << code << std::hex << " " << c;
      hair += c == std::uint32_t(face_hair_light) || c == std::uint32_t(face_hair_middle) ||
              c == std::uint32_t(face_hair_dark);
      skin += c == std::uint32_t(face_skin_light) || c == std::uint32_t(face_skin_middle);
    }
    // These minimums make sure that each cut has enough template pixels to recolour. The skin
    // count takes in the light and middle shades only.
    EXPECT_GE(hair, 10) << code;
    EXPECT_GT(skin, 40) << code;
  }
}

}  // namespace
