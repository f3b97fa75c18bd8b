#pragma once
// What the parts of the test backend share.
namespace headless::detail {

void reset_input();
void reset_display();
// The next Flip has happened: the next input read moves the script on.
void frame_passed();

}  // namespace headless::detail
