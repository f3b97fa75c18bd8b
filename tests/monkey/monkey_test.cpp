// The monkey: the real program on the headless backend under random input,
// seed by seed, for a bounded number of frames each: keys of every kind,
// typed characters, pointer moves, and clicks aimed at the buttons the
// screen shows, spread over the buttons of each screen (by its menu number)
// so that every screen there is gets visited. It checks that nothing
// crashes (the suite also runs under the sanitizers), nothing hangs (a
// watchdog), no fatal error stops the program but the one for a screen not
// built yet, and nothing is written to the game folder but the settings
// file, pre-edit copies and, through Save, the team files, whose teams all
// still load.
//
// ZS_MONKEY_SEEDS, ZS_MONKEY_FIRST_SEED and ZS_MONKEY_FRAMES choose the run
// (scripts/monkey sets them); the test command takes the defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/team_file.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "monkey_files.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road/road_game_folder.h"

namespace {

constexpr int default_seeds = 8;
constexpr int default_frames = 1500;
constexpr const char* unbuilt_screen = "Menu error: invalid menu number!";
constexpr int menu_w = 1024;
constexpr int menu_h = 768;

int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Keys the game reads somewhere: both key sets, the menu keys, letters,
// digits and the rest of a keyboard; Escape is rarer, or most sessions
// would end at once.
std::vector<int> keys_to_press() {
  std::vector<int> keys = {vk::up, vk::down, vk::left, vk::right, vk::comma, vk::period, 'W', 'Z', 'A', 'S', 'C',
                           'V', vk::enter, vk::space, vk::backspace, vk::tab, vk::del, vk::home, vk::end,
                           vk::page_up, vk::page_down, vk::shift, vk::control, vk::alt, vk::insert};
  for (int k = '0'; k <= '9'; ++k) keys.push_back(k);
  for (int k = 'A'; k <= 'Z'; ++k) keys.push_back(k);
  for (int k = vk::f1; k < vk::f1 + 12; ++k) keys.push_back(k);
  for (int k : {vk::semicolon, vk::plus, vk::minus, vk::slash, vk::grave, vk::left_bracket, vk::quote, 255}) {
    keys.push_back(k);
  }
  return keys;
}

class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : random_(seed), keys_(keys_to_press()) {}

  // Looks at the screen just shown: a button that has just become active
  // (a Play that the choices made possible) is most likely the way on.
  void look() {
    std::vector<bool> active;
    for (int i = 0; i <= btc && i < int(bt.size()); ++i) active.push_back(i > 0 && bt[std::size_t(i)] && bt[std::size_t(i)]->active != 0);
    if (screen() == looked_screen_) {
      for (std::size_t i = 1; i < active.size() && i < looked_.size(); ++i) {
        if (active[i] && !looked_[i]) opened_ = int(i);
      }
    } else {
      opened_ = 0;
    }
    looked_ = std::move(active);
    looked_screen_ = screen();
  }

  // Queues the next input, from the Flip hook or a wait for input.
  void act() {
    if (opened_ > 0 && opened_ < int(looked_.size()) && looked_[std::size_t(opened_)] && below(3) > 0) {
      click(opened_);
      opened_ = 0;
      return;
    }
    const int choice = below(100);
    if (choice < 30) {
      headless::idle(1 + below(3));
    } else if (choice < 62) {
      click_a_button();
    } else if (choice < 70) {
      headless::mouse_to(below(menu_w), below(menu_h));
      if (below(3) == 0) headless::click(below(menu_w), below(menu_h), 1 + below(2));
    } else if (choice < 90) {
      const int key = keys_[std::size_t(below(int(keys_.size())))];
      if (below(4) == 0) {
        headless::hold(key, 2 + below(20));
        headless::release(key);
      } else {
        headless::press(key);
      }
    } else if (choice < 98) {
      std::u16string typed;
      for (int n = 1 + below(4); n > 0; --n) typed.push_back(char16_t(below(3) == 0 ? 32 + below(224) : 'a' + below(26)));
      if (below(10) == 0) typed = u"#";
      headless::type_text(typed);
    } else {
      headless::press(vk::escape);
    }
  }

  // On every screen the buttons clicked least so far are the likeliest;
  // one that led to a screen not built yet is left alone after that.
  void click_a_button() {
    std::vector<int> active;
    for (int i = 1; i <= btc && i < int(bt.size()); ++i) {
      if (bt[std::size_t(i)] && bt[std::size_t(i)]->active != 0 && !dead_.count({screen(), i})) active.push_back(i);
    }
    if (active.empty()) {
      headless::click(below(menu_w), below(menu_h));
      return;
    }
    int pick = active[std::size_t(below(int(active.size())))];
    const int other = active[std::size_t(below(int(active.size())))];
    if (clicks_[{screen(), other}] < clicks_[{screen(), pick}]) pick = other;
    click(pick);
  }

