#pragma once
// The competition screens' surroundings: those of the presentation fixture
// (menu display, fonts, dictionary, a runner that plays one step of input per
// page flip) plus the month and pitch names, the generated fixtures table and
// leagues of made-up teams with squads and kits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/calendars.h"
#include "core/team_table.h"
#include "menus/league.h"
#include "platform/core/list.h"
#include "platform/core/text.h"
#include "presentation_fixture.h"

namespace competition_test {

using presentation_test::hover;
using presentation_test::keys;
using presentation_test::press;
using presentation_test::then;
using presentation_test::wait;

// A team of its own name with a squad of `players` and three kits.
inline std::shared_ptr<t_team> make_league_team(const std::u16string& name, int control, int players = 16) {
  auto t = std::make_shared<t_team>();
  t->name = name;
  t->control = control;
  for (int i = 0; i < players; ++i) {
    auto p = t->new_player();
    p->name = name + u" " + Str(i + 1);
    p->number = i + 1;
  }
  for (int i = 0; i < 3; ++i) t->new_kit()->type = i;
  return t;
}

class CompetitionFixture : public presentation_test::PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    set_months_names();
    set_pitch_types();
    load_calendars();
    menu->game_mode = game_mode_competition;
    menu->current = 51;
    menu->previous = 1;
    league.reset();
  }

  // A running league of n computer teams "Team 1" .. "Team n" in list order.
  t_league& make_league(int n, int legs) {
    league = new_designed_league();
    league->team_count = n;
    league->legs = legs;
    league->total_matches = league_total_matches(n, legs);
    league->teams = CreateList<t_team>();
    for (int i = 1; i <= n; ++i) league->teams->add_last(make_league_team(u"Team " + Str(i), control_computer));
    return *league;
  }
};

// Steps that put the selection on button n: the pointer onto it, then one
// pass for the selection to follow.
inline void select(std::vector<std::function<void()>>& steps, int n) {
  steps.push_back(hover(n));
  steps.push_back(wait());
}

}  // namespace competition_test
