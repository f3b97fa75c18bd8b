#pragma once
// What the asset stage should make of a template, worked out here pixel by
// pixel from the template file itself: each template colour mapped through a
// list of (from, to) pairs (the last matching pair wins, the template colour
// deciding), the transparent key and transparent pixels transparent, every
// other pixel as drawn. And a game folder of links to the generated one with
// chosen files left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/text.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/image.h"
#include "scratch_folder.h"

namespace asset_oracle {

inline constexpr std::uint32_t transparent_key = 0x00F700;
inline constexpr std::uint32_t rgb_bits = 0xFFFFFFu;
inline constexpr std::uint32_t alpha_bits = 0xFF000000u;

using mapping = std::vector<std::pair<int, int>>;

inline std::uint32_t mapped(std::uint32_t rgb, const mapping& swaps) {
  std::uint32_t out = rgb;
  for (const auto& [from, to] : swaps) {
    if (std::uint32_t(from) == rgb) out = std::uint32_t(to) & rgb_bits;
  }
  return out;
}

// The template decoded as drawn, without any mask.
inline TImage unmasked(const std::u16string& path) {
  TImage image = LoadImage(path, 0);
  EXPECT_TRUE(image) << platform::to_utf8(path);
  return image;
}

// The number of pixels of the sheet that differ from the template under the
// mapping; 0 when the sheet is exactly what the stage should have made.
inline int wrong_pixels(const TImage& sheet, const std::u16string& template_path, const mapping& swaps) {
  const TImage model = unmasked(template_path);
  if (!sheet || !model || ImageWidth(sheet) != ImageWidth(model) || ImageHeight(sheet) != ImageHeight(model)) {
    return -1;
  }
  const TPixmap have = LockImage(sheet);
  const TPixmap want = LockImage(model);
  int wrong = 0;
  for (int y = 0; y < ImageHeight(model); ++y) {
    for (int x = 0; x < ImageWidth(model); ++x) {
      const std::uint32_t t = std::uint32_t(ReadPixel(want, x, y));
      const std::uint32_t s = std::uint32_t(ReadPixel(have, x, y));
      const std::uint32_t m = mapped(t & rgb_bits, swaps);
      const bool clear = (t & alpha_bits) == 0 || m == transparent_key;
      if (clear ? (s & alpha_bits) != 0 : s != ((t & alpha_bits) | m)) ++wrong;
    }
  }
  return wrong;
}

inline bool same_pixels(const TImage& a, const TImage& b) {
  if (!a || !b || ImageWidth(a) != ImageWidth(b) || ImageHeight(a) != ImageHeight(b)) return false;
  const TPixmap pa = LockImage(a);
  const TPixmap pb = LockImage(b);
  for (int y = 0; y < ImageHeight(a); ++y) {
    for (int x = 0; x < ImageWidth(a); ++x) {
      if (ReadPixel(pa, x, y) != ReadPixel(pb, x, y)) return false;
    }
  }
  return true;
}

// A copy of the generated game folder made of links, without the files
// given (paths relative to the game folder), made the working folder while
// it lives.
class GameFolderWithout {
 public:
  explicit GameFolderWithout(std::vector<std::filesystem::path> left_out) : left_out_(std::move(left_out)) {
    mirror(ZS_GAME_DIR, folder_.path(), {});
  }

 private:
  void mirror(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& at) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(from)) {
      const fs::path here = at / entry.path().filename();
      bool leave = false, open_up = false;
      for (const fs::path& out : left_out_) {
        leave = leave || out == here;
        const std::string o = out.string(), h = here.string() + "/";
        open_up = open_up || o.compare(0, h.size(), h) == 0;
      }
      if (leave) continue;
      const fs::path target = to / entry.path().filename();
      if (open_up) {
        fs::create_directory(target);
        mirror(entry.path(), target, here);
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
  }

  std::vector<std::filesystem::path> left_out_;
  FreshFolder folder_{"zs_assets"};
  InFolder in_{folder_.path()};
};

}  // namespace asset_oracle
