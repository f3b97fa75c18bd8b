/*
 * Exercises load_init and save_init on a file of 26 big-endian 32-bit integers, a version followed
 * by 25 values. Records bundles the four objects those functions fill or read, and its saved()
 * flattens them into file order, so that one array comparison covers a whole file. The tests put
 * bytes under the name in ini, load them, and compare with custom or defaults, or they save and
 * compare bytes. Short, out-of-range, foreign and unwritable files each get a test of what stays
 * and what is replaced.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/settings_file.h"
#include "data_file_fixtures.h"

namespace {

using data_test::file_bytes;
using data_test::put_file;

constexpr const char* ini = "zarvo_soccer.ini";

// Shifts of 24, 16, 8 and 0 put the high byte first: 73 becomes 00 00 00 49. The cast to unsigned
// makes a negative value shift as its two's complement bits, so -1 gives four FF bytes.
std::string big_endian(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  for (std::int32_t v : values) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char(std::uint32_t(v) >> shift));
  }
  return bytes;
}

// The 26 integers of a file with every value distinct from its default.
constexpr std::array<std::int32_t, 26> custom = {73, 5, 1, 3, 2, 3, 4, 0, 9, 0, 7, 0, 0, 1,
                                                 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
std::string custom_file() {
  std::string bytes;
  for (std::int32_t v : custom) bytes += big_endian({v});
  return bytes;
}

// MissingEmptyOrOtherVersionChangesNothing relies on a new Records holding zero in each saved
// field, since it compares with an array of zeros before calling defaults().
struct Records {
  t_settings settings;
  t_mouse mouse;
  t_key_set k1, k2;
  int load(int version = settings_version) { return load_init(version, settings, mouse, k1, k2); }
  int save(int version = settings_version) { return save_init(version, settings, mouse, k1, k2); }
  void defaults() { default_init(settings, mouse, k1, k2); }
  // The saved values in file order.
  std::array<int, 25> saved() const {
    // The order here must match the file, because tests use an index of this array as a file
    // position: index i lies at byte 4 + 4 * i. mouse.enabled therefore stands between auto_replay
    // and language, at index 11.
    const t_settings& s = settings;
    return {s.graphics_mode, s.full_screen, s.match_length, s.weather_effects, s.substitutions, s.bench_size,
            s.show_flags,    s.sound_volume, s.commentary, s.music_volume, s.auto_replay, mouse.enabled,
            s.language,      k1.up, k1.down, k1.left, k1.right, k1.fire1, k1.fire2,
            k2.up,           k2.down, k2.left, k2.right, k2.fire1, k2.fire2};
  }
};

// Indexed like saved(): substitutions are 2 at index 4, the bench size is 5 at index 5, and the
// keys start at index 13.
constexpr std::array<int, 25> defaults = {2, 0, 0, 1, 2, 5, 1, 4, 1, 4, 1, 1, 0,
                                          38, 40, 37, 39, 188, 190, 87, 90, 65, 83, 67, 86};

class SettingsFileTest : public ::testing::Test {
 protected:
  data_test::ScratchFolder folder;
};

TEST_F(SettingsFileTest, DefaultFileHasTheFixedLayout) {
  Records r;
  r.defaults();
  EXPECT_EQ(r.saved(), defaults);
  r.save();
  const std::string bytes = file_bytes(ini);
  ASSERT_EQ(bytes.size(), 104u);
  // Literal bytes at both ends check the layout independently of saved(): the version 73 is 0x49,
  // and the last two integers, from byte 96, are the fire keys 67 and 86 of k2.
  EXPECT_EQ(bytes.substr(0, 20), big_endian({0x49, 2, 0, 0, 1}));
  EXPECT_EQ(bytes.substr(96), big_endian({0x43, 0x56}));
  std::string expected = big_endian({73});
  for (int v : defaults) expected += big_endian({v});
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(data_test::temporary_files().empty());
}

TEST_F(SettingsFileTest, ReadsEveryValueInFileOrderAndSavesThemBack) {
  put_file(ini, custom_file());
  Records r;
  // These five options get a marker value that load must leave alone; five times 8 gives the 40
  // checked below.
  r.settings.audio = r.settings.weather = r.settings.time = r.settings.pitch_type = r.settings.chants = 8;
  ASSERT_EQ(r.load(), 1);
  std::array<int, 25> expected;
  // Skipping the version leaves exactly the 25 values that fit in expected.
  std::copy(custom.begin() + 1, custom.end(), expected.begin());
  EXPECT_EQ(r.saved(), expected);
  // The unsaved options are not part of the file.
  EXPECT_EQ(r.settings.audio + r.settings.weather + r.settings.time + r.settings.pitch_type + r.settings.chants, 40);
  // With the input file gone, the bytes compared next can only come from save().
  std::filesystem::remove(ini);
  r.save();
  EXPECT_EQ(file_bytes(ini), custom_file());
}

TEST_F(SettingsFileTest, MissingEmptyOrOtherVersionChangesNothing) {
  Records r;
  EXPECT_EQ(r.load(), 0);
  put_file(ini, "");
  EXPECT_EQ(r.load(), 0);
  std::string old = custom_file();
  // Apart from the version the file is valid, so the changed 72 alone accounts for the refusal.
  old.replace(0, 4, big_endian({72}));
  put_file(ini, old);
  EXPECT_EQ(r.load(), 0);
  // Zeros rather than defaults show that a refused load fills nothing in; a caller has to set the
  // defaults itself.
  EXPECT_EQ(r.saved(), (std::array<int, 25>{}));
  r.defaults();
  r.save();
  EXPECT_EQ(file_bytes(ini).substr(0, 4), big_endian({73}));
  EXPECT_EQ(r.load(), 1);
}

TEST_F(SettingsFileTest, ShortFileKeepsWholeValuesAndDefaultsTheRest) {
  // After the 4 version bytes, a value counts only if its 4 bytes are complete: 58 bytes leave 54,
  // which is 13 values and 2 dropped bytes, and 103 bytes leave 99, which is 24 values and 3
  // dropped bytes.
  struct Case {
    std::size_t bytes;
    int whole_values;  // after the version
  } cases[] = {{60, 14}, {56, 13}, {58, 13}, {8, 1}, {103, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    put_file(ini, custom_file().substr(0, c.bytes));
    Records r;
    ASSERT_EQ(r.load(), 1);
    const auto values = r.saved();
    for (int i = 0; i < 25; ++i) {
      EXPECT_EQ(values[std::size_t(i)], i < c.whole_values ? custom[std::size_t(i) + 1] : defaults[std::size_t(i)])
          << "value " << i;
    }
  }
}

TEST_F(SettingsFileTest, OutOfRangeValuesTakeTheirDefaults) {
  // Each case spoils one value and expects the other 24 to stay as read. A bench size of 1 also
  // shows the order of the checks: it becomes 5 first, so the 3 substitutions still fit and are
  // kept.
  struct Case {
    int index;  // of the value after the version
    int value;
  } cases[] = {{0, 8},   {0, -1}, {1, 2},   {2, 4},   {3, 3},    {5, 1},   {5, 6},  {4, 1},  {6, 2},
               {7, 11},  {8, -1}, {9, 11},  {10, 2},  {11, 2},   {12, -1}, {13, 0}, {13, 256}, {24, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.index << " = " << c.value);
    std::string bytes = custom_file();
    bytes.replace(std::size_t(4 + 4 * c.index), 4, big_endian({c.value}));
    put_file(ini, bytes);
    Records r;
    ASSERT_EQ(r.load(), 1);
    const auto values = r.saved();
    for (int i = 0; i < 25; ++i) {
      const int expected = i == c.index ? defaults[std::size_t(i)] : custom[std::size_t(i) + 1];
      EXPECT_EQ(values[std::size_t(i)], expected) << "value " << i;
    }
  }
  // Substitutions above the bench size: the bench stands, the limit is reset.
  std::string bytes = custom_file();
  // Byte 20 is index 4, so these 8 bytes replace substitutions and bench size together. The 5
  // substitutions exceed the bench of 4 and fall back to 2.
  bytes.replace(20, 8, big_endian({5, 4}));
  put_file(ini, bytes);
  Records r;
  r.load();
  EXPECT_EQ(r.settings.substitutions, 2);
  EXPECT_EQ(r.settings.bench_size, 4);
}

TEST_F(SettingsFileTest, ALinkPlantedBesideTheSettingsFileDoesNotRedirectTheSave) {
  put_file("elsewhere", "keep");
  std::filesystem::create_symlink("elsewhere", std::string(ini) + ".tmp");
  Records r;
  r.defaults();
  r.save();
  EXPECT_EQ(file_bytes("elsewhere"), "keep");
  // symlink_status does not follow links, so this fails if the settings file itself has become a
  // link, even one to a regular file.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(ini)));
  EXPECT_EQ(file_bytes(ini).size(), 104u);
}

// The game goes on with the settings it has; the player, or whoever reads
// its output, learns that they were not kept.
TEST_F(SettingsFileTest, AFailedSaveIsToldOnStandardErrorAndByItsResult) {
  Records r;
  r.defaults();
  testing::internal::CaptureStderr();
  EXPECT_EQ(r.save(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const std::string saved = file_bytes(ini);
  r.settings.sound_volume = 9;
  {
    // 50 bytes of room cannot hold the 104 of the file. The inner block ends the simulated full
    // disk before the next part of the test.
    data_test::DiskFillsUp full(50);
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.save(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zarvo_soccer.ini: the settings could not be saved\n");
  }
  // The file still has the earlier volume of 4, although the record in memory now says 9.
  EXPECT_EQ(file_bytes(ini), saved);
  std::filesystem::remove(ini);
  std::filesystem::create_directory(ini);  // where no file can replace it
  testing::internal::CaptureStderr();
  EXPECT_EQ(r.save(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileWhole) {
  put_file(ini, custom_file());
  Records r;
  r.defaults();
  // The rooms cover no byte at all, part of the version, the middle of the file and one byte too
  // few for 104.
  for (int room : {0, 3, 50, 103}) {
    SCOPED_TRACE(room);
    data_test::DiskFillsUp full(room);
    r.save();
    EXPECT_EQ(file_bytes(ini), custom_file());
    EXPECT_TRUE(data_test::temporary_files().empty());
  }
  // The last DiskFillsUp is gone by now, so the same record saves normally after four failures.
  r.save();
  EXPECT_EQ(file_bytes(ini).size(), 104u);
  EXPECT_NE(file_bytes(ini), custom_file());
}

}  // namespace
