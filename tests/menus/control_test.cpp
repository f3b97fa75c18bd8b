// The control screen: both key sets named in the interface language, the
// wait for a new key with its blinking question mark, which keys it takes
// (the lowest free assignable one, or the control's own) and which it passes
// over, and which ways out write the settings file.
#include <gtest/gtest.h>

#include "core/lexicon/keycodes.h"
#include "menus/menu_control.h"
#include "options_fixture.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"

namespace options_test {
namespace {

using presentation_test::keys;
using presentation_test::wait;

constexpr int set_1_up = 11, set_1_fire1 = 15, set_1_fire2 = 16, set_2_up = 17, back = 23;

// The selected button wears the pulsing grey frame, which no bevel here is.
bool framed(int button) {
  const std::uint32_t c = headless::framebuffer().rgb(bt[button]->x, bt[button]->y);
  const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
  return r == g && g == b && r >= 100 && r <= 200;
}

bool blinking(int button) {
  const std::u16string& c = bt[button]->caption_text;
  return c == u" " || c == u"?";
}

class Control : public OptionsFixture {
 protected:
  void SetUp() override {
    OptionsFixture::SetUp();
    menu->current = 4;
    menu->previous = 1;
    // The waits for all keys up end once the test lets go of them.
    headless::on_wait([] {
      for (int k = 1; k < 256; ++k) headless::set_key(k, false);
    });
  }
  // A key held alone for one pass, then nothing held.
  static void tap(std::vector<std::function<void()>>& steps, std::vector<int> held) {
    steps.push_back(keys(held));
    steps.push_back(keys({}));
  }
};

TEST_F(Control, NamesBothKeySetsInTheInterfaceLanguage) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    settings->language = language;
    run({[language] {
          ASSERT_EQ(btc, 23);
          EXPECT_EQ(bt[1]->caption_text, dictionary->term_controls);
          EXPECT_EQ(bt[2]->caption_text, dictionary->term_keys);
          EXPECT_EQ(bt[3]->caption_text, u"1");
          EXPECT_EQ(bt[4]->caption_text, u"2");
          EXPECT_EQ(bt[5]->caption_text, dictionary->term_up);
          EXPECT_EQ(bt[10]->caption_text, dictionary->term_fire_2);
          EXPECT_EQ(bt[back]->caption_text, dictionary->term_back);
          const int codes[] = {vk::up, vk::down, vk::left, vk::right, vk::comma, vk::period,
                               'W',    'Z',      'A',      'S',       'C',       'V'};
          for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(bt[set_1_up + i]->caption_text, keycode[std::size_t(codes[i] - 1)]->name) << i;
            EXPECT_FALSE(bt[set_1_up + i]->caption_text.empty()) << i;
          }
          EXPECT_EQ(bt[set_1_up]->caption_text, language == 0 ? u"UP" : u"SU") << "read anew for the language";
          EXPECT_EQ(bt[set_2_up]->x, 642);
          EXPECT_EQ(bt[set_1_fire2]->y, 530);
          EXPECT_EQ(bt[set_1_fire2]->main_color, 0x1F1F95);
          EXPECT_TRUE(framed(set_1_up)) << "set 1 up is selected";
        }},
        menu_control);
  }
}

