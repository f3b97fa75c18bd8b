#pragma once
// Once per tick for a side: charging, passes, shots, lobs, high balls and the
// after-touch.

int ball_passkick(int side);
// Both sides' kicks forgotten: no charge and no kick under way. A restart
// begins this way, so a press made before it cannot go off in its first tick.
void drop_pending_kicks();
