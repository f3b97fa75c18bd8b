#pragma once
// The names of the keyboard's keys in the interface language and whether a
// key may be bound to a key-set action, for the control screen.
#include <array>
#include <memory>
#include <string>

#include "core/types.h"

inline constexpr int keycode_slots = 256;

struct t_keycode : t_record {
  std::u16string name;
  int assignable = 0;  // 1 when the key may be bound to an action
};

// Slot k - 1 describes key code k. The language module leaves the slots
// empty; start-up puts a record into each.
extern std::array<std::shared_ptr<t_keycode>, keycode_slots> keycode;

// Reads keycodes/keycodes.<language>: after the byte-order mark a header
// line, then line k + 1 for key code k, its name in units 6..20 (trimmed)
// and "1" in unit 22 when it may be bound. Missing lines give empty,
// unbindable keys. Stops the program with "Invalid file:
// keycodes/keycodes." and the number when the file cannot be opened.
// Returns 0.
int load_keycodes(int language);
// A key-name file holds 257 short lines; one larger than this is not read.
inline constexpr int most_keycodes_file_bytes = 1 << 20;
