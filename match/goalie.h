#pragma once
// A keeper of side k holding a caught ball until his side plays it out or he
// puts it down. Esc sets quit_match and returns at once.

int goalie(int k);
