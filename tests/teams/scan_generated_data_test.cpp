// The generated team files as the team-choice screens read them: every file
// of the team table lists its teams, every division fits the columns all
// readers agree on, and every country a team has has its small flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/core/text.h"
#include "platform/gfx/image.h"
#include "teams/team_header_scan.h"

namespace {

namespace fs = std::filesystem;

// The size each small flag image must have exactly; the last test compares both sides.
constexpr int small_flag_width = 60;
constexpr int small_flag_height = 36;

class GeneratedTeamFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    // The scan and the flag images are reached by paths relative to the game directory. The old
    // directory is kept and put back in TearDown, so other tests in the same program are not
    // affected.
    fs::current_path(ZS_GAME_DIR);
  }
  void TearDown() override { fs::current_path(previous_); }

  static std::vector<std::string> team_file_codes() {
    std::vector<std::string> codes;
    for (const auto& entry : fs::directory_iterator("data")) {
      const std::string leaf = entry.path().filename().string();
      // Five characters of prefix, three of code and four of extension make 12, so a longer name
      // is passed over and substr(5, 3) takes exactly the code.
      if (leaf.size() == 12 && leaf.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") {
        codes.push_back(leaf.substr(5, 3));
      }
    }
    return codes;
  }

 private:
  fs::path previous_;
};

TEST_F(GeneratedTeamFiles, EveryFileListsItsTeamsWithDivisionsInRange) {
  const std::vector<std::string> codes = team_file_codes();
  ASSERT_FALSE(codes.empty());
  EXPECT_TRUE(fs::is_regular_file("data/team_cus.zvt")) << "the custom teams";
  for (const std::string& code : codes) {
    const std::vector<team_header> headers = scan_team_headers(platform::from_latin1(code));
    EXPECT_FALSE(headers.empty()) << code;
    // A fresh set for each file: a team number may come back in another file but not twice in the
    // same one.
    std::set<int> numbers;
    for (const team_header& h : headers) {
      EXPECT_GE(h.division, 0) << code << " " << h.number;
      EXPECT_LE(h.division, 99) << code << " " << h.number << ": only two columns are loaded";
      EXPECT_TRUE(numbers.insert(h.number).second) << code << ": team number " << h.number << " twice";
      EXPECT_FALSE(Trim(h.name).empty()) << code << " " << h.number;
    }
  }
}

TEST_F(GeneratedTeamFiles, EveryTeamCountryHasASmallFlag) {
  std::set<std::string> countries;
  for (const std::string& code : team_file_codes()) {
    std::ifstream in("data/team_" + code + ".zvt", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      // The label is 10 characters long, so the country code stands in columns 10 to 12 counted
      // from 0. The set keeps each country once, however many teams share it.
      if (line.rfind("Country  :", 0) == 0) countries.insert(line.substr(10, 3));
    }
  }
  // Guards against a loop that checks nothing: if the label were no longer found, the set would be
  // empty and the test would pass.
  ASSERT_GT(countries.size(), 6u);
  for (const std::string& country : countries) {
    std::string lower = country;
    // The codes are lowered to match the image names. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string path = "images/flags/small/" + lower + ".png";
    const TImage flag = LoadImage(path);
    // A missing image ends the test here, before its size is asked for; a wrong size is only noted
    // and the next country is still checked.
    ASSERT_TRUE(flag) << path;
    EXPECT_EQ(ImageWidth(flag), small_flag_width) << path;
    EXPECT_EQ(ImageHeight(flag), small_flag_height) << path;
  }
}

}  // namespace
