/*
 * Checks the byte streams that ReadFile, WriteFile and CreateBankStream return: integer byte
 * order, line reading and writing, seeking, copying, and what happens at the end, on failure and
 * on null. The tests place raw bytes in a file through TempFolder and read them back, or write
 * through a stream and compare the raw file bytes. A path with the prefix "littleendian::" gives
 * little-endian integers, and a plain path gives big-endian ones. Reads share one position per
 * stream, so the order of the calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/bank.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "temp_folder.h"

namespace {

using namespace std::string_literals;

// The same eight bytes are read twice, first as two shorts and then as two ints, so the shorts
// cover only the first four bytes.
struct IntCase {
  const char* label;
  std::string bytes;
  bool little;
  int shorts[2];
  int ints[2];
};

class StreamsTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(StreamsTest, IntegersFollowTheByteOrderOfThePath) {
  const IntCase cases[] = {
      {"big", "\x12\x34\x56\x78\xFF\xFF\xFF\xFE"s, false, {0x1234, 0x5678}, {0x12345678, -2}},
      {"little", "\x12\x34\x56\x78\xFE\xFF\xFF\xFF"s, true, {0x3412, 0x7856}, {0x78563412, -2}},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string path = folder.put("ints.bin", c.bytes);
    std::string open_as = c.little ? "littleendian::" + path : path;
    TStream in = ReadFile(open_as);
    ASSERT_TRUE(in);
    EXPECT_EQ(ReadShort(in), c.shorts[0]);
    EXPECT_EQ(ReadShort(in), c.shorts[1]);
    // The two shorts moved the position to 4. Without this rewind the first int would come from
    // bytes 4 to 7, and the second would lie past the end.
    SeekStream(in, 0);
    EXPECT_EQ(ReadInt(in), c.ints[0]);
    EXPECT_EQ(ReadInt(in), c.ints[1]);
    EXPECT_TRUE(Eof(in));
  }
}

TEST_F(StreamsTest, WrittenIntegersReadBackInBothOrders) {
  for (bool little : {false, true}) {
    std::string path = folder.file("w.bin");
    std::string open_as = little ? "littleendian::" + path : path;
    TStream out = WriteFile(open_as);
    ASSERT_TRUE(out);
    EXPECT_TRUE(WriteInt(out, 73));
    // 0xBEEF has its top bit set, so reading it back as 0xBEEF below also shows that ReadShort
    // does not sign-extend.
    EXPECT_TRUE(WriteShort(out, 0xBEEF));
    // The stream is closed before file_bytes opens the same path, so that buffered output cannot
    // be missing from the comparison.
    EXPECT_TRUE(CloseStream(out));
    // The s suffix keeps the embedded zero bytes. As a plain C string the big-endian text would
    // end before its first byte.
    EXPECT_EQ(file_bytes(path), little ? "\x49\0\0\0\xEF\xBE"s : "\0\0\0\x49\xBE\xEF"s);
    TStream in = ReadFile(open_as);
    EXPECT_EQ(ReadInt(in), 73);
    EXPECT_EQ(ReadShort(in), 0xBEEF);
  }
}

TEST_F(StreamsTest, IntegerCutByTheEndKeepsItsBytesInPlace) {
  // The settings reader relies on this: the present bytes of a big-endian
  // value are its most significant ones.
  std::string path = folder.put("cut.bin", "\0\0\0\x49\x01\x02"s);
  TStream in = ReadFile(path);
  EXPECT_EQ(ReadInt(in), 73);
  // Only 01 and 02 are left. They fill the top two bytes and the missing ones count as zero: 0x01
  // << 24 | 0x02 << 16 = 0x01020000.
  EXPECT_EQ(ReadInt(in), 0x01020000);
  EXPECT_EQ(ReadInt(in), 0);
  EXPECT_EQ(ReadByte(in), 0);
  EXPECT_EQ(ReadShort(in), 0);

  TStream little = ReadFile("littleendian::" + folder.put("cut_le.bin", "\x41"s));
  // In little-endian order the first byte is the lowest, so a lone 0x41 gives 0x0041.
  EXPECT_EQ(ReadShort(little), 0x41);
}

TEST_F(StreamsTest, ReadLineEndsAtLfNulOrTheEndAndDropsEveryCr) {
  struct Case {
    const char* label;
    std::string bytes;
    // Each list closes with an extra empty line: the read made when nothing is left, after which
    // Eof must hold.
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {"lf", "ab\ncd\n"s, {u"ab", u"cd", u""}},
      {"crlf", "ab\r\ncd\r\n"s, {u"ab", u"cd", u""}},
      {"cr inside", "a\rb\r\r\n"s, {u"ab", u""}},
      {"lone cr is no end", "ab\rcd"s, {u"abcd", u""}},
      {"nul", "ab\0cd"s, {u"ab", u"cd", u""}},
      {"no last lf", "ab\ncd"s, {u"ab", u"cd", u""}},
      {"empty lines", "\n\n"s, {u"", u"", u""}},
      {"latin-1", "\xE9\xFF\n"s, {u"\u00E9\u00FF", u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TStream in = ReadFile(folder.put("lines.txt", c.bytes));
    ASSERT_TRUE(in);
    for (const std::u16string& expected : c.lines) EXPECT_EQ(ReadLine(in), expected);
    EXPECT_TRUE(Eof(in));
  }
}

TEST_F(StreamsTest, ByteAndLineReadsShareOnePosition) {
  TStream in = ReadFile(folder.put("team.txt", "#header  007\r\nnext\r\n#x"s));
  EXPECT_EQ(ReadByte(in), '#');
  EXPECT_EQ(ReadLine(in), u"header  007");
  // One byte for '#', eleven for "header  007" and two for CR LF make 14, so the position counts
  // the dropped CR as well.
  EXPECT_EQ(StreamPos(in), 14);
  EXPECT_EQ(ReadLine(in), u"next");
  EXPECT_EQ(ReadByte(in), '#');
  EXPECT_EQ(ReadLine(in), u"x");
  EXPECT_TRUE(Eof(in));
  EXPECT_EQ(ReadByte(in), 0);
  EXPECT_EQ(ReadLine(in), u"");
  EXPECT_EQ(ReadInt(in), 0);
}

TEST_F(StreamsTest, WriteLineEndsWithCrLfAndWritesUnitsAbove255AsQuestionMarks) {
  std::string path = folder.file("out.txt");
  TStream out = WriteFile(path);
  EXPECT_TRUE(WriteLine(out, u"Caf\u00E9"));
  EXPECT_TRUE(WriteLine(out, u""));
  EXPECT_TRUE(WriteLine(out, u"\u0141x"));
  EXPECT_TRUE(CloseFile(out));
  // U+00E9 fits in one byte and is written as E9, while U+0141 is above 255 and becomes '?'. The
  // empty line still gets its CR LF.
  EXPECT_EQ(file_bytes(path), "Caf\xE9\r\n\r\n?x\r\n"s);
}

TEST_F(StreamsTest, SeekClampsToTheFile) {
  TStream in = ReadFile(folder.put("s.bin", "abc"));
  EXPECT_EQ(StreamSize(in), 3);
  // SeekStream returns the position it really reached: 10 is cut to the size, 3, and -4 is raised
  // to 0.
  EXPECT_EQ(SeekStream(in, 10), 3);
  EXPECT_TRUE(Eof(in));
  EXPECT_EQ(SeekStream(in, -4), 0);
  EXPECT_EQ(ReadByte(in), 'a');
}

TEST_F(StreamsTest, CopyStreamCopiesFromThePositionOnInSmallSteps) {
  std::string bytes(10000, '\0');
  // Steps of 7 modulo 256 repeat only after 256 bytes, so a chunk that is lost, doubled or swapped
  // changes the compared content.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
  TStream in = ReadFile(folder.put("big.bin", bytes));
  SeekStream(in, 3);
  TBank bank = CreateBank(0);
  TStream to = CreateBankStream(bank);
  // With a buffer of 7 bytes, the 9997 bytes after position 3 take 1428 full steps and a last one
  // of a single byte, so the short final step is covered too.
  EXPECT_TRUE(CopyStream(in, to, 7));
  ASSERT_EQ(BankSize(bank), 9997);
  EXPECT_EQ(std::string(bank->bytes.begin(), bank->bytes.end()), bytes.substr(3));
}

TEST_F(StreamsTest, ReadAllBytesTakesTheRest) {
  TStream in = ReadFile(folder.put("r.bin", "hello"));
  ReadByte(in);
  std::vector<std::uint8_t> rest = ReadAllBytes(in);
  EXPECT_EQ(std::string(rest.begin(), rest.end()), "ello");
  EXPECT_TRUE(ReadAllBytes(in).empty());
  EXPECT_TRUE(ReadAllBytes(nullptr).empty());
}

// A file that shrinks while it is open reads short of the size it had at
// open: the stream ends there and reports the failure, so that every loop
// reading to the end ends.
TEST_F(StreamsTest, AFileThatShrinksWhileOpenEndsTheStreamAndFails) {
  // 5000 + 1 + 5000 = 10001 bytes, the length that is restored at the end of each case.
  const std::string path = folder.put("shrinks.txt", std::string(5000, 'x') + "\n" + std::string(5000, 'y'));
  struct Case {
    const char* label;
    std::function<void(const TStream&)> read;
  };
  const Case cases[] = {
      {"bytes", [](const TStream& in) { ReadByte(in); }},
      {"lines", [](const TStream& in) { ReadLine(in); }},
      {"ints", [](const TStream& in) { ReadInt(in); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TStream in = ReadFile(path);
    ASSERT_TRUE(in);
    // The file is cut only after the stream is open, so the stream still goes by the old size when
    // the first read is made.
    std::filesystem::resize_file(path, 0);
    int reads = 0;
    // The cap turns an endless loop into a failed check. It is well above the 10001 reads that a
    // byte-by-byte pass over the whole file would take.
    while (!Eof(in) && reads < 100000) {
      c.read(in);
      ++reads;
    }
    EXPECT_TRUE(Eof(in));
    EXPECT_LT(reads, 100000) << "the reads never reached the end";
    EXPECT_TRUE(StreamFailed(in));
    // The next case and the final check need a file of full length again. The regrown part is
    // zeros instead of the letters, which is enough because only the length matters here.
    std::filesystem::resize_file(path, 10001);
  }
  // Reading to the end of a file that stays whole is no failure.
  TStream whole = ReadFile(path);
  while (!Eof(whole)) ReadLine(whole);
  EXPECT_FALSE(StreamFailed(whole));
  // A read made at the known end gives 0 and must not set the failure flag, unlike a read that
  // finds fewer bytes than the size promised.
  EXPECT_EQ(ReadInt(whole), 0);
  EXPECT_FALSE(StreamFailed(whole));
}

TEST_F(StreamsTest, NullStreamsReadNothingAndReportFailure) {
  // A default-constructed TStream is null. Reads on it give zero or empty values, Eof is true so
  // that loops end, and writing and closing return false.
  TStream none;
  EXPECT_EQ(ReadInt(none), 0);
  EXPECT_EQ(ReadLine(none), u"");
  EXPECT_TRUE(Eof(none));
  EXPECT_FALSE(WriteByte(none, 1));
  EXPECT_FALSE(CloseStream(none));
}

}  // namespace
