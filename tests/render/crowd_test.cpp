// The crowd placement file: its fixed columns, the heading, empty lines, CR
// LF endings, fields without numbers, lines without a picture, and a missing
// file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/match_globals.h"
#include "core/toolkit_fixtures.h"
#include "platform/core/list.h"
#include "render/crowd.h"

namespace {

using toolkit_test::fatal_message;
using toolkit_test::put_file;

struct placement {
  int x, y, image, level;
  bool operator==(const placement&) const = default;
};

std::vector<placement> placements() {
  std::vector<placement> out;
  for (const auto& c : *crowd_list) out.push_back({c->x, c->y, c->image, c->level});
  return out;
}

class Crowd : public ::testing::Test {
 protected:
  void SetUp() override { crowd_list = CreateList<t_crowd>(); }
  ScratchFolder scratch{"zs_crowd"};
};

TEST_F(Crowd, FixedColumnsInFileOrder) {
  put_file("crowd.txt",
           "   120    40     c     3\r\n"  // the heading is skipped whatever it holds
           "   120    40     c     3\r\n"
           "\r\n"
           "\n"
           "-7    12       e  10   and a remark\n"
           "     5     6  b         \n"
           "     1     2     a     4");  // no line end at the end of the file
  EXPECT_EQ(load_crowd(u"crowd.txt"), 0);
  EXPECT_EQ(placements(), (std::vector<placement>{{120, 40, 2, 3}, {-7, 12, 4, 10}, {5, 6, 1, 0}, {1, 2, 0, 4}}));
}

TEST_F(Crowd, LinesWithoutOneOfTheFivePicturesAreSkipped) {
  put_file("crowd.txt",
           "     x     y   pic level\n"
           "    10    10     f     1\n"
           "    10    10     A     1\n"
           "    10    10           1\n"
           "    10\n"
           "      \n"
           "    30    30     d     1\n");
  load_crowd(u"crowd.txt");
  EXPECT_EQ(placements(), (std::vector<placement>{{30, 30, 3, 1}}));
}

TEST_F(Crowd, OnlyTheHeadingGivesNoCrowdAndAMissingFileStops) {
  put_file("crowd.txt", "     x     y   pic level\r\n");
  load_crowd(u"crowd.txt");
  EXPECT_TRUE(crowd_list->empty());
  EXPECT_EQ(fatal_message([] { load_crowd(u"stadium/none.txt"); }), "Cannot load:stadium/none.txt");
}

}  // namespace
