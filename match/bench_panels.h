#pragma once
// The bench's three panels: the substitutes (cursor 0 the title row, i the
// bench entry i), the formation (waiting while a substitute walks on, mark the
// marked row) and the tactics (choice 0..17), in brightness b.

int draw_bench_players(int side, int cursor, int b);
int draw_formation(int side, int cursor, int waiting, int mark, int b);
int draw_tactics_switch(int side, int choice, int b);
