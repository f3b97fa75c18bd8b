#pragma once
// Rain, snow and fog over the match frame; wind draws nothing here.

void draw_weather();
