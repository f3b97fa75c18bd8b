/*
 * Checks load_keycodes, which reads a UTF-16 file chosen by language number into the global
 * keycode slots. The first data line fills slot 0, so key code n is found at index n - 1. The
 * tests use both the game's own files and small ones built column by column, since name and flag
 * are found by their position in the line.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/lexicon/keycodes.h"
#include "data_file_fixtures.h"

namespace {

using data_test::put_file;
using data_test::utf16_file;

class KeycodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests read through every slot, so each one needs a record before loading.
    for (auto& slot : keycode) slot = std::make_shared<t_keycode>();
  }
  static void load(const std::u16string& text) {
    put_file("keycodes/keycodes.5", utf16_file(text));
    load_keycodes(5);
  }
  data_test::ScratchFolder folder;
};

TEST_F(KeycodesTest, GeneratedKeyNamesCoverTheDefaultKeys) {
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    std::filesystem::create_directories("keycodes");
    // The game's file is copied into the folder where the loader looks for it by relative path.
    std::filesystem::copy_file(data_test::game_dir() / ("keycodes/keycodes." + std::to_string(n)),
                               "keycodes/keycodes." + std::to_string(n));
    load_keycodes(n);
    int named = 0;
    for (const auto& slot : keycode) named += slot->name.empty() ? 0 : 1;
    EXPECT_GT(named, 80);
    for (int code : {37, 38, 39, 40, 65, 90, 188, 190, 87, 83, 67, 86}) {
      EXPECT_FALSE(keycode[std::size_t(code - 1)]->name.empty()) << code;
      EXPECT_EQ(keycode[std::size_t(code - 1)]->assignable, 1) << code;
    }
    EXPECT_EQ(keycode[27 - 1]->assignable, 0);  // Esc leaves the match
  }
  // This runs after the loop, so it checks the names from language 1.
  EXPECT_EQ(keycode[65 - 1]->name, u"A");
}

// Units 1..5, 6..20 and 21 onwards of a key line.
std::u16string key_line(const std::u16string& name, const std::u16string& after = u"") {
  // Five units come first and a name padded to 15 fills units 6 to 20. An after of " 1" then puts
  // the flag at unit 22.
  return u"  999" + name + after + u"\r\n";
}

TEST_F(KeycodesTest, NameColumnsAndTheBindableFlag) {
  std::u16string text = u"header line, not read\r\n";
  text += key_line(u"   PADDED      ", u" 1");
  text += key_line(u"ZERO           ", u" 0");
  text += key_line(u"BLANK          ", u"  ");
  text += key_line(u"SHORT");                    // the line ends before unit 22
  // The name stops after 15 units at O. P falls on unit 21 and is dropped, and the 1 on unit 22
  // sets the flag.
  text += key_line(u"ABCDEFGHIJKLMNOP1R");       // 18 units: the 17th stands at 22
  text += u"  x\r\n";                           // ends before unit 6
  load(text);
  EXPECT_EQ(keycode[0]->name, u"PADDED");
  EXPECT_EQ(keycode[0]->assignable, 1);
  EXPECT_EQ(keycode[1]->name, u"ZERO");
  EXPECT_EQ(keycode[1]->assignable, 0);
  EXPECT_EQ(keycode[2]->assignable, 0);
  EXPECT_EQ(keycode[3]->name, u"SHORT");
  EXPECT_EQ(keycode[3]->assignable, 0);
  EXPECT_EQ(keycode[4]->name, u"ABCDEFGHIJKLMNO");
  EXPECT_EQ(keycode[4]->assignable, 1);
  EXPECT_EQ(keycode[5]->name, u"");
  EXPECT_EQ(keycode[6]->name, u"");  // past the end
  EXPECT_EQ(keycode[255]->assignable, 0);
}

TEST_F(KeycodesTest, LastLineDescribesSlot255AndEarlierNamesAreReplaced) {
  keycode[10]->name = u"stale";
  keycode[10]->assignable = 1;
  std::u16string text = u"header\r\n";
  for (int code = 1; code <= 256; ++code) text += key_line(code == 256 ? u"LAST           " : u"               ", u" 1");
  load(text);
  EXPECT_EQ(keycode[255]->name, u"LAST");
  EXPECT_EQ(keycode[10]->name, u"");
  EXPECT_EQ(keycode[10]->assignable, 1);
  // A file without key lines clears the names and flags of the previous load in all slots.
  load(u"header only\r\n");
  for (const auto& slot : keycode) {
    EXPECT_EQ(slot->name, u"");
    EXPECT_EQ(slot->assignable, 0);
  }
}

TEST_F(KeycodesTest, MissingFileStopsWithTheLanguageNumber) {
  EXPECT_EQ(data_test::fatal_message([] { load_keycodes(3); }), "Invalid file: keycodes/keycodes.3");
}

}  // namespace
