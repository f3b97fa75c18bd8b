/*
 * Runs the image, pixmap and sound loaders against a scratch folder holding one real picture and
 * some undecodable files. The first test fixes which fatal message wins when several things are
 * wrong at once. The second follows the mask colour, which is global graphics state: it outlives
 * the load that set it, so its steps depend on each other and must keep their order.
 */
#include "core/toolkit/loaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"
#include "toolkit_fixtures.h"

namespace {

using toolkit_test::fatal_message;
using toolkit_test::make_folder;
using toolkit_test::put_file;
using toolkit_test::put_rgba_png;
using toolkit_test::ScratchFolder;

class Loaders : public ::testing::Test {
 protected:
  // The graphics side has to be running in headless mode before pictures are loaded. Pixel 0 is
  // opaque blue and pixel 1 opaque green, so each mask colour used below matches one of them.
  void SetUp() override {
    headless::init();
    put_rgba_png("images/pic.png", 2, 1, {0xFF0000FFu, 0xFF00FF00u});
    put_file("images/plain.txt", "not an image");
    put_file("sfx/noise.ogg", "not a sound");
    make_folder("images/sub");
  }
  ScratchFolder folder;
};

TEST_F(Loaders, FatalMessagesInTheOrderOfTheChecks) {
  using Load = std::function<void(const std::u16string&, const std::u16string&)>;
  // The wrappers give the three loaders one signature, so the same cases run through each.
  const std::vector<std::pair<std::string, Load>> loaders{
      {"image", [](auto& d, auto& f) { load_image(d, f, MASKEDIMAGE, 0); }},
      {"pixmap", [](auto& d, auto& f) { load_pixmap(d, f); }},
      {"sound", [](auto& d, auto& f) { load_sound(d, f, SOUND_LOOP); }},
  };
  // Each case passes the checks of the ones before it and fails at the next: folder exists, folder
  // is not a file, file exists, file decodes. A subfolder given as the file counts as not found.
  struct Case {
    std::u16string folder, file;
    std::string message;
  } cases[] = {
      {u"missing", u"nothing.png", "Folder not found: missing"},
      {u"images/pic.png", u"nothing.png", "Error: images/pic.png is a file and not a folder"},
      {u"images", u"nothing.png", "File not found: images/nothing.png"},
      {u"images", u"sub", "File not found: images/sub"},
      {u"images", u"plain.txt", "Error while loading: images/plain.txt"},
  };
  for (const auto& [kind, load] : loaders) {
    for (const Case& c : cases) {
      EXPECT_EQ(fatal_message([&] { load(c.folder, c.file); }), c.message) << kind;
    }
  }
  EXPECT_EQ(fatal_message([] { load_sound(u"sfx", u"noise.ogg", 0); }), "Error while loading: sfx/noise.ogg");
  EXPECT_EQ(fatal_message([] { load_sound(u"sfx", u"kick.ogg", 0); }), "File not found: sfx/kick.ogg");
}

TEST_F(Loaders, MaskColourStaysInForce) {
  const TImage first = load_image(u"images", u"pic.png", MASKEDIMAGE, 0x0000FF);
  TPixmap px = LockImage(first);
  // The colour bits stay and the alpha alone drops to zero.
  EXPECT_EQ(ReadPixel(px, 0, 0), 0x000000FF);  // pure blue became transparent
  EXPECT_EQ(ReadPixel(px, 1, 0), int(0xFF00FF00u));
  int r, g, b;
  GetMaskColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 255}));

  // A mask argument of 0 leaves the current colour in force. Had it set black, the blue pixel
  // would have stayed opaque.
  const TImage second = load_image(u"images", u"pic.png", MASKEDIMAGE, 0);
  EXPECT_EQ(ReadPixel(LockImage(second), 0, 0), 0x000000FF);
  // Without MASKEDIMAGE the mask still in force is not applied.
  const TImage unmasked = load_image(u"images", u"pic.png", 0, 0);
  EXPECT_EQ(ReadPixel(LockImage(unmasked), 0, 0), int(0xFF0000FFu));

  // A failed decode comes after the mask colour was set.
  fatal_message([] { load_image(u"images", u"plain.txt", MASKEDIMAGE, 0x00FF00); });
  GetMaskColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 255, 0}));

  const TPixmap pixmap = load_pixmap(u"images", u"pic.png");
  EXPECT_EQ(ReadPixel(pixmap, 0, 0), int(0xFF0000FFu));
}

}  // namespace
