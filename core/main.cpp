// The program: the game on the real SDL backend.
#include "core/startup.h"
#include "platform/core/errors.h"
#include "platform/platform_main.h"

int main(int argc, char** argv) {
  return platform::run_program(argc, argv, start_game);
}
