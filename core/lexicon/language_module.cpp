/*
 * Empties the key-name table once; later calls keep its records.
 */
#include "core/lexicon/language_module.h"

#include "core/lexicon/keycodes.h"

void init_language_module() {
  static bool done = false;
  if (done) return;
  done = true;
  keycode = {};
}
