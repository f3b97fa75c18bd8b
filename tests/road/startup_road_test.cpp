// The real program started on the headless backend in a copy of the generated
// game folder: what start-up sets up, the notice screen, the licence viewer
// scrolled to its end, and the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/builtin_tables.h"
#include "core/calendars.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/hair_map.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/licence_text.h"
#include "core/match_arrays.h"
#include "core/settings_file.h"
#include "core/skills.h"
#include "core/strength.h"
#include "core/tactics_file.h"
#include "core/team_table.h"
#include "core/toolkit/utility_module.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_frames.h"
#include "road_game_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the program from start to exit on scripted input, then compares the globals it leaves
// behind with literals, built-in tables and the files in the game folder. The fixture resets the
// headless backend and queues the start-up input. Each test then changes files, display modes or
// the input script before calling run_game(), because start-up reads them during that call. What
// is on screen can only be judged while the program runs, so the first test samples frames from a
// flip callback and examines the samples afterwards.
constexpr int key_c = 'C';

class StartupRoad : public ::testing::Test {
 protected:
  // The folder member is constructed before SetUp runs, so the game folder already exists here.
  // The reset comes before the scripting so that the start-up input goes into a fresh backend.
  void SetUp() override {
    headless::init();
    script_start_up();
  }
  RoadGameFolder folder;
};

// Counts upwards from 0 and stops at the first missing number, so files 0, 1 and 3 give 2. The
// result is also the lowest number that has no file.
int language_files_in(const std::string& folder_path) {
  int n = 0;
  while (fs::is_regular_file(folder_path + "/language/language." + std::to_string(n))) ++n;
  return n;
}

// The six notice lines centred on x 512 at y 312 .. 372, the prompt at 452,
// and nothing else on the screen.
void expect_notice(const headless::Frame& frame) {
  // Bottom pixel row of the last line that has text. Blank lines leave it alone, so the gap check
  // after the loop starts right below the last visible text.
  int covered_bottom = 0;
  for (int i = 1; i <= notice_line_count; ++i) {
    const std::u16string_view line = title_notice_lines[i - 1];
    const int y = 300 + 12 * i;
    const lit_box box = lit_in(frame, 0, y, frame.width - 1, y + 11);
    // A blank line must leave its whole band dark. It is skipped before the assertion below, which
    // demands lit pixels.
    if (line.empty()) {
      EXPECT_TRUE(box.empty()) << "line " << i;
      continue;
    }
    const int width = TextWidth(line);
    // The cast truncates: a width of 101 gives 461.5 and so a start of 461.
    const int start = static_cast<int>(512 - 0.5 * width);
    ASSERT_FALSE(box.empty()) << "line " << i;
    // Glyphs need not fill their cells to the edge, so up to five dark columns are allowed at
    // either end. With start 461 and width 101, the left edge may lie at 461 to 466 and the right
    // edge at 556 to 561.
    EXPECT_GE(box.left, start) << "line " << i;
    EXPECT_LT(box.left, start + 6) << "line " << i;
    EXPECT_LT(box.right, start + width) << "line " << i;
    EXPECT_GE(box.right, start + width - 6) << "line " << i;
    covered_bottom = y + 11;
  }
  // This gap, the line bands, the prompt band and the two checks at the end together cover every
  // row of the frame, so stray drawing anywhere above, between or below the texts fails.
  EXPECT_TRUE(lit_in(frame, 0, covered_bottom + 1, frame.width - 1, 451).empty());
  const lit_box prompt = lit_in(frame, 0, 452, frame.width - 1, 463);
  ASSERT_FALSE(prompt.empty());
  EXPECT_GE(prompt.left, static_cast<int>(512 - 0.5 * TextWidth(u"Press any key to continue")));
  EXPECT_TRUE(lit_in(frame, 0, 0, frame.width - 1, 311).empty());
  EXPECT_TRUE(lit_in(frame, 0, 464, frame.width - 1, frame.height - 1).empty());
}

// One sample for each flip that shows the viewer: the height of its position mark and whether the
// dots for more text above and below are drawn.
struct viewer_frame {
  int mark_y;
  bool above;
  bool below;
};

