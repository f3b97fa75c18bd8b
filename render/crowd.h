#pragma once
// The crowd placement file: one crowd sprite per line appended to crowd_list.
#include <string>

int load_crowd(const std::u16string& path);
