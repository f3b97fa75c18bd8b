/*
 * Checks the text helpers (trimming, cutting, searching, case, number conversion and character
 * encodings) and the two exceptions that end a program. Most tests compare a call with a literal
 * result. Positions in Mid and Instr count from 1, and Instr returns 0 when nothing is found.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace {

TEST(Text, TrimRemovesControlUnitsAndBlanksOnly) {
  EXPECT_EQ(Trim(u" \t\r\n\x01 ab c \x00 "), u"ab c");
  // Built by count, so the string really holds three NUL units, and trimming leaves nothing.
  EXPECT_EQ(Trim(std::u16string(3, u'\0')), u"");
  EXPECT_EQ(Trim(u"\u00A0x\u00A0"), u"\u00A0x\u00A0");
}

TEST(Text, PiecesByPosition) {
  struct Case {
    std::u16string text;
    int start, count;
    std::u16string mid;
  };
  // A count of -1 means up to the end. A start below 1 still uses up the count: start 0 with count
  // 2 covers positions 0 and 1, of which only 1 exists, giving "a".
  const Case cases[] = {
      {u"abcdef", 1, 3, u"abc"}, {u"abcdef", 4, 10, u"def"}, {u"abcdef", 6, 1, u"f"},
      {u"abcdef", 7, 1, u""},    {u"abcdef", 99, -1, u""},   {u"abcdef", 3, -1, u"cdef"},
      {u"abcdef", 0, 2, u"a"},   {u"abcdef", -1, 2, u""},    {u"abcdef", 2, 0, u""},
      {u"", 1, 1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "," << c.count);
    EXPECT_EQ(Mid(c.text, c.start, c.count), c.mid);
  }
  EXPECT_EQ(Left(u"abc", 2), u"ab");
  EXPECT_EQ(Left(u"abc", 5), u"abc");
  EXPECT_EQ(Left(u"abc", -1), u"");
  EXPECT_EQ(Right(u"abc", 2), u"bc");
  EXPECT_EQ(Right(u"abc", 9), u"abc");
  EXPECT_EQ(Right(u"abc", 0), u"");
}

TEST(Text, ReplaceAndInstr) {
  EXPECT_EQ(Replace(u"a-b-c", u"-", u"--"), u"a--b--c");
  // Matches do not overlap, so "aaaa" holds two. An empty search text leaves the string as it is.
  EXPECT_EQ(Replace(u"aaaa", u"aa", u"b"), u"bb");
  EXPECT_EQ(Replace(u"abc", u"", u"x"), u"abc");
  EXPECT_EQ(Replace(u"34 139 34", u" ", u"-"), u"34-139-34");
  EXPECT_EQ(Instr(u"34-139-34", u"-"), 3);
  // The search starts at position 4, but the result still counts from the start of the string.
  EXPECT_EQ(Instr(u"34-139-34", u"-", 4), 7);
  EXPECT_EQ(Instr(u"abc", u"x"), 0);
  EXPECT_EQ(Instr(u"abc", u"c", 9), 0);
}

TEST(Text, CaseChangesAsciiLettersOnly) {
  // The characters ` { @ [ sit directly beside the letter ranges in ASCII, so a range check that
  // is off by one would change them.
  EXPECT_EQ(Upper(u"az AZ \u00E9\u00FF{`@["), u"AZ AZ \u00E9\u00FF{`@[");
  EXPECT_EQ(Lower(u"AZ az \u00C9\u00DE@["), u"az az \u00C9\u00DE@[");
}

TEST(Text, LenientInteger) {
  struct Case {
    std::u16string text;
    int value;
  };
  // Leading blanks are skipped, one sign is accepted, and digits are read up to the first other
  // character. The sign must touch the digits, so " - 5" is 0. Values beyond the int range stop at
  // INT_MAX or INT_MIN.
  const Case cases[] = {
      {u"42", 42},          {u"  7", 7},           {u"\t-13x", -13},      {u"+5", 5},
      {u"12 34", 12},       {u"", 0},              {u"abc", 0},           {u"-", 0},
      {u" - 5", 0},         {u"007", 7},           {u"2147483647", INT_MAX}, {u"2147483648", INT_MAX},
      {u"-2147483648", INT_MIN}, {u"-99999999999999999999", INT_MIN}, {u"3.9", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::to_utf8(c.text));
    EXPECT_EQ(ToInt(c.text), c.value);
  }
}

TEST(Text, Formatting) {
  EXPECT_EQ(Str(0), u"0");
  EXPECT_EQ(Str(-45), u"-45");
  EXPECT_EQ(Str(INT_MIN), u"-2147483648");
  // The 17 counts significant digits, not decimals: three before the point leave 14 after it.
  EXPECT_EQ(platform::format_real(512, 17), u"512.00000000000000");
  EXPECT_EQ(platform::format_real(0, 17), u"0.0000000000000000");
}

TEST(Text, ConversionsAtTheEdges) {
  EXPECT_EQ(platform::from_latin1("a\xE9\xFF"), u"a\u00E9\u00FF");
  EXPECT_EQ(platform::to_latin1(u"a\u00E9\u20AC"), "a\xE9?");
  EXPECT_EQ(platform::to_utf8(u"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(platform::from_utf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), u"a\u00E9\u20AC\U0001F600");
  EXPECT_EQ(platform::from_utf8("\xC3"), u"\uFFFD");
  EXPECT_EQ(platform::from_utf8("\xC0\x80x"), u"\uFFFDx");  // overlong
  // A surrogate without its partner has no UTF-8 form and is written as U+FFFD, the bytes EF BF
  // BD.
  EXPECT_EQ(platform::to_utf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Errors, RuntimeErrorCarriesItsMessageAsUtf8AndEndItsStatus) {
  try {
    RuntimeError(u"File not found: images/caf\u00E9.png");
    // Reached only if RuntimeError returns, which callers rely on it never doing.
    FAIL();
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "File not found: images/caf\xC3\xA9.png");
  }
  EXPECT_THROW(RuntimeError(std::string("element not found!")), FatalError);
  try {
    End();
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

}  // namespace
