#pragma once
// Driving the real program along a road of screens with the mouse: a fixture
// that starts the program past the notice in a private game folder and runs
// it step by step, the clicks that the steps make, and screenshots on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_game_folder.h"

// What to do on a screen: run once the screen of that menu number shows a
// frame and the input queued before has been used up.
struct road_step {
  int menu;
  std::function<void()> act;
};

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init();
    script_start_up();
    headless::press(vk::space);  // leaves the notice
  }
  void TearDown() override { headless::on_flip(nullptr); }

  // Runs the program along the steps, at most flip_limit frames; every_frame,
  // when given, runs first on each frame. The last step ends the run
  // (headless::stop(), or the quit keys).
  void run_road(std::vector<road_step> steps, int flip_limit, std::function<void()> every_frame = nullptr) {
    steps_ = std::move(steps);
    next_ = 0;
    visited.clear();
    headless::on_flip([this, every_frame](int) {
      if (every_frame) every_frame();
      if (btc == 0) return;  // the notice, before any screen
      if (visited.empty() || visited.back() != menu->current) visited.push_back(menu->current);
      if (!headless::script().empty() || next_ >= steps_.size()) return;
      if (steps_[next_].menu != menu->current) return;
      steps_[next_++].act();
    });
    headless::set_flip_limit(flip_limit);
    try {
      outcome = run_game();
    } catch (const headless::Stop&) {
      stopped = true;
    }
    EXPECT_EQ(next_, steps_.size()) << "steps left undone";
  }

  RoadGameFolder folder;
  road_outcome outcome;
  bool stopped = false;
  std::vector<int> visited;  // menu numbers in the order their frames were shown

 private:
  std::vector<road_step> steps_;
  std::size_t next_ = 0;
};

// The pointer onto a button, then a click on it; one more pass shows the
// result.
inline void click(int i) {
  const t_button& b = *bt[static_cast<std::size_t>(i)];
  const int x = b.x + b.width / 2;
  const int y = b.y + b.height / 2;
  headless::mouse_to(x + 1, y);
  headless::click(x, y);
  headless::idle();
}
inline std::function<void()> on(int i) {
  return [i] { click(i); };
}
inline int button_named(const std::u16string& caption) {
  for (int i = 1; i <= btc; ++i) {
    if (bt[static_cast<std::size_t>(i)]->caption_text == caption) return i;
  }
  ADD_FAILURE() << "no button " << platform::to_latin1(caption) << " on menu " << menu->current;
  return btc;
}
inline std::function<void()> on_named(const std::u16string& caption) {
  return [caption] { click(button_named(caption)); };
}
// The screen as it stands saved to the file, then the step.
inline std::function<void()> shot_to(const std::filesystem::path& file, std::function<void()> then) {
  return [file, then] {
    std::filesystem::create_directories(file.parent_path());
    headless::save_framebuffer(file.string());
    then();
  };
}
