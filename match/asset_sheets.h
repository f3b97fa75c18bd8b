#pragma once
// The palette-recoloured part of the asset stage and its loading bar: the
// pitch in the palette of its type and light, the players' body sheets in
// their kit, skin and ground colours (one per side, class and skin), every
// player's hair sheet, and the shadow sheets in the ground colour. Each file
// is read into a memory bank, its palette rewritten there, and the image
// decoded from the bank. A file that is missing stops the program with
// "File not found: " and its path, one that does not decode with
// "Error while loading: " and its path.

// Masked match images treat this colour as transparent.
inline constexpr int transparent_key = 0x00F700;

// A loading-bar frame: the background bar, and the progress bar over it when
// progress (0..200, each half of the bar 100) is not no_progress.
inline constexpr int no_progress = -1;
void loading_bar_frame(int progress);

void load_pitch();
// Both sides; a loading-bar frame after each player slot.
void load_body_sheets();
void load_hair_sheets();
// Index 0 of both shadow kinds by day, 0..3 at night.
void load_shadows();
