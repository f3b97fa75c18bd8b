// Something else than a data file where the game looks for one: a FIFO (it
// used to hold the game for ever), a folder, a device, a sparse file of 3 GiB,
// a link to a file that never ends. Every reader gives its own message at
// once and takes no more memory than its format's limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/calendars.h"
#include "core/data_file_fixtures.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/match_globals.h"
#include "core/settings_file.h"
#include "core/tactics_file.h"
#include "core/team_file.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/loaders.h"
#include "platform/core/bank.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"
#include "render/crowd.h"
#include "reader_data.h"
#include "render/palette_swap.h"
#include "teams/team_header_scan.h"

namespace {

namespace fs = std::filesystem;
using data_test::fatal_message;
using data_test::put_file;

enum class odd { fifo, folder, device, sparse, endless };
constexpr odd every_odd[] = {odd::fifo, odd::folder, odd::device, odd::sparse, odd::endless};
const char* name(odd kind) {
  switch (kind) {
    case odd::fifo: return "a FIFO";
    case odd::folder: return "a folder";
    case odd::device: return "a link to a device";
    case odd::sparse: return "a sparse file of 3 GiB";
    case odd::endless: return "a link to a file without end";
  }
  return "";
}

// A reader that would open the FIFO waits there for a writer: this one
// comes along and goes at once, so that the reader ends (reading nothing)
// and the test can tell that it opened the FIFO.
class FifoWriter {
 public:
  explicit FifoWriter(std::string path)
      : thread_([this, path = std::move(path)] {
          while (!done_) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
              opened_ = true;
              ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~FifoWriter() {
    done_ = true;
    thread_.join();
  }
  bool reader_waited() const { return opened_; }

 private:
  std::atomic<bool> done_{false};
  std::atomic<bool> opened_{false};
  std::thread thread_;
};

void put_odd(const std::string& path, odd kind) {
  fs::remove_all(path);
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
  switch (kind) {
    case odd::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case odd::folder: fs::create_directory(path); break;
    case odd::device: fs::create_symlink("/dev/zero", path); break;
    case odd::sparse: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::ftruncate(fd, off_t(3) << 30), 0);
      ::close(fd);
      break;
    }
    // One of the system's files: regular by its kind, of size 0, and it
    // gives bytes for ever.
    case odd::endless: fs::create_symlink("/proc/self/pagemap", path); break;
  }
}

struct reader {
  const char* label;
  std::string path;
  std::function<void()> read;
  std::string message;      // the reader's own, for a file it cannot take
  bool reads_to_the_end;    // else it reads a fixed number of bytes and stops there
  std::string too_large{};  // its message for a file over its limit, when it has one of its own
  std::string passes_for_a_file{};  // and for one that passes for a regular file, when it has one

  const std::string& expected(odd kind) const {
    if (kind == odd::sparse && !too_large.empty()) return too_large;
    if ((kind == odd::sparse || kind == odd::endless) && !passes_for_a_file.empty()) return passes_for_a_file;
    return message;
  }
};

class OddFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    reader_data::copy({"images/ucode_10.txt", "images/flags_t.txt", "images/stadium/crowd.txt",
                       "images/stadium/palettes/dry_sunny.pal", "images/arrow.png"});
    data_test::fill_hair_cut();
    data_test::TeamBlock a;
    put_file("data/team_tst.zvt", team_block(a));
    put_file("data/team_tst.zv0", team_block(a));
    reader_data::reset_globals();
    if (!crowd_list) crowd_list = CreateList<t_crowd>();
  }

  static std::shared_ptr<t_team> team_1() {
    auto t = std::make_shared<t_team>();
    t->file = u"tst";
    t->number = 1;
    return t;
  }

  data_test::ScratchFolder folder{"zs_odd"};
};

