#pragma once
// The surroundings of a team-choice screen without the rest of the program:
// a scratch game folder (the generated images and languages, a data folder
// of the test's own team files), the headless menu display, the records the
// screens read, the English dictionary, the menu fonts, and ways to run a
// screen against a script of input and look at what it drew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/skills.h"
#include "core/team_list.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/loaders.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace teams_test {

namespace fs = std::filesystem;

// Keys of key set 1 in these tests.
inline constexpr int key_fire1 = vk::enter;
inline constexpr int key_fire2 = vk::backspace;

// A team block that load_team reads: 16 players, three kits.
inline std::string pad(const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  return field;
}

struct team_row {
  int number = 1;
  std::string name = "Team";
  int division = 1;
  std::string country = "ITA";
};

inline std::string team_block(const team_row& t) {
  std::string s;
  auto line = [&s](const std::string& text) { s += text + "\r\n"; };
  line("#" + pad("TEAM", 9) + std::to_string(t.number));
  line("Country  :" + t.country);
  line("Name     :" + t.name);
  line("Tactics  :0");
  line("Division :" + std::to_string(t.division));
  line("CoachName:Coach");
  line("CoachType:0");
  line("City     :City");
  line("Stadium  :Stadium");
  line("StadiumID:0");
  line("");
  line("KITS______Type___First__Second_Shorts_Socks");
  line("Home      0      1      2      3      4      ");
  line("Away      1      5      6      7      8      ");
  line("Third     2      9      10     11     12     ");
  line("Change1   ");
  line("Change2   ");
  line("Goalie1   0      0      0      0      0");
  line("Goalie2   0      0      0      0      0");
  line("");
  line("PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__FI");
  for (int i = 1; i <= 16; ++i) {
    const std::string counter = (i < 10 ? "0" : "") + std::to_string(i) + ":";
    const bool keeper = i == 1;  // who carries no skills
    line(pad(counter, 10) + pad(std::to_string(i), 8) + pad("Name", 14) + pad("Surname", 14) + pad("ITA", 6) +
         pad(std::to_string(keeper ? 0 : 1 + i % 6), 6) + pad("101", 6) + pad("0", 6) + pad("0", 6) + pad("10", 6) +
         (keeper ? "0   0   0   0   0   0   0   " : "1   2   3   4   5*  6   7   "));
  }
  line("");
  line("");
  return s;
}

inline std::string team_file_text(const std::vector<team_row>& rows) {
  std::string s;
  for (const team_row& row : rows) s += team_block(row);
  return s;
}

