#pragma once
// Loading of the game's images, pixmaps and sounds. Each loader takes the
// folder (relative to the program's folder, no trailing "/") and the file name
// apart, checks both before anything is decoded, and stops the program with a
// message naming what is wrong: a loader never returns nothing.
#include <string>

#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"

// What FileType reports.
inline constexpr int file_type_none = 0;
inline constexpr int file_type_regular = 1;
inline constexpr int file_type_folder = 2;

// The checks every loader makes before it decodes anything, in this order: the
// folder exists, is a folder, and holds the file; stops the program with the
// loader's message otherwise. Gives folder + "/" + file.
std::u16string checked_path(const std::u16string& folder, const std::u16string& file);

// Flags go to LoadImage unchanged (1 masked, 8 dynamic). A non-zero mask
// colour (0xRRGGBB) is set as the mask colour first and stays in force
// afterwards; 0 keeps the mask colour in force.
TImage load_image(const std::u16string& folder, const std::u16string& file, int flags, int mask_colour);
TPixmap load_pixmap(const std::u16string& folder, const std::u16string& file);
// Flags go to LoadSound unchanged (1: the sound loops whenever it plays).
TSound load_sound(const std::u16string& folder, const std::u16string& file, int flags);
