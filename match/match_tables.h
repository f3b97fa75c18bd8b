#pragma once
// The match's built-in tables: the pitch types' colours, friction and bounce,
// and the goalkeepers' save animations.
#include <array>
#include <string_view>

inline constexpr int pitch_type_count = 9;

// One pitch type: the palette name of its pitch files, three table colours
// that nothing reads, the four ground colours that replace the stadium
// image's key colours, the rolling-friction base (scaled by 0.0001) and the
// percent of vertical speed a bounce keeps.
struct grass_row {
  std::u16string_view palette;
  int table_colour_1, table_colour_2, table_colour_3;
  int pitch_colour_1, pitch_colour_2, pitch_colour_3, pitch_colour_4;
  int friction_base;
  int bounce;
};

// By pitch type: frozen, muddy, wet, soft, normal, dry, hard, snowed, white.
inline constexpr std::array<grass_row, pitch_type_count> grass_table = {{
    {u"frozen", 0x709060, 0x809060, 0x909060, 0x58584C, 0x3C3C34, 0x887454, 0x989884, 4, 70},
    {u"muddy", 0x505000, 0x605000, 0x705000, 0x5C3800, 0x442C00, 0x543C08, 0x9C6B02, 12, 55},
    {u"wet", 0x309000, 0x309000, 0x709000, 0x486C00, 0x3C5800, 0x647C00, 0x84AC30, 6, 60},
    {u"soft", 0x307000, 0x307000, 0x707000, 0x3C5800, 0x2C4400, 0x5C5800, 0x549424, 10, 60},
    {u"normal", 0x609000, 0x709000, 0x909000, 0x486C00, 0x3C5800, 0x7C8000, 0x80A82C, 8, 65},
    {u"dry", 0x709000, 0x809000, 0x909000, 0x486C00, 0x3C5800, 0x847800, 0x84B030, 6, 65},
    {u"hard", 0x707000, 0x807000, 0x907000, 0x684C00, 0x463C00, 0x506400, 0xA87B00, 6, 70},
    {u"snowed", 0x709060, 0x809060, 0x909060, 0x58584C, 0x3C3C34, 0x887454, 0x989884, 4, 70},
    {u"white", 0x307000, 0x307000, 0x707000, 0x3C5800, 0x2C4400, 0x5C5800, 0x549424, 10, 60},
}};

// One key frame of a save animation: the facing while the keeper stands at
// y < 0 and at y >= 0, the sprite row, how long it lasts in seconds and the
// sideways speed before the dive's scaling.
struct save_kframe_row {
  int facing_a, facing_b, frame;
  float duration;
  float lateral_speed;
};

inline constexpr int save_animations = 11;
inline constexpr int save_kframes = 48;

// Key frames per animation, anim_dive_low_long_left (1) .. anim_jump (11).
inline constexpr std::array<int, save_animations> save_animation_lengths = {3, 3, 3, 3, 6, 6, 5, 5, 5, 5, 4};

// The key frames of all eleven animations one after the other.
inline constexpr std::array<save_kframe_row, save_kframes> save_animation_table = {{
    {1, 3, 8, 0.1f, 20}, {5, 7, 12, 0.1f, 15}, {5, 7, 14, 0.4f, 10},
    {0, 2, 8, 0.1f, -20}, {4, 6, 12, 0.1f, -15}, {4, 6, 14, 0.4f, -10},
    {1, 3, 8, 0.1f, 20}, {5, 7, 12, 0.3f, 18}, {5, 7, 13, 0.4f, 0},
    {0, 2, 8, 0.1f, -20}, {4, 6, 12, 0.3f, -18}, {4, 6, 13, 0.4f, 0},
    {5, 7, 8, 0.05f, 5}, {5, 7, 9, 0.05f, 12}, {5, 7, 10, 0.3f, 18}, {5, 7, 11, 0.1f, 15}, {5, 7, 12, 0.1f, 10},
    {5, 7, 13, 0.4f, 0},
    {4, 6, 8, 0.05f, -5}, {4, 6, 9, 0.05f, -12}, {4, 6, 10, 0.3f, -18}, {4, 6, 11, 0.1f, -15}, {4, 6, 12, 0.1f, -10},
    {4, 6, 13, 0.4f, 0},
    {1, 3, 8, 0.1f, 5}, {1, 3, 9, 0.1f, 18}, {1, 3, 10, 0.4f, 15}, {1, 3, 11, 0.1f, 5}, {1, 3, 12, 0.4f, 0},
    {0, 2, 8, 0.1f, -5}, {0, 2, 9, 0.1f, -18}, {0, 2, 10, 0.4f, -15}, {0, 2, 11, 0.1f, -5}, {0, 2, 12, 0.4f, 0},
    {5, 7, 8, 0.02f, 10}, {1, 3, 13, 0.05f, 12}, {1, 3, 14, 0.3f, 20}, {1, 3, 15, 0.2f, 12}, {1, 3, 12, 0.3f, 0},
    {4, 6, 8, 0.02f, -10}, {0, 2, 13, 0.05f, -12}, {0, 2, 14, 0.3f, -20}, {0, 2, 15, 0.2f, -12}, {0, 2, 12, 0.3f, 0},
    {0, 1, 16, 0.05f, 0}, {0, 1, 17, 0.05f, 0}, {0, 1, 18, 0.3f, 0}, {0, 1, 16, 0.05f, 0},
}};
