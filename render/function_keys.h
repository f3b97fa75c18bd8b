#pragma once
// The in-match function keys, once per tick: pause, highlight, volume,
// commentary, chants and automatic replay.

int read_function_keys();
