#include "platform/core/memory.h"

int GCMemAlloced() { return 0; }

void GCCollect() {}
