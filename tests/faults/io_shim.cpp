#include "io_shim.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

extern "C" {
std::size_t __real_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* file);
std::size_t __real_fwrite(const void* buffer, std::size_t size, std::size_t count, std::FILE* file);
int __real_fflush(std::FILE* file);
int __real_fsync(int fd);
int __real_fclose(std::FILE* file);
int __real_rename(const char* from, const char* to);
}

namespace io_shim {

namespace {

// A reader that ends tries a dead device a few times at most; fixed-size
// readers may read what they need piece by piece, but none so many times.
constexpr int spin_limit = 1000000;

struct state {
  bool counting = false;
  call kind = call::read;
  int failing_call = 0;  // 0: none
  bool reached = false;
  int dead_reads = 0;
  std::array<int, std::size(every_call)> counts{};
} shim;

// Counts the call; true when it is to fail.
bool fails(call kind) {
  if (!shim.counting) return false;
  const int n = ++shim.counts[std::size_t(kind)];
  if (shim.failing_call == 0 || kind != shim.kind) return false;
  if (n == shim.failing_call) shim.reached = true;
  return kind == call::read ? n >= shim.failing_call : n == shim.failing_call;
}

}  // namespace

const char* name(call kind) {
  static constexpr const char* names[] = {"read", "write", "flush", "fsync", "close", "rename"};
  return names[std::size_t(kind)];
}

void fail(call kind, int n) {
  shim = {};
  shim.counting = true;
  shim.kind = kind;
  shim.failing_call = n;
}

void count_only() { fail(call::read, 0); }

void off() { shim = {}; }

int calls(call kind) { return shim.counts[std::size_t(kind)]; }

bool failed() { return shim.reached; }

}  // namespace io_shim

using io_shim::call;
using io_shim::fails;

extern "C" {

std::size_t __wrap_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* file) {
  if (!fails(call::read)) return __real_fread(buffer, size, count, file);
  if (++io_shim::shim.dead_reads > io_shim::spin_limit) {
    io_shim::off();
    throw io_shim::spinning();
  }
  errno = EIO;
  return 0;
}

std::size_t __wrap_fwrite(const void* buffer, std::size_t size, std::size_t count, std::FILE* file) {
  if (!fails(call::write)) return __real_fwrite(buffer, size, count, file);
  // A full disk takes part of the data.
  const std::size_t taken = count / 2;
  if (taken > 0) __real_fwrite(buffer, size, taken, file);
  errno = ENOSPC;
  return taken;
}

int __wrap_fflush(std::FILE* file) {
  if (!fails(call::flush)) return __real_fflush(file);
  errno = ENOSPC;
  return EOF;
}

int __wrap_fsync(int fd) {
  if (!fails(call::sync)) return __real_fsync(fd);
  errno = EIO;
  return -1;
}

// The file is closed all the same, as the C library does when the last
// flush of a close fails.
int __wrap_fclose(std::FILE* file) {
  const int result = __real_fclose(file);
  if (!fails(call::close)) return result;
  errno = EIO;
  return EOF;
}

int __wrap_rename(const char* from, const char* to) {
  if (!fails(call::rename)) return __real_rename(from, to);
  errno = EIO;
  return -1;
}

}  // extern "C"
