#pragma once
// Files made at test time for the data-file readers and writers: a scratch
// working folder (the readers take paths relative to it), byte and UTF-16
// files, team blocks in the team-file layout, and fatal messages.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "core/safe_save.h"
#include "core/skills.h"
#include "core/team.h"
#include "platform/core/errors.h"
#include "scratch_folder.h"

namespace data_test {

using ::ScratchFolder;

inline void put_file(const std::filesystem::path& name, const std::string& bytes) {
  if (name.has_parent_path()) std::filesystem::create_directories(name.parent_path());
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string file_bytes(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// UTF-16LE with a byte-order mark; the lines are written as given (with
// their own line ends).
inline std::string utf16_file(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes.push_back(char(unit & 0xFF));
    bytes.push_back(char(unit >> 8));
  }
  return bytes;
}

// The files of the folder (and its sub-folders) that a save left behind
// under a temporary name.
inline std::vector<std::string> temporary_files(const std::filesystem::path& folder = ".") {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

// The game folder with the generated data.
inline std::filesystem::path game_dir() { return ZS_GAME_DIR; }

// The hair codes, as start-up fills them.
inline void fill_hair_cut() { hair_cut = hair_cut_table; }

// A player line in the team-file columns.
struct PlayerRow {
  int number = 1;
  std::string name = "Name";
  std::string surname = "Surname";
  std::string nationality = "ITA";
  int role = 1;
  int hair_code = 101;
  int hair_colour = 0;
  int skin = 0;
  int price = 10;
  std::string skills = "1   2   3   4   5*  6   7   ";
};

inline std::string pad(const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  return field;
}

inline std::string player_line(int n, const PlayerRow& p) {
  std::string counter = (n < 10 ? "0" : "") + std::to_string(n);
  return pad(counter + ":", 10) + pad(std::to_string(p.number), 8) + pad(p.name, 14) + pad(p.surname, 14) +
         pad(p.nationality, 6) + pad(std::to_string(p.role), 6) + pad(std::to_string(p.hair_code), 6) +
         pad(std::to_string(p.hair_colour), 6) + pad(std::to_string(p.skin), 6) + pad(std::to_string(p.price), 6) +
         p.skills;
}

// A team block as the game writes it (CR LF lines, two empty lines after the
// squad), with players numbered 1..players unless rows are given.
struct TeamBlock {
  int number = 1;
  std::string header_text = "TEAM     ";  // columns 2..10
  std::string country = "ITA";
  std::string name = "Team";
  int tactics = 0;
  int division = 1;
  std::vector<std::string> kit_rows = {"0      1      2      3      4      ", "1      5      6      7      8      ",
                                       "2      9      10     11     12     ", "", ""};
  int players = 16;
  std::vector<PlayerRow> rows;
};

inline std::string team_block(const TeamBlock& t) {
  static const char* const labels[] = {"Home      ", "Away      ", "Third     ", "Change1   ", "Change2   "};
  std::string s;
  auto line = [&s](const std::string& text) { s += text + "\r\n"; };
  line("#" + pad(t.header_text, 9) + std::to_string(t.number));
  line("Country  :" + t.country);
  line("Name     :" + t.name);
  line("Tactics  :" + std::to_string(t.tactics));
  line("Division :" + std::to_string(t.division));
  line("CoachName:Coach");
  line("CoachType:0");
  line("City     :City");
  line("Stadium  :Stadium");
  line("StadiumID:0");
  line("");
  line("KITS______Type___First__Second_Shorts_Socks");
  for (int i = 0; i < 5; ++i) line(labels[i] + (i < int(t.kit_rows.size()) ? t.kit_rows[std::size_t(i)] : ""));
  line("Goalie1   0      0      0      0      0");
  line("Goalie2   0      0      0      0      0");
  line("");
  line("PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__FI");
  std::vector<PlayerRow> rows = t.rows;
  if (rows.empty()) {
    for (int i = 1; i <= t.players; ++i) {
      PlayerRow p;
      p.number = i;
      p.name = "Player" + std::to_string(i);
      if (i == 1) {
        p.role = 0;
        p.skills = "0   0   0   0   0   0   0   ";
      }
      rows.push_back(p);
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) line(player_line(int(i) + 1, rows[i]));
  line("");
  line("");
  return s;
}

// Everything the team-file reader fills, as one text: two teams read alike
// exactly when their digests are equal.
inline std::string team_digest(const t_team& t) {
  std::string d;
  const auto add = [&d](const auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::u16string>) {
      for (char16_t c : v) d += std::to_string(int(c)) + ".";
    } else {
      d += std::to_string(v);
    }
    d += "|";
  };
  for (const auto* text : {&t.country, &t.name, &t.coach_name, &t.city, &t.stadium}) add(*text);
  for (int v : {t.national, t.tactics, t.division, t.kit_count, t.player_count}) add(v);
  if (t.kits) {
    for (const auto& k : *t.kits) {
      for (int v : {k->type, k->first, k->second, k->shorts, k->socks}) add(v);
    }
  }
  if (t.players) {
    for (const auto& p : *t.players) {
      for (const auto* text : {&p->name, &p->surname, &p->nationality, &p->skill_order}) add(*text);
      for (int v : {p->number, p->role, p->hair_type, p->hair_color, p->skin, p->price, p->passing, p->shooting,
                    p->heading, p->tackling, p->ball_control, p->speed, p->finishing, p->goals, p->face_frame}) {
        add(v);
      }
    }
  }
  return d;
}

// A file stream that takes only the first `room` bytes written to it, as a
// full disk would: the write that crosses the limit comes up short.
class FullDiskStream : public Stream {
 public:
  FullDiskStream(TStream file, int room) : file_(std::move(file)), room_(room) {}
  int read(void* buffer, int count) override { return file_->read(buffer, count); }
  int write(const void* buffer, int count) override {
    const int taken = std::min(count, room_);
    room_ -= taken;
    const int done = taken > 0 ? file_->write(buffer, taken) : 0;
    if (done < count) failed = true;
    return done;
  }
  int size() override { return file_->size(); }
  int pos() override { return file_->pos(); }
  int seek(int position) override { return file_->seek(position); }
  void close() override {
    file_->close();
    failed = failed || file_->failed;
  }

 private:
  TStream file_;
  int room_;
};

// While it lives, every save through a temporary file runs out of room after
// the given number of bytes.
class DiskFillsUp {
 public:
  explicit DiskFillsUp(int room) {
    temporary_stream_filter = [room](TStream file) { return std::make_shared<FullDiskStream>(std::move(file), room); };
  }
  ~DiskFillsUp() { temporary_stream_filter = nullptr; }
  DiskFillsUp(const DiskFillsUp&) = delete;
  DiskFillsUp& operator=(const DiskFillsUp&) = delete;
};

// Runs the call and returns the message of the fatal error it stopped with.
template <class Call>
std::string fatal_message(Call call) {
  try {
    call();
  } catch (const FatalError& e) {
    return e.what();
  }
  return "(no fatal error)";
}

}  // namespace data_test
