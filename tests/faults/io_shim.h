#pragma once
// A shim under the game's file code (the test program is linked with the
// linker's --wrap for these C library calls): it counts the calls of each
// kind and makes a chosen one fail as a full or dying disk would, so that a
// test can fail the n-th write, flush, fsync, close or rename of a save, or
// the n-th read of a reader, for every n.
#include <stdexcept>

namespace io_shim {

enum class call { read, write, flush, sync, close, rename };
inline constexpr call every_call[] = {call::read, call::write, call::flush, call::sync, call::close, call::rename};
const char* name(call kind);

// From now on the n-th call of the kind (counting from 1) fails; a failed
// read leaves the device dead, so every read after it fails too.
void fail(call kind, int n);
// Counts from now on, failing nothing.
void count_only();
// Stops failing and counting.
void off();
// Calls of the kind since fail or count_only.
int calls(call kind);
// Whether the chosen call was reached.
bool failed();

// Thrown by a read on a dead device that has been tried so often that the
// reader can only be looping on it.
struct spinning : std::runtime_error {
  spinning() : std::runtime_error("a reader goes on reading a failed file") {}
};

// While it lives, the shim fails the n-th call of the kind; off afterwards.
class failing {
 public:
  failing(call kind, int n) { fail(kind, n); }
  ~failing() { off(); }
  failing(const failing&) = delete;
  failing& operator=(const failing&) = delete;
};

}  // namespace io_shim
