#pragma once
// Menu faces: the small head every player wears in the squad lists, one of
// the 42 hair-cut images recoloured for his hair and skin, with a flat dark
// copy drawn a little offset as its shadow.
#include <string>

#include "core/player.h"

// Folder of the face images, one per hair code: <code>.png.
inline constexpr char16_t face_folder[] = u"images/player/menu/";
// The hair code whose image is a shaved head: its stubble has two shades of
// its own, taken from the shaved-head tables.
inline constexpr int shaved_head_code = 201;
// The cell of a face image that the squad lists draw.
inline constexpr int face_cell_width = 16;
inline constexpr int face_cell_height = 18;
inline constexpr int face_shadow_colour = 0x242424;

// The template colours of the face images, light to dark, as opaque pixels.
inline constexpr int face_hair_light = int(0xFF907130u);
inline constexpr int face_hair_middle = int(0xFF715930u);
inline constexpr int face_hair_dark = int(0xFF514030u);
inline constexpr int face_skin_light = int(0xFFFF6300u);
inline constexpr int face_skin_middle = int(0xFFB54200u);
inline constexpr int face_skin_dark = int(0xFF631800u);

// The path of the face image of a hair code.
std::u16string face_path(int hair_code);

// Builds player.face from his hair cut, hair colour and skin, and
// player.face_shadow from it, replacing both images. The image is loaded
// masked in whatever mask colour is in force. A missing image stops the
// program with "Cannot find image: " and its path.
void create_face(t_player& player);
