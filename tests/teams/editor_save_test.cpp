// Saving an edit: a team chosen on menu 21 is edited in both editors and
// saved; only its block of the team file changes, byte for byte elsewhere,
// and the team reads back as edited. Back writes nothing, and a save or a
// pre-edit copy that fails at any write leaves both files whole and stops
// with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_file_fixtures.h"
#include "core/team_file.h"
#include "editor_fixture.h"

namespace teams_test {
namespace {

const std::vector<team_row> three_teams = {{1, "Alpha", 1}, {2, "Beta", 1}, {3, "Gamma", 1}};
constexpr char team_file[] = "data/team_ita.zvt";
constexpr char copy_file[] = "data/team_ita.zv0";
constexpr char save_failure[] = "Function save_team:  cannot save file team_ita.zvt";
constexpr char copy_failure[] = "Cannot save:data/team_ita.zv0";

class EditorSave : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    menu->current = menu_team_to_edit_number;
    menu->area = 2;
    menu->team_file = u"ita";
    menu->division = 1;
    write_team_file("ita", three_teams);
  }
  // Beta chosen on menu 21, as the player does.
  void choose_beta() {
    plan({click(3)});
    ASSERT_EQ(run(menu_select_team_to_edit), "");
    ASSERT_EQ(team[0]->name, u"Beta");
  }
  // The edit of the tests: a player's name and skill in the squad editor,
  // the home kit's style in the details editor.
  void edit_in_both_editors(int leave_by) {
    plan({click(squad_cell(col_passing, 2)), click(squad_cell(col_name, 2)), backspace(8), type("ren\xE9"),
          key(vk::enter), click(squad_details)});
    ASSERT_EQ(run_squad_editor(), "");
    ASSERT_EQ(menu->current, menu_edit_team_number);
    plan({click(details_style), click(leave_by)});
    ASSERT_EQ(run_details_editor(), "");
  }
  static std::string bytes_of(const std::string& path) { return data_test::file_bytes(path); }
  static std::shared_ptr<t_team> reload(int number) {
    auto t = std::make_shared<t_team>();
    t->file = u"ita";
    t->number = number;
    load_team(*t);
    return t;
  }
};

TEST_F(EditorSave, OnlyTheEditedTeamsBlockChanges) {
  const std::string before = bytes_of(team_file);
  choose_beta();
  const int passing = on_row(2)->passing;
  const int style = team[0]->kits->value_at(0)->type;
  edit_in_both_editors(details_save);
  EXPECT_EQ(menu->current, menu_team_to_edit_number);

  const std::string after = bytes_of(team_file);
  const std::string alpha = team_block(three_teams[0]);
  const std::string beta = team_block(three_teams[1]);
  const std::string gamma = team_block(three_teams[2]);
  const std::string beta_header = beta.substr(0, beta.find("\r\n") + 2);
  ASSERT_TRUE(before == alpha + beta + gamma);
  EXPECT_TRUE(after.starts_with(alpha + beta_header)) << "everything up to the team's header line";
  EXPECT_TRUE(after.ends_with(gamma)) << "everything after its block";
  EXPECT_TRUE(after != before);
  EXPECT_TRUE(bytes_of(copy_file) == before) << "the pre-edit copy stays as it was";

  const auto saved = reload(2);
  const std::shared_ptr<t_player> edited =
      saved->players->value_at(tactics_list[saved->tactics][2] - 1);
  EXPECT_EQ(edited->name, u"REN\u00C9");
  EXPECT_NE(after.find("REN\xC9 "), std::string::npos) << "one Latin-1 byte for the accented capital";
  EXPECT_EQ(edited->passing, (passing & 7) == 7 ? passing - 7 : passing + 1);
  EXPECT_EQ(saved->kits->value_at(0)->type, (style + 1) % 19);
  const t_player& keeper = *saved->players->value_at(0);
  EXPECT_EQ(keeper.role, 0);
  EXPECT_EQ(keeper.passing + keeper.shooting + keeper.heading + keeper.tackling + keeper.ball_control + keeper.speed +
                keeper.finishing,
            0)
      << "a goalkeeper's skills are saved as 0";
  EXPECT_EQ(reload(1)->name, u"Alpha");
  EXPECT_EQ(reload(3)->name, u"Gamma");
}

TEST_F(EditorSave, BackWritesNothing) {
  const std::string before = bytes_of(team_file);
  choose_beta();
  edit_in_both_editors(details_back);
  EXPECT_EQ(menu->current, menu_team_to_edit_number);
  EXPECT_TRUE(bytes_of(team_file) == before);
  EXPECT_TRUE(bytes_of(copy_file) == before);
}

TEST_F(EditorSave, ARenamedTeamMovesToItsPlaceInTheList) {
  choose_beta();
  plan({click(squad_team_name), backspace(6), type("zulu"), key(vk::enter), click(squad_save)});
  EXPECT_EQ(run_squad_editor(), "");
  EXPECT_EQ(menu->current, menu_team_to_edit_number);
  std::vector<std::u16string> listed;
  plan({[&] {
          for (int i = 2; i <= 4; ++i) listed.push_back(bt[i]->caption_text);
        },
        click_from_end(0)});
  EXPECT_EQ(run(menu_select_team_to_edit), "");
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"Alpha", u"Gamma", u"ZULU"}));
}

