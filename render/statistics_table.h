#pragma once
// The match statistics table at half time and full time, its texts in grey
// level brightness.

int draw_statistics(int brightness);
