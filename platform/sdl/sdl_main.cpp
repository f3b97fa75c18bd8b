// The program's entry on the real backend.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/core/errors.h"
#include "platform/gfx/display.h"
#include "platform/platform_main.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Makes relative file names start from the program's own folder. If SDL cannot tell the folder, or
// the change fails, the current one stays in use.
void go_to_program_folder() {
  char* base = SDL_GetBasePath();
  if (!base) return;
  if (chdir(base) != 0) std::fprintf(stderr, "cannot change to the program's folder %s\n", base);
  SDL_free(base);
}

void report(const char* message) {
  // Printed first, so the message is not lost if no box can be shown.
  std::fprintf(stderr, "%s\n", message);
  // Out of full screen first, so that the box can be seen.
  EndGraphics();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, platform::sdl::title().c_str(), message, nullptr);
}

}  // namespace

namespace platform {

int run_program(int argc, char** argv, void (*game)(), const char* title) {
  if (title) {
    sdl::set_title(title);
  } else if (argc > 0 && argv[0]) {
    std::string name = argv[0];
    std::size_t slash = name.rfind('/');
    // Without a given title, "/opt/bin/demo" becomes "demo"; a name with no slash is used whole.
    sdl::set_title(slash == std::string::npos ? name : name.substr(slash + 1));
  }
  go_to_program_folder();
  int status = 0;
  try {
    sdl::start();
    game();
  } catch (const ProgramEnd& end) {
    // ProgramEnd is an ordinary finish that carries its own exit status, so nothing is reported.
    status = end.status;
  } catch (const FatalError& error) {
    report(error.what());
    status = 1;
  } catch (const std::exception& error) {
    report(error.what());
    status = 1;
  }
  // Reached after a normal return and after each caught exception. The display closes before
  // shut_down, because its SDL objects must be destroyed before SDL_Quit.
  EndGraphics();
  sdl::shut_down();
  return status;
}

}  // namespace platform