// Where the tests leave their screenshots.
inline fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "test_output" / "teams"; }

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zs_teams_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    folder_ = mkdtemp(name.data());
    previous_ = fs::current_path();
    for (const char* leaf : {"images", "language"}) fs::create_directory_symlink(fs::path(ZS_GAME_DIR) / leaf, folder_ / leaf);
    fs::create_directories(folder_ / "data");
    fs::current_path(folder_);

    headless::init(1024, 768);
    init_menu_module();
    menu = std::make_shared<t_menu>();
    mouse = std::make_shared<t_mouse>();
    settings = std::make_shared<t_settings>();
    menu_input = std::make_shared<t_menu_input>();
    for (auto& k : key) k = std::make_shared<t_key_set>();
    key[0]->up = vk::up;
    key[0]->down = vk::down;
    key[0]->left = vk::left;
    key[0]->right = vk::right;
    key[0]->fire1 = key_fire1;
    key[0]->fire2 = key_fire2;
    joysticks = 0;
    hair_cut = hair_cut_table;
    load_dictionary(language_file(0));
    load_ucode_table(10);
    load_ucode_table(14);
    img_ucode14 = load_image(u"images", u"ucode_14.png", 1, 0x0000FF);
    img_ucode10 = load_image(u"images", u"ucode_10.png", 1, 0x0000FF);
    img_arrow = load_image(u"images", u"arrow.png", 1, 0x0000FF);
    chn_menu = AllocChannel();
    music_volume = 0;
    team_tab = {};
    nations = {};
    team_list.reset();
    league.reset();
    team = {};
    team_list_target = 2;
    btc = 0;
    debug = 0;
  }
  void TearDown() override {
    headless::on_flip(nullptr);
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(folder_, ignored);
  }

  static void write_team_file(const std::string& code, const std::string& text) {
    std::ofstream("data/team_" + code + ".zvt", std::ios::binary) << text;
  }
  static void write_team_file(const std::string& code, const std::vector<team_row>& rows) {
    write_team_file(code, team_file_text(rows));
  }
  // team_tab slot i: a nation or national-team file of a group.
  static void table_entry(int i, const std::string& code, const std::string& name, int group, int present = 1) {
    auto entry = std::make_shared<t_file>();
    entry->code = platform::from_latin1(code);
    entry->group = group;
    entry->present = present;
    team_tab[static_cast<std::size_t>(i)] = entry;
    nations[static_cast<std::size_t>(i)] = platform::from_latin1(name);
  }

  // Runs one screen against the queued input. Fails when the screen is still
  // running after max_flips frames; a fatal error is returned as its message.
  static std::string run(void (*screen)(), int max_flips = 400) {
    headless::set_flip_limit(headless::flips() + max_flips);
    try {
      screen();
    } catch (const FatalError& error) {
      return error.what();
    } catch (const headless::FrameLimit&) {
      ADD_FAILURE() << "the screen did not leave";
    }
    headless::set_flip_limit(0);
    return {};
  }

  // Input helpers: a fire press of key set 1 (held one frame), moves, idles.
  static void fire1() { headless::press(key_fire1); }
  static void fire2() { headless::press(key_fire2); }
  static void press_key(int code, int times = 1) {
    for (int i = 0; i < times; ++i) headless::press(code);
  }

  // The frame shown at a Flip, read in the hook; the last one is kept.
  void keep_frames() {
    headless::on_flip([this](int) {
      const headless::Frame f = headless::framebuffer();
      last_frame_.assign(f.pixels, f.pixels + static_cast<std::size_t>(f.width) * f.height);
    });
  }
  std::uint32_t shown(int x, int y) const { return last_frame_[static_cast<std::size_t>(y) * 1024 + x] & 0xFFFFFF; }
  // Saves the frame being shown now (call from a Flip hook).
  static void screenshot(const std::string& name) {
    fs::create_directories(screenshot_folder());
    headless::save_framebuffer((screenshot_folder() / (name + ".png")).string());
  }

  std::vector<std::uint32_t> last_frame_;

  // Steps run one after the other from the Flip hook, each once the input
  // that the one before queued has been used up: clicks on the running
  // screen's buttons, and checks of the frame just shown.
  using step = std::function<void()>;
  void plan(std::vector<step> steps) {
    steps_ = std::move(steps);
    next_step_ = 0;
    headless::on_flip([this](int) {
      if (!headless::script().empty() || next_step_ >= steps_.size()) return;
      steps_[next_step_++]();
    });
  }
  // The pointer onto button i for a pass (hover selects it), then the mouse
  // button down for a pass and up: the screen acts on the release pass; one
  // more pass shows what the action changed.
  static step click(int i, int mouse_button = 1) {
    return [i, mouse_button] { click_now(i, mouse_button); };
  }
  // The same for button btc - k, counted when the step runs.
  static step click_from_end(int k, int mouse_button = 1) {
    return [k, mouse_button] { click_now(btc - k, mouse_button); };
  }
  static void click_now(int i, int mouse_button) {
    const t_button& b = *bt[static_cast<std::size_t>(i)];
    const int x = b.x + b.width / 2;
    const int y = b.y + b.height / 2;
    headless::mouse_to(x + 1, y);  // a move even when the pointer rests there
    headless::click(x, y, mouse_button);
    headless::idle();
  }
  static step wait(int passes) {
    return [passes] { headless::idle(passes); };
  }
  static void mouse_on() {
    mouse->enabled = 1;
  }

  // A button's face colour drawn over the background (alpha 0.9): every
  // channel within a tenth of 255.
  static bool near_colour(std::uint32_t pixel, int colour) {
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((pixel >> shift) & 0xFF);
      const int b = (colour >> shift) & 0xFF;
      if (a - b > 26 || b - a > 26) return false;
    }
    return true;
  }
  // The face of a w x h button of that colour stands at (x, y) in the frame
  // just shown, and not a pixel further out.
  static void expect_button_at(int x, int y, int w, int h, int colour) {
    const headless::Frame f = headless::framebuffer();
    EXPECT_TRUE(near_colour(f.rgb(x + 3, y + 3), colour)) << "top left inside at " << x << ", " << y;
    EXPECT_TRUE(near_colour(f.rgb(x + w - 4, y + h - 4), colour)) << "bottom right inside at " << x << ", " << y;
    EXPECT_FALSE(near_colour(f.rgb(x - 2, y + 3), colour)) << "left of " << x << ", " << y;
    EXPECT_FALSE(near_colour(f.rgb(x + 3, y - 2), colour)) << "above " << x << ", " << y;
    EXPECT_FALSE(near_colour(f.rgb(x + w + 1, y + h - 4), colour)) << "right of " << x << ", " << y;
    EXPECT_FALSE(near_colour(f.rgb(x + w - 4, y + h + 1), colour)) << "below " << x << ", " << y;
  }
  // The pulsing grey selection frame is drawn on the button at (x, y).
  static bool selection_frame_at(int x, int y) {
    const std::uint32_t p = headless::framebuffer().rgb(x, y);
    const int r = (p >> 16) & 0xFF;
    const int g = (p >> 8) & 0xFF;
    const int b = p & 0xFF;
    return r == g && g == b && r >= 50 && r <= 200;
  }

 private:
  std::vector<step> steps_;
  std::size_t next_step_ = 0;
  fs::path folder_;
  fs::path previous_;
};

}  // namespace teams_test
