// A libFuzzer program for one harness, chosen by name when it is built.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_readers.h"

namespace {

fuzz_harness chosen() {
  for (const fuzz_target& target : fuzz_targets()) {
    if (std::strcmp(target.name, ZS_FUZZ_TARGET) == 0) return target.harness;
  }
  std::fprintf(stderr, "no harness %s\n", ZS_FUZZ_TARGET);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz_harness harness = chosen();
  // A finding of the harness's own checks is a crash to the fuzzer, so that
  // it keeps the input.
  if (harness(data, size) != 0) {
    std::fprintf(stderr, "%s: the harness's check failed\n", ZS_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}