// A '#' that a hand edit put into a player's name: before, the team lists
// showed a team more and the editor's Save ended the game, the edit lost.
// The lists show the three teams, and the team is refused when it is
// chosen, with the line to mend; the editor never opens.
TEST_F(EditorSave, AHashInATeamIsRefusedWhenItIsChosen) {
  std::string text = bytes_of(team_file);
  const std::size_t beta = text.find("Name     :Beta");
  text.replace(text.find("Surname       ITA", beta), 7, "Sur#nam");
  data_test::put_file(team_file, text);
  int listed = 0;
  plan({[&] { listed = btc - 2; }, click(3)});
  EXPECT_EQ(run(menu_select_team_to_edit), "Invalid team file: data/team_ita.zvt, team 2 \"Beta\": \"#\" in line 61");
  EXPECT_EQ(listed, 3);
  EXPECT_EQ(menu->current, menu_team_to_edit_number) << "the squad editor never opens";
  EXPECT_TRUE(bytes_of(team_file) == text);
}

TEST_F(EditorSave, ATeamWithoutTheFlagOfItsCountryIsRefusedWhenItIsChosen) {
  write_team_file("ita", std::vector<team_row>{{1, "Alpha", 1}, {2, "Beta", 1, "XYZ"}});
  plan({click(3)});
  EXPECT_EQ(run(menu_select_team_to_edit),
            "Invalid team file: data/team_ita.zvt, team 2 \"Beta\": no flag for country \"XYZ\"");
  EXPECT_EQ(menu->current, menu_team_to_edit_number);
}

// Offsets at which a disk running full cuts a file being written: the start
// of every line (nothing of it written) and one byte into it, and the last
// byte.
std::vector<int> cut_points(const std::string& text) {
  std::vector<int> points = {0, 1};
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    points.push_back(int(at) + 1);
    points.push_back(int(at) + 2);
  }
  points.push_back(int(text.size()) - 1);
  std::erase_if(points, [&text](int room) { return room >= int(text.size()); });
  return points;
}

TEST_F(EditorSave, AFailedSaveLeavesTheTeamFileAndTheCopyWhole) {
  const std::string before = bytes_of(team_file);
  choose_beta();
  plan({click(squad_cell(col_role, 4)), click(squad_save)});
  {
    data_test::DiskFillsUp full(1000);
    EXPECT_EQ(run_squad_editor(), save_failure) << "from the editor's Save";
  }
  EXPECT_TRUE(bytes_of(team_file) == before);
  save_team(*team[0]);
  const std::string saved = bytes_of(team_file);
  for (int room : cut_points(saved)) {
    SCOPED_TRACE(room);
    std::filesystem::copy_file(copy_file, team_file, std::filesystem::copy_options::overwrite_existing);
    data_test::DiskFillsUp full(room);
    EXPECT_EQ(data_test::fatal_message([] { save_team(*team[0]); }), save_failure);
    EXPECT_TRUE(bytes_of(team_file) == before);
    EXPECT_TRUE(bytes_of(copy_file) == before);
    EXPECT_FALSE(std::filesystem::exists(std::string(team_file) + ".tmp"));
  }
}

TEST_F(EditorSave, AFailedPreEditCopyLeavesTheOldCopyAndStops) {
  const std::string old_copy = "an earlier copy\r\n";
  data_test::put_file(copy_file, old_copy);
  const std::string text = bytes_of(team_file);
  for (int room : {0, 1, int(text.size()) / 2, int(text.size()) - 1}) {
    SCOPED_TRACE(room);
    data_test::DiskFillsUp full(room);
    plan({click(3)});
    EXPECT_EQ(run(menu_select_team_to_edit), copy_failure);
    EXPECT_TRUE(bytes_of(copy_file) == old_copy);
    EXPECT_TRUE(bytes_of(team_file) == text);
  }
}

// A disk that takes only part of what is written yet reports every write as
// done: the copy is compared with the team file before the editor opens.
class LosingStream : public Stream {
 public:
  LosingStream(TStream file, int room) : file_(std::move(file)), room_(room) {}
  int read(void* buffer, int count) override { return file_->read(buffer, count); }
  int write(const void* buffer, int count) override {
    const int taken = std::min(count, room_);
    room_ -= taken;
    if (taken > 0) file_->write(buffer, taken);
    return count;
  }
  int size() override { return file_->size(); }
  int pos() override { return file_->pos(); }
  int seek(int position) override { return file_->seek(position); }
  void close() override { file_->close(); }

 private:
  TStream file_;
  int room_;
};

TEST_F(EditorSave, APreEditCopyThatLostLinesKeepsTheEditorShut) {
  const std::string text = bytes_of(team_file);
  temporary_stream_filter = [room = int(text.size()) - 200](TStream file) {
    return std::make_shared<LosingStream>(std::move(file), room);
  };
  plan({click(3)});
  const std::string stopped = run(menu_select_team_to_edit);
  temporary_stream_filter = nullptr;
  EXPECT_EQ(stopped, copy_failure);
  EXPECT_EQ(menu->current, menu_team_to_edit_number) << "the squad editor never opens";
  EXPECT_TRUE(bytes_of(team_file) == text);
}

}  // namespace
}  // namespace teams_test
