/*
 * Joins a folder and a file name into one checked path, hands it to the platform's decoder and
 * tests the result before passing it on. A load can therefore fail at the path checks or at the
 * decode, each with its own message.
 */
#include "core/toolkit/loaders.h"

#include "core/toolkit/image_helpers.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

std::u16string checked_path(const std::u16string& folder, const std::u16string& file) {
  const int kind = FileType(folder);
  if (kind == file_type_none) RuntimeError(u"Folder not found: " + folder);
  if (kind != file_type_folder) RuntimeError(u"Error: " + folder + u" is a file and not a folder");
  const std::u16string path = folder + u"/" + file;
  // A folder that bears the file's name fails here too, since only a regular file passes.
  if (FileType(path) != file_type_regular) RuntimeError(u"File not found: " + path);
  return path;
}

namespace {

template <class T>
T loaded_or_stop(T resource, const std::u16string& path) {
  if (!resource) RuntimeError(u"Error while loading: " + path);
  return resource;
}

}  // namespace

TImage load_image(const std::u16string& folder, const std::u16string& file, int flags, int mask_colour) {
  const std::u16string path = checked_path(folder, file);
  // Since 0 means no change, black cannot be chosen as the mask colour here.
  if (mask_colour != 0) set_mask_color(mask_colour);
  return loaded_or_stop(LoadImage(path, flags), path);
}

TPixmap load_pixmap(const std::u16string& folder, const std::u16string& file) {
  const std::u16string path = checked_path(folder, file);
  return loaded_or_stop(LoadPixmap(path), path);
}

TSound load_sound(const std::u16string& folder, const std::u16string& file, int flags) {
  const std::u16string path = checked_path(folder, file);
  return loaded_or_stop(LoadSound(path, flags), path);
}
