#include "match/computer.h"

// Stand-in until it is built: the side asks for nothing.
int computer(int /*side*/) { return 0; }
