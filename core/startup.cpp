#include "core/startup.h"

void start_game() {}
