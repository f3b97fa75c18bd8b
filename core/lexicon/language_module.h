#pragma once
// The language module: the dictionary and the key names.

// Makes the key-name table with every slot empty; later calls return at once.
void init_language_module();
