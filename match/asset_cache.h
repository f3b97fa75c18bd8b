#pragma once
// What the asset stage decodes, kept from one stage to the next. Decoding
// gives the same pixels or samples whenever a file's bytes, the flags and the
// mask colour in force are the same, so a match whose files and colours
// repeat those of the last one (its sounds, fixed images and pitch mostly
// do) shows the pixels already decoded instead of decoding them again. Every
// file is still opened, checked and read at every stage, so a missing, broken
// or changed file is met exactly as without the cache. Images come out as new
// images that share the decoded pixels (one copy of each picture) until a
// caller locks one to recolour it, which gives that image a copy of its own;
// the collision sheet, which the match only reads, comes out as the same
// pixmap while nothing has written to it; sounds, which nothing changes, are
// shared. What a stage does not use again is dropped when it ends.
#include <string>

#include "platform/core/bank.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"

// Brackets one asset stage.
void begin_asset_stage();
void end_asset_stage();

// The PNG held in the bank (from offset 0) decoded as LoadImage does; one
// that does not decode stops the program with "Error while loading: " and
// the path it was read from.
TImage decode_held_image(const TBank& bank, int flags, const std::u16string& path);
// As load_image, load_pixmap and load_sound, with their checks and messages.
TImage load_image_kept(const std::u16string& folder, const std::u16string& file, int flags, int mask_colour);
TPixmap load_pixmap_kept(const std::u16string& folder, const std::u16string& file);
TSound load_sound_kept(const std::u16string& folder, const std::u16string& file, int flags);

// Entries kept: for tests and benchmarks that start cold (clearing also
// forgets what the platform's decoder keeps).
void clear_asset_cache();
int kept_asset_count();