// Which keys a waiting control takes: its own ends the wait unchanged; one of
// another control, of either set, and one that may not be bound leave it
// waiting; of several held, the lowest acceptable code wins.
TEST_F(Control, TakesTheLowestFreeAssignableKeyOrItsOwn) {
  std::vector<std::function<void()>> steps;
  fire(steps, vk::comma);
  steps.push_back([] {
    EXPECT_TRUE(blinking(set_1_up));
    EXPECT_FALSE(framed(set_1_up)) << "no frame while waiting";
  });
  tap(steps, {vk::up});
  steps.push_back([] {
    EXPECT_EQ(key[0]->up, vk::up);
    EXPECT_EQ(bt[set_1_up]->caption_text, u"UP") << "its own key ends the wait";
  });
  fire(steps, vk::comma);
  for (const int used_or_barred : {int('W'), vk::comma, vk::escape, vk::f1 + 1, vk::left_alt}) {
    tap(steps, {used_or_barred});
    steps.push_back([] { EXPECT_TRUE(blinking(set_1_up)) << "still waiting"; });
  }
  tap(steps, {'W', 'Q', 'E', 'A', vk::f1 + 4});
  steps.push_back([] {
    EXPECT_EQ(key[0]->up, 'E') << "A and W are taken, F5 is barred, E is lower than Q";
    EXPECT_EQ(bt[set_1_up]->caption_text, keycode['E' - 1]->name);
  });
  // The new key is in use at once: it moves up the column.
  move(steps, vk::down);
  steps.push_back([] { EXPECT_TRUE(framed(set_1_up + 1)); });
  move(steps, 'E');
  steps.push_back([] { EXPECT_TRUE(framed(set_1_up)); });
  fire(steps, vk::period);
  steps.push_back([] { EXPECT_FALSE(blinking(set_1_up)) << "fire 2 does nothing here"; });
  run(steps, menu_control);
  EXPECT_EQ(key[0]->up, 'E');
  EXPECT_EQ(key[1]->up, 'W');
  EXPECT_TRUE(saved_values().empty()) << "nothing written on the screen";
}

// Waiting, the key blinks: a blank for the first 401 ms of every 800, then
// the question mark.
TEST_F(Control, TheWaitingKeyBlinks) {
  std::vector<std::function<void()>> steps;
  fire(steps, vk::comma);
  int blanks = 0, marks = 0;
  for (int i = 0; i < 64; ++i) {
    steps.push_back([&] {
      const int t = MilliSecs() % 800;
      const std::u16string& c = bt[set_1_up]->caption_text;
      EXPECT_EQ(c, t <= 400 ? u" " : u"?") << t;
      (c == u" " ? blanks : marks) += 1;
    });
  }
  run(steps, menu_control);
  EXPECT_GE(blanks, 32) << "two whole periods seen";
  EXPECT_GE(marks, 30);
}

// Back writes the new keys; the quit keys, waiting or not, keep them for the
// run but write nothing.
TEST_F(Control, BackWritesTheKeysAndTheQuitKeysDoNot) {
  struct way {
    const char* what;
    bool by_back;
    bool waiting;
  };
  for (const way& w : {way{"back", true, false}, way{"quit keys", false, false}, way{"quit keys waiting", false, true}}) {
    SCOPED_TRACE(w.what);
    fs::remove(settings_name);
    menu->current = 4;
    key[0]->fire2 = vk::period;
    std::vector<std::function<void()>> steps;
    for (int i = 0; i < 5; ++i) move(steps, vk::down);
    fire(steps, vk::comma);
    tap(steps, {'M'});
    steps.push_back([] { EXPECT_EQ(key[0]->fire2, 'M'); });
    if (w.waiting) fire(steps, vk::comma);
    if (w.by_back) {
      move(steps, vk::down);
      fire(steps, vk::comma);
    } else {
      steps.push_back(keys({vk::left_alt}));
      steps.push_back(keys({vk::left_alt, vk::f1}));
    }
    run(steps, menu_control);
    EXPECT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, w.by_back ? 1 : -1);
    EXPECT_EQ(key[0]->fire2, 'M') << "kept for the run";
    const std::vector<int> saved = saved_values();
    if (w.by_back) {
      ASSERT_EQ(saved.size(), 26u);
      EXPECT_EQ(saved[saved_key_set_1 + 5], 'M');
      EXPECT_EQ(saved[saved_key_set_2], 'W');
    } else {
      EXPECT_TRUE(saved.empty());
    }
  }
}

// A short settings file leaves codes of 0; codes past the name table have no
// name either. Both show blank and can be bound anew.
TEST_F(Control, CodesWithoutANameShowNone) {
  key[0]->up = 0;
  key[0]->down = 300;
  std::vector<std::function<void()>> steps = {[] {
    EXPECT_EQ(bt[set_1_up]->caption_text, u"");
    EXPECT_EQ(bt[set_1_up + 1]->caption_text, u"");
  }};
  fire(steps, vk::comma);
  tap(steps, {'I'});
  steps.push_back([] { EXPECT_EQ(bt[set_1_up]->caption_text, u"I"); });
  run(steps, menu_control);
  EXPECT_EQ(key[0]->up, 'I');
}

}  // namespace
}  // namespace options_test
