#pragma once
// Memory banks: plain byte buffers, and streams over them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/stream.h"

struct Bank {
  std::vector<std::uint8_t> bytes;
};
using TBank = std::shared_ptr<Bank>;

TBank CreateBank(int size = 0);  // zero-filled; a negative size gives an empty bank
int BankSize(const TBank& bank);
// Keeps the bytes that still fit; new bytes are zero.
void ResizeBank(const TBank& bank, int size);

// An offset outside the bank (for the 16-bit and 32-bit forms: any of their
// bytes outside it) is a fault of the caller and stops the program.
int PeekByte(const TBank& bank, int offset);
void PokeByte(const TBank& bank, int offset, int value);
// 16-bit and 32-bit values are stored low byte first on every machine.
int PeekShort(const TBank& bank, int offset);  // 0..65535
void PokeShort(const TBank& bank, int offset, int value);
int PeekInt(const TBank& bank, int offset);
void PokeInt(const TBank& bank, int offset, int value);

// Positions of the stream are offsets into the bank; writing past the bank's
// end grows it. Reads and writes see the bank's current size, so the bank may
// also be resized while the stream is open.
TStream CreateBankStream(const TBank& bank);
