// Every save path under a disk that fails: the n-th write, flush, fsync,
// close or rename of the settings save, the team save and the pre-edit copy,
// for every n. After each, the old file is whole or the new one complete,
// no temporary file is left, and a team save or copy that did not happen
// says so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/data_file_fixtures.h"
#include "core/settings_file.h"
#include "core/team_file.h"
#include "io_shim.h"

namespace {

using data_test::file_bytes;
using data_test::put_file;
using io_shim::call;

constexpr const char* zvt = "data/team_tst.zvt";
constexpr const char* zv0 = "data/team_tst.zv0";
constexpr const char* ini = "zarvo_soccer.ini";

std::string three_teams(const std::string& second_name) {
  data_test::TeamBlock a, b, c;
  a.number = 1, b.number = 2, c.number = 3;
  b.name = second_name;
  return team_block(a) + team_block(b) + team_block(c);
}

// One save path: how to put the old file in place, the save itself, the
// file it writes, and the message it stops with when it fails ("" for a
// silent one).
struct save_path {
  const char* label;
  std::function<void()> set_up;
  std::function<void()> save;
  const char* target;
  std::string refusal;
};

class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override { data_test::fill_hair_cut(); }

  // The save once without faults: the new file's bytes.
  static std::string new_bytes(const save_path& path) {
    path.set_up();
    path.save();
    return file_bytes(path.target);
  }

  static void check_every_call(const save_path& path) {
    const std::string fresh = new_bytes(path);
    path.set_up();
    const std::string old = file_bytes(path.target);
    ASSERT_NE(old, fresh);
    io_shim::count_only();
    path.save();
    int counts[std::size(io_shim::every_call)];
    for (call kind : io_shim::every_call) counts[int(kind)] = io_shim::calls(kind);
    io_shim::off();
    for (call kind : io_shim::every_call) {
      if (kind == call::read) continue;
      int failures = 0;
      for (int n = 1; n <= counts[int(kind)] + 1; ++n) {
        path.set_up();
        std::string message = "(none)";
        {
          io_shim::failing fault(kind, n);
          message = data_test::fatal_message(path.save);
        }
        SCOPED_TRACE(std::string(path.label) + ": " + io_shim::name(kind) + " " + std::to_string(n));
        const std::string now = file_bytes(path.target);
        const bool saved = now == fresh;
        EXPECT_TRUE(saved || now == old) << "the file is neither the old one nor the new one";
        EXPECT_TRUE(data_test::temporary_files().empty()) << "a temporary file is left";
        if (saved) {
          EXPECT_EQ(message, "(no fatal error)");
        } else {
          ++failures;
          EXPECT_EQ(message, path.refusal.empty() ? "(no fatal error)" : path.refusal) << "the failure is not told";
        }
      }
      // Every call a save makes to write its file can fail it.
      if (counts[int(kind)] > 0) { EXPECT_GT(failures, 0) << path.label << ": no failed " << io_shim::name(kind); }
    }
  }

  data_test::ScratchFolder folder{"zs_faults"};
};

TEST_F(SaveFaults, TheSettingsFile) {
  check_every_call({"settings",
                    [] {
                      t_settings s;
                      t_mouse m;
                      t_key_set k1, k2;
                      default_init(s, m, k1, k2);
                      s.sound_volume = 3;
                      io_shim::off();
                      save_init(settings_version, s, m, k1, k2);
                    },
                    [] {
                      t_settings s;
                      t_mouse m;
                      t_key_set k1, k2;
                      default_init(s, m, k1, k2);
                      save_init(settings_version, s, m, k1, k2);
                    },
                    ini, ""});
}

TEST_F(SaveFaults, TheTeamSave) {
  auto team = std::make_shared<t_team>();
  check_every_call({"team save",
                    [team] {
                      put_file(zvt, three_teams("Beta"));
                      put_file(zv0, three_teams("Beta"));
                      team->file = u"tst";
                      team->number = 2;
                      load_team(*team);
                      team->name = u"Changed";
                    },
                    [team] { save_team(*team); }, zvt, "Function save_team:  cannot save file team_tst.zvt"});
}

TEST_F(SaveFaults, ThePreEditCopy) {
  check_every_call({"pre-edit copy",
                    [] {
                      put_file(zvt, three_teams("Beta"));
                      put_file(zv0, three_teams("Old copy"));
                    },
                    [] { backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0"); }, zv0,
                    "Cannot save:data/team_tst.zv0"});
}

}  // namespace
