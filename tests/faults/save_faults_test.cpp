// Every save path under a disk that fails: the n-th write, flush, fsync,
// close or rename of the settings save, the team save and the pre-edit copy,
// for every n. After each, the old file is whole or the new one complete,
// no temporary file is left, and a team save or copy that did not happen
// says so.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The three saves, each from an old file in place.
std::vector<save_path> every_save(const std::shared_ptr<t_team>& team) {
  return {
      {"settings",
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
       ini, ""},
      {"team save",
       [team] {
         put_file(zvt, three_teams("Beta"));
         put_file(zv0, three_teams("Beta"));
         team->file = u"tst";
         team->number = 2;
         load_team(*team);
         team->name = u"Changed";
       },
       [team] { save_team(*team); }, zvt, "Function save_team:  cannot save file team_tst.zvt"},
      {"pre-edit copy",
       [] {
         put_file(zvt, three_teams("Beta"));
         put_file(zv0, three_teams("Old copy"));
       },
       [] { backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0"); }, zv0, "Cannot save:data/team_tst.zv0"},
  };
}

TEST_F(SaveFaults, TheSettingsFile) { check_every_call(every_save(nullptr)[0]); }

TEST_F(SaveFaults, TheTeamSave) { check_every_call(every_save(std::make_shared<t_team>())[1]); }

TEST_F(SaveFaults, ThePreEditCopy) { check_every_call(every_save(nullptr)[2]); }

// A stream whose first write kills the program, as a power cut or kill -9
// in the middle of a save would.
class KilledStream : public Stream {
 public:
  explicit KilledStream(TStream file) : file_(std::move(file)) {}
  int read(void* buffer, int count) override { return file_->read(buffer, count); }
  int write(const void*, int) override {
    ::raise(SIGKILL);
    return 0;
  }
  int size() override { return file_->size(); }
  int pos() override { return file_->pos(); }
  int seek(int position) override { return file_->seek(position); }

 private:
  TStream file_;
};

// Runs the save in a child process that dies in its first write.
void killed_midway(const save_path& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    temporary_stream_filter = [](TStream file) { return std::make_shared<KilledStream>(std::move(file)); };
    path.save();
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
}

// What saves killed midway leave are removed by the next save of the same
// file, and nothing else: not another file's, not a name that is not the
// save's own, not a link or a folder of such a name.
TEST_F(SaveFaults, ASaveRemovesWhatKilledSavesOfTheSameFileLeft) {
  const auto team = std::make_shared<t_team>();
  for (const save_path& path : every_save(team)) {
    SCOPED_TRACE(path.label);
    path.set_up();
    killed_midway(path);
    ASSERT_EQ(data_test::temporary_files().size(), 1u) << "the killed save left its file";
    killed_midway(path);
    ASSERT_EQ(data_test::temporary_files().size(), 1u) << "a killed save removed the one before it";
    const std::string leftover = data_test::temporary_files()[0];
    const std::string target = path.target;
    const std::vector<std::string> others = {target + ".tmpABCD1234", target + ".tmpabc1234",  target + ".tmpabcd12345",
                                             target + ".tmp",         target + "tmpabcd1234", "other.ini.tmpabcd1234",
                                             "data/team_xyz.zvt.tmpabcd1234"};
    for (const std::string& other : others) put_file(other, "not the save's own");
    std::filesystem::create_symlink("../elsewhere", target + ".tmplink1234");
    std::filesystem::create_directory(target + ".tmpfolder12");
    path.save();
    EXPECT_FALSE(std::filesystem::exists(leftover));
    for (const std::string& other : others) EXPECT_EQ(file_bytes(other), "not the save's own") << other;
    EXPECT_TRUE(std::filesystem::is_symlink(target + ".tmplink1234"));
    EXPECT_TRUE(std::filesystem::is_directory(target + ".tmpfolder12"));
    for (const std::string& other : others) std::filesystem::remove(other);
    std::filesystem::remove(target + ".tmplink1234");
    std::filesystem::remove(target + ".tmpfolder12");
  }
}

// A file that its owner keeps to himself stays so after every save.
TEST_F(SaveFaults, ASaveKeepsThePermissionBitsOfItsFile) {
  const auto team = std::make_shared<t_team>();
  for (const save_path& path : every_save(team)) {
    for (const std::filesystem::perms bits :
         {std::filesystem::perms(0600), std::filesystem::perms(0640), std::filesystem::perms(0444)}) {
      SCOPED_TRACE(std::string(path.label) + " " + std::to_string(int(bits)));
      path.set_up();
      std::filesystem::permissions(path.target, bits);
      const std::string old = file_bytes(path.target);
      path.save();
      EXPECT_NE(file_bytes(path.target), old);
      EXPECT_EQ(std::filesystem::status(path.target).permissions(), bits);
    }
  }
}

}  // namespace
