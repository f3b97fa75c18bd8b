#pragma once
// The pitch palette files and the swap of a PNG's palette held in a bank.
//
// A palette file is text: two lines ignored, the number of colours, then one
// colour per line as red, green and blue in decimal, separated by blanks or
// "-". swap_png_palette reads those colours into the to fields of colors
// (entry i for line i) and writes them over the palette entries of the PNG in
// the bank, as many as both hold, then the palette chunk's CRC. The palette
// is found by walking the chunks. A palette file that cannot be opened stops
// the program with "palette not found"; a file of more than 256 colours, a
// PNG without a whole palette chunk inside the bank, or a palette chunk whose
// length is not a whole number of entries or above 256 of them stops it with
// "Palette not found inside image!", the bank untouched. The stream is left
// at the palette chunk's type field.
#include <string>

#include "platform/core/bank.h"
#include "platform/core/stream.h"

int swap_png_palette(const TStream& stream, const TBank& bank, const std::u16string& path);
// At most 256 colour lines and three more; a palette file larger than this is
// not read.
inline constexpr int most_palette_file_bytes = 64 << 10;
