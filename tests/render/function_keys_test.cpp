// The in-match function keys: each acts once per press, in a fixed order,
// with its message; the volume bar; the pause and how it ends; what lasts
// beyond the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/lexicon/dictionary.h"
#include "match/match_setup.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"
#include "playback_fixture.h"
#include "render/function_keys.h"

namespace {

// The codes run consecutively from vk::f1, so key Fn is f1 + n - 1: F5 is f1 + 4 and F12 is f1 +
// 11.
constexpr int f5 = vk::f1 + 4, f6 = vk::f1 + 5, f8 = vk::f1 + 7, f10 = vk::f1 + 9, f12 = vk::f1 + 11;
// Non-zero, so a message_timer cleared to 0 and then stamped by a key press can be told from one
// left alone.
constexpr int clock_at_last_frame = 123456;

class FunctionKeys : public PlaybackFixture {
 protected:
  void SetUp() override {
    PlaybackFixture::SetUp();
    start_human_match();
    // Comes last, so nothing in the start of the match can overwrite it.
    now = clock_at_last_frame;
  }

  // One call with exactly these keys held.
  static void tick_with(std::initializer_list<int> keys) {
    // Releases the keys the tests use before pressing the listed ones. Nothing reads the keyboard
    // between the two loops, so a key listed in two successive calls counts as still held, not as
    // a new press.
    for (int key : {int('P'), vk::space, f5, f6, f8, f10, f12}) headless::set_key(key, false);
    for (int key : keys) headless::set_key(key, true);
    read_function_keys();
  }

  static std::u16string on_off(int value) { return value == 1 ? dictionary->term_on : dictionary->term_off; }

