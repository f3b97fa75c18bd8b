// The squad editor: each column's step with its wrap, faces rebuilt on a
// looks change, picking and exchanging players, the clipboard, Add and
// Delete at the squad limits, the cells a goalkeeper and an outfield player
// offer, Save's switch, and the exits.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/flags.h"
#include "editor_fixture.h"

namespace teams_test {
namespace {

using SquadEditor = EditorFixture;

// One click on one cell: set puts the starting value into the row's player, get reads the field
// back afterwards, and face_rebuilt says whether the step must also replace his picture.
struct step_case {
  const char* what;
  int column;
  int row;
  int mouse_button;  // 1 fire 1, 2 fire 2
  std::function<void(t_player&)> set;
  std::function<int(const t_player&)> get;
  int expected;
  bool face_rebuilt;
};

// Turns a country code into its place in the flag table, so a step can be checked as a number. A
// code that is not in the table gives -1, which matches none of the expected places.
int flag_position(const std::u16string& code) {
  for (int i = 0; i < flags_table_size; ++i) {
    if (flags_table[std::size_t(i)] == code) return i;
  }
  return -1;
}

TEST_F(SquadEditor, EachColumnStepsItsFieldWithWrap) {
  // Looks wrap by remainder, even from a value outside the range: skin has 7 values, so 9 goes up
  // to 10 % 7 = 3 and down to 8 % 7 = 1. A nation missing from the table steps as if it stood at
  // place 52, giving 53 or 51. For the numbers, the player on row 2 gives up number 2 when he is
  // set to 99 or 21; the rest of 1 to 20 is worn, so both searches end at 2.
  const std::vector<step_case> cases = {
      {"hair colour 8 up", col_hair_colour, 2, 1, [](t_player& p) { p.hair_color = 8; },
       [](const t_player& p) { return p.hair_color; }, 0, true},
      {"hair colour 0 down", col_hair_colour, 2, 2, [](t_player& p) { p.hair_color = 0; },
       [](const t_player& p) { return p.hair_color; }, 8, true},
      {"hair type 41 up", col_hair_type, 2, 1, [](t_player& p) { p.hair_type = 41; },
       [](const t_player& p) { return p.hair_type; }, 0, true},
      {"skin 6 up", col_skin, 2, 1, [](t_player& p) { p.skin = 6; }, [](const t_player& p) { return p.skin; }, 0, true},
      {"skin 9 from a file up", col_skin, 2, 1, [](t_player& p) { p.skin = 9; },
       [](const t_player& p) { return p.skin; }, 3, true},
      {"skin 9 from a file down", col_skin, 2, 2, [](t_player& p) { p.skin = 9; },
       [](const t_player& p) { return p.skin; }, 1, true},
      {"unknown nation up", col_nationality, 2, 1, [](t_player& p) { p.nationality = u"QQQ"; },
       [](const t_player& p) { return flag_position(p.nationality); }, 53, false},
      {"unknown nation down", col_nationality, 2, 2, [](t_player& p) { p.nationality = u"QQQ"; },
       [](const t_player& p) { return flag_position(p.nationality); }, 51, false},
      {"number 99 up: the lowest free", col_number, 2, 1, [](t_player& p) { p.number = 99; },
       [](const t_player& p) { return p.number; }, 2, false},
      {"number 21 down: the next free below", col_number, 2, 2, [](t_player& p) { p.number = 21; },
       [](const t_player& p) { return p.number; }, 2, false},
      {"role 7 up", col_role, 2, 1, [](t_player& p) { p.role = 7; }, [](const t_player& p) { return p.role; }, 0, false},
      {"goalkeeper's price 49 up", col_price, 1, 1, [](t_player& p) { p.price = 49; },
       [](const t_player& p) { return p.price; }, 0, false},
      {"goalkeeper's price 0 down", col_price, 1, 2, [](t_player& p) { p.price = 0; },
       [](const t_player& p) { return p.price; }, 49, false},
  };
  for (const step_case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture and the flag stays at 1 once a change is made, so without this
    // the later rounds would pass on an earlier round's change.
    menu->modified = 0;
    std::shared_ptr<t_player> p = on_row(c.row);
    c.set(*p);
    // Noted after the starting value is set and before the click, so a difference afterwards comes
    // from the editor's step.
    const TImage face_before = p->face;
    plan({click(squad_cell(c.column, c.row), c.mouse_button), click(squad_back)});
    EXPECT_EQ(run_squad_editor(), "");
    EXPECT_EQ(c.get(*p), c.expected);
    EXPECT_EQ(menu->modified, 1);
    EXPECT_EQ(p->face != face_before, c.face_rebuilt);
    EXPECT_EQ(menu->current, menu_team_to_edit_number) << "Back";
  }
}

// A skill field holds its level from 0 to 7 plus skill_star when it is starred. Fire 1 steps the
// level and leaves the star alone; fire 2 turns the star on or off and leaves the level alone.
TEST_F(SquadEditor, SkillCellsStepTheLevelAndTheStar) {
  std::shared_ptr<t_player> p = on_row(2);
  p->passing = 7 + skill_star;
  p->shooting = skill_star;
  p->heading = 3;
  p->tackling = p->ball_control = p->speed = p->finishing = 1;
  // The player starts with two stars, on passing and shooting. Heading's makes three, so
  // shooting's may go, which leaves two; passing's is then refused. Another order of these clicks
  // would give other stars, since the answer depends on how many he holds at that moment.
  plan({click(squad_cell(col_passing, 2)), click(squad_cell(col_passing + 2, 2), 2),  // a third star on heading
        click(squad_cell(col_passing + 1, 2), 2),                                     // three: shooting's goes
        click(squad_cell(col_passing, 2), 2),                                         // two left: kept
        click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(p->passing, skill_star) << "7 with star, fire 1: 0 with star";
  EXPECT_EQ(p->heading, 3 + skill_star);
  EXPECT_EQ(p->shooting, 0);
  // The sum of the seven levels without their stars, 7 here. The editor works it out, since the
  // test sets no price.
  EXPECT_EQ(p->price, 0 + 0 + 3 + 1 + 1 + 1 + 1) << "an outfield price follows the levels";
}

// Calls the rule directly, without a screen. The number of stars is taken from the player's
// skills, while the level and star to change are passed separately, so a case can combine seven
// stars held with an unstarred skill.
TEST_F(SquadEditor, ToggleDiamondFollowsTheStarRule) {
  auto player = std::make_shared<t_player>();
  struct diamond_case {
    int fire1;
    int stars;  // stars the player holds
    int level, star;
    int new_level, new_star, modified;
  };
  // In the first two, fire 1 takes level 7 to 0 and level 3 to 4, with the star unchanged. In the
  // others fire 2 is down: a star stays when two are held and comes off when three are, and an
  // unstarred skill gains one whether seven or none are held. The refused change is the one that
  // leaves modified at 0.
  const std::vector<diamond_case> cases = {
      {1, 0, 7, 1, 0, 1, 1}, {1, 0, 3, 0, 4, 0, 1}, {0, 2, 5, 1, 5, 1, 0},
      {0, 3, 5, 1, 5, 0, 1}, {0, 7, 2, 0, 2, 1, 1}, {0, 0, 6, 0, 6, 1, 1},
  };
  // Pointers to the seven skill fields, so the loop below can star the first c.stars of them and
  // clear the rest.
  int t_player::*skills[] = {&t_player::passing, &t_player::shooting, &t_player::heading, &t_player::tackling,
                             &t_player::ball_control, &t_player::speed, &t_player::finishing};
  for (const diamond_case& c : cases) {
    for (int k = 0; k < 7; ++k) player.get()->*skills[k] = k < c.stars ? skill_star : 0;
    menu->modified = 0;
    // The rule reads the fire buttons from the shared menu input, so they are set by hand here,
    // one down and the other up.
    menu_input->fire1 = c.fire1;
    menu_input->fire2 = 1 - c.fire1;
    int level = c.level;
    int star = c.star;
    EXPECT_EQ(toggle_diamond(*player, level, star), 0);
    EXPECT_EQ(level, c.new_level) << c.fire1 << " " << c.stars;
    EXPECT_EQ(star, c.new_star) << c.fire1 << " " << c.stars;
    EXPECT_EQ(menu->modified, c.modified) << c.fire1 << " " << c.stars;
  }
}

TEST_F(SquadEditor, GoalkeepersOfferThePriceAndOutfieldPlayersTheirSkills) {
  std::vector<int> keeper, outfield;
  // The cells from passing to price are eight columns in a row: seven skills and the price. The
  // two rows are exact opposites, because a goalkeeper's price is set by hand and an outfield
  // player's follows from his skills.
  plan({[&] {
          for (int c = col_passing; c <= col_price; ++c) keeper.push_back(bt[squad_cell(c, 1)]->active);
          for (int c = col_passing; c <= col_price; ++c) outfield.push_back(bt[squad_cell(c, 2)]->active);
          screenshot("squad_editor");
        },
        click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(keeper, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(outfield, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0}));
  // The buttons keep their captions after the editor has ended, so they can be read here without a
  // step.
  EXPECT_EQ(bt[squad_cell(col_price, 2)]->caption_text, price[std::size_t(on_row(2)->price)]->text);
  EXPECT_EQ(bt[squad_cell(col_nationality, 2)]->caption_text, u"(" + on_row(2)->nationality + u")");
}

// The empty caption hides the value but does not lock the cell: the click still moves the
// nationality from place 10 of the flag table to place 11.
TEST_F(SquadEditor, ANationalTeamShowsNoNationalityYetSteppingChangesIt) {
  team[0] = make_team(u"ITALIA", 18, 1, u"UEF", control_computer, no_device, 0);
  on_row(2)->nationality = flags_table[10];
  plan({click(squad_cell(col_nationality, 2)), click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(bt[squad_cell(col_nationality, 2)]->caption_text, u"");
  EXPECT_EQ(on_row(2)->nationality, flags_table[11]);
}

TEST_F(SquadEditor, APickedFaceIsCopiedAndExchangedWithTheNext) {
  const std::shared_ptr<t_player> a = on_row(2);
  const std::shared_ptr<t_player> b = on_row(5);
  bool picked_red = false;
  // The first click picks row 2 and the second drops it again, so a third is needed to have it
  // picked when row 5 is clicked and the two change places.
  plan({click(squad_cell(col_face, 2)), [&] { picked_red = bt[squad_cell(col_name, 2)]->main_color == 0x993333; },
        click(squad_cell(col_face, 2)), click(squad_cell(col_face, 2)), click(squad_cell(col_face, 5)),
        click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_TRUE(picked_red);
  EXPECT_EQ(on_row(2), b);
  EXPECT_EQ(on_row(5), a);
  EXPECT_EQ(menu->modified, 1);
  // The copy made by picking outlives both the exchange and the editor. Its existence is asserted
  // first because the next line reads through it.
  ASSERT_TRUE(ply_temp);
  EXPECT_EQ(ply_temp->name, a->name);
}

// Picking copies the player but changes nothing in the squad, so modified stays 0 and Save stays
// grey.
TEST_F(SquadEditor, PickingAndDroppingAFaceIsNoChange) {
  plan({click(squad_cell(col_face, 3)), click(squad_cell(col_face, 3)), click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(menu->modified, 0);
  EXPECT_EQ(bt[squad_save]->active, 0);
}

// Add without a copy gives an empty goalkeeper of the team's country in the
// lowest free number; with a copy, the copy's player in his own number, at
// once for the next team too.
TEST_F(SquadEditor, AddGivesTheLowestFreeNumberAndTheCopy) {
  // Index 5 is the sixth player. With him in 7, that number is worn twice and 6 is the gap Add
  // must find; counting the players would give 21 instead.
  own->players->value_at(5)->number = 7;  // the squad wears 1..5, 7, 7..20
  // This Add has to come before a face is picked in this test, since a pick fills the clipboard
  // and Add would then paste.
  plan({click(squad_add), click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  ASSERT_EQ(own->player_count, 21);
  const t_player& added = *own->players->last();
  EXPECT_EQ(added.number, 6);
  EXPECT_EQ(added.nationality, u"ITA");
  EXPECT_EQ(added.role, 0);
  EXPECT_EQ(added.name, u"");
  EXPECT_EQ(added.price, 0);
  EXPECT_TRUE(added.face);

  const std::shared_ptr<t_player> copied = on_row(4);
  // Renamed before the pick, so the name is already part of the copy.
  copied->name = u"COPIED";
  int picked_after_add = -1;
  plan({click(squad_cell(col_face, 4)), click(squad_add),
        [&] { picked_after_add = bt[squad_cell(col_name, 4)]->main_color == 0x993333 ? 1 : 0; }, click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(picked_after_add, 0) << "the paste leaves no row picked";
  ASSERT_EQ(own->player_count, 22);
  const t_player& pasted = *own->players->last();
  EXPECT_EQ(pasted.name, u"COPIED");
  EXPECT_EQ(pasted.surname, copied->surname);
  EXPECT_EQ(pasted.role, copied->role);
  EXPECT_EQ(pasted.finishing, copied->finishing);
  // The first Add took 6, so 1 to 20 are all worn now and 21 is the lowest number left.
  EXPECT_EQ(pasted.number, 21);
  EXPECT_EQ(pasted.price, copied->price) << "an outfield price follows from the copied skills";

  // The original changes after it was copied. A clipboard that pointed at the player himself would
  // paste CHANGED below.
  copied->name = u"CHANGED";
  team[0] = other;
  plan({click(squad_add), [] { EXPECT_EQ(bt[squad_cell(col_face, 19)]->main_color, 0x404040) << "nothing picked"; },
        click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(other->players->last()->name, u"COPIED") << "the copy as it was, in another team";
}

// A squad size, the button pressed twice on it, whether a row is picked before each press, and the
// size that must remain.
struct limit_case {
  int squad;
  int button;
  bool pick_first;
  int expected_count;
};

TEST_F(SquadEditor, AddAndDeleteStopAtTheSquadLimits) {
  // The squad holds from 16 to 32 players: 31 takes one more and 17 loses one, and the second
  // press does nothing. In the last case nothing is picked, so Delete does nothing even at 20.
  const std::vector<limit_case> cases = {
      {31, squad_add, false, 32},
      {17, squad_delete, true, 16},
      {20, squad_delete, false, 20},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(c.squad);
    team[0] = make_team(u"LIMITS", c.squad, 0, u"ITA", control_computer, no_device, 0);
    team[0]->file = u"ita";
    std::vector<step> steps;
    if (c.pick_first) steps.push_back(click(squad_cell(col_face, 3)));
    steps.push_back(click(c.button));
    // Delete without a picked row is refused anyway, as the last case shows, so row 3 is clicked
    // again to put the second press against the limit.
    if (c.pick_first) steps.push_back(click(squad_cell(col_face, 3)));
    steps.push_back(click(c.button));  // the limit reached: nothing more
    // Neither 0 nor 1, so a step that was never reached cannot pass for a grey button.
    int active_after = -1;
    steps.push_back([&] { active_after = bt[c.button]->active; });
    steps.push_back(click(squad_back));
    plan(steps);
    EXPECT_EQ(run_squad_editor(), "");
    EXPECT_EQ(team[0]->player_count, c.expected_count);
    // The size is kept twice, as a number and as the list's own length, and the two must still
    // agree.
    EXPECT_EQ(team[0]->players->count(), c.expected_count);
    EXPECT_EQ(active_after, 0) << "grey";
  }
}

// The last player of the list moves into the gap, so the rest of the line-up keeps its places.
// Closing the list up instead would shift each player behind the deleted one and put other men on
// the rows.
TEST_F(SquadEditor, DeletingALineUpPlayerPutsTheLastInHisPlace) {
  team[0] = make_team(u"DELETE", 18, 0, u"ITA", control_computer, no_device, 2);
  team[0]->file = u"ita";
  const std::shared_ptr<t_player> deleted = on_row(9);
  const std::shared_ptr<t_player> last = team[0]->players->last();
  // Starts as something other than the empty text expected below, so the check fails if the step
  // does not run.
  std::u16string row_18_name = u"?";
  plan({click(squad_cell(col_face, 9)), click(squad_delete), [&] {
          row_18_name = bt[squad_cell(col_name, 18)]->caption_text;
        },
        click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(team[0]->player_count, 17);
  EXPECT_FALSE(team[0]->players->contains(deleted));
  EXPECT_EQ(on_row(9), last);
  EXPECT_EQ(row_18_name, u"") << "the row no longer shown is emptied";
}

TEST_F(SquadEditor, SaveIsGreyUntilTheFirstChangeAndLeavesForTheTeamList) {
  std::vector<int> save_active;
  // One step up with fire 1 and one down with fire 2 bring the role back to where it was. Save
  // still turns active, because the flag records that a step was made and does not compare the
  // squad with its first state.
  plan({[&] { save_active.push_back(bt[squad_save]->active); }, click(squad_cell(col_role, 3)),
        click(squad_cell(col_role, 3), 2), [&] { save_active.push_back(bt[squad_save]->active); },
        click(squad_details)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(save_active, (std::vector<int>{0, 1})) << "a change undone still leaves Save active";
  EXPECT_EQ(menu->current, menu_edit_team_number);
  EXPECT_EQ(menu->modified, 1) << "kept for the details editor";
}

}  // namespace
}  // namespace teams_test
