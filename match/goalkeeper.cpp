#include "match/goalkeeper.h"

// Stand-in until it is built: the keepers stay where they are.
void goalkeeper_position() {}
