#pragma once
// The debug memory overlay: a line with the label, the memory the program
// holds (GCMemAlloced) and its change since the last line, so that successive
// lines show where memory grows. Presents the frame before and after, so the
// line is on the screen at once; each call writes 12 px below the one before,
// the first (memline 0) at y = 10.
#include <string>

int memory(const std::u16string& label);
