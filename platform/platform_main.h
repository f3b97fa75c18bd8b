#pragma once
// The program's entry: the backend changes to the program's folder, runs the
// game, turns a fatal error into its message (standard error and a message
// box) with exit status 1, and an End into its status.
namespace platform {
int run_program(int argc, char** argv, void (*game)());
}