// The run: notice, C, the viewer held down until its end (and one frame past
// it), Esc back to the notice, Esc out of the program.
TEST_F(StartupRoad, FirstRunWithoutSettingsShowsTheNoticeAndTheWholeLicence) {
  int notice_frames = 0;
  bool notice_checked = false;
  std::vector<viewer_frame> viewer;
  // The lambda captures the locals by reference. It fills them while run_game() runs, so it has to
  // be registered before that call.
  headless::on_flip([&](int) {
    const headless::Frame frame = headless::framebuffer();
    // The viewer is tested first because the other branch only asks whether anything is lit in the
    // first notice line's band, which cannot tell a page of licence text from the notice.
    if (is_viewer(frame)) {
      viewer.push_back({viewer_mark_y(frame), dots_above(frame), dots_below(frame)});
    } else if (!lit_in(frame, 0, 312, frame.width - 1, 323).empty()) {
      ++notice_frames;
      // The layout is checked once, on the first notice frame; later ones are only counted.
      if (!notice_checked) {
        notice_checked = true;
        expect_notice(frame);
      }
    }
  });
  headless::press(key_c);
  // One viewer frame before any scrolling plus one for each of the 168 held states gives the
  // minimum of 169 samples asserted below.
  headless::hold(vk::down, 168);
  press_alone(vk::escape);
  // Separates the two Escape presses: the first closes the viewer, the second leaves the program
  // from the notice.
  headless::idle();
  headless::press(vk::escape);

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(notice_frames, 2) << "the notice comes back after the viewer";

  // Fatal on failure, because front(), back() and size() - 2 below need samples to exist.
  ASSERT_GE(viewer.size(), 169u);
  EXPECT_EQ(viewer.front().mark_y, 138);
  EXPECT_FALSE(viewer.front().above);
  EXPECT_TRUE(viewer.front().below);
  // The mark may stand still but never move back. A strict comparison would fail at the end, where
  // the last two samples are both 586.
  for (std::size_t i = 1; i < viewer.size(); ++i) EXPECT_GE(viewer[i].mark_y, viewer[i - 1].mark_y);
  EXPECT_EQ(viewer.back().mark_y, 586) << "the viewer ends with lines 168..198 shown";
  EXPECT_TRUE(viewer.back().above);
  EXPECT_FALSE(viewer.back().below);
  EXPECT_EQ(viewer[viewer.size() - 2].mark_y, 586) << "holding on past the end stays there";

  // Defaults of a first run, the friendly's random conditions and the
  // switches start-up sets.
  EXPECT_EQ(settings->graphics_mode, 2);
  EXPECT_EQ(settings->full_screen, 0);
  EXPECT_EQ(settings->match_length, 0);
  EXPECT_EQ(settings->weather_effects, 1);
  EXPECT_EQ(settings->substitutions, 2);
  EXPECT_EQ(settings->bench_size, 5);
  EXPECT_EQ(settings->show_flags, 1);
  EXPECT_EQ(settings->sound_volume, 4);
  EXPECT_EQ(settings->commentary, 1);
  EXPECT_EQ(settings->music_volume, 4);
  EXPECT_EQ(settings->auto_replay, 1);
  EXPECT_EQ(settings->language, 0);
  EXPECT_EQ(mouse->enabled, 1);
  // Both lists run up, down, left, right, fire1, fire2, so the expected codes must keep that
  // order.
  const std::vector<int> keys_1 = {key[0]->up, key[0]->down, key[0]->left, key[0]->right, key[0]->fire1, key[0]->fire2};
  const std::vector<int> keys_2 = {key[1]->up, key[1]->down, key[1]->left, key[1]->right, key[1]->fire1, key[1]->fire2};
  EXPECT_EQ(keys_1, (std::vector<int>{38, 40, 37, 39, 188, 190}));
  EXPECT_EQ(keys_2, (std::vector<int>{87, 90, 65, 83, 67, 86}));
  EXPECT_EQ(settings->time, 2);
  EXPECT_EQ(settings->pitch_type, 9);
  EXPECT_EQ(settings->weather, 4);
  EXPECT_EQ(settings->audio, 1);
  EXPECT_EQ(settings->chants, 1);
  EXPECT_EQ(menu->current, 1);
  EXPECT_EQ(menu->previous, 0);
  EXPECT_EQ(debug, 0);
  EXPECT_EQ(joysticks, 0);
  EXPECT_EQ(mod_x, 7);
  EXPECT_EQ(mod_y, 4);
  EXPECT_EQ(hl_recorded, 0);
  EXPECT_EQ(BankSize(bnk_highlights), 2196480);
  EXPECT_TRUE(team[0] && team[1] && match_settings && menu_input && p[0] && p[1]);
  EXPECT_FALSE(fs::exists(folder.path() + "/zarvo_soccer.ini")) << "start-up writes no settings file";

  // Languages and the team table.
  EXPECT_EQ(available_languages, language_files_in(folder.path()));
  EXPECT_FALSE(dictionary->term_language_name.empty());
  int entries = 0;
  for (int i = 1; i < team_table_size; ++i) {
    // Slots of the table may be empty. The count of filled ones is checked after the loop, since a
    // wholly empty table would otherwise pass without a single comparison.
    if (!team_tab[i]) continue;
    ++entries;
    const std::u16string path = u"data/team_" + team_tab[i]->code + u".zvt";
    EXPECT_EQ(team_tab[i]->present, FileType(path) == 1 ? 1 : 0) << platform::to_utf8(path);
  }
  EXPECT_GT(entries, 0);

  // The menu display, as a window with the system pointer hidden.
  EXPECT_TRUE(headless::display_open());
  EXPECT_EQ(GraphicsWidth(), 1024);
  EXPECT_EQ(GraphicsHeight(), 768);
  EXPECT_FALSE(headless::mouse_visible());
  const std::vector<std::vector<int>> modes = {{640, 400}, {640, 480}, {800, 600}, {1024, 768},
                                               {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}};
  // The list above has eight entries and is indexed unchecked, so it must grow along with
  // graphics_mode_count.
  for (int m = 0; m < graphics_mode_count; ++m) {
    EXPECT_EQ(graphics_mode[m][0], modes[m][0]);
    EXPECT_EQ(graphics_mode[m][1], modes[m][1]);
    EXPECT_EQ(graphics_mode[m][2], 1) << "every mode is offered by the headless display";
  }
  EXPECT_EQ(match_length, (std::array<int, 4>{3, 5, 7, 10}));

  // The menu music: loaded looping, started on its own channel at silence.
  const auto& log = headless::audio_log();
  // The three entries are read by position, so load, play and volume must be the first events, in
  // that order.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0].kind, headless::AudioEvent::Load);
  EXPECT_NE(log[0].sound.find("music/menu.ogg"), std::string::npos);
  EXPECT_EQ(log[1].kind, headless::AudioEvent::Play);
  EXPECT_EQ(log[2].kind, headless::AudioEvent::Volume);
  // Ties the volume change to the channel that the music was started on.
  EXPECT_EQ(log[2].channel, log[1].channel);
  EXPECT_EQ(log[2].volume, 0.0f);
  EXPECT_EQ(music_volume, 0.0f);
  EXPECT_TRUE(chn_menu);

  // The built-in tables in their globals.
  for (int t = 0; t < tactic_count; ++t) {
    EXPECT_EQ(tactics_list[t][0], 0);
    // The global list counts from 1 and the built-in table from 0, hence r - 1. Slots 12 to 32
    // simply map to themselves.
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(tactics_list[t][r], row_map_table[t][r - 1]);
    for (int r = 12; r <= 32; ++r) EXPECT_EQ(tactics_list[t][r], r);
    EXPECT_EQ(tactics_file[t], tactic_file_table[t]);
    EXPECT_FALSE(tactics_name[t].empty()) << "tactic " << t;
  }
  // A literal as anchor: the loop above compares two tables and would not notice if both held the
  // same wrong value.
  EXPECT_EQ(tactics_list[11][2], 6);
  EXPECT_EQ(price[0]->text, u"25k");
  EXPECT_EQ(price[1]->level, 0);
  EXPECT_EQ(price[49]->text, u"15M+");
  EXPECT_EQ(price[49]->level, 9);
  EXPECT_EQ(col, kit_color_table);
  for (int c = 0; c < body_sheet_columns; ++c) {
    for (int r = 0; r < body_sheet_rows; ++r) {
      for (int k = 0; k < hair_map_fields; ++k) {
        // The flat table stores row after row, with hair_map_fields values per cell, while the
        // global is indexed by column first. An assertion stops at the first mismatch instead of
        // reporting every cell.
        ASSERT_EQ(hair_map[c][r][k], hair_map_table[(r * body_sheet_columns + c) * hair_map_fields + k]);
      }
    }
  }
  EXPECT_EQ(hair_map[14][10][2], 23) << "the list runs row by row, the array by column";
  EXPECT_EQ(hair_color, hair_color_table);
  EXPECT_EQ(skin_color, skin_color_table);
  EXPECT_EQ(hair_cut, hair_cut_table);
  EXPECT_EQ(shaved_table, shaved_row_table);
  EXPECT_EQ(shaved_color, shaved_color_table);
  // Entry 1 of the standard reflected CRC-32 table, a quick sign that the table was generated with
  // the usual polynomial.
  EXPECT_EQ(crc_table[1], 0x77073096u);
  for (const auto& entry : colors) EXPECT_TRUE(entry);
  for (const auto& entry : keycode) EXPECT_TRUE(entry);
  EXPECT_GT(ucode_10[u'A'], 0);
  EXPECT_GT(ucode_14[u'A'], 0);
  EXPECT_FALSE(flags_table[0].empty());
  EXPECT_EQ(weather_table, weather_limit_table);
  EXPECT_EQ(pitch_and_sun, seasonal_pitch_table);
  for (int row = 0; row < strength_rows; ++row) EXPECT_EQ(prob[row], goal_odds_table[row]);
  // The work row is kept apart from the odds rows and has to start out all zero.
  EXPECT_EQ(prob[prob_work_row], (std::array<int, goal_counts>{}));
  EXPECT_EQ(subs_rules, substitution_fallback_table);
  int fixtures = 0;
  for (int b : calendar) fixtures += b;
  EXPECT_GT(fixtures, 0);
  for (const auto& name : month_name) EXPECT_FALSE(name.empty());
}

