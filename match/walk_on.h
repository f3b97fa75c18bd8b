#pragma once
// The stages of a match around open play: the walk-on in two rows under the
// line-up board, the walk to the kick-off layout and the whistle before the
// first kick-off; after open play the final scene until a fire button, Esc or
// ten seconds (H shows the highlights), then the crowd stops and the match
// images are released.

// From the start of play to the whistle of the first kick-off.
void walk_on_and_line_up();
// From the end of open play to the return of match.
void end_of_match();
