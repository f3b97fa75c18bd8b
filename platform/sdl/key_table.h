/*
 * Builds a 512-entry array at compile time that is indexed by usage number and holds one-byte
 * virtual-key codes, with 0 meaning unmapped. Keys whose numbers run in step on both sides are
 * filled by loops, the rest from a list of pairs written afterwards. Lookups go through a
 * range-checked function, so callers may pass any integer. Several usages can share one code, as
 * the two Enter keys do, so the table cannot be turned round to find a physical key.
 */
#pragma once
// Physical keys to the virtual-key codes the game uses. SDL's scancodes are
// the USB keyboard usage numbers, named here so that the table can be read
// (and tested) without SDL; sdl_keymap.cpp checks every name against SDL's.
#include <array>
#include <cstdint>
#include <utility>

#include "platform/gfx/keycodes.h"

namespace platform::sdl {

namespace usb {
// Letters run in alphabetical order from here: a is 4 and z is 29, directly before the digit row.
constexpr int a = 4;
constexpr int digit1 = 30;  // the digit row runs 1..9, then 0
constexpr int digit0 = 39;
constexpr int enter = 40;
constexpr int escape = 41;
constexpr int backspace = 42;
constexpr int tab = 43;
constexpr int space = 44;
constexpr int minus = 45;
constexpr int equals = 46;
constexpr int left_bracket = 47;
constexpr int right_bracket = 48;
constexpr int backslash = 49;
constexpr int non_us_hash = 50;
constexpr int semicolon = 51;
constexpr int apostrophe = 52;
constexpr int grave = 53;
constexpr int comma = 54;
constexpr int period = 55;
constexpr int slash = 56;
constexpr int caps_lock = 57;
constexpr int f1 = 58;  // F1..F12 in a row
constexpr int print_screen = 70;
constexpr int scroll_lock = 71;
constexpr int pause = 72;
constexpr int insert = 73;
constexpr int home = 74;
constexpr int page_up = 75;
constexpr int del = 76;
constexpr int end = 77;
constexpr int page_down = 78;
constexpr int right = 79;
constexpr int left = 80;
constexpr int down = 81;
constexpr int up = 82;
constexpr int num_lock = 83;
constexpr int kp_divide = 84;
constexpr int kp_multiply = 85;
constexpr int kp_minus = 86;
constexpr int kp_plus = 87;
constexpr int kp_enter = 88;
constexpr int kp_1 = 89;  // keypad 1..9 in a row, then 0
constexpr int kp_0 = 98;
constexpr int kp_period = 99;
constexpr int non_us_backslash = 100;
constexpr int application = 101;
constexpr int f13 = 104;  // F13..F24 in a row
constexpr int left_ctrl = 224;
constexpr int left_shift = 225;
constexpr int left_alt = 226;
constexpr int left_gui = 227;
constexpr int right_ctrl = 228;
constexpr int right_shift = 229;
constexpr int right_alt = 230;
constexpr int right_gui = 231;
// The table's size and the lookup's upper bound, not a key; every usage named above must stay
// below it.
constexpr int count = 512;
}  // namespace usb

// Keys that follow no common run. Codes may repeat on the right, as backslash does for two usages,
// but a usage repeated on the left would keep only its last pair.
constexpr std::pair<int, int> kNamedKeys[] = {
    {usb::enter, vk::enter},
    {usb::escape, vk::escape},
    {usb::backspace, vk::backspace},
    {usb::tab, vk::tab},
    {usb::space, vk::space},
    {usb::minus, vk::minus},
    {usb::equals, vk::plus},
    {usb::left_bracket, vk::left_bracket},
    {usb::right_bracket, vk::right_bracket},
    {usb::backslash, vk::backslash},
    {usb::non_us_hash, vk::backslash},
    {usb::semicolon, vk::semicolon},
    {usb::apostrophe, vk::quote},
    {usb::grave, vk::grave},
    {usb::comma, vk::comma},
    {usb::period, vk::period},
    {usb::slash, vk::slash},
    {usb::caps_lock, vk::caps_lock},
    {usb::print_screen, vk::print_screen},
    {usb::scroll_lock, vk::scroll_lock},
    {usb::pause, vk::pause},
    {usb::insert, vk::insert},
    {usb::home, vk::home},
    {usb::page_up, vk::page_up},
    {usb::del, vk::del},
    {usb::end, vk::end},
    {usb::page_down, vk::page_down},
    {usb::right, vk::right},
    {usb::left, vk::left},
    {usb::down, vk::down},
    {usb::up, vk::up},
    {usb::num_lock, vk::num_lock},
    {usb::kp_divide, vk::divide},
    {usb::kp_multiply, vk::multiply},
    {usb::kp_minus, vk::subtract},
    {usb::kp_plus, vk::add},
    {usb::kp_enter, vk::enter},
    {usb::kp_period, vk::decimal},
    {usb::kp_0, vk::numpad0},
    {usb::non_us_backslash, vk::oem_102},
    {usb::application, vk::apps},
    {usb::left_ctrl, vk::left_control},
    {usb::left_shift, vk::left_shift},
    {usb::left_alt, vk::left_alt},
    {usb::left_gui, vk::left_win},
    {usb::right_ctrl, vk::right_control},
    {usb::right_shift, vk::right_shift},
    {usb::right_alt, vk::right_alt},
    {usb::right_gui, vk::right_win},
};

// Entries not set stay 0 from the empty initialiser. The pair list is applied last, so a pair
// would win over a loop for the same usage.
constexpr std::array<std::uint8_t, usb::count> make_key_table() {
  std::array<std::uint8_t, usb::count> t{};
  // Codes are cut to one byte, so a key code must not exceed 255. A usage outside the array stops
  // the build, because the table is evaluated at compile time.
  auto set = [&t](int scancode, int key) { t[static_cast<std::size_t>(scancode)] = static_cast<std::uint8_t>(key); };
  for (int i = 0; i < 26; ++i) set(usb::a + i, vk::a + i);
  // Usages 30 to 38 become digit0 + 1 to digit0 + 9. Zero is set apart because it ends the usage
  // row but starts the key codes.
  for (int i = 0; i < 9; ++i) set(usb::digit1 + i, vk::digit0 + 1 + i);
  set(usb::digit0, vk::digit0);
  for (int i = 0; i < 12; ++i) set(usb::f1 + i, vk::f1 + i);
  // A second loop is needed because F12 is usage 69 while F13 is 104; the key codes run on without
  // a gap, so F13 is f1 + 12 and F24 is f1 + 23.
  for (int i = 0; i < 12; ++i) set(usb::f13 + i, vk::f1 + 12 + i);
  // Usage 89 becomes numpad0 + 1 and 97 becomes numpad0 + 9; keypad 0, usage 98, comes from the
  // pair list.
  for (int i = 0; i < 9; ++i) set(usb::kp_1 + i, vk::numpad0 + 1 + i);
  for (const auto& [scancode, key] : kNamedKeys) set(scancode, key);
  return t;
}

constexpr auto kKeyTable = make_key_table();

// 0 for a key we do not map.
constexpr int key_for_scancode(int scancode) {
  // The range is tested before the cast, since a negative number would become a huge index.
  return scancode >= 0 && scancode < usb::count ? kKeyTable[static_cast<std::size_t>(scancode)] : 0;
}

}  // namespace platform::sdl
