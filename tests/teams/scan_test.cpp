// The header scan over a team file: the file is walked as the team reader
// walks it, every team number once, the untrimmed name and the division come
// from fixed columns, and a file that cannot be read stops the program.
#include <gtest/gtest.h>

#include "teams/team_header_scan.h"
#include "teams_fixture.h"

namespace teams_test {
namespace {

class HeaderScan : public ScreenFixture {};

TEST_F(HeaderScan, ReadsNumberNameAndDivisionOfEveryBlock) {
  write_team_file("tst", std::vector<team_row>{{7, "Zeta  ", 3}, {12, "alpha", 0}, {345, "Mid", 1}});
  const std::vector<team_header> h = scan_team_headers(u"tst");
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].number, 7);
  EXPECT_EQ(h[0].name, u"Zeta  ") << "trailing blanks stay";
  EXPECT_EQ(h[0].division, 3);
  EXPECT_EQ(h[1].number, 12);
  EXPECT_EQ(h[1].division, 0);
  EXPECT_EQ(h[2].number, 345);
}

struct odd_file {
  const char* what;
  std::string text;
  std::vector<int> divisions;
  std::vector<std::u16string> names;
};

// The lines of a block of which only the first few are given: the fixed
// lines a reader takes whatever they hold, and the empty line that ends its
// squad, so that the next header starts a block of its own.
std::string short_block(const std::string& first_lines) { return first_lines + std::string(21, '\n'); }

TEST_F(HeaderScan, FieldsAreReadAsTheColumnsFall) {
  const std::vector<odd_file> cases = {
      {"two blocks of one number list once, as the reader reads the later one",
       short_block("#TEAM     1\r\nC\r\nName     :A\r\nT\r\nDivision :1\r\n") +
           "#TEAM     1\r\nC\r\nName     :Again\r\nT\r\nDivision :2\r\n",
       {2}, {u"Again"}},
      {"two columns of division, as the team reader takes them, blanks before the digits",
       short_block("#TEAM     1\r\nC\r\nName     :A\r\nT\r\nDivision :12\r\n") +
           short_block("#TEAM     2\r\nC\r\nName     :B\r\nT\r\nDivision : 4x\r\n") +
           "#TEAM     3\r\nC\r\nName     :C\r\nT\r\nDivision :1234\r\n",
       {12, 4, 12}, {u"A", u"B", u"C"}},
      {"a negative division and one without digits",
       short_block("#TEAM     1\r\nC\r\nName     :A\r\nT\r\nDivision :-1\r\n") +
           "#TEAM     2\r\nC\r\nName     :B\r\nT\r\nDivision :x\r\n",
       {-1, 0}, {u"A", u"B"}},
      {"short lines give what they hold", "#\r\nC\r\nName\r\n", {0}, {u""}},
      {"LF endings and text before the first block", "free text\n#TEAM     9\nC\nName     :Lf\nT\nDivision :2\n",
       {2}, {u"Lf"}},
  };
  for (const odd_file& c : cases) {
    write_team_file("tst", c.text);
    const std::vector<team_header> h = scan_team_headers(u"tst");
    ASSERT_EQ(h.size(), c.divisions.size()) << c.what;
    for (std::size_t i = 0; i < h.size(); ++i) {
      EXPECT_EQ(h[i].division, c.divisions[i]) << c.what << " block " << i;
      EXPECT_EQ(h[i].name, c.names[i]) << c.what << " block " << i;
    }
  }
}

// A '#' in a team's text is no team of its own: the lists leave it out, and
// the team that holds it is listed, for the reader to refuse with a message.
// A header that a squad cut short takes in is listed when its team loads.
TEST_F(HeaderScan, EveryTeamTheReaderTakesIsListedOnceAndNoMore) {
  std::string with_hash = team_block(team_row{1, "Alpha", 1});
  with_hash.replace(with_hash.find("Surname       ITA"), 9, "Sur#name ");
  std::string cut = team_block(team_row{2, "Cut", 1});
  cut.resize(cut.size() - 4);  // no empty lines after its squad
  write_team_file("tst", with_hash + team_block(team_row{3, "Gamma", 2}) + cut + team_block(team_row{4, "Delta", 1}));
  const std::vector<team_header> h = scan_team_headers(u"tst");
  ASSERT_EQ(h.size(), 4u);
  std::vector<int> numbers;
  for (const team_header& team : h) numbers.push_back(team.number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(h[3].name, u"Delta");
  // A '#' at the end of a block: still no team.
  write_team_file("tst", "#TEAM     1\r\nCountry  :ITA\r\nName     :A\r\nTactics  :0\r\nDivision :1\r\nend#\r\n");
  EXPECT_EQ(scan_team_headers(u"tst").size(), 1u);
}

TEST_F(HeaderScan, TeamNumberComesFromColumnsElevenToThirteen) {
  write_team_file("tst",
                  short_block("#TEAM      42\r\nC\r\nN\r\nT\r\nD\r\n") + "#TEAM     1234\r\nC\r\nN\r\nT\r\nD\r\n");
  const std::vector<team_header> h = scan_team_headers(u"tst");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].number, 42);
  EXPECT_EQ(h[1].number, 123);
}

TEST_F(HeaderScan, AnUnreadableFileOrABadCodeIsFatal) {
  write_team_file("tst", std::vector<team_row>{{1, "A", 1}});
  for (const std::u16string code : {u"zzz", u"TST", u"../tst", u"ts", u"t/t"}) {
    try {
      scan_team_headers(code);
      ADD_FAILURE() << "no error for " << platform::to_latin1(code);
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Invalid team file!");
    }
  }
}

TEST_F(HeaderScan, AFileWithoutBlocksHasNoTeams) {
  write_team_file("tst", "no blocks here\r\n");
  EXPECT_TRUE(scan_team_headers(u"tst").empty());
}

}  // namespace
}  // namespace teams_test
