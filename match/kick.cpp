#include "match/kick.h"

// Stand-in until it is built: no kick is taken.
int ball_passkick(int /*side*/) { return 0; }
