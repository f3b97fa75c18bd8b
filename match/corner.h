#pragma once
// A corner at the end (-1 or +1): placed, walked to and taken. Esc sets
// quit_match and returns at once.

int corner(int end);
