#pragma once
// The debug memory overlay: a line with the label, the allocated memory and its
// change since the last line.
#include <string>

int memory(const std::u16string& label);
