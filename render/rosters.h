#pragma once
// The line-up board of the walk-on, in grey level brightness.

int draw_rosters(int brightness);
