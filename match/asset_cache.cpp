/*
 * Keeps decoded images, pixmaps and sounds in one cache, so that a repeated load still reads its
 * file but skips the decoder. A load reads the file into a bank, looks for an entry made from
 * equal bytes, and on a miss decodes the bank and appends an entry. Hits and new entries are
 * stamped with the current stage number; end_asset_stage erases the entries with any other stamp,
 * so loads belong between begin_asset_stage and end_asset_stage.
 */
#include "match/asset_cache.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/sound_stream.h"

namespace {

using bytes = std::vector<std::uint8_t>;

struct kept_image {
  bytes file;
  int flags = 0;
  int mask = 0;
  TImage image;  // as decoded; it shares its pixels with the images handed out
  unsigned used = 0;
};

struct kept_pixmap {
  bytes file;
  TPixmap pixmap;  // the one handed out, whole while its version stands
  // The pixmap's version right after decoding. A later write makes the two differ, and the entry
  // is then never matched again.
  std::uint64_t version = 0;
  unsigned used = 0;
};

struct kept_sound {
  std::u16string path;
  int flags = 0;
  TSound sound;  // which holds the file's bytes
  unsigned used = 0;
};

struct asset_cache {
  // Compared only for equality with the entries' stamps.
  unsigned stage = 0;
  std::vector<kept_image> images;
  std::vector<kept_pixmap> pixmaps;
  std::vector<kept_sound> sounds;
};

asset_cache& cache() {
  static asset_cache c;
  return c;
}

// Packs the mask colour as 0xRRGGBB: 0, 247, 0 gives 0x00F700.
int mask_in_force() {
  int r = 0, g = 0, b = 0;
  GetMaskColor(r, g, b);
  return (r << 16) | (g << 8) | b;
}

// The cheap integers are compared before the file bytes. The result points into the vector, so it
// is good only until the next push_back or erase.
const kept_image* find_image(const bytes& file, int flags, int mask) {
  for (kept_image& k : cache().images) {
    if (k.flags == flags && k.mask == mask && k.file == file) {
      k.used = cache().stage;
      return &k;
    }
  }
  return nullptr;
}

// Only a pixmap that nothing has written to since it was decoded is handed
// out again.
const kept_pixmap* find_pixmap(const bytes& file) {
  for (kept_pixmap& k : cache().pixmaps) {
    if (k.pixmap->version() == k.version && k.file == file) {
      k.used = cache().stage;
      return &k;
    }
  }
  return nullptr;
}

TBank read_whole(const std::u16string& path) {
  const TStream file = ReadFile(path);
  if (!file) RuntimeError(u"File not found: " + path);
  const TBank bank = CreateBank(0);
  CopyStream(file, CreateBankStream(bank));
  CloseFile(file);
  return bank;
}

template <class Entry>
void drop_unused(std::vector<Entry>& list, unsigned stage) {
  // remove_if only moves the survivors to the front; erase then cuts off the tail.
  list.erase(std::remove_if(list.begin(), list.end(), [stage](const Entry& e) { return e.used != stage; }), list.end());
}

}  // namespace

// Raising the number makes every existing stamp stale until a hit renews it.
void begin_asset_stage() { ++cache().stage; }

void end_asset_stage() {
  // What the decoder keeps for sheets recoloured within one stage.
  platform::gfx::forget_recent_palette_pictures();
  asset_cache& c = cache();
  drop_unused(c.images, c.stage);
  drop_unused(c.pixmaps, c.stage);
  drop_unused(c.sounds, c.stage);
}

TImage decode_held_image(const TBank& bank, int flags, const std::u16string& path) {
  const int mask = mask_in_force();
  if (const kept_image* k = find_image(bank->bytes, flags, mask)) return ShareImage(k->image);
  TImage image = LoadImage(CreateBankStream(bank), flags);
  if (!image) RuntimeError(u"Error while loading: " + path);
  // The entry keeps a share and the caller gets the decoded image itself, so a caller never holds
  // the cache's own image object.
  cache().images.push_back({bank->bytes, flags, mask, ShareImage(image), cache().stage});
  return image;
}

TImage load_image_kept(const std::u16string& folder, const std::u16string& file, int flags, int mask_colour) {
  const std::u16string path = checked_path(folder, file);
  // Must come before decoding, since the mask colour is part of the cache key. Zero leaves the
  // colour in force, and a colour set here is not restored afterwards.
  if (mask_colour != 0) set_mask_color(mask_colour);
  return decode_held_image(read_whole(path), flags, path);
}

TPixmap load_pixmap_kept(const std::u16string& folder, const std::u16string& file) {
  const std::u16string path = checked_path(folder, file);
  const TBank bank = read_whole(path);
  if (const kept_pixmap* k = find_pixmap(bank->bytes)) return k->pixmap;
  TPixmap pixmap = LoadPixmap(CreateBankStream(bank));
  if (!pixmap) RuntimeError(u"Error while loading: " + path);
  cache().pixmaps.push_back({bank->bytes, pixmap, pixmap->version(), cache().stage});
  return pixmap;
}

TSound load_sound_kept(const std::u16string& folder, const std::u16string& file, int flags) {
  const std::u16string path = checked_path(folder, file);
  const TBank bank = read_whole(path);
  for (kept_sound& k : cache().sounds) {
    // The path is part of this key because LoadSound receives it too: equal bytes under two paths
    // make two entries.
    if (k.path == path && k.flags == flags && k.sound->source && k.sound->source->bytes == bank->bytes) {
      k.used = cache().stage;
      return k.sound;
    }
  }
  TSound sound = LoadSound(CreateBankStream(bank), platform::to_utf8(path), flags);
  if (!sound) RuntimeError(u"Error while loading: " + path);
  cache().sounds.push_back({path, flags, sound, cache().stage});
  return sound;
}

void clear_asset_cache() {
  // The stage number restarts at 0 as well, which still agrees with the stamps because the list is
  // empty.
  cache() = asset_cache{};
  platform::gfx::forget_recent_palette_pictures();
}

int kept_asset_count() {
  const asset_cache& c = cache();
  return int(c.images.size() + c.pixmaps.size() + c.sounds.size());
}
