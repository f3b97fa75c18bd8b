/*
 * Peeks and pokes get their address from bytes_at, which throws through RuntimeError before a byte
 * outside the bank is touched, and handle values byte by byte, so the host's byte order plays no
 * part. A stream shares ownership of its bank and keeps just a position of its own. Addresses are
 * taken afresh on each call, because a resize may move the bytes.
 */
#include "platform/core/bank.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "platform/core/errors.h"

namespace {

std::uint8_t* bytes_at(const TBank& bank, int offset, int count, const char* operation) {
  // Comparing with size - count avoids overflow in offset + count; the count test before it keeps
  // that difference from going negative. With 10 bytes and count 4, offset 6 passes and 7 throws.
  if (!bank || offset < 0 || count > BankSize(bank) || offset > BankSize(bank) - count) {
    RuntimeError(std::string(operation) + ": offset " + std::to_string(offset) + " outside the bank of " +
                 std::to_string(BankSize(bank)) + " bytes");
  }
  return bank->bytes.data() + offset;
}

class BankStream : public Stream {
 public:
  explicit BankStream(TBank bank) : bank_(std::move(bank)) {}

  int read(void* buffer, int count) override {
    // Negative once the bank has shrunk below the position; the read then gives 0.
    int left = size() - pos_;
    if (count <= 0 || left <= 0) return 0;
    int n = std::min(count, left);
    std::memcpy(buffer, bank_->bytes.data() + pos_, std::size_t(n));
    pos_ += n;
    return n;
  }

  int write(const void* buffer, int count) override {
    if (count <= 0) return 0;
    // Keeps pos_ + n within int; a write cut short here sets failed.
    int n = std::min(count, INT_MAX - pos_);
    // After a shrink below the position, this also fills the gap with zeros.
    if (pos_ + n > size()) bank_->bytes.resize(std::size_t(pos_ + n));
    std::memcpy(bank_->bytes.data() + pos_, buffer, std::size_t(n));
    pos_ += n;
    if (n < count) failed = true;
    return n;
  }

  int size() override { return BankSize(bank_); }
  int pos() override { return pos_; }

  int seek(int position) override {
    pos_ = std::clamp(position, 0, size());
    return pos_;
  }

 private:
  TBank bank_;
  int pos_ = 0;
};

}  // namespace

TBank CreateBank(int size) {
  auto bank = std::make_shared<Bank>();
  bank->bytes.resize(std::size_t(std::max(size, 0)));
  return bank;
}

int BankSize(const TBank& bank) {
  if (!bank) return 0;
  return bank->bytes.size() > std::size_t(INT_MAX) ? INT_MAX : int(bank->bytes.size());
}

void ResizeBank(const TBank& bank, int size) {
  if (bank) bank->bytes.resize(std::size_t(std::max(size, 0)));
}

int PeekByte(const TBank& bank, int offset) { return *bytes_at(bank, offset, 1, "PeekByte"); }

void PokeByte(const TBank& bank, int offset, int value) {
  *bytes_at(bank, offset, 1, "PokeByte") = std::uint8_t(value);
}

int PeekShort(const TBank& bank, int offset) {
  const std::uint8_t* p = bytes_at(bank, offset, 2, "PeekShort");
  return p[0] | (p[1] << 8);
}

void PokeShort(const TBank& bank, int offset, int value) {
  std::uint8_t* p = bytes_at(bank, offset, 2, "PokeShort");
  // Only the low 16 bits are kept: -2 is stored as FE FF and reads back as 65534.
  p[0] = std::uint8_t(value);
  p[1] = std::uint8_t(value >> 8);
}

int PeekInt(const TBank& bank, int offset) {
  const std::uint8_t* p = bytes_at(bank, offset, 4, "PeekInt");
  std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                    (std::uint32_t(p[3]) << 24);
  return static_cast<std::int32_t>(v);
}

void PokeInt(const TBank& bank, int offset, int value) {
  std::uint8_t* p = bytes_at(bank, offset, 4, "PokeInt");
  auto v = std::uint32_t(value);
  for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

TStream CreateBankStream(const TBank& bank) {
  if (!bank) return nullptr;
  return std::make_shared<BankStream>(bank);
}
