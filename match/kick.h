#pragma once
// Once per tick for a side: charging, passes, shots, lobs, high balls and the
// after-touch.

int ball_passkick(int side);
