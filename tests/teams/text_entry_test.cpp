// Retyping a field in place: the field's limit, the characters accepted,
// the squad editor's and the details editor's different upper-casings,
// Backspace and its pause, and the four ways an entry ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"

namespace teams_test {
namespace {

using TextEntry = EditorFixture;

// Has to lie on the same row as the player read through on_row(2), or the tests would type into
// one name and check another.
constexpr int name_cell = squad_cell(col_name, 2);

// The keys run between the click that opens the entry and the click on Back, so each case must end
// the entry itself.
struct entry_case {
  const char* what;
  std::vector<std::function<void()>> keys;  // after the entry opened
  std::u16string stored;
  int modified;
};

TEST_F(TextEntry, TheSquadEditorStoresWhatWasTypedUpToTheLimit) {
  // Eight Backspaces on the six characters of First2 also press on an already empty text. Of the
  // 16 letters typed after that, 14 fit, ending at N. Only typed characters are upper-cased, hence
  // First2X. Return marks the team modified even when nothing changed, as does a click on the
  // field itself, while Esc and a click elsewhere drop the text and leave the flag at 0.
  const std::vector<entry_case> cases = {
      {"past the limit of 14", {backspace(8), type("abcdefghijklmnop"), key(vk::enter)}, u"ABCDEFGHIJKLMN", 1},
      {"letters, accents and a refused mark", {backspace(8), type("a\xE9\xFF!"), key(vk::enter)},
       u"A\u00C9\u00DF", 1},
      {"small letters already stored stay", {type("x"), key(vk::enter)}, u"First2X", 1},
      {"Backspace then Return", {backspace(1), key(vk::enter)}, u"First", 1},
      {"Return on the unchanged text", {key(vk::enter)}, u"First2", 1},
      {"Return on an emptied text", {backspace(8), key(vk::enter)}, u"", 1},
      {"Esc", {type("x"), key(vk::escape)}, u"First2", 0},
      {"a click elsewhere", {type("x"), click(squad_cell(col_surname, 6))}, u"First2", 0},
      {"a click on the field", {type("x"), click(name_cell)}, u"First2X", 1},
  };
  for (const entry_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case works on the same player, so the name and the flag are put back before each.
    on_row(2)->name = u"First2";
    menu->modified = 0;
    std::vector<step> steps = {click(name_cell)};
    steps.insert(steps.end(), c.keys.begin(), c.keys.end());
    steps.push_back(wait(2));
    steps.push_back(click(squad_back));
    plan(steps);
    EXPECT_EQ(run_squad_editor(), "");
    EXPECT_EQ(on_row(2)->name, c.stored);
    EXPECT_EQ(menu->modified, c.modified);
    EXPECT_EQ(menu->current, menu_team_to_edit_number) << "the entry closed and Back acted";
  }
}

TEST_F(TextEntry, AFullFieldTakesNoMoreAndShowsTheCursor) {
  // Exactly 14 characters, so the first Z is refused. After one Backspace removes the N there is
  // room for the second Z.
  on_row(2)->name = u"ABCDEFGHIJKLMN";
  std::u16string shown;
  plan({click(name_cell), type("Z"), [&] {
          shown = bt[name_cell]->caption_text;
          headless::idle();
        },
        [] { screenshot("squad_editor_typing"); }, backspace(1), type("Z"),
        key(vk::enter), click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  // The underscore is part of the caption only, never of the stored name.
  EXPECT_EQ(shown, u"ABCDEFGHIJKLMN_");
  EXPECT_EQ(on_row(2)->name, u"ABCDEFGHIJKLMZ");
}

// Enter is key set 1's fire 1 here: the press that opens the entry, held
// on, must not confirm it, and what was typed before it opened is forgotten.
TEST_F(TextEntry, TheKeyThatOpensTheEntryIsNotTypedIntoIt) {
  on_row(2)->name = u"First2";
  plan({[] {
          const t_button& b = *bt[name_cell];
          headless::mouse_to(b.x + 5, b.y + 5);
          headless::idle();
        },
        [] {
          // Queued ahead of Enter, so it arrives while no entry is open. Had it been kept, the
          // name would end in ZQ; had the held Enter confirmed the entry, the q would be missing.
          headless::type_text("z");
          headless::hold(vk::enter, 4);
          headless::release(vk::enter);
        },
        type("q"), key(vk::enter), click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(on_row(2)->name, u"First2Q");
}

TEST_F(TextEntry, AHeldBackspaceHoldsEachPassForATenthOfASecond) {
  // Starting from an empty name shows that the pause applies even when there is nothing to delete.
  on_row(2)->name = u"";
  int before = 0;
  int after = 0;
  // A step runs only once the queued input is used up, so the second time is read after all five
  // presses. At a tenth of a second each, the difference must be at least 500 ms and below 700.
  plan({click(name_cell), [&] { before = MilliSecs(); }, backspace(5), [&] { after = MilliSecs(); }, key(vk::escape),
        click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_GE(after - before, 5 * backspace_pause_ms);
  EXPECT_LT(after - before, 5 * backspace_pause_ms + 8 * 25);
  EXPECT_EQ(on_row(2)->name, u"");
}

TEST_F(TextEntry, TheTeamNameTakesSixteenCharacters) {
  own->name = u"SHORT";
  // Of the 19 letters typed, the first 16 are kept, up to P, two more than a player's name takes.
  plan({click(squad_team_name), backspace(6), type("abcdefghijklmnopqrs"), key(vk::enter), click(squad_back)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(own->name, u"ABCDEFGHIJKLMNOP");
}

// The details editor upper-cases a to z only; its coach takes 22.
TEST_F(TextEntry, TheDetailsEditorKeepsAccentedSmallLetters) {
  own->coach_name = u"";
  own->city = u"Roma";
  // The ! is refused, and in the source it also ends the hex escape, which would otherwise run on
  // into abcdef. That leaves three characters plus the letters a to s, 22 in all, and t and u are
  // dropped.
  plan({click(details_coach), type("e\xE9\xFF!abcdefghijklmnopqrstu"), key(vk::enter), click(details_city),
        type("x"), key(vk::escape), click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(own->coach_name, u"E\u00E9\u00FFABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(own->coach_name.size(), 22u);
  EXPECT_EQ(own->city, u"Roma") << "Esc";
  // Set by the confirmed coach name; cancelling the city afterwards does not clear it.
  EXPECT_EQ(menu->modified, 1);
}

}  // namespace
}  // namespace teams_test
