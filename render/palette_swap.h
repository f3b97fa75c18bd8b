#pragma once
// The pitch palette files and the swap of a PNG's palette held in a bank.
#include <string>

#include "platform/core/bank.h"
#include "platform/core/stream.h"

int swap_png_palette(const TStream& stream, const TBank& bank, const std::u16string& path);
