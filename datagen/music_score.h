// The menu tune: 24 bars of 4/4 in C major at 125 beats a minute, in three
// eight-bar sections (A, B, A'). Times are in sixteenth notes from the start
// of the bar, pitches MIDI note numbers. The last bar ends on G with a run
// down to the first note, so the loop closes like a repeat sign.
#pragma once

#include <array>
#include <string_view>

namespace datagen::score {

constexpr int bars = 24;
constexpr int steps_per_bar = 16;

struct Chord {
  int bass;                  // root in the bass octave
  std::array<int, 3> tones;  // close voicing around middle C
};

constexpr Chord c_major{36, {60, 64, 67}};
constexpr Chord g_major{31, {59, 62, 67}};
constexpr Chord a_minor{33, {60, 64, 69}};
constexpr Chord f_major{41, {60, 65, 69}};
constexpr Chord d_minor{38, {62, 65, 69}};

// clang-format off
constexpr std::array<Chord, bars> progression{
    c_major, g_major, a_minor, f_major, c_major, g_major, f_major, g_major,  // A
    a_minor, f_major, c_major, g_major, a_minor, f_major, d_minor, g_major,  // B
    c_major, g_major, a_minor, f_major, f_major, g_major, c_major, g_major,  // A'
};
// clang-format on

struct Note {
  int bar;     // 0-based
  int start;   // sixteenth within the bar
  int length;  // sixteenths
  int pitch;
};

// Phrase of the A sections' first four bars, played in bars 0-3 and 16-19.
inline constexpr Note hook[] = {
    {0, 0, 3, 76},  {0, 3, 3, 79}, {0, 6, 2, 84}, {0, 8, 2, 83}, {0, 10, 2, 79}, {0, 12, 4, 76},
    {1, 0, 3, 74},  {1, 3, 3, 79}, {1, 6, 2, 83}, {1, 8, 2, 81}, {1, 10, 2, 79}, {1, 12, 4, 74},
    {2, 0, 3, 72},  {2, 3, 3, 76}, {2, 6, 2, 81}, {2, 8, 2, 79}, {2, 10, 2, 76}, {2, 12, 2, 72},
    {2, 14, 2, 74}, {3, 0, 4, 81}, {3, 4, 2, 79}, {3, 6, 2, 77}, {3, 8, 4, 76},  {3, 12, 4, 74},
};
constexpr std::array<int, 2> hook_bars{0, 16};

// Everything else the lead plays, in absolute bars.
// clang-format off
inline constexpr Note melody[] = {
    // A, answer
    {4, 0, 3, 76}, {4, 3, 3, 79}, {4, 6, 2, 84}, {4, 8, 2, 86}, {4, 10, 2, 84}, {4, 12, 4, 79},
    {5, 0, 3, 83}, {5, 3, 3, 81}, {5, 6, 2, 79}, {5, 8, 2, 74}, {5, 10, 2, 79}, {5, 12, 4, 83},
    {6, 0, 4, 81}, {6, 4, 4, 84}, {6, 8, 2, 81}, {6, 10, 2, 79}, {6, 12, 4, 77},
    {7, 0, 6, 79}, {7, 6, 2, 77}, {7, 8, 2, 76}, {7, 10, 6, 74},
    // B, broader lines
    {8, 0, 4, 69}, {8, 4, 4, 72}, {8, 8, 6, 76}, {8, 14, 2, 74},
    {9, 0, 4, 72}, {9, 4, 4, 69}, {9, 8, 6, 77}, {9, 14, 2, 76},
    {10, 0, 4, 76}, {10, 4, 4, 79}, {10, 8, 4, 84}, {10, 12, 2, 83}, {10, 14, 2, 81},
    {11, 0, 6, 83}, {11, 6, 2, 81}, {11, 8, 8, 79},
    {12, 0, 4, 81}, {12, 4, 2, 79}, {12, 6, 2, 76}, {12, 8, 4, 81}, {12, 12, 4, 84},
    {13, 0, 4, 81}, {13, 4, 4, 77}, {13, 8, 2, 81}, {13, 10, 2, 84}, {13, 12, 4, 86},
    {14, 0, 4, 86}, {14, 4, 2, 84}, {14, 6, 2, 81}, {14, 8, 4, 77}, {14, 12, 4, 81},
    {15, 0, 4, 79}, {15, 4, 4, 83}, {15, 8, 8, 86},
    // A', new ending and the run back to the top
    {20, 0, 4, 81}, {20, 4, 4, 84}, {20, 8, 2, 81}, {20, 10, 2, 79}, {20, 12, 4, 77},
    {21, 0, 3, 79}, {21, 3, 3, 81}, {21, 6, 2, 83}, {21, 8, 4, 86}, {21, 12, 4, 83},
    {22, 0, 8, 84}, {22, 8, 4, 79}, {22, 12, 4, 76},
    {23, 0, 4, 71}, {23, 4, 4, 74}, {23, 8, 2, 79}, {23, 10, 2, 77}, {23, 12, 2, 76}, {23, 14, 2, 74},
};
// clang-format on

// Drum patterns, one character per sixteenth: 'x' hit, 'o' open hi-hat.
constexpr std::string_view kick_groove = "x.......x.x.....";
constexpr std::string_view kick_push = "x.....x.x.x.....";
constexpr std::string_view snare_groove = "....x.......x...";
constexpr std::string_view snare_fill = "....x.......xxxx";
constexpr std::string_view hat_groove = "x.x.x.x.x.x.x.o.";
constexpr std::string_view hat_fill = "x.x.x.x.x.x.....";
// Bars that end a section get a fill; crash cymbals open each section.
constexpr std::array<int, 3> fill_bars{7, 15, 23};
constexpr std::array<int, 3> crash_bars{0, 8, 16};

// Off-beat chord stabs (sixteenths within the bar).
constexpr std::array<int, 4> stab_steps{2, 6, 10, 14};

}  // namespace datagen::score
