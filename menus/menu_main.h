#pragma once
// Menu 1, the main menu: the options, a friendly, a new competition, team
// editing and, while a competition exists, the way back into it (restarting
// it first once it is finished).
void menu_main();
