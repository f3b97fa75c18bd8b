/*
 * Reads a text file of fixed-width columns and appends one record per usable line to the shared
 * crowd_list, which is created on the first load and kept afterwards, so loading a second file
 * adds to the first.
 */
#include "render/crowd.h"

#include <memory>

#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/list.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

namespace {

// Fixed six-character columns, counted from 1.
constexpr int column_width = 6;
// The four fields start at columns 1, 7, 13 and 19.
constexpr int x_column = 1;
constexpr int y_column = x_column + column_width;
constexpr int picture_column = y_column + column_width;
constexpr int level_column = picture_column + column_width;
constexpr char16_t first_picture_letter = u'a';

// Trimming the padding lets the picture letter stand anywhere within its column.
std::u16string field(const std::u16string& line, int column) { return Trim(Mid(line, column, column_width)); }

}  // namespace

int load_crowd(const std::u16string& path) {
  const TStream file = ReadFile(u"littleendian::" + path, most_crowd_file_bytes);
  if (!file) RuntimeError(u"Cannot load:" + path);
  if (!crowd_list) crowd_list = CreateList<t_crowd>();

  ReadLine(file);
  while (!Eof(file)) {
    const std::u16string line = ReadLine(file);
    if (line.empty()) continue;
    // A placement without one of the five pictures has nothing to draw.
    const std::u16string letter = field(line, picture_column);
    // Only the first character counts: "c" gives 2, while a capital "C" gives -30 and the line is
    // skipped. An empty field becomes -1 to fail the same test.
    const int picture = letter.empty() ? -1 : int(letter[0]) - int(first_picture_letter);
    if (picture < 0 || picture >= crowd_sprites) continue;
    auto placement = std::make_shared<t_crowd>();
    placement->x = ToInt(field(line, x_column));
    placement->y = ToInt(field(line, y_column));
    placement->image = picture;
    placement->level = ToInt(field(line, level_column));
    crowd_list->add_last(placement);
  }
  CloseFile(file);
  return 0;
}
