#pragma once
// A match set up as the top-level loop leaves it before menu 0 (two teams of
// the generated data, both played by the computer, a friendly), and the
// stages of match() run one at a time from there.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/assets.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "match/stopped_play.h"
#include "support/match_runner.h"

class MatchFixture : public ::testing::Test {
 protected:
  void TearDown() override { sub_step_observer = nullptr; }

  // The run's state and both sides; then the set-up of the match.
  void set_up_match(const match_runner::options& o = {}) {
    match_runner::set_up(o);
    match_setup();
  }
  // The set-up, the asset stage and the start of play: the state in which
  // open play begins once the walk-on and the kick-off are over.
  void start_match(const match_runner::options& o = {}) {
    set_up_match(o);
    load_match_assets();
    start_of_play();
    sub_steps = 0;
    sub_step_observer = [this] { ++sub_steps; };
  }

  std::int64_t sub_steps = 0;
};