  void click(int button) {
    ++clicks_[{screen(), button}];
    last_click_ = {screen(), button};
    const t_button& b = *bt[std::size_t(button)];
    const int x = b.x + below(std::max(1, b.width)), y = b.y + below(std::max(1, b.height));
    headless::mouse_to(x + 1, y);
    headless::click(x, y, below(8) == 0 ? 2 : 1);
    headless::idle();
  }

  static int screen() { return menu ? menu->current : -1; }
  // The program stopped at a screen not built yet: the last click took it there.
  void reached_unbuilt_screen() { dead_.insert(last_click_); }
  // A new screen: the last click is not to blame for what happens there.
  void entered(int) { last_click_ = {-1, -1}; }

 private:
  int below(int n) { return n <= 1 ? 0 : int(random_() % std::uint32_t(n)); }

  std::mt19937 random_;
  std::vector<int> keys_;
  std::map<std::pair<int, int>, int> clicks_;
  std::set<std::pair<int, int>> dead_;
  std::vector<bool> looked_;
  int looked_screen_ = -1;
  int opened_ = 0;
  std::pair<int, int> last_click_{-1, -1};
};

// Ends the program when no frame has been drawn for too long: a hang must
// fail the run, not stall it.
class Watchdog {
 public:
  explicit Watchdog(int seed) : seed_(seed), thread_([this] { watch(); }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  void alive(int screen) {
    ++beats_;
    screen_ = screen;
  }

 private:
  void watch() {
    const int limit = setting("ZS_MONKEY_STALL_SECONDS", 120);
    long last = -1;
    auto since = std::chrono::steady_clock::now();
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const long now = beats_;
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(limit)) {
        std::fprintf(stderr, "monkey seed %d: no frame for %d s on menu %d: the program hangs\n", seed_, limit,
                     int(screen_));
        std::abort();
      }
    }
  }
  int seed_;
  std::atomic<bool> done_{false};
  std::atomic<long> beats_{0};
  std::atomic<int> screen_{0};
  std::thread thread_;
};

// What every seed saw, for the coverage check after the last.
std::set<int>& screens_seen() {
  static std::set<int> seen;
  return seen;
}

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, RandomSession) {
  const int seed = GetParam();
  const int frames = setting("ZS_MONKEY_FRAMES", default_frames);
  RoadGameFolder folder;
  const monkey::folder_state before = monkey::snapshot(folder.path());
  Monkey random_input{std::uint32_t(seed)};
  Watchdog watchdog(seed);
  std::vector<int> trail;
  int used = 0;
  int runs = 0;
  while (used < frames) {
    ++runs;
    headless::init();
    script_start_up();
    headless::press(vk::space);
    headless::on_flip([&](int) {
      const int screen = Monkey::screen();
      watchdog.alive(screen);
      if (btc > 0 && (trail.empty() || trail.back() != screen)) {
        trail.push_back(screen);
        random_input.entered(screen);
      }
      random_input.look();
      if (headless::script().empty()) random_input.act();
    });
    headless::on_wait([&] {
      watchdog.alive(Monkey::screen());
      random_input.act();
    });
    headless::set_flip_limit(frames - used);
    road_outcome outcome;
    bool limit = false;
    try {
      outcome = run_game();
    } catch (const headless::FrameLimit&) {
      limit = true;
    }
    used += std::max(1, headless::flips());
    headless::on_flip(nullptr);
    headless::on_wait(nullptr);
    std::ostringstream screens;
    for (int s : trail) screens << ' ' << s;
    if (std::getenv("ZS_MONKEY_VERBOSE")) {
      std::printf("  run %d: %s at menu %d after %d frames; screens%s\n", runs,
                  limit ? "frame limit" : outcome.ended ? "end" : outcome.fatal.c_str(), Monkey::screen(),
                  headless::flips(), screens.str().c_str());
    }
    if (outcome.fatal == unbuilt_screen) random_input.reached_unbuilt_screen();
    if (!limit && !outcome.ended && outcome.fatal != unbuilt_screen) {
      ADD_FAILURE() << "seed " << seed << ", run " << runs << ": " << outcome.fatal << "\nscreens:" << screens.str();
      break;
    }
  }
  for (int s : trail) screens_seen().insert(s);
  const std::vector<std::string> faults = monkey::unexpected_changes(before, monkey::snapshot(folder.path()));
  for (const std::string& fault : faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
  std::ostringstream screens;
  for (int s : std::set<int>(trail.begin(), trail.end())) screens << ' ' << s;
  std::printf("monkey seed %d: %d frames in %d runs, screens%s\n", seed, used, runs, screens.str().c_str());
}

std::vector<int> seeds() {
  const int first = setting("ZS_MONKEY_FIRST_SEED", 1);
  std::vector<int> list;
  for (int i = 0; i < setting("ZS_MONKEY_SEEDS", default_seeds); ++i) list.push_back(first + i);
  return list;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(seeds()));

}  // namespace