TEST_F(StartupRoad, SettingsFileJoysticksAndARefusedFullScreen) {
  {
    t_settings saved;
    t_mouse saved_mouse;
    t_key_set set_1, set_2;
    // Fills all four records first, so the saved file differs from the defaults only in the two
    // fields set next.
    default_init(saved, saved_mouse, set_1, set_2);
    saved.full_screen = 1;
    saved.music_volume = 7;
    save_init(settings_version, saved, saved_mouse, set_1, set_2);
  }
  headless::set_display_modes({{640, 480}, {800, 600}, {1280, 1024}});
  // Three joysticks plugged in (every scripted state replaces the input).
  for (headless::Input& state : headless::script()) state.joysticks.resize(3);
  headless::press(vk::escape);

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(settings->music_volume, 7) << "the file's values stand";
  EXPECT_EQ(settings->full_screen, 0) << "1024 x 768 is not offered full screen";
  EXPECT_EQ(GraphicsWidth(), 1024);
  EXPECT_EQ(GraphicsHeight(), 768);
  // Three joysticks are plugged in, yet the count stops at 2.
  EXPECT_EQ(joysticks, 2);
  // Flags in the order of graphics_mode: 640 x 480, 800 x 600 and 1280 x 1024 sit at indices 1, 2
  // and 5. Index 3, 1024 x 768, is 0, which is why the full-screen request is turned down.
  const std::vector<int> offered = {0, 1, 1, 0, 0, 1, 0, 0};
  for (int m = 0; m < graphics_mode_count; ++m) EXPECT_EQ(graphics_mode[m][2], offered[m]) << "mode " << m;
  EXPECT_EQ(settings->time, 2);
  EXPECT_EQ(settings->pitch_type, 9);
  EXPECT_EQ(settings->weather, 4);
}

