#pragma once
// The program's entry: the backend changes to the program's folder, runs the
// game, turns a fatal error into its message (standard error and a message
// box) with exit status 1, and an End into its status. The window and the
// message box carry the title; without one, the program's file name.
namespace platform {
int run_program(int argc, char** argv, void (*game)(), const char* title = nullptr);
}
