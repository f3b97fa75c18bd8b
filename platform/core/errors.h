#pragma once
// Fatal stops and the end of the program. Both unwind as exceptions so that
// the program's main (and a test) decides what to do with them: the real
// program shows the message and exits, a test asserts it.
#include <stdexcept>
#include <string>

struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ProgramEnd {
  int status = 0;
};

[[noreturn]] void RuntimeError(const std::string& message);
[[noreturn]] void RuntimeError(const std::u16string& message);
[[noreturn]] void End();
