#pragma once
// Everything of the platform that needs no display.
#include "platform/core/bank.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/list.h"
#include "platform/core/mathdeg.h"
#include "platform/core/memory.h"
#include "platform/core/random.h"
#include "platform/core/stream.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"