  // Later events overwrite earlier ones, so the newest Volume event wins. Without one the result
  // is -1, which is below the scale of 0 to 1 and fails a comparison.
  static float last_volume_set() {
    float volume = -1.0f;
    for (const auto& event : headless::audio_log()) {
      if (event.kind == headless::AudioEvent::Volume) volume = event.volume;
    }
    return volume;
  }
};

TEST_F(FunctionKeys, HoldingAKeyActsOnceAndEachNewPressActsAgain) {
  match_settings->sound_volume = 4;
  for (int i = 0; i < 5; ++i) tick_with({f6});
  EXPECT_EQ(match_settings->sound_volume, 5) << "F6 held is one step";
  // A tick with nothing held lets read_function_keys see the release; without it the next F6 would
  // still be the old press and the volume would stay at 5.
  tick_with({});
  tick_with({f6});
  EXPECT_EQ(match_settings->sound_volume, 6);
  EXPECT_FLOAT_EQ(last_volume_set(), 0.6f) << "the crowd loop follows at once";

  for (int i = 0; i < 4; ++i) tick_with({vk::space});
  EXPECT_EQ(hl_recorded, 1) << "Space held stores one clip";
  EXPECT_EQ(message, dictionary->term_highlight_saved);
  EXPECT_EQ(message_timer, clock_at_last_frame);

  const int commentary = match_settings->commentary;
  for (int i = 0; i < 3; ++i) tick_with({f8});
  EXPECT_EQ(match_settings->commentary, 1 - commentary);
}

// The bar has one stroke per volume step and is padded with spaces to ten characters, so volume 4
// gives four strokes and six spaces.
struct volume_case {
  int before;
  int key;
  int after;
  std::u16string bar;
};

// At the limits the volume stays put (10 with F6, 0 with F5), yet the press still writes the
// message and its time.
TEST_F(FunctionKeys, TheVolumeMessageShowsATenCharacterBar) {
  const volume_case cases[] = {{3, f6, 4, u"||||      "},
                               {5, f5, 4, u"||||      "},
                               {10, f6, 10, u"||||||||||"},
                               {0, f5, 0, u"          "},
                               {1, f5, 0, u"          "},
                               {9, f6, 10, u"||||||||||"}};
  for (const volume_case& c : cases) {
    // Two rows running use F5; without this release the second would count as the same press and
    // do nothing.
    tick_with({});
    match_settings->sound_volume = c.before;
    // Cleared so that the message and time checked below can only come from this row's press.
    message.clear();
    message_timer = 0;
    tick_with({c.key});
    EXPECT_EQ(match_settings->sound_volume, c.after) << c.before;
    EXPECT_EQ(message, dictionary->term_sound_volume + u" <" + c.bar + u">") << "also at the limit";
    EXPECT_EQ(message_timer, clock_at_last_frame);
  }
}

// last names the action whose message must remain, not a key, because F5 and F6 share the volume
// message.
struct several_case {
  std::initializer_list<int> keys;
  const char* last;
};

// Together the rows pin the order as highlight, volume, chants, commentary, auto replay. The first
// row lists its keys starting with F12, so the order of pressing cannot explain the result.
TEST_F(FunctionKeys, SeveralKeysInOneTickAllActAndTheLastInTheOrderLeavesItsMessage) {
  const several_case cases[] = {{{f12, f8, f10, f6, f5, vk::space}, "auto replay"},
                                {{f8, f10, f5, vk::space}, "commentary"},
                                {{f10, f6, vk::space}, "chants"},
                                {{f5, vk::space}, "volume"},
                                {{f6, f5}, "volume"},
                                {{vk::space}, "highlight"}};
  for (const several_case& c : cases) {
    SCOPED_TRACE(c.last);
    tick_with({});
    // The rows share one match and toggles add up from row to row, so each row compares with the
    // values just before its own tick.
    const int commentary = match_settings->commentary;
    const int auto_replay = match_settings->auto_replay;
    const int chants = settings->chants;
    const int clips = hl_recorded;
    tick_with(c.keys);
    auto held = [&c](int key) { return std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end(); };
    EXPECT_EQ(hl_recorded, clips + (held(vk::space) ? 1 : 0));
    EXPECT_EQ(settings->chants, held(f10) ? 1 - chants : chants);
    EXPECT_EQ(match_settings->commentary, held(f8) ? 1 - commentary : commentary);
    EXPECT_EQ(match_settings->auto_replay, held(f12) ? 1 - auto_replay : auto_replay);
    const std::string last = c.last;
    const t_dictionary& d = *dictionary;
    // The text is built from the setting after the tick, so the message must show the new state
    // and not the one the key left behind.
    if (last == "auto replay") { EXPECT_EQ(message, d.term_auto_replay + u" " + on_off(match_settings->auto_replay)); }
    if (last == "commentary") { EXPECT_EQ(message, d.term_commentary + u" " + on_off(match_settings->commentary)); }
    if (last == "chants") { EXPECT_EQ(message, d.term_chants + u" " + on_off(settings->chants)); }
    // Only the term and the two characters after it are compared, as the bar depends on the volume
    // reached by then.
    if (last == "volume") { EXPECT_EQ(message.substr(0, d.term_sound_volume.size() + 2), d.term_sound_volume + u" <"); }
    if (last == "highlight") { EXPECT_EQ(message, d.term_highlight_saved); }
  }
}

// F10 writes to settings, which match_setup leaves alone here; the other three keys write to
// match_settings, which match_setup brings back to the values in settings.
TEST_F(FunctionKeys, ChantsCarryIntoTheNextMatchVolumeCommentaryAndAutoReplayDoNot) {
  const int chants = settings->chants;
  const int volume = settings->sound_volume;
  const int commentary = settings->commentary;
  const int auto_replay = settings->auto_replay;
  tick_with({f10, f5, f8, f12});
  EXPECT_EQ(settings->chants, 1 - chants);
  // Holds only if the options start with a volume of at least 1, since F5 stops at 0.
  EXPECT_EQ(match_settings->sound_volume, volume - 1);
  EXPECT_EQ(match_settings->commentary, 1 - commentary);
  EXPECT_EQ(match_settings->auto_replay, 1 - auto_replay);
  match_setup();  // the next match
  EXPECT_EQ(settings->chants, 1 - chants);
  EXPECT_EQ(match_settings->sound_volume, volume);
  EXPECT_EQ(match_settings->commentary, commentary);
  EXPECT_EQ(match_settings->auto_replay, auto_replay);
  EXPECT_EQ(settings->sound_volume, volume) << "the options themselves never change";
}

// With joystick set, key is not pressed at all, so that row carries 0.
struct pause_case {
  const char* what;
  int key;  // ends the pause
  bool joystick;
};

TEST_F(FunctionKeys, PauseWaitsForEveryKeyToBeLetGoThenForPOrFireOne) {
  const pause_case cases[] = {{"P", 'P', false},
                              {"side 0 fire 1", set1::fire1, false},
                              {"side 1 fire 1", set2::fire1, false},
                              {"side 1 joystick fire 1", 0, true}};
  for (const pause_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lets the P that ended the pause in the first row be seen as released, so that the next P is
    // a new press.
    tick_with({});
    headless::set_key(set1::fire1, false);
    headless::set_key(set2::fire1, false);
    // Decides where side 1's fire comes from: key set 2, or the joystick reported at the fifth
    // look.
    p[1]->device = c.joystick ? device_joystick_0 : device_key_set_2;
    headless::set_key(set2::fire1, true);  // held with P: the pause waits for it too
    const int flips = headless::flips();
    int looks = 0;
    // Runs at each wait inside the pause. Look 1 releases P, look 2 releases the held fire key,
    // looks 3 and 4 find nothing pressed and must go on waiting, and look 5 presses the ending
    // key. The pause therefore ends after exactly five looks.
    headless::on_wait([&] {
      ++looks;
      // A pause that never ended would hang the test; past five looks it fails and stops the run
      // instead.
      if (looks > 5) {
        ADD_FAILURE() << "the pause does not end";
        headless::stop();
      }
      EXPECT_EQ(headless::flips(), flips) << "nothing is drawn";
      if (looks == 1) headless::set_key('P', false);
      if (looks == 2) headless::set_key(set2::fire1, false);
      if (looks == 5) {
        if (c.joystick) {
          headless::set_joysticks({{0.0f, 0.0f, 1u}});
        } else {
          headless::set_key(c.key, true);
        }
      }
    });
    headless::set_key('P', true);
    platform::advance_clock(400);  // ticks that pass during the pause
    read_function_keys();
    EXPECT_EQ(looks, 5);
    EXPECT_EQ(frames, 1);
    // WaitTimer counts the ticks since it was last asked, so a backlog left by the pause would
    // give more than 1.
    EXPECT_EQ(WaitTimer(timer), 1) << "the pause's ticks were consumed";
    EXPECT_EQ(message, u"") << "a pause sets no message";
    // A P that ended the pause is still down and must be remembered as held; after a fire key, P
    // has been up since the first look.
    EXPECT_EQ(function_key->pause_key, c.key == 'P' ? 1 : 0);

    looks = 0;
    read_function_keys();
    EXPECT_EQ(looks, 0) << "the press that ended the pause does not start another";
    headless::set_joysticks({});
    // The callback refers to locals of this pass of the loop, so it must go before they do.
    headless::on_wait(nullptr);
  }
}

}  // namespace
