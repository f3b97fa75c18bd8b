#pragma once
// One whole match, from its set-up to its tear-down, on the open display: the
// top-level loop runs it at menu number 0. The result stays in stats, the
// scorer list and the players.
int match();
