#pragma once
// CRC-32 as PNG uses it, and recolouring of a palette PNG held in a memory
// bank through the shared colour-swap list (colors, utility_module.h): the
// palette is rewritten before the image is decoded from the edited bytes.
#include <array>
#include <cstdint>

#include "core/toolkit/utility_module.h"
#include "platform/core/bank.h"
#include "platform/core/stream.h"

using crc_table_type = std::array<std::uint32_t, crc_table_size>;

inline constexpr const char* palette_not_found_message = "Palette not found inside image!";

// Fills the byte-wise table of the reflected polynomial 0xEDB88320.
void crc_init(crc_table_type& table);
// The CRC-32 of length bytes of the bank from offset on; 0 for a length of 0
// or less. Over a chunk's type and data it is the chunk's PNG CRC.
int crc_bank(const TBank& bank, int offset, int length, const crc_table_type& table);

// The offset of the palette chunk's length field in the PNG held in the bank,
// found by walking the chunks from the signature on; -1 for a bank that holds
// no PNG, a chunk whose length runs past the bank, or no palette chunk before
// the end. Every chunk up to the palette lies wholly inside the bank.
int find_palette_chunk(const TBank& bank);
// A chunk's data follows its length and type fields.
inline constexpr int png_chunk_header_bytes = 8;
// The data length a chunk's length field gives (unsigned, big-endian).
int chunk_data_length(const TBank& bank, int chunk);
// Writes the CRC of the chunk's type and data over its CRC field.
void write_chunk_crc(const TBank& bank, int chunk);

// Applies entries 0..n-1 of colors to the palette of the PNG held in the bank
// and writes the palette chunk's CRC again (with crc_table). The palette is
// found by walking the chunks from the signature on; a bank that holds no
// PNG, a chunk whose length runs past the bank, or no palette chunk before
// the end stop the program with palette_not_found_message, the bank
// untouched. Each palette entry is compared by its original colour, so
// replacements never chain, and the last matching list entry decides. The
// stream (a bank stream over the same bank) is left at the palette chunk's
// type field; seek it to 0 before decoding.
void edit_png_palette(const TStream& stream, const TBank& bank, int n);
