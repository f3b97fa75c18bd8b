#pragma once
// The fixtures table data/calendars/calendars.bin: one leg of a league for
// every team count n from 2 to 24, as n (n - 1) bytes of 0-based team
// positions, two per fixture, block n starting at (n - 2)(n - 1) n / 3.
#include <array>

inline constexpr int calendar_size = 4600;

extern std::array<int, calendar_size> calendar;  // one byte 0..255 per element

// Reads the table; bytes missing from a short file read 0. Stops the program
// with "Cannot find: data/calendars/calendars.bin!" when it cannot be opened.
// Returns 0.
int load_calendars();
