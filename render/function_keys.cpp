#include "render/function_keys.h"

// Stand-in until it is built: no key acts.
int read_function_keys() { return 0; }