// A language counts only while its predecessors exist; a settings file that
// names a language whose file has gone falls back to language 0.
TEST_F(StartupRoad, LanguagesAreCountedInARowAndAMissingOneFallsBackToZero) {
  const std::string dir = folder.path() + "/language/";
  for (int n = 2; fs::exists(dir + "language." + std::to_string(n)); ++n) {
    fs::remove(dir + "language." + std::to_string(n));
  }
  // Puts a file beyond the gap at 2. Counting must stop at the gap and give 2, not 3.
  fs::copy_file(dir + "language.0", dir + "language.3");
  {
    t_settings saved;
    t_mouse saved_mouse;
    t_key_set set_1, set_2;
    default_init(saved, saved_mouse, set_1, set_2);
    // The boundary case: with languages 0 and 1 available, 2 is the first number out of range.
    saved.language = 2;
    save_init(settings_version, saved, saved_mouse, set_1, set_2);
  }
  headless::press(vk::escape);

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(available_languages, 2);
  EXPECT_EQ(settings->language, 0);
  EXPECT_FALSE(dictionary->term_language_name.empty());
}

TEST_F(StartupRoad, ATeamFileThatIsMissingLeavesItsEntryNotPresent) {
  std::string removed;
  for (const auto& entry : fs::directory_iterator(folder.path() + "/data")) {
    const std::string leaf = entry.path().filename().string();
    if (leaf.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") {
      // Cuts off the five characters of "team_" and the four of ".zvt": "team_eng.zvt" has 12
      // characters, so substr(5, 3) leaves "eng".
      removed = leaf.substr(5, leaf.size() - 9);
      fs::remove(entry.path());
      // Directory order is unspecified, so whichever team file comes first is taken. The loop ends
      // at once, as one missing file is enough.
      break;
    }
  }
  ASSERT_FALSE(removed.empty()) << "the generated data holds team files";
  headless::press(vk::escape);

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  bool found = false;
  for (int i = 1; i < team_table_size; ++i) {
    if (!team_tab[i] || platform::to_utf8(team_tab[i]->code) != removed) continue;
    // Without this flag, a code absent from the table would skip every entry and the test would
    // pass unchecked.
    found = true;
    EXPECT_EQ(team_tab[i]->present, 0);
  }
  EXPECT_TRUE(found) << removed << " is in the team table";
}

