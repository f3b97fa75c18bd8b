#include "render/palette_swap.h"

#include <algorithm>

#include "core/toolkit/helpers.h"
#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"
#include "render/colour_mapping.h"

namespace {

constexpr const char* palette_file_missing = "palette not found";
constexpr int ignored_heading_lines = 2;
constexpr int bytes_per_entry = 3;
constexpr int largest_palette_entries = 256;
constexpr int largest_palette_bytes = largest_palette_entries * bytes_per_entry;
constexpr int chunk_length_field_bytes = 4;

// "R G B": blanks and "-" both separate; a missing component reads as 0.
int parse_colour_line(const std::u16string& line) {
  const std::u16string text = Replace(line, u" ", u"-");
  const int first = Instr(text, u"-");
  const int second = first > 0 ? Instr(text, u"-", first + 1) : 0;
  const int r = ToInt(first > 0 ? Left(text, first - 1) : text);
  const int g = first > 0 ? ToInt(second > 0 ? Mid(text, first + 1, second - first - 1) : Mid(text, first + 1)) : 0;
  const int b = second > 0 ? ToInt(Mid(text, second + 1)) : 0;
  return rgb(r, g, b);
}

// The colours of the palette file into the to fields of colors, in file
// order; gives how many there are. A file with more colours than colors holds
// is refused before anything is written.
int read_palette_file(const std::u16string& path) {
  const TStream file = ReadFile(path, most_palette_file_bytes);
  if (!file) RuntimeError(std::string(palette_file_missing));
  for (int k = 0; k < ignored_heading_lines; ++k) ReadLine(file);
  const int count = std::max(ToInt(ReadLine(file)), 0);
  if (count > colour_swap_size) {
    CloseFile(file);
    RuntimeError(std::string(palette_not_found_message));
  }
  for (int i = 0; i < count; ++i) colour_swap(i).to = parse_colour_line(ReadLine(file));
  CloseFile(file);
  return count;
}

}  // namespace

int swap_png_palette(const TStream& stream, const TBank& bank, const std::u16string& path) {
  const int count = read_palette_file(path);

  const int chunk = find_palette_chunk(bank);
  if (chunk < 0) RuntimeError(std::string(palette_not_found_message));
  const int length = chunk_data_length(bank, chunk);
  if (length % bytes_per_entry != 0 || length > largest_palette_bytes) {
    RuntimeError(std::string(palette_not_found_message));
  }

  // Entries the palette file does not list keep the image's own colours.
  const int data = chunk + png_chunk_header_bytes;
  const int entries = std::min(length / bytes_per_entry, count);
  for (int i = 0; i < entries; ++i) {
    const int to = colors[std::size_t(i)]->to;
    PokeByte(bank, data + bytes_per_entry * i, red(to));
    PokeByte(bank, data + bytes_per_entry * i + 1, green(to));
    PokeByte(bank, data + bytes_per_entry * i + 2, blue(to));
  }
  write_chunk_crc(bank, chunk);
  SeekStream(stream, chunk + chunk_length_field_bytes);
  return 0;
}
