#pragma once
// Rain, snow and fog over the match frame, under every indicator and board;
// wind draws nothing here. Everything moves with the ring index alone, so a
// replayed frame shows the weather of the live one.
//
// Rain and snow scatter their drops over tiles of 256 x 512 that cover the
// whole pitch image and scroll with it. The drop positions come from a
// generator of their own, seeded with 1 in every frame: the pattern is the
// same in every frame, costs nothing to keep, and leaves the match's shared
// generator alone.

void draw_weather();
// The rain cell a drop shows at this phase of its cycle (0 .. 511): none (-1)
// for the first 30 %, then cells 0, 1 and 2, and cell 3 for the last tenth.
int rain_cell(int phase);
