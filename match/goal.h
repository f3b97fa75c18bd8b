#pragma once
// The goal sequence at the end (-1 or +1): the net, the celebration, the
// automatic replay, the highlight clip and the walk back. Esc sets quit_match
// and returns at once.

int goal(int end);
