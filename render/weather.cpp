#include "render/weather.h"

// Stand-in until it is built: the sky stays clear.
void draw_weather() {}
