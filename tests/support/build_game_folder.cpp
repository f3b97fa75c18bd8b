/*
 * Finds the game folder from the running program's own path: /b/tests/soak gives /b/game.
 */
#include "support/build_game_folder.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

bool enter_build_game_folder() {
  char exe[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return false;
  // readlink writes no terminator, so the string is built from the returned length.
  const std::filesystem::path game =
      std::filesystem::path(std::string(exe, static_cast<std::size_t>(n))).parent_path().parent_path() / "game";
  std::error_code error;
  std::filesystem::current_path(game, error);
  return !error;
}
