// The data generator as a whole: it writes the same bytes on every run, and
// a failure to write stops it with a message naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "generated_files.h"

namespace {

namespace fs = std::filesystem;

fs::path datagen_program() { return generated::game_dir().parent_path() / "datagen" / "datagen"; }

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zs_datagen_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Starts the generator writing into `game`; finish() waits for it.
  FILE* start(const fs::path& game) {
    const std::string command = "'" + datagen_program().string() + "' '" + game.string() + "' 2>&1";
    return popen(command.c_str(), "r");
  }
  // Exit status of a started run; `output` gets what it printed.
  static int finish(FILE* pipe, std::string& output) {
    if (pipe == nullptr) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path root_;
};

std::map<std::string, std::vector<uint8_t>> all_files(const fs::path& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), dir).string()] = generated::read_bytes(entry.path());
  }
  return files;
}

TEST_F(Scratch, TwoRunsWriteIdenticalFiles) {
  ASSERT_TRUE(fs::exists(datagen_program())) << datagen_program();
  // Both runs at once: they must not depend on anything but their folder.
  FILE* first = start(root_ / "one");
  FILE* second = start(root_ / "two");
  std::string output;
  const int first_status = finish(first, output);
  const int second_status = finish(second, output);
  ASSERT_EQ(first_status, 0) << output;
  ASSERT_EQ(second_status, 0) << output;
  const auto one = all_files(root_ / "one");
  const auto two = all_files(root_ / "two");
  for (const char* expected :
       {"images/ucode_10.png", "images/ucode_14.txt", "images/arrow.png", "language/language.1",
        "keycodes/keycodes.0", "data/tactics/utn f.tac", "data/calendars/calendars.bin", "music/menu.ogg",
        "sfx/crowd.ogg", "sfx/commentary/306.ogg"}) {
    EXPECT_TRUE(one.count(expected)) << expected;
  }
  ASSERT_EQ(one.size(), two.size());
  for (const auto& [name, bytes] : one) {
    auto other = two.find(name);
    ASSERT_NE(other, two.end()) << name;
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
}

TEST_F(Scratch, UnwritableGameFolderStopsWithTheFileNamed) {
  ASSERT_TRUE(fs::exists(datagen_program())) << datagen_program();
  // A plain file where a folder should be: nothing can be created below it.
  { std::ofstream(root_ / "blocker") << "x"; }
  std::string output;
  EXPECT_EQ(finish(start(root_ / "blocker" / "game"), output), 1);
  EXPECT_NE(output.find((root_ / "blocker" / "game").string()), std::string::npos) << output;
}

}  // namespace
