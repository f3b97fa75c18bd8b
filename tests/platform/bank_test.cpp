/*
 * Checks a resizable byte buffer and the stream laid over it. Bank and stream work on the same
 * bytes, so several checks write through one and look through the other. Each test creates its own
 * banks and depends on no other test.
 */
#include <gtest/gtest.h>

#include "platform/core/bank.h"
#include "platform/core/errors.h"
#include "platform/core/stream_io.h"

namespace {

TEST(Bank, StreamPositionsAreBankOffsetsAndWritingPastTheEndGrowsIt) {
  TBank bank = CreateBank(0);
  TStream stream = CreateBankStream(bank);
  ASSERT_TRUE(stream);
  EXPECT_TRUE(Eof(stream));
  WriteInt(stream, 0x89504E47);
  WriteLine(stream, u"IHDR");
  // Four bytes of the integer, four letters and two bytes of line end make ten. The next checks
  // show that this stream writes the high byte first, unlike PokeInt.
  EXPECT_EQ(BankSize(bank), 10);
  EXPECT_EQ(StreamPos(stream), 10);
  EXPECT_EQ(PeekByte(bank, 0), 0x89);
  EXPECT_EQ(PeekByte(bank, 4), 'I');

  SeekStream(stream, 2);
  WriteShort(stream, 0x4142);  // overwrites inside the bank
  EXPECT_EQ(BankSize(bank), 10);
  EXPECT_EQ(PeekByte(bank, 2), 0x41);
  EXPECT_EQ(PeekByte(bank, 3), 0x42);

  // Four bytes from offset 9 fill 9 to 12: one is overwritten and three are added.
  SeekStream(stream, 9);
  WriteInt(stream, -1);  // straddles the end
  EXPECT_EQ(BankSize(bank), 13);
  EXPECT_EQ(PeekByte(bank, 12), 0xFF);

  PokeByte(bank, 5, 'Z');
  SeekStream(stream, 4);
  EXPECT_EQ(ReadByte(stream), 'I');
  EXPECT_EQ(ReadByte(stream), 'Z');
  EXPECT_FALSE(StreamFailed(stream));
}

TEST(Bank, StreamSeesResizesOfItsBank) {
  TBank bank = CreateBank(4);
  TStream stream = CreateBankStream(bank);
  SeekStream(stream, 4);
  ResizeBank(bank, 2);
  // The read past the end gives 0 and leaves the position at 4, which is why the write below makes
  // the size 5.
  EXPECT_EQ(ReadByte(stream), 0);
  EXPECT_EQ(StreamSize(stream), 2);
  WriteByte(stream, 7);  // past the shrunken end: the gap is zero-filled
  EXPECT_EQ(BankSize(bank), 5);
  EXPECT_EQ(PeekByte(bank, 4), 7);
  EXPECT_EQ(PeekByte(bank, 2), 0);
}

TEST(Bank, WideValuesAreLowByteFirst) {
  TBank bank = CreateBank(8);
  PokeShort(bank, 0, 0x1234);
  PokeInt(bank, 2, -2);
  EXPECT_EQ(PeekByte(bank, 0), 0x34);
  EXPECT_EQ(PeekByte(bank, 1), 0x12);
  EXPECT_EQ(PeekShort(bank, 0), 0x1234);
  EXPECT_EQ(PeekInt(bank, 2), -2);
  // -2 is stored as FE FF FF FF; a short comes back unsigned, so its first half is 0xFFFE.
  EXPECT_EQ(PeekShort(bank, 2), 0xFFFE);
  PokeShort(bank, 6, -1);
  EXPECT_EQ(PeekShort(bank, 6), 0xFFFF);
}

TEST(Bank, ResizeKeepsTheBytesThatFit) {
  TBank bank = CreateBank(2);
  EXPECT_EQ(PeekByte(bank, 1), 0);
  PokeByte(bank, 1, 300);
  ResizeBank(bank, 5);
  EXPECT_EQ(PeekByte(bank, 1), 300 & 0xFF);
  EXPECT_EQ(PeekByte(bank, 4), 0);
  EXPECT_EQ(BankSize(CreateBank(-3)), 0);
}

TEST(Bank, AccessOutsideTheBankStops) {
  TBank bank = CreateBank(4);
  EXPECT_THROW(PeekByte(bank, 4), FatalError);
  EXPECT_THROW(PeekByte(bank, -1), FatalError);
  // An access must fit as a whole: four bytes from offset 1 would need offset 4, one past the end.
  EXPECT_THROW(PokeInt(bank, 1, 0), FatalError);
  EXPECT_THROW(PeekShort(bank, 3), FatalError);
  EXPECT_NO_THROW(PeekInt(bank, 0));
}

}  // namespace
