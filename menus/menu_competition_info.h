#pragma once
// Menu 55, the design of the running competition as the design screen laid
// it out, read-only and greyed; Back returns to the competition statistics
// menu (53).
void menu_competition_info();