TEST_F(OddFiles, EveryReaderRefusesWhatIsNoDataFile) {
  const std::string invalid_team = "Invalid team file: data/team_tst.zvt";
  const std::vector<reader> readers = {
      {"team file", "data/team_tst.zvt", [] { load_team(*team_1()); }, invalid_team + ": not a regular file", true,
       invalid_team + ": larger than 4 MiB"},
      {"team lists", "data/team_tst.zvt", [] { scan_team_headers(u"tst"); }, "Invalid team file!", true},
      {"pre-edit copy", "data/team_tst.zvt", [] { backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0"); },
       "Cannot read:data/team_tst.zvt", true},
      {"team save", "data/team_tst.zv0",
       [] {
         put_file("data/team_tst.zvt", team_block(data_test::TeamBlock{}));
         auto t = team_1();
         load_team(*t);
         save_team(*t);
       },
       "Function save_team: cannot access file team.tst.zv0", true},
      {"language", "language/language.0", [] { load_dictionary(u"language/language.0"); },
       "cannot load: language/language.0", true},
      {"key names", "keycodes/keycodes.0", [] { load_keycodes(0); }, "Invalid file: keycodes/keycodes.0", true},
      {"team table", "data/tables/team_tab.0", [] { load_team_table(); }, "Invalid file: team_tab0!", true},
      {"crowd", "images/stadium/crowd.txt", [] { load_crowd(u"images/stadium/crowd.txt"); },
       "Cannot load:images/stadium/crowd.txt", true},
      {"pitch palette", "images/stadium/palettes/dry_sunny.pal",
       [] {
         const TBank bank = CreateBank(0);
         swap_png_palette(CreateBankStream(bank), bank, u"images/stadium/palettes/dry_sunny.pal");
       },
       "palette not found", true},
      {"image", "images/arrow.png", [] { load_image(u"images", u"arrow.png", 0, 0); },
       "File not found: images/arrow.png", true, "", "Error while loading: images/arrow.png"},
      {"image opened directly", "images/arrow.png",
       [] {
         if (!LoadPixmap(std::string("images/arrow.png"))) RuntimeError("no picture");
       },
       "no picture", true},
      {"sound", "sfx/kick.ogg",
       [] {
         if (!LoadSound(std::string("sfx/kick.ogg"), 0)) RuntimeError("no sound");
       },
       "no sound", true},
      {"tactics", "data/tactics/442.tac", [] { load_tactics(0); }, "Tactics file not found!", false},
      {"fixtures", "data/calendars/calendars.bin", [] { load_calendars(); },
       "Cannot find: data/calendars/calendars.bin!", false},
      {"glyph widths", "images/ucode_10.txt", [] { load_ucode_table(10); }, "File not found: ucode_10.txt!", false},
      {"flags table", "images/flags_t.txt", [] { load_flags_table(); }, "Invalid file: flags_t.txt!", false},
      {"settings", "zarvo_soccer.ini",
       [] {
         t_settings s;
         t_mouse m;
         t_key_set k1, k2;
         if (load_init(settings_version, s, m, k1, k2) == 0) RuntimeError("defaults");
       },
       "defaults", false},
  };
  for (const reader& r : readers) {
    for (odd kind : every_odd) {
      if (kind == odd::endless && !r.reads_to_the_end) continue;  // it takes its bytes and no more
      SCOPED_TRACE(std::string(r.label) + " on " + name(kind));
      put_odd(r.path, kind);
      std::string message;
      if (kind == odd::fifo) {
        FifoWriter writer(r.path);
        message = fatal_message(r.read);
        EXPECT_FALSE(writer.reader_waited()) << "the reader waited on the FIFO";
      } else {
        message = fatal_message(r.read);
      }
      EXPECT_EQ(message, r.expected(kind));
      fs::remove_all(r.path);
    }
  }
}

// A file of 8 MiB of NUL bytes is a line per byte to the team reader: it is
// refused before it is read, and one within the limit is read.
TEST_F(OddFiles, TheTeamReaderRefusesAFileOverItsLimit) {
  put_file("data/team_tst.zvt", std::string(std::size_t(8) << 20, '\0'));
  EXPECT_EQ(fatal_message([] { load_team(*team_1()); }), "Invalid team file: data/team_tst.zvt: larger than 4 MiB");
  std::string within = team_block(data_test::TeamBlock{});
  within.resize(std::size_t(4) << 20, '\0');
  put_file("data/team_tst.zvt", within);
  auto t = team_1();
  load_team(*t);
  EXPECT_EQ(t->player_count, 16);
}

// What a reader checked at the open is what it reads: a file that grows
// past the limit meanwhile ends the stream there, failed.
TEST_F(OddFiles, AFileThatGrowsPastItsLimitWhileItIsReadEndsThere) {
  put_file("growing", std::string(50, 'a'));
  const TStream in = ReadFile(std::string("growing"), 100);
  ASSERT_TRUE(in);
  std::ofstream("growing", std::ios::app) << std::string(200, 'b');
  EXPECT_EQ(ReadAllBytes(in).size(), 100u);
  EXPECT_TRUE(StreamFailed(in));
  EXPECT_EQ(platform::read_whole_file(std::string("growing"), 100).refusal, platform::read_refusal::too_large);
  EXPECT_EQ(platform::read_whole_file(std::string("growing"), 250).bytes.size(), 250u);
}

}  // namespace
