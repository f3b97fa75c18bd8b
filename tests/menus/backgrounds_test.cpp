// The generated menu backgrounds: each screen's picture exists, covers the
// whole menu display and is opaque (there is no clear beneath it), and no two
// screens share a picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/gfx/pixmap.h"

namespace {

constexpr std::array<const char*, 8> backgrounds = {"menu1.jpg",  "menu3.jpg",  "menu4.jpg",  "menu5.jpg",
                                                    "menu7.jpg",  "menu11.jpg", "menu13.jpg", "menu16.jpg"};

// Mean of each channel over an 8 x 8 grid of cells: a coarse fingerprint.
std::array<double, 192> fingerprint(const TPixmap& p) {
  std::array<double, 192> f{};
  for (int y = 0; y < p->height(); ++y) {
    for (int x = 0; x < p->width(); ++x) {
      const std::uint32_t c = p->row(y)[x];
      const int cell = (y * 8 / p->height()) * 8 + x * 8 / p->width();
      for (int ch = 0; ch < 3; ++ch) f[std::size_t(cell * 3 + ch)] += double((c >> (8 * ch)) & 0xFF);
    }
  }
  for (double& v : f) v /= double(p->width()) * p->height() / 64.0;
  return f;
}

TEST(MenuBackgrounds, EachCoversTheDisplayAndDiffersFromTheOthers) {
  std::array<std::array<double, 192>, backgrounds.size()> prints;
  for (std::size_t i = 0; i < backgrounds.size(); ++i) {
    const std::string path = std::string(ZS_GAME_DIR) + "/images/" + backgrounds[i];
    const TPixmap p = LoadPixmap(path);
    ASSERT_TRUE(p) << path;
    EXPECT_EQ(p->width(), 1024) << path;
    EXPECT_EQ(p->height(), 768) << path;
    bool opaque = true;
    for (int y = 0; y < p->height() && opaque; ++y)
      for (int x = 0; x < p->width(); ++x) opaque = opaque && (p->row(y)[x] >> 24) == 0xFF;
    EXPECT_TRUE(opaque) << path;
    prints[i] = fingerprint(p);
  }
  for (std::size_t i = 0; i < prints.size(); ++i) {
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      double d = 0;
      for (std::size_t k = 0; k < prints[i].size(); ++k) d += std::abs(prints[i][k] - prints[j][k]);
      EXPECT_GT(d / double(prints[i].size()), 10.0) << backgrounds[i] << " and " << backgrounds[j] << " look alike";
    }
  }
}

}  // namespace
