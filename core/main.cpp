// The program: the game on the real SDL backend, in a window named after it.
#include "core/startup.h"
#include "platform/core/errors.h"
#include "platform/platform_main.h"

namespace {
constexpr char game_title[] = "Zarvo Zuzize";
}

int main(int argc, char** argv) {
  return platform::run_program(argc, argv, start_game, game_title);
}
