// Every reader of a data file on a device that dies: the n-th read fails,
// and so does every read after it. Each reader must end; the team reader,
// the team save and the pre-edit copy must say that they failed, and leave
// the files they would write as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/calendars.h"
#include "core/data_file_fixtures.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/settings_file.h"
#include "core/tactics_file.h"
#include "core/team_file.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "io_shim.h"
#include "reader_data.h"
#include "teams/team_header_scan.h"

namespace {

using data_test::file_bytes;
using data_test::put_file;
using io_shim::call;

constexpr const char* zvt = "data/team_tst.zvt";
constexpr const char* zv0 = "data/team_tst.zv0";

struct reader {
  const char* label;
  std::function<std::string()> read;  // what it gave (a digest), or "" for a reader checked for its end alone
  std::string refusal;  // its message when it failed
  const char* untouched = nullptr;  // a file it writes, which a failure must leave as it was
};

template <class Call>
std::function<std::string()> quietly(Call call) {
  return [call] {
    call();
    return std::string();
  };
}

class ReadFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    reader_data::copy({"images/ucode_10.txt", "images/flags_t.txt"});
    data_test::TeamBlock a, b, c;
    a.number = 1, b.number = 2, c.number = 3;
    put_file(zvt, team_block(a) + team_block(b) + team_block(c));
    put_file(zv0, file_bytes(zvt));
    data_test::fill_hair_cut();
    reader_data::reset_globals();
  }

  // Reads with the n-th read failing for n = 1, 2, 4, ... past the reads the
  // reader makes on a good device.
  static void check(const reader& r) {
    io_shim::count_only();
    const std::string good = r.read();
    const int reads = io_shim::calls(call::read);
    io_shim::off();
    ASSERT_GT(reads, 0) << r.label;
    for (int n = 1; n <= reads; n = n < 8 ? n + 1 : n * 2) {
      SCOPED_TRACE(std::string(r.label) + ": read " + std::to_string(n) + " of " + std::to_string(reads));
      const std::string before = r.untouched ? file_bytes(r.untouched) : "";
      std::string outcome;
      bool ended = true;
      {
        io_shim::failing fault(call::read, n);
        try {
          outcome = r.read();
        } catch (const FatalError& e) {
          outcome = e.what();
        } catch (const io_shim::spinning&) {
          ended = false;
        }
      }
      EXPECT_TRUE(ended) << "the reader never ends";
      EXPECT_TRUE(data_test::temporary_files().empty());
      if (good.empty()) continue;
      // A read that fails at the very end takes nothing from the reader.
      if (outcome == good) continue;
      EXPECT_EQ(outcome, r.refusal) << "the failed read is not told";
      if (r.untouched) { EXPECT_EQ(file_bytes(r.untouched), before); }
    }
  }

  data_test::ScratchFolder folder{"zs_faults"};
};

TEST_F(ReadFaults, TeamFiles) {
  auto edited = std::make_shared<t_team>();
  edited->file = u"tst";
  edited->number = 2;
  load_team(*edited);
  edited->name = u"Changed";
  const reader readers[] = {
      {"load_team",
       [] {
         auto t = std::make_shared<t_team>();
         t->file = u"tst";
         t->number = 3;
         load_team(*t);
         return data_test::team_digest(*t);
       },
       "Invalid team file: data/team_tst.zvt"},
      {"save_team",
       [edited] {
         save_team(*edited);
         return file_bytes(zvt);
       },
       "Function save_team:  cannot save file team_tst.zvt", zvt},
      {"backup_file",
       [] {
         backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0");
         return file_bytes(zv0);
       },
       "Cannot save:data/team_tst.zv0", zv0},
      {"header scan", quietly([] { scan_team_headers(u"tst"); }), ""},
  };
  for (const reader& r : readers) check(r);
}

TEST_F(ReadFaults, TablesAndTexts) {
  const reader readers[] = {
      {"team table", quietly([] { load_team_table(); }), ""},
      {"settings", quietly([] {
         t_settings s;
         t_mouse m;
         t_key_set k1, k2;
         load_init(settings_version, s, m, k1, k2);
       }),
       ""},
      {"language", quietly([] { load_dictionary(u"language/language.0"); }), ""},
      {"key names", quietly([] { load_keycodes(0); }), ""},
      {"tactics", quietly([] { load_tactics(0); }), ""},
      {"fixtures", quietly([] { load_calendars(); }), ""},
      {"glyph widths", quietly([] { load_ucode_table(10); }), ""},
      {"flags table", quietly([] { load_flags_table(); }), ""},
  };
  {
    t_settings s;
    t_mouse m;
    t_key_set k1, k2;
    default_init(s, m, k1, k2);
    save_init(settings_version, s, m, k1, k2);
  }
  for (const reader& r : readers) check(r);
}

}  // namespace
