#pragma once
// The data module: team files, the chosen-team list, the settings file, team
// strength, the flags table and substitute placement. Its arrays are declared
// with their mechanisms (skills.h, strength.h, flags.h, team_list.h).

// Makes sure the shared types' module is up, then creates the module's arrays
// empty and leaves no chosen-team list; later calls return at once.
void init_data_module();
