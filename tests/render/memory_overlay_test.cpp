// The debug memory lines: where each call writes, the figures it keeps, the
// frames it presents, and the figure itself, the memory the program holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/core/memory.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"
#include "render/memory_overlay.h"
#include "render/render_globals.h"

namespace {

// Whether any pixel of the rectangle is lit.
bool lit(int x0, int y0, int x1, int y1) {
  // The upper bounds are exclusive, so rectangles that share an edge share no pixel.
  const headless::Frame f = headless::framebuffer();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (f.rgb(x, y) != 0) return true;
  return false;
}

TEST(MemoryOverlay, EachLineTwelvePixelsBelowTheLastWithLabelBytesAndChange) {
  headless::init(800, 600);
  SetColor(255, 255, 255);
  // The line's row is 10 + 12 x memline: rows 10 to 21 for the first call and 22 to 33 for the
  // second.
  memline = 0;
  // Starting from the present figure keeps the change on the first line to what happened since,
  // not the whole amount.
  memqty = GCMemAlloced();
  const int flips = headless::flips();
  memory(u"inizio match");
  EXPECT_EQ(headless::flips(), flips + 2) << "presented before and after";
  EXPECT_EQ(memline, 1);
  EXPECT_GT(memqty, 0);
  EXPECT_TRUE(lit(10, 10, 80, 22)) << "the label";
  EXPECT_TRUE(lit(300, 10, 330, 22)) << "the bytes";
  EXPECT_TRUE(lit(500, 10, 506, 22)) << "the change";
  EXPECT_FALSE(lit(0, 0, 800, 10));
  EXPECT_FALSE(lit(0, 22, 800, 600));
  EXPECT_FALSE(lit(90, 10, 300, 22));
  memory(u"dopo");
  EXPECT_EQ(memline, 2);
  EXPECT_TRUE(lit(10, 22, 30, 34)) << "the second line";
  EXPECT_FALSE(lit(0, 34, 800, 600));
  reset_match_presentation();
}

TEST(MemoryOverlay, TheFigureIsTheMemoryTheProgramHolds) {
  constexpr std::size_t block = std::size_t(64) << 20;
  const int before = GCMemAlloced();
  auto bytes = std::make_unique<char[]>(block);
  // Writing to the block makes the system back it with real memory; pages never touched may not
  // count as held.
  std::memset(bytes.get(), 1, block);
  const int after = GCMemAlloced();
  EXPECT_GT(before, 1 << 20);
  // Asking for only half leaves room for memory given back elsewhere meanwhile.
  EXPECT_GT(after - before, int(block / 2)) << "64 MB written grow it";
  // Reading the block after the measurement keeps the allocation and the writes from being
  // optimised away.
  EXPECT_EQ(bytes[block - 1], 1);
}

}  // namespace
