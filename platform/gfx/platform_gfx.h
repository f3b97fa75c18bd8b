#pragma once
// Display, drawing, images, input and audio: the calls both backends provide.
#include "platform/gfx/audio.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/image.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "platform/gfx/pixmap.h"
