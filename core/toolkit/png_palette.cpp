/*
 * Recolours a palette PNG without decoding it: the chunks are walked to the palette, matching
 * entries are overwritten in place, and the chunk's CRC is computed again over the new bytes.
 * Chunk lengths do not change, so nothing else in the bank has to move. crc_table has to be filled
 * by crc_init beforehand, because the CRC step reads it as it stands.
 */
#include "core/toolkit/png_palette.h"

#include <cstddef>

#include "core/toolkit/helpers.h"
#include "platform/core/errors.h"
#include "platform/core/stream_io.h"

namespace {

constexpr std::uint32_t crc_polynomial = 0xEDB88320u;
constexpr std::uint32_t crc_start = 0xFFFFFFFFu;
constexpr int bits_per_byte = 8;

constexpr std::array<int, 8> png_signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int chunk_length_bytes = 4;
constexpr int chunk_type_bytes = 4;
constexpr int chunk_crc_bytes = 4;
constexpr int chunk_overhead = chunk_length_bytes + chunk_type_bytes + chunk_crc_bytes;
constexpr std::array<char, chunk_type_bytes> palette_type{'P', 'L', 'T', 'E'};
constexpr std::array<char, chunk_type_bytes> end_type{'I', 'E', 'N', 'D'};
constexpr int bytes_per_entry = 3;

std::uint32_t peek_big_endian(const TBank& bank, int offset) {
  std::uint32_t value = 0;
  // The first byte ends up highest: 00 00 03 00 reads as 768.
  for (int k = 0; k < chunk_length_bytes; ++k)
    value = (value << 8) | std::uint32_t(PeekByte(bank, offset + k));
  return value;
}

bool type_is(const TBank& bank, int offset, const std::array<char, chunk_type_bytes>& type) {
  for (int k = 0; k < chunk_type_bytes; ++k) {
    if (PeekByte(bank, offset + k) != static_cast<unsigned char>(type[std::size_t(k)])) return false;
  }
  return true;
}

}  // namespace

int find_palette_chunk(const TBank& bank) {
  // 64-bit, so that adding a length field of up to 4294967295 cannot wrap round and pass the
  // bounds test.
  const long long size = BankSize(bank);
  if (size < static_cast<long long>(png_signature.size())) return -1;
  for (std::size_t k = 0; k < png_signature.size(); ++k) {
    if (PeekByte(bank, int(k)) != png_signature[k]) return -1;
  }
  long long chunk = static_cast<long long>(png_signature.size());
  // The 12 fixed bytes of a chunk must fit before its length is read; a chunk without data has
  // nothing more.
  while (chunk + chunk_overhead <= size) {
    const long long length = peek_big_endian(bank, int(chunk));
    if (chunk + chunk_overhead + length > size) return -1;
    const int type = int(chunk) + chunk_length_bytes;
    if (type_is(bank, type, palette_type)) return int(chunk);
    if (type_is(bank, type, end_type)) return -1;
    chunk += chunk_overhead + length;
  }
  return -1;
}

int chunk_data_length(const TBank& bank, int chunk) { return int(peek_big_endian(bank, chunk)); }

void write_chunk_crc(const TBank& bank, int chunk) {
  const int length = chunk_data_length(bank, chunk);
  // The length field is not part of the CRC, so the sum starts at the type: 768 bytes of data make
  // 772 summed bytes.
  const std::uint32_t crc =
      std::uint32_t(crc_bank(bank, chunk + chunk_length_bytes, length + chunk_type_bytes, crc_table));
  const int at = chunk + chunk_length_bytes + chunk_type_bytes + length;
  for (int k = 0; k < chunk_crc_bytes; ++k) PokeByte(bank, at + k, int((crc >> (24 - 8 * k)) & 0xFFu));
}

void crc_init(crc_table_type& table) {
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t c = i;
    // One division step by the polynomial, low bit first; index 1 ends as 0x77073096.
    for (int k = 0; k < bits_per_byte; ++k) c = (c & 1u) ? (c >> 1) ^ crc_polynomial : c >> 1;
    table[i] = c;
  }
}

int crc_bank(const TBank& bank, int offset, int length, const crc_table_type& table) {
  if (length <= 0) return 0;
  std::uint32_t c = crc_start;
  for (int k = 0; k < length; ++k) {
    const std::uint32_t b = std::uint32_t(PeekByte(bank, offset + k));
    c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
  }
  // High CRC values come out as negative ints; write_chunk_crc casts back to unsigned and gets the
  // same bits.
  return int(c ^ crc_start);
}

void edit_png_palette(const TStream& stream, const TBank& bank, int n) {
  const int chunk = find_palette_chunk(bank);
  if (chunk < 0) RuntimeError(std::string(palette_not_found_message));
  const int length = chunk_data_length(bank, chunk);
  const int data = chunk + chunk_length_bytes + chunk_type_bytes;
  const int swaps = n < 0 ? 0 : (n > colour_swap_size ? colour_swap_size : n);

  // Whole division leaves out stray bytes after the last full entry.
  for (int entry = 0; entry < length / bytes_per_entry; ++entry) {
    const int at = data + bytes_per_entry * entry;
    // Read once, before any write: with red to blue and blue to green in the list, a red entry
    // turns blue and stays blue.
    const int original = rgb(PeekByte(bank, at), PeekByte(bank, at + 1), PeekByte(bank, at + 2));
    for (int j = 0; j < swaps; ++j) {
      const t_color* swap = colors[std::size_t(j)].get();
      if (!swap || swap->from != original) continue;
      PokeByte(bank, at, red(swap->to));
      PokeByte(bank, at + 1, green(swap->to));
      PokeByte(bank, at + 2, blue(swap->to));
    }
  }

  write_chunk_crc(bank, chunk);
  SeekStream(stream, chunk + chunk_length_bytes);
}