// A data file that start-up needs stops the program with its reader's
// message before any screen is shown; with several missing, the first in
// start-up's order is the one reported.
TEST_F(StartupRoad, AMissingDataFileStopsBeforeAnyScreen) {
  struct missing_case {
    std::vector<std::string> files;
    std::string message_part;
  };
  // Each case lists the files removed together, and the message must name the first. The
  // overlapping pairs pin the order: flags_t.txt is reported before calendars.bin, and
  // calendars.bin before ucode_10.txt.
  const std::vector<missing_case> cases = {
      {{"language/language.0"}, "language/language.0"},
      {{"data/tables/team_tab.0"}, "team_tab"},
      {{"images/flags_t.txt", "data/calendars/calendars.bin"}, "flags_t.txt"},
      {{"data/calendars/calendars.bin", "images/ucode_10.txt"}, "calendars.bin"},
      {{"images/ucode_14.txt"}, "ucode_14"},
      {{"music/menu.ogg"}, "menu.ogg"},
  };
  for (const missing_case& c : cases) {
    // A new copy for each case keeps removals from piling up. The backend is reset and scripted
    // again too, so the flip count below belongs to this case alone.
    RoadGameFolder copy;
    headless::init();
    script_start_up();
    // fs::remove returns false for a file that was not there, so a mistyped path fails here
    // instead of testing an intact folder.
    for (const std::string& file : c.files) ASSERT_TRUE(fs::remove(copy.path() + "/" + file)) << file;
    const road_outcome outcome = run_game();
    EXPECT_NE(outcome.fatal.find(c.message_part), std::string::npos)
        << c.files[0] << " gave \"" << outcome.fatal << "\"";
    EXPECT_EQ(headless::flips(), 0) << c.files[0];
  }
}

}  // namespace
